#pragma once
// One sound instance of the world, the menu or the music.
#include <string>

#include "core/Manager.h"

class AudioObject {
 public:
  std::string eventPath;
  bool noRoomOcclusion = false;
  bool isTimelineDependent = false;
  Manager::currentLocation instanceLocation = Manager::currentLocation::None;

  bool isPlaying = false;
  bool isReleased = false;
};
