#include "engine/particles/FluidPhysicsCollision.h"

namespace engine {

bool FluidPhysicsCollision::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    FluidRayHit& hit) const {
  RaycastHit h;
  if (!Physics::Raycast(origin, direction, h, maxDistance, layerMask_, QueryTriggerInteraction::Ignore)) return false;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  hit.collider = h.collider;
  return true;
}

}  // namespace engine
