#pragma once
// Shared set-up of the audio model tests: a system over the fixture manifest,
// stepped in whole 50 ms updates, and a recorder of callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace audio_test {

constexpr float kStep = 0.05f;  // 50 ms per update

inline engine::audio::AudioSettings FixtureSettings() {
  engine::audio::AudioSettings s;
  s.manifestPath = std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json";
  s.initUpdates = 2;
  s.bankLoadUpdates = 2;
  return s;
}

struct Fired {
  engine::audio::CallbackType type;
  int update;        // the update it fired in (1-based count of Step calls)
  std::string name;  // marker name
  int position = 0;  // marker or beat position
  int bar = 0;
  int beat = 0;
  float tempo = 0.0f;
};

class AudioFixture : public ::testing::Test {
 protected:
  engine::audio::AudioSystem audio{FixtureSettings()};
  int updates = 0;
  std::vector<Fired> fired;

  // Initialised, with both fixture banks loaded.
  void Ready() {
    while (!audio.isInitialized()) audio.Update(kStep);
    ASSERT_EQ(audio.LoadBank("Master"), engine::audio::Result::Ok);
    ASSERT_EQ(audio.LoadBank("Music"), engine::audio::Result::Ok);
    for (int i = 0; i < 10 && !audio.HaveAllBanksLoaded(); ++i) audio.Update(kStep);
    ASSERT_TRUE(audio.HaveAllBanksLoaded());
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++updates;
      audio.Update(kStep);
    }
  }
  engine::audio::EventInstance Make(const std::string& path) {
    engine::audio::EventInstance inst;
    EXPECT_EQ(audio.CreateInstance(path, &inst), engine::audio::Result::Ok) << path;
    return inst;
  }
  // Records every callback of the instance into `fired`.
  void Record(engine::audio::EventInstance& inst,
              engine::audio::CallbackType mask = engine::audio::CallbackType::All) {
    inst.setCallback(
        [this](engine::audio::CallbackType type, engine::audio::EventInstance, void* params) {
          Fired f{type, updates, {}};
          if (type == engine::audio::CallbackType::TimelineMarker) {
            auto* p = static_cast<engine::audio::TimelineMarkerProperties*>(params);
            f.name = p->name;
            f.position = p->position;
          } else if (type == engine::audio::CallbackType::TimelineBeat) {
            auto* p = static_cast<engine::audio::TimelineBeatProperties*>(params);
            f.position = p->position;
            f.bar = p->bar;
            f.beat = p->beat;
            f.tempo = p->tempo;
          }
          fired.push_back(f);
          return engine::audio::Result::Ok;
        },
        mask);
  }
  std::vector<Fired> Of(engine::audio::CallbackType type) const {
    std::vector<Fired> out;
    for (const auto& f : fired)
      if (f.type == type) out.push_back(f);
    return out;
  }
};

}  // namespace audio_test
