/*
 * Checks vector arithmetic against values worked out by hand: comparison, axis handedness, angles,
 * projection, interpolation, damping and conversion between sizes. Most checks go through Near,
 * while Equals is used where the components must match exactly. The damping test is the only one
 * that feeds results back in frame by frame; the others are independent single calls.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "math/MathTestUtil.h"

namespace {

using namespace engine;
using mathtest::Near;

// The operators == and != tolerate a small difference and Equals does not: an offset of about 1e-6
// still counts as equal under ==, while 1e-4 does not.
TEST(Vector3, EqualityIsApproximate) {
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
  EXPECT_FALSE(Vector3(1, 2, 3).Equals(Vector3(1, 2, 3.000001f)));
  EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));
  EXPECT_FALSE(Vector2(1, 2) != Vector2(1.000001f, 2));
}

TEST(Vector3, CrossFollowsLeftHandedAxes) {
  // x cross y = z in the engine's axes: right x up = forward.
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up));
}

TEST(Vector3, SignedAngleIsClockwiseSeenFromAboveAxis) {
  const struct {
    Vector3 from, to, axis;
    float expected;
  } cases[] = {
      {Vector3::forward, Vector3::right, Vector3::up, 90},
      {Vector3::forward, Vector3::left, Vector3::up, -90},
      {Vector3::right, Vector3::forward, Vector3::up, -90},
      {Vector3::forward, {1, 0, 1}, Vector3::up, 45},
      {Vector3::forward, Vector3::right, Vector3::down, -90},
      // Opposite vectors: cross is zero, Sign(0) is +1.
      {Vector3::forward, Vector3::back, Vector3::up, 180},
      // Only the component about the axis sets the sign.
      {Vector3::forward, {1, 5, 0}, Vector3::up, 90},
      {Vector3::zero, Vector3::right, Vector3::up, 0},
  };
  // The vectors are streamed into the message because the table rows have no names to tell a
  // failing one by.
  for (const auto& c : cases) {
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f) << c.from << " -> " << c.to;
  }
  // In 2D the sign runs the other way from the 3D cases about up: counterclockwise, from right to
  // up, is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
}

TEST(Vector3, ProjectionsAndClamping) {
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up), {3, 0, 5}));
  // The normal need not be unit length. Here the dot product is 8 and the squared length 4, so
  // twice the normal, (0, 4, 0), is taken away, the same as for a unit normal.
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
  // A zero normal defines no plane, so the vector comes back unchanged, whereas Project onto a
  // zero vector gives zero.
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::zero), {3, 4, 5}));
  EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 0, 2}), {0, 0, 5}));
  EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 1, 0}, 2), {0, 1, 0}));
  EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
  EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), {0, 0.6f, 0.8f}));
  // A vector this short normalizes to zero instead of being scaled up to unit length.
  EXPECT_TRUE(Near(Vector3(0, 1e-6f, 0).normalized(), Vector3::zero));
  EXPECT_NEAR(Vector3::Angle(Vector3::up, {1, 1, 0}), 45.0f, 1e-3f);
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
}

TEST(Vector3, LerpAndMoveTowards) {
  EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, {10, 0, 0}, 1.5f), {10, 0, 0}));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(Vector3::zero, {10, 0, 0}, 1.5f), {15, 0, 0}));
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {0, 0, 10}, 3), {0, 0, 3}));
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {0, 0, 2}, 3), {0, 0, 2}));
  EXPECT_TRUE(Near(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 3), {1, 1, 1}));
  // The target is 5 away, so a step of 2.5 covers half of each component.
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {3, 4, 0}, 2.5f), {1.5f, 2, 0}));
  EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, {3, 4}, 2.5f), {1.5f, 2}));
  Vector4 m = Vector4::MoveTowards(Vector4::zero, {0, 0, 0, 8}, 2);
  EXPECT_EQ(m, Vector4(0, 0, 0, 2));
}

TEST(Vector3, SmoothDampStaysOnTheLineAndArrives) {
  const Vector3 start{0, 0, 0};
  const Vector3 target{4, 0, 3};
  Vector3 current = start;
  Vector3 velocity = Vector3::zero;
  float travelled = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    Vector3 next = Vector3::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    float step = Vector3::Distance(current, next);
    // No step may go backwards along the line from start to target. With the distance bound on the
    // next line this rules out both oscillation and overshoot.
    ASSERT_GE(Vector3::Dot(next - current, target - start), -1e-6f) << "frame " << frame;
    ASSERT_LE(Vector3::Distance(start, next), 5.0f + 1e-5f) << "frame " << frame;
    travelled += step;
    current = next;
  }
  EXPECT_TRUE(Near(current, target, 1e-3f));
  // The start is 5 from the target, since (4, 0, 3) has length 5. The summed steps come to 5 only
  // if the motion stays on the straight line and never doubles back.
  EXPECT_NEAR(travelled, 5.0f, 1e-3f);
  EXPECT_LT(velocity.magnitude(), 1e-2f);
  // Speed limit applies to the whole vector, not each axis.
  Vector3 v = Vector3::zero;
  Vector3 p = Vector3::zero;
  for (int frame = 0; frame < 50; ++frame) {
    // A limit of 2 applied per axis would let this diagonal motion reach about 2.83, which the
    // check below rejects.
    p = Vector3::SmoothDamp(p, {100, 100, 0}, v, 0.5f, 2.0f, 0.02f);
    ASSERT_LE(v.magnitude(), 2.0f + 1e-3f);
  }
  // Rushing past the target stops on it.
  v = {0, 0, 100};
  // At 100 units per second a 0.1 s step would travel far beyond a target 1 away. The result must
  // land exactly on it and the velocity must drop to zero, hence the zero tolerances.
  EXPECT_TRUE(Near(Vector3::SmoothDamp(Vector3::zero, Vector3::forward, v, 0.3f, Mathf::Infinity, 0.1f),
                   Vector3::forward, 0.0f));
  EXPECT_TRUE(Near(v, Vector3::zero, 0.0f));
}

TEST(Vector3, ConversionsBetweenSizes) {
  // Widening happens implicitly and fills the new components with zero; narrowing is written as a
  // cast and drops the trailing ones.
  Vector3 widened = Vector2(1, 2);
  EXPECT_TRUE(widened.Equals({1, 2, 0}));
  Vector2 narrowed = static_cast<Vector2>(Vector3(1, 2, 3));
  EXPECT_TRUE(narrowed.Equals({1, 2}));
  Vector4 w = Vector3(1, 2, 3);
  EXPECT_TRUE(w.Equals({1, 2, 3, 0}));
  EXPECT_TRUE(static_cast<Vector3>(Vector4(1, 2, 3, 4)).Equals({1, 2, 3}));
}

}  // namespace
