#include "audio/AudioEventInstanceID.h"

std::string AudioEventInstanceIDName(AudioEventInstanceID id) {
  switch (id) {
    case AudioEventInstanceID::None: return "None";
    case AudioEventInstanceID::BED_RoomTone: return "BED_RoomTone";
    case AudioEventInstanceID::BED_Alone_RoomTone: return "BED_Alone_RoomTone";
    case AudioEventInstanceID::BED_Office_RoomTone: return "BED_Office_RoomTone";
  }
  return std::to_string(static_cast<int>(id));
}
