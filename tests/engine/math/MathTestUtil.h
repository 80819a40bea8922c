/*
 * Lets math tests compare vectors, quaternions and angles with a tolerance. The stream operators
 * supply the text that each comparison puts into its failure result, so a failing EXPECT_TRUE
 * shows both operands.
 */
#pragma once
// Tolerant comparisons for math tests, with readable failure messages.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
// The operators sit in namespace engine so that argument-dependent lookup finds them from mathtest
// and from gtest macros.
inline std::ostream& operator<<(std::ostream& os, const Vector2& v) {
  return os << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
  return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
}  // namespace engine

namespace mathtest {

// The tolerance applies to each component, not to the distance between the points.
inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float tol = 1e-4f) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << a << " vs " << b;
}

inline ::testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& b, float tol = 1e-4f) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

// Same rotation (q and -q are the same rotation).
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float tol = 1e-4f) {
  // For unit quaternions this is the cosine of half the angle between them. The default tolerance
  // accepts |dot| above 0.9999, about 1.6 degrees.
  float d = std::fabs(engine::Quaternion::Dot(a, b));
  if (d > 1.0f - tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b << " (|dot| " << d << ")";
}

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float a, float b, float tol = 1e-3f) {
  // 359.9999 against 0 leaves d near 360, so the distance to 360 is tested too.
  float d = std::fmod(std::fabs(a - b), 360.0f);
  if (d <= tol || 360.0f - d <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

}  // namespace mathtest
