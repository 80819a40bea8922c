#pragma once
// One live sound: the middleware's event instance and the game's bookkeeping
// beside it. Its playing and paused state are the instance's; a record whose
// instance was never made (or is released) reads stopped and not paused.
#include <string>

#include "audio/AudioObjecType.h"
#include "core/Manager.h"
#include "engine/audio/AudioHandles.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

class AudioObject {
 public:
  AudioObject() = default;
  // A sound belongs to the list that holds it (and its owner's field); never copied.
  AudioObject(const AudioObject&) = delete;
  AudioObject& operator=(const AudioObject&) = delete;

  // The voice key asked for; set only on the record given back for an invalid key.
  std::string selectedKey;
  // The event's path as the sound bank spells it; empty when creation failed.
  std::string eventPath;
  AudioObjecType audioType = AudioObjecType::None;
  engine::audio::EventInstance eventInstance;
  // The fixed world position given at start; zero when attached or without position.
  engine::Vector3 position;
  bool noRoomOcclusion = false;
  // Set by a door when it starts to open.
  bool isDoor = false;
  engine::Ref<engine::GameObject> parentGameObject;
  // The instance's timeline follows the world clock.
  bool isTimelineDependent = false;
  // The room of a location-dependent ambience.
  Manager::currentLocation instanceLocation = Manager::currentLocation::None;
  // The "roomOcclusion" parameter as it was when the sound started.
  float roomOcclusion = 0.0f;

  // The instance's playback state; Stopped without a valid instance.
  engine::audio::PlaybackState PlaybackState() const;
  // The instance's paused flag; false without a valid instance.
  bool IsPaused() const;
  // Puts the timeline at the world time (seconds). Outside the apartment
  // level a non-zero time first wraps into [0, 180); milliseconds are truncated.
  void MatchTimelinePosition(float selectedPosition);
};
