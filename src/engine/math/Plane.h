#pragma once
// Plane of the points p with Dot(normal, p) + distance == 0; normal is unit.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
  Vector3 normal = Vector3::up;
  float distance = 0.0f;

  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint);
  Plane(const Vector3& inNormal, float d);
  // Through three points, normal by the left-hand rule: Cross(b - a, c - a).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c);

  void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint);
  Plane flipped() const;
  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
  bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
  // True when the ray meets the plane ahead of its origin; enter is the
  // distance along the ray (negative when the plane is behind, 0 if parallel).
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
