#pragma once
// Sound set-up and reads for the game's tests: the runtime's audio middleware
// as the boot leaves it (initialised, every bank of its manifest loaded: the
// content's own, or a fixture's), and what a sound's instance holds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "audio/AudioObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace testsupport {

inline engine::audio::AudioSystem& ReadyAudio(engine::Runtime& runtime, const std::string& manifestFile = {}) {
  auto& audio = runtime.GetService<engine::audio::AudioSystem>();
  if (!manifestFile.empty()) {
    engine::audio::BankManifest manifest;
    EXPECT_TRUE(engine::audio::LoadBankManifest(manifestFile, &manifest)) << manifestFile;
    audio.SetManifest(std::move(manifest));
  }
  for (int i = 0; i < 20 && !audio.isInitialized(); ++i) audio.Update(0.0f);
  for (const std::string& name : audio.MasterBankNames()) {
    audio.LoadBank(name + ".strings");
    audio.LoadBank(name);
  }
  for (const std::string& name : audio.BankNames()) audio.LoadBank(name);
  for (int i = 0; i < 20 && audio.AnyBankLoading(); ++i) audio.Update(0.0f);
  EXPECT_TRUE(audio.isInitialized() && audio.HaveAllBanksLoaded());
  return audio;
}

// The instance's parameter; -1 when the sound has no instance or the event no such parameter.
inline float Parameter(const AudioObject& sound, std::string_view name) {
  float value = -1.0f;
  sound.eventInstance.getParameterByName(name, &value);
  return value;
}

inline int TimelinePositionMs(const AudioObject& sound) {
  int ms = -1;
  sound.eventInstance.getTimelinePosition(&ms);
  return ms;
}

inline float Pitch(const AudioObject& sound) {
  float pitch = -1.0f;
  sound.eventInstance.getPitch(&pitch);
  return pitch;
}

}  // namespace testsupport
