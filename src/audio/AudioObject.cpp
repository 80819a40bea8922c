#include "audio/AudioObject.h"

#include <cmath>

#include "core/ToolsScenes.h"

void AudioObject::SetPaused(bool paused) {
  isPaused = paused;
  if (instance.isValid()) instance.setPaused(paused);
}

engine::audio::PlaybackState AudioObject::PlaybackState() const {
  engine::audio::PlaybackState state = engine::audio::PlaybackState::Stopped;
  if (isPlaying && instance.isValid()) instance.getPlaybackState(&state);
  return isPlaying ? state : engine::audio::PlaybackState::Stopped;
}

void AudioObject::SetPitch(float value) {
  pitch = value;
  if (instance.isValid()) instance.setPitch(value);
}

void AudioObject::MatchTimelinePosition(float worldTimeSeconds) {
  float seconds = worldTimeSeconds;
  if (ToolsScenes::activeSceneType != SceneType::Apartment && seconds != 0.0f) {
    seconds = std::fmod(seconds, 180.0f);
    if (seconds < 0.0f) seconds += 180.0f;
  }
  timelinePositionMs = static_cast<int>(std::lround(seconds * 1000.0f));
  if (instance.isValid()) instance.setTimelinePosition(timelinePositionMs);
}
