/*
 * Fixes the rotation conventions of Quaternion: Euler order, direction of turn, look rotations,
 * axis-angle form and interpolation. Quaternions are mostly compared with SameRotation, as q and
 * -q turn vectors alike, and often also by rotating a vector, which catches a wrong convention
 * that two quaternion functions might share. Angles are in degrees throughout.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "math/MathTestUtil.h"

namespace {

using namespace engine;
using mathtest::Near;
using mathtest::SameAngle;
using mathtest::SameRotation;

TEST(Quaternion, EulerRotatesInZThenXThenY) {
  const struct {
    // The combined rows tell the orders apart. For {0, 90, 90}, z takes right to up and y leaves
    // up alone. For {45, 90, 0}, x tips forward to (0, -0.707, 0.707), then y swings the z part
    // onto x.
    Vector3 euler, v, expected;
  } cases[] = {
      {{0, 90, 0}, Vector3::forward, Vector3::right},
      {{90, 0, 0}, Vector3::forward, Vector3::down},
      {{-90, 0, 0}, Vector3::forward, Vector3::up},
      {{0, 0, 90}, Vector3::right, Vector3::up},
      {{0, 0, 90}, Vector3::forward, Vector3::forward},
      {{30, 0, 0}, Vector3::forward, {0, -0.5f, 0.8660254f}},
      {{0, 180, 0}, Vector3::right, Vector3::left},
      // Order shows in combined turns: z first, then x, then y.
      {{0, 90, 90}, Vector3::right, Vector3::up},
      {{90, 0, 90}, Vector3::right, Vector3::forward},
      {{90, 90, 0}, Vector3::forward, Vector3::down},
      {{90, 90, 0}, Vector3::up, Vector3::right},
      {{45, 90, 0}, Vector3::forward, {0.7071068f, -0.7071068f, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.v, c.expected)) << "Euler" << c.euler << " * " << c.v;
  }
  // Components use the half angle: sin 45 = cos 45 = 0.7071 for a turn of 90.
  EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 90, 0), {0, 0.7071068f, 0, 0.7071068f}));
  EXPECT_TRUE(SameRotation(Quaternion::Euler(90, 0, 0), {0.7071068f, 0, 0, 0.7071068f}));
  // The rightmost factor acts first, so this product spells out z, then x, then y.
  EXPECT_TRUE(SameRotation(Quaternion::Euler(10, 20, 30),
                           Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) * Quaternion::Euler(0, 0, 30)));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  const struct {
    // Pitch comes back within 90 degrees of level, as 0 to 90 or 270 to 360. An input of 100
    // therefore returns as 80 with y and z turned by 180, the same rotation, and -89 returns as
    // 271.
    Vector3 in, out;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},     {{-10, -20, -30}, {350, 340, 330}}, {{0, 0, 0}, {0, 0, 0}},
      {{80, 200, 170}, {80, 200, 170}}, {{0, 720, 0}, {0, 0, 0}},           {{-89, 45, 10}, {271, 45, 10}},
      {{0, 180, 0}, {0, 180, 0}},       {{0, -1e-4f, 0}, {0, 359.9999f, 0}}, {{100, 0, 0}, {80, 180, 180}},
  };
  for (const auto& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    // Each angle is compared modulo 360, so a result just below 360 matches one just above 0.
    EXPECT_TRUE(SameAngle(e.x, c.out.x) && SameAngle(e.y, c.out.y) && SameAngle(e.z, c.out.z))
        << c.in << " gave " << e;
    // SameAngle would accept -10 for 350, so the half-open range [0, 360) needs its own check.
    for (float a : {e.x, e.y, e.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
  }
}

TEST(Quaternion, EulerAnglesNearGimbalKeepTheRotation) {
  // With x at 90 or -90, y and z turn about the same line, and many angle pairs give one rotation.
  // The rows sit on that point and slightly to either side of it.
  const Vector3 cases[] = {{90, 30, 0}, {90, 30, 20}, {-90, 10, 40}, {89.99f, 30, 20}, {-89.995f, 200, 5},
                           {90.01f, 0, 0}};
  for (const auto& in : cases) {
    Quaternion q = Quaternion::Euler(in);
    Vector3 e = q.eulerAngles();
    // The angles may differ from the input here, so the test rebuilds a rotation from them and
    // compares that.
    Quaternion back = Quaternion::Euler(e);
    // A tolerance of 1e-5 on |dot| allows about half a degree. The vector checks below are
    // tighter, at 2e-3 per component.
    EXPECT_TRUE(SameRotation(q, back, 1e-5f)) << in << " gave " << e;
    for (Vector3 v : {Vector3::forward, Vector3::up, Vector3::right}) {
      EXPECT_TRUE(Near(q * v, back * v, 2e-3f)) << in << " gave " << e;
    }
  }
  // Straight down: the turn about y stays in y, z is 0.
  Vector3 e = Quaternion::Euler(90, 30, 0).eulerAngles();
  EXPECT_TRUE(SameAngle(e.x, 90) && SameAngle(e.y, 30) && SameAngle(e.z, 0)) << e;
}

TEST(Quaternion, LookRotationKnownValues) {
  const struct {
    // The rows with down or up as forward and Vector3::up as hint are degenerate: the hint is
    // parallel to forward and cannot fix the roll, and a plain pitch is expected. With right as
    // the hint, up must roll onto right, which is z = 270. Neither vector needs unit length.
    Vector3 forward, up, euler;
  } cases[] = {
      {Vector3::forward, Vector3::up, {0, 0, 0}},   {Vector3::right, Vector3::up, {0, 90, 0}},
      {Vector3::back, Vector3::up, {0, 180, 0}},    {Vector3::left, Vector3::up, {0, 270, 0}},
      {{1, 0, 1}, Vector3::up, {0, 45, 0}},         {{0, -1, 1}, Vector3::up, {45, 0, 0}},
      {Vector3::down, Vector3::up, {90, 0, 0}},     {Vector3::up, Vector3::up, {270, 0, 0}},
      {Vector3::forward, Vector3::right, {0, 0, 270}}, {Vector3::down, Vector3::forward, {90, 0, 0}},
      {{0, 0, 5}, {0, 3, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.euler))) << c.forward << " up " << c.up << " gave "
                                                               << q.eulerAngles();
    // Rotation keeps length, so the rotated unit vector is compared with the normalized direction.
    EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized()));
  }
  // A zero direction gives no aim, and identity is the expected result.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
  // The up hint is respected when it is not along forward.
  Quaternion q = Quaternion::LookRotation({1, 0, 1}, {0, 1, 0});
  EXPECT_TRUE(Near(q * Vector3::up, Vector3::up));
}

TEST(Quaternion, AxisAngleAndFromTo) {
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0)));
  // The axis length must not affect the angle.
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::right), Quaternion::Euler(45, 0, 0)));
  // A zero axis cannot be normalized, and identity is expected in place of NaN.
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity));
  float angle = 0;
  Vector3 axis;
  // The pair must come back as 70 about -z, although 290 about +z is the same rotation.
  Quaternion::AngleAxis(70, {0, 0, -1}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70, 1e-3f);
  EXPECT_TRUE(Near(axis, {0, 0, -1}));

  const struct {
    // Three pairs are exact opposites, where the cross product is zero and gives no axis. Any
    // perpendicular axis will do, so the loop checks where the vector lands and not which
    // quaternion was chosen.
    Vector3 from, to;
  } pairs[] = {{Vector3::up, Vector3::forward}, {Vector3::forward, Vector3::back}, {Vector3::right, Vector3::left},
               {Vector3::up, Vector3::down},    {{1, 2, 3}, {-3, 0.5f, 2}},       {{0, 0, 2}, {0, 0, 7}}};
  for (const auto& p : pairs) {
    Quaternion q = Quaternion::FromToRotation(p.from, p.to);
    EXPECT_TRUE(Near(q * p.from.normalized(), p.to.normalized())) << p.from << " -> " << p.to;
    // A rotation must have unit length, or products built from it would drift in scale.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::FromToRotation(Vector3::up, {1, 1, 0})), 45.0f,
              1e-3f);
}

TEST(Quaternion, InterpolationAndAngles) {
  Quaternion a = Quaternion::identity;
  Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
  // Unclamped, t = 2 continues past the target to 2 * 90 = 180. The clamped call above stops at
  // 90.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  // Lerp and Slerp agree at the midpoint by symmetry, so this does not require them to match at
  // other t.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  // Both take the short way even when the target is stored with the other sign.
  Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));

  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  // The sign must be dropped before the angle is taken, otherwise this would report 360.
  EXPECT_EQ(Quaternion::Angle(b, negB), 0.0f);
  // A yaw of 270 is a turn of 90 the other way.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
  EXPECT_TRUE(b == negB);
  EXPECT_FALSE(a == b);

  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
  // A step larger than the remaining 90 degrees must stop at the target.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 200), b));
  // Start and target coincide, so the remaining angle is zero and must not be divided by.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(b, b, 5), b));
}

TEST(Quaternion, InverseAndComposition) {
  const Quaternion qs[] = {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-80, 170, 5), Quaternion::identity};
  for (const auto& q : qs) {
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    Vector3 v{1, -2, 0.5f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
  }
  // a * b applies b first.
  Quaternion yaw = Quaternion::Euler(0, 90, 0);
  Quaternion pitch = Quaternion::Euler(90, 0, 0);
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::up, yaw * (pitch * Vector3::up)));
  // Pitch takes up to forward, then yaw takes forward to right. The other order would leave up on
  // forward.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::up, Vector3::right));
  // The length is sqrt(8), about 2.828, and 2 / 2.828 = 0.7071.
  EXPECT_TRUE(SameRotation(Quaternion::Normalize({0, 2, 0, 2}), {0, 0.7071068f, 0, 0.7071068f}));
}

}  // namespace
