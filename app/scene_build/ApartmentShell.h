#pragma once
// The apartment's rooms, walls and doors, shared by the apartment and the
// apartment-alone levels: kitchen and living room, bedroom, bathroom, walk-in
// closet, the hallway with the neighbours' doors, the corridor, the elevator
// hall and the elevator.
#include <string>
#include <vector>

#include "LevelParts.h"

namespace SceneBuild::Apartment {

const std::vector<RoomDef>& Rooms();
const std::vector<WallDef>& Walls();

// The doors of both apartment levels, by name.
DoorDef FrontDoor();
DoorDef BathroomDoor();
DoorDef BedroomDoor();
DoorDef ClosetDoor();
DoorDef ElevatorDoor();

// The shared objects: doors, bolt locks, peephole, switches and their lights,
// windows, the plant, the kitchen and bathroom fittings and the ventilation
// grids (the bathroom one holding the pocket watch).
std::vector<Node> SharedObjects(bool alone);
// The apartment's outer outline at the shadow plane's height, clockwise seen
// from above ("ShadowTargets" and its corners), and the corners' paths.
Node ShadowTargets();
Json ShadowTargetPaths();
// The static partner: floors, walls and ceilings.
std::string StaticScene(const std::string& prefix);

}  // namespace SceneBuild::Apartment
