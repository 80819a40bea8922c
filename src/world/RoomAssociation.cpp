/*
 * Finds the room a camera shows: a RoomAssociation on the camera's object wins even when it holds
 * None, and the position is looked up only without one.
 */
#include "world/RoomAssociation.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "world/Hotspot.h"
#include "world/ToolsObject.h"

Manager::currentLocation CameraRoom(const engine::Camera& camera) {
  if (const auto* association = camera.gameObject().GetComponent<RoomAssociation>()) return association->cameraLocation;
  if (auto room = ToolsObject::GetSelectedPosHotspot(camera.transform().position())) return room->location;
  return Manager::currentLocation::None;
}
