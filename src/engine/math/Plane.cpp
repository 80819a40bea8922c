/*
 * Builds planes with a unit normal and intersects them with rays, relying on that unit length for
 * distances.
 */
#include "engine/math/Plane.h"

namespace engine {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint) { SetNormalAndPosition(inNormal, inPoint); }

// Only the normal is rescaled, so d must already fit the unit normal: (0, 2, 0) with d = -4 is the
// plane y = 4.
Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

void Plane::SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
  normal = inNormal.normalized();
  distance = -Vector3::Dot(normal, inPoint);
}

Plane Plane::flipped() const { return Plane(-normal, -distance); }

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float along = Vector3::Dot(ray.direction, normal);
  float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(along, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  // From y = 5 straight down to the plane y = 0, this is -5 / -1 = 5.
  enter = toPlane / along;
  return enter > 0.0f;
}

}  // namespace engine
