#pragma once
// One sound instance of the world, the menu or the music: the middleware's
// instance (when one was made) and the state the game set on it.
#include <string>

#include "core/Manager.h"
#include "engine/audio/AudioHandles.h"
#include "engine/math/Vector3.h"

// What a sound instance belongs to (its bus and how the game treats it).
enum class AudioObjecType { None = 0, World, Menu, MusicWorld, MusicMenu, Ambience, RoomTone, ObjectTrack, ActorLine };

class AudioObject {
 public:
  std::string eventPath;
  AudioObjecType audioType = AudioObjecType::None;
  // The track of an object sound; the position of a one-shot.
  int trackID = -1;
  // The surface an object sound was put down on (the "ObjectType" parameter; 999 for none).
  int objectType = 999;
  engine::Vector3 position;
  bool noRoomOcclusion = false;
  // Follows the world clock.
  bool isTimelineDependent = false;
  Manager::currentLocation instanceLocation = Manager::currentLocation::None;
  engine::audio::EventInstance instance;

  bool isPlaying = false;
  bool isReleased = false;
  bool isPaused = false;
  float pitch = 1.0f;
  int timelinePositionMs = 0;

  void SetPaused(bool paused);
  // The middleware's playback state; Stopped once the game stopped it or when
  // no middleware instance plays it.
  engine::audio::PlaybackState PlaybackState() const;
  void SetPitch(float value);
  // Playback moves to the world time, in milliseconds; outside the apartment
  // level a non-zero time is first wrapped into 0 to 180 s.
  void MatchTimelinePosition(float worldTimeSeconds);
};
