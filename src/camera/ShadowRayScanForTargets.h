#pragma once
// The player's shadow plane, scanned against the level's doors and targets.
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Obj_Properties_Class;

class ShadowRayScanForTargets : public engine::Component {
 public:
  static constexpr float kPlaneHeight = 2.6387f;

  std::vector<engine::Ref<engine::Transform>> defaultTargets;
  std::vector<engine::Ref<Obj_Properties_Class>> doors;
  bool actorIsActive = false;

  // Prepares the plane over the given doors.
  void InitializeScript(const std::vector<engine::Ref<Obj_Properties_Class>>& allDoors);
};
