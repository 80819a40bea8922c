/*
 * Answers a particle's ray with a physics raycast. While no fluid collider is enabled, the physics
 * hit is taken as it is; otherwise up to 16 hits are gathered and those on unnamed colliders
 * passed over. The result is copied into the fluid's own hit record.
 */
#include "engine/particles/FluidPhysicsCollision.h"

#include <array>

#include "engine/particles/Fluid.h"

namespace engine {

namespace {

bool NamedByAFluidCollider(const Collider* collider, const std::vector<FluidCollider*>& fluidColliders) {
  for (const FluidCollider* f : fluidColliders)
    if (f->sourceCollider.get() == collider) return true;
  return false;
}

}  // namespace

bool FluidPhysicsCollision::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    FluidRayHit& hit) const {
  const std::vector<FluidCollider*>& fluidColliders = FluidCollider::Enabled();
  RaycastHit h;
  bool found = false;
  // One enabled FluidCollider without a source collider already makes the list non-empty, and from
  // then on hits on unnamed colliders no longer count.
  if (fluidColliders.empty()) {
    found = Physics::Raycast(origin, direction, h, maxDistance, layerMask_, QueryTriggerInteraction::Ignore);
  } else {
    // The nearest hit among the named colliders; the others let the particle through.
    std::array<RaycastHit, 16> hits;
    const int count = Physics::RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask_,
                                               QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count && !found; ++i)
      if (NamedByAFluidCollider(hits[static_cast<size_t>(i)].collider, fluidColliders)) {
        h = hits[static_cast<size_t>(i)];
        found = true;
      }
  }
  // A miss leaves the caller's hit untouched, so its fields describe this ray only after a true
  // result.
  if (!found) return false;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  hit.collider = h.collider;
  return true;
}

}  // namespace engine
