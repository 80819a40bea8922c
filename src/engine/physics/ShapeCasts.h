#pragma once
// Rays and sphere sweeps against one convex shape, worked out in closed form
// rather than by Bullet's iterative cast. Physics sources only.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionShape;

namespace engine {

// Ray against one shape in its own frame: `d` of unit length, t along the
// ray up to maxT, the outward normal. A ray starting inside misses.
bool RayBox(const Vector3& o, const Vector3& d, const Vector3& h, float maxT, float& t, Vector3& n);
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float maxT, float& t, Vector3& n);
bool RayCapsule(const Vector3& o, const Vector3& d, int axis, float half, float r, float maxT, float& t, Vector3& n);

// Where a moving sphere first touches a shape: how far its centre went, the
// contact on the shape's surface, the normal out of the shape.
struct SweepContact {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

// The shape as Bullet collides it: a core box (flat to a segment for a
// capsule, to a point for a sphere) grown by `rounding` in every direction.
// A box's rounding is Bullet's margin, so its edges are rounded as Bullet's.
struct RoundedCore {
    Vector3 half;
    float rounding = 0.0f;
};

// Boxes, spheres and capsules; false for any other shape.
bool RoundedCoreOf(const btCollisionShape& shape, RoundedCore& core);

// A sphere of `radius` whose centre moves from `origin` along unit `dir` for
// up to `length`, against `core` placed at `position` turned by `rotation`
// (`inverse` undoes the turn).
// A sphere that starts touching or inside hits at 0 when moving inwards and
// misses when moving away, as Bullet's cast does.
bool SweepSphere(const RoundedCore& core, const Vector3& position, const Quaternion& rotation,
                 const Quaternion& inverse, const Vector3& origin, const Vector3& dir, float length, float radius,
                 SweepContact& hit);

}  // namespace engine
