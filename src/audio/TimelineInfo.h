#pragma once
// The radio song's beat record: the middleware writes the last bar and marker
// into it while the song plays, and the wife's script reads them.
#include <cstdint>
#include <string>

struct TimelineInfo {
  std::int32_t currentMusicBar = 0;
  // Empty until the first marker is passed.
  std::string lastMarker;
};
