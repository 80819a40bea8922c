#pragma once
// A runtime whose middleware holds the small fixture bank, stepped by hand in
// 50 ms updates, and helpers to make and read sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SoundSupport.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "core/ToolsScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace soundtest {

inline std::string FixtureBank() { return std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json"; }

inline constexpr const char* kGunFire = "event:/Sfx/OneShot/GunFire";      // 3D, 1 s, every parameter
inline constexpr const char* kFootsteps = "event:/Sfx/Characters/Footsteps";  // 3D, 0.4 s
inline constexpr const char* kRain = "event:/Sfx/Ambience/RainWindow";     // 3D, looping
inline constexpr const char* kHover = "event:/Music/Menu/Menu_HoverButton"; // 2D, 0.5 s
inline constexpr const char* kSting = "event:/Sfx/Music/Stings/World_Loop_End";  // 2D, 2999 ms

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ToolsScenes::activeSceneType = SceneType::Apartment;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.fixedStep = 0.05f});
    audio = &testsupport::ReadyAudio(*runtime, FixtureBank());
    log.Clear();
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    runtime.reset();
    ToolsScenes::activeSceneType = SceneType::None;
  }

  // The middleware's own updates, without a frame of the game.
  void Update(int n = 1) {
    for (int i = 0; i < n; ++i) audio->Update(0.05f);
  }
  static engine::audio::PlaybackState StateOf(const engine::audio::EventInstance& instance) {
    engine::audio::PlaybackState state = engine::audio::PlaybackState::Sustaining;
    instance.getPlaybackState(&state);
    return state;
  }

  std::unique_ptr<engine::Runtime> runtime;
  engine::audio::AudioSystem* audio = nullptr;
  engine::LogCapture log;
};

}  // namespace soundtest
