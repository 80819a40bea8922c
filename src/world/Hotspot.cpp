/*
 * Maps a room value to the spelling of its enumerator. The switch has no default, so a value
 * outside the listed cases drops through to the empty string. The results are string literals:
 * callers may keep the pointer but must not free it.
 */
#include "world/Hotspot.h"

const char* LocationName(Manager::currentLocation location) {
  using L = Manager::currentLocation;
  switch (location) {
    case L::Bathroom: return "Bathroom";
    case L::Bedroom: return "Bedroom";
    case L::Kitchen: return "Kitchen";
    case L::Outside: return "Outside";
    case L::Exterior: return "Exterior";
    case L::Elevator: return "Elevator";
    case L::Street: return "Street";
    case L::None: return "None";
    case L::ExteriorHall: return "ExteriorHall";
    case L::Closet: return "Closet";
    case L::Office: return "Office";
    case L::OfficeExit: return "OfficeExit";
    case L::OfficeBathroom: return "OfficeBathroom";
    case L::BedroomFlower: return "BedroomFlower";
    case L::KitchenFridge: return "KitchenFridge";
  }
  return "";
}
