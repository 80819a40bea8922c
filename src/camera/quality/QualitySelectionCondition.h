#pragma once
// When a quality setting applies: the class of the room the camera shows, one
// exact room, and the states of the apartment's light switches.
#include <vector>

#include "core/Manager.h"
#include "engine/core/Json.h"

namespace Kestrune {

enum class Room { CurrentCameraLocation = 0, Bathroom = 1, Bedroom = 2, Closet = 3, Kitchen = 4, Outside = 5 };

struct LightStateSelectionCondition {
  Room room = Room::CurrentCameraLocation;
  // The switch must be on (true) or off (false).
  bool lightState = false;
};
ENGINE_JSON_RECORD(LightStateSelectionCondition, room, lightState)

struct QualitySelectionCondition {
  bool considerCurrentCameraPosition = false;
  Room cameraPositionFilter = Room::CurrentCameraLocation;
  // One exact room, or None for any.
  Manager::currentLocation locationFilter = Manager::currentLocation::None;
  std::vector<LightStateSelectionCondition> lightStateConditions;
};
ENGINE_JSON_RECORD(QualitySelectionCondition, considerCurrentCameraPosition, cameraPositionFilter, locationFilter,
                   lightStateConditions)

}  // namespace Kestrune
