#pragma once
// Fluid particles against the physics world's colliders, by raycasts on a
// layer mask (triggers ignored); only the colliders that enabled
// FluidColliders name, while there are any.
#include "engine/particles/FluidSimulation.h"
#include "engine/physics/Physics.h"

namespace engine {

class FluidPhysicsCollision : public FluidCollisionWorld {
 public:
  explicit FluidPhysicsCollision(int layerMask = Physics::DefaultRaycastLayers) : layerMask_(layerMask) {}
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, FluidRayHit& hit) const override;

 private:
  int layerMask_;
};

}  // namespace engine
