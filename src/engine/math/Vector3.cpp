/*
 * Implements the vector operations that need a guard, a clamp or the frame clock, plus the text
 * form. Lerp limits t and passes on to LerpUnclamped, SignedAngle adds a sign to Angle, and the
 * short SmoothDamp supplies the frame time to the long one, which leaves the work to
 * detail::SmoothDampStep. Apart from the caller's currentVelocity, the functions work on values
 * and return a new vector.
 */
#include "engine/math/Vector3.h"

#include "engine/data/Numbers.h"
#include "engine/math/SmoothDampStep.h"
#include "engine/time/Time.h"

namespace engine {

Vector3 Vector3::normalized() const {
  float m = magnitude();
  // Very short vectors have no dependable direction, so (0.000001, 0, 0) yields zero instead of
  // (1, 0, 0). A NaN length fails the test as well and also yields zero.
  if (m > 1e-5f) return *this / m;
  return zero;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float sqr = d.sqrMagnitude();
  // The zero test prevents 0 / 0 below. A negative maxDistanceDelta never snaps to the target and
  // moves away from it instead. For an offset of (3, 4, 0) and a step of 2, 25 exceeds 4, so the
  // result moves by (1.2, 1.6, 0).
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  float dist = std::sqrt(sqr);
  return current + d / dist * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float unsignedAngle = Angle(from, to);
  // Just the sign of the product is used, so axis need not have unit length.
  return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  float sqr = onNormal.sqrMagnitude();
  if (sqr < Mathf::Epsilon) return zero;
  // Dividing by the squared length lets onNormal have any usable length: (2, 3, 0) onto (4, 0, 0)
  // gives 8 / 16 = 0.5, hence (2, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  float sqr = planeNormal.sqrMagnitude();
  // A normal of almost no length defines no plane, so nothing is removed from v.
  if (sqr < Mathf::Epsilon) return v;
  return v - planeNormal * (Dot(v, planeNormal) / sqr);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
  // Expects a unit normal: (1, -1, 0) against up has dot -1 and becomes (1, 1, 0).
  return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  float sqr = v.sqrMagnitude();
  // Takes the root only when v is too long; (6, 8, 0) limited to 5 becomes (3, 4, 0).
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDampStep(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace engine

std::string engine::ToString(const Vector3& v) {
  return "(" + Numbers::Format(static_cast<double>(v.x), "F2") + ", " + Numbers::Format(static_cast<double>(v.y), "F2") +
         ", " + Numbers::Format(static_cast<double>(v.z), "F2") + ")";
}
