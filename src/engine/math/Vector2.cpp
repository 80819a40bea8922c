/*
 * Supplies the 2D vector operations that need roots, angles or clamping, with guards against
 * dividing by tiny lengths. Smoothing is handed to the step shared with other vector types.
 */
#include "engine/math/Vector2.h"

#include "engine/math/SmoothDampStep.h"
#include "engine/time/Time.h"

namespace engine {

Vector2 Vector2::normalized() const {
  float m = magnitude();
  // Shorter vectors become zero, so callers cannot count on a unit result.
  if (m > 1e-5f) return *this / m;
  return zero;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  Vector2 d = target - current;
  float sqr = d.sqrMagnitude();
  // Covers arrival and zero distance, which also keeps the division below from dividing by zero. A
  // negative delta skips the arrival test and moves away from the target.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + d / std::sqrt(sqr) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can take the ratio slightly past 1, where acos would give NaN.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

// The sign comes from the 2D cross product: from (1, 0) to (0, 1) is +90.
float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// Needs a unit normal. (1, -1) against (0, 1) has dot -1 and reflects to (1, 1).
Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  float sqr = v.sqrMagnitude();
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDampStep(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// Uses the engine's frame time as the step; the caller must keep currentVelocity between calls.
Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace engine
