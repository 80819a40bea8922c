/*
 * Solves a limb by the law of cosines and a look-at by a scaled shortest-arc turn. SolveTwoBone
 * first places the middle joint in the bend plane, then derives two rotations that carry the old
 * bones onto the new positions. Nothing is stored, and the caller applies the results.
 */
#include "engine/ik/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kEpsilon = 1e-6f;

Vector3 AnyPerpendicular(const Vector3& v) {
  Vector3 p = Vector3::Cross(v, Vector3::up);
  if (p.sqrMagnitude() < kEpsilon) p = Vector3::Cross(v, Vector3::right);
  return p.normalized();
}
}  // namespace

TwoBoneSolution SolveTwoBone(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& goal,
                             const Vector3& bendDirection) {
  TwoBoneSolution s;
  s.mid = b;
  s.end = c;
  const float l1 = (b - a).magnitude();
  const float l2 = (c - b).magnitude();
  Vector3 toGoal = goal - a;
  float dist = toGoal.magnitude();
  if (l1 < kEpsilon || l2 < kEpsilon) return s;
  // A goal on the upper joint gives no direction, so the limb's present one is used.
  const Vector3 dir = dist > kEpsilon ? toGoal / dist : (c - a).normalized();

  // Bend plane: the requested direction, else the current bend, else any.
  Vector3 bend = Vector3::ProjectOnPlane(bendDirection, dir);
  if (bend.sqrMagnitude() < kEpsilon) bend = Vector3::ProjectOnPlane(b - a, dir);
  if (bend.sqrMagnitude() < kEpsilon) bend = AnyPerpendicular(dir);
  bend = bend.normalized();

  const float reach = l1 + l2;
  const float minReach = std::fabs(l1 - l2);
  s.reached = dist <= reach + 1e-5f && dist >= minReach - 1e-5f;
  dist = std::clamp(dist, minReach, reach);
  // With both bones 1 long and dist 1, cosA is 0.5, so the middle joint sits 0.5 along dir and
  // 0.866 along bend.
  float cosA = (l1 * l1 + dist * dist - l2 * l2) / (2.f * l1 * std::max(dist, kEpsilon));
  cosA = std::clamp(cosA, -1.f, 1.f);
  const float sinA = std::sqrt(std::max(0.f, 1.f - cosA * cosA));
  s.mid = a + dir * (l1 * cosA) + bend * (l1 * sinA);
  s.end = a + dir * dist;

  s.upperDelta = Quaternion::FromToRotation(b - a, s.mid - a);
  // The lower bone as the upper turn leaves it; midDelta covers only the remaining turn.
  const Vector3 turnedLower = s.upperDelta * (c - b);
  s.midDelta = Quaternion::FromToRotation(turnedLower, s.end - s.mid);
  return s;
}

Quaternion LookAtDelta(const Vector3& forward, const Vector3& toTarget, float weight, float clampWeight) {
  if (forward.sqrMagnitude() < kEpsilon || toTarget.sqrMagnitude() < kEpsilon) return Quaternion::identity;
  const float angle = Vector3::Angle(forward, toTarget);
  // With weight 1, clampWeight 0.5 and a target 90 degrees off, w is 1 - 0.5 * 90 / 180 = 0.75.
  const float w = std::clamp(weight, 0.f, 1.f) * (1.f - std::clamp(clampWeight, 0.f, 1.f) * angle / 180.f);
  if (w <= 0.f) return Quaternion::identity;
  return Quaternion::Slerp(Quaternion::identity, Quaternion::FromToRotation(forward, toTarget), w);
}

}  // namespace engine
