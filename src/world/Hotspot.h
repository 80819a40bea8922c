#pragma once
// One room: what it is, the rooms it opens onto, its light switch and window,
// where the camera looks when it shows it and what hides its shadows.
#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Obj_Properties_Class;

struct Hotspot {
  Manager::currentLocation location = Manager::currentLocation::None;
  std::vector<Manager::currentLocation> connectedLocations;
  std::string name = "None";
  engine::Ref<Obj_Properties_Class> lightSwitch;
  engine::Ref<Obj_Properties_Class> hotspotWindow;
  engine::Ref<engine::Transform> cameraTarget;
  std::vector<engine::Ref<engine::Transform>> shadowMeshTargets;
  engine::Ref<engine::GameObject> shadowBlocker;
  // Set by the camera: every room but the player's.
  bool shadowPlaneActive = false;
};

// The member name of the room value ("Kitchen"); "" for a value that is no member.
const char* LocationName(Manager::currentLocation location);

// The room a query found nothing for: location None, named "None".
inline std::shared_ptr<Hotspot> NoHotspot() { return std::make_shared<Hotspot>(); }
