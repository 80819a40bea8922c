#pragma once
// Identities of the level's ambience emitters.
#include <string>

enum class AudioEventInstanceID {
  None = 0,
  BED_RoomTone = 12,
  BED_Alone_RoomTone = 13,
  BED_Office_RoomTone = 14,
};

// The member's name ("BED_RoomTone"); the number for a value that is no member.
std::string AudioEventInstanceIDName(AudioEventInstanceID id);
