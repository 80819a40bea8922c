#pragma once
// Axis-aligned box by center and extents (half the size). Contains and
// Intersects include the faces.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  void SetSize(const Vector3& s) { extents = s * 0.5f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  bool Contains(const Vector3& point) const;
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  bool Intersects(const Bounds& other) const;
  bool IntersectRay(const Ray& ray) const;
  // distance is where the ray enters the box; negative when it starts inside.
  bool IntersectRay(const Ray& ray, float& distance) const;
};

inline bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace engine
