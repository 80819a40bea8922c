#include "camera/ShadowRayScanForTargets.h"

#include "engine/objects/Transform.h"
#include "world/Obj_Properties_Class.h"

void ShadowRayScanForTargets::InitializeScript(const std::vector<engine::Ref<Obj_Properties_Class>>& allDoors) {
  doors = allDoors;
  engine::Vector3 p = transform().position();
  p.y = kPlaneHeight;
  transform().SetPosition(p);
}
