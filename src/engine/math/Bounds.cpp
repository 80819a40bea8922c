/*
 * Implements the box operations by converting center and extents to corners, working on those, and
 * converting back through SetMinMax when the box changes.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

bool Bounds::Contains(const Vector3& p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// The box only grows; a point already inside leaves its corners as they were, apart from rounding.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 aLo = min(), aHi = max(), bLo = other.min(), bHi = other.max();
  return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z && aHi.z >= bLo.z;
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float d = 0.0f;
  return IntersectRay(ray, d);
}

// Clips the ray's line against the three pairs of faces, keeping the latest entry in tNear and the
// earliest exit in tFar. For x from 1 to 3, an origin at 0 and direction 1, that axis gives 1 and
// 3.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  Vector3 lo = min(), hi = max();
  float tNear = -Mathf::Infinity;
  float tFar = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    float o = ray.origin[axis];
    float d = ray.direction[axis];
    if (std::fabs(d) < 1e-12f) {
      // Parallel to this pair of faces: inside the slab or never.
      if (o < lo[axis] || o > hi[axis]) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    float t1 = (lo[axis] - o) / d;
    float t2 = (hi[axis] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    tNear = Mathf::Max(tNear, t1);
    tFar = Mathf::Min(tFar, t2);
  }
  // A miss is an entry after an exit, or a box wholly behind the origin.
  if (tNear > tFar || tFar < 0.0f) {
    distance = 0.0f;
    return false;
  }
  distance = tNear;
  return true;
}

}  // namespace engine
