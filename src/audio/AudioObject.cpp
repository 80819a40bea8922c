/*
 * Reads the state of a sound's event instance and sets its timeline, with defaults for failed
 * reads.
 */
#include "audio/AudioObject.h"

#include <cmath>

#include "core/ToolsScenes.h"

engine::audio::PlaybackState AudioObject::PlaybackState() const {
  engine::audio::PlaybackState state = engine::audio::PlaybackState::Stopped;
  eventInstance.getPlaybackState(&state);
  return state;
}

bool AudioObject::IsPaused() const {
  bool paused = false;
  return eventInstance.getPaused(&paused) == engine::audio::Result::Ok && paused;
}

void AudioObject::MatchTimelinePosition(float selectedPosition) {
  float seconds = selectedPosition;
  if (ToolsScenes::activeSceneType != SceneType::Apartment && seconds != 0.0f) {
    // fmod keeps the sign, so negative results are shifted up: 400 gives 40, while -30 stays -30
    // and becomes 150.
    seconds = std::fmod(seconds, 180.0f);
    if (seconds < 0.0f) seconds += 180.0f;
  }
  eventInstance.setTimelinePosition(static_cast<int>(seconds * 1000.0f));
}
