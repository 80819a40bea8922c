/*
 * Implements the longer four-component operations, with w treated like any other component in
 * lengths, distances and blends. Lerp clamps t before using LerpUnclamped, and the functions that
 * divide by a length first test for one that is too small.
 */
#include "engine/math/Vector4.h"

namespace engine {

Vector4 Vector4::normalized() const {
  float m = magnitude();
  if (m > 1e-5f) return *this / m;
  return zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
  Vector4 d = target - current;
  float sqr = d.sqrMagnitude();
  // Covers equal points, which would divide 0 by 0 below, and targets within reach, which are
  // returned exactly so that repeated steps end there without overshoot.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + d / std::sqrt(sqr) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
  float sqr = Dot(b, b);
  // A near-zero b has no direction to project on. Otherwise b may have any length, since the
  // quotient cancels it.
  if (sqr < Mathf::Epsilon) return zero;
  return b * (Dot(a, b) / sqr);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

}  // namespace engine
