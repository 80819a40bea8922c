/*
 * Checks Matrix4x4 against independent results: its own inverse, the quaternion and vector
 * operations it should agree with, and hand-computed projections. A shared set of poses drives the
 * inverse and rotation tests, so a new pose is exercised by both. Points are multiplied as column
 * vectors, which makes the right-hand factor of a product act first.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "math/MathTestUtil.h"

namespace {

using namespace engine;
using mathtest::Near;

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
  // Stops at the first element outside the tolerance and names its index. A tolerance of 0 demands
  // equal elements.
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(a[i] - b[i]) > tol) {
      return ::testing::AssertionFailure() << "element " << i << ": " << a[i] << " vs " << b[i];
    }
  }
  return ::testing::AssertionSuccess();
}

// euler is in degrees, as Quaternion::Euler takes it.
struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// No scale has a zero component, since such a pose would have no inverse. The third pose mixes
// unequal scales with rotation, which exposes a wrong order of the two.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
    {{-5, 0.5f, 12}, {-80, 170, 5}, {2, 0.5f, 3}},
    {{100, -40, 7}, {90, 45, 0}, {0.1f, 0.1f, 0.1f}},
};

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
  for (const auto& p : kPoses) {
    Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
    EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity)) << p.position;
    EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity)) << p.position;
  }
  Matrix4x4 proj = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
  EXPECT_TRUE(NearMatrix(proj.inverse() * proj, Matrix4x4::identity));
  // Singular: the zero matrix, no garbage.
  EXPECT_TRUE(NearMatrix(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero, 0.0f));
  // The determinant of a scale is the product of its factors: 2 * 3 * 4 = 24.
  EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f, 1e-4f);
}

TEST(Matrix4x4, RotationMatchesQuaternionTimesVector) {
  const Vector3 vectors[] = {Vector3::forward, Vector3::up, {1, -2, 0.5f}, {-3, 7, 11}};
  for (const auto& p : kPoses) {
    Quaternion q = Quaternion::Euler(p.euler);
    Matrix4x4 r = Matrix4x4::Rotate(q);
    Matrix4x4 trs = Matrix4x4::TRS(p.position, q, p.scale);
    for (const auto& v : vectors) {
      EXPECT_TRUE(Near(r.MultiplyVector(v), q * v)) << p.euler << " " << v;
      // TRS scales first, then rotates, then translates.
      Vector3 expected = p.position + q * Vector3::Scale(p.scale, v);
      // The looser tolerance allows for float error at positions as large as 100.
      EXPECT_TRUE(Near(trs.MultiplyPoint3x4(v), expected, 1e-3f)) << p.euler << " " << v;
      EXPECT_TRUE(Near(trs.MultiplyPoint(v), expected, 1e-3f)) << p.euler << " " << v;
      // Directions take rotation and scale but ignore translation.
      EXPECT_TRUE(Near(trs.MultiplyVector(v), q * Vector3::Scale(p.scale, v), 1e-3f));
      EXPECT_TRUE(Near(trs.inverse().MultiplyPoint3x4(expected), v, 1e-3f));
    }
  }
  // Composition order: (A * B) applies B first.
  Matrix4x4 t = Matrix4x4::Translate({0, 0, 5});
  Matrix4x4 s = Matrix4x4::Scale({2, 2, 2});
  // (1, 0, 0) is scaled to (2, 0, 0), then moved to (2, 0, 5). In the reverse order the offset is
  // doubled too, giving z = 10.
  EXPECT_TRUE(Near((t * s).MultiplyPoint({1, 0, 0}), {2, 0, 5}));
  EXPECT_TRUE(Near((s * t).MultiplyPoint({1, 0, 0}), {2, 0, 10}));
}

TEST(Matrix4x4, PerspectiveMapsClipPlanesToUnitDepth) {
  const float fov = 60, aspect = 2, n = 0.5f, f = 100;
  Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, n, f);
  // View space looks down -z.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -n}).z, -1.0f, 1e-4f);
  // Depth runs from -1 at the near plane to 1 at the far plane.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -f}).z, 1.0f, 1e-3f);
  // The top edge of the view at depth d is at d * tan(fov / 2).
  float d = 10;
  float top = d * std::tan(fov * 0.5f * Mathf::Deg2Rad);
  // Expected z comes from the point on the view axis, because depth depends on the distance along
  // that axis and not on x or y.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, top, -d}), {0, 1, p.MultiplyPoint({0, 0, -d}).z}));
  EXPECT_TRUE(Near(p.MultiplyPoint({top * aspect, 0, -d}), {1, 0, p.MultiplyPoint({0, 0, -d}).z}));
  // Before the divide, w carries the view distance, here 10.
  Vector4 clip = p * Vector4(0, 0, -d, 1);
  EXPECT_NEAR(clip.w, d, 1e-4f);
}

TEST(Matrix4x4, LookAtPlacesAndAims) {
  // The view goes straight down, so the up hint is forward: Vector3::up would be parallel to the
  // line of sight.
  Matrix4x4 m = Matrix4x4::LookAt({0, 10, 0}, {0, 0, 0}, Vector3::forward);
  EXPECT_TRUE(Near(m.GetPosition(), {0, 10, 0}));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3::down));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up), Vector3::forward));
  // Four units along local forward is four units down, from y = 10 to 6.
  EXPECT_TRUE(Near(m.MultiplyPoint({0, 0, 4}), {0, 6, 0}));
}

TEST(Matrix4x4, ElementAccess) {
  Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
  EXPECT_EQ(m(0, 3), 7);
  EXPECT_EQ(m(2, 3), 9);
  // A single index counts down the columns: 12 is row 0 of column 3, the x translation.
  EXPECT_EQ(m[12], 7);
  EXPECT_TRUE(m.GetColumn(3) == Vector4(7, 8, 9, 1));
  EXPECT_TRUE(m.GetRow(1) == Vector4(0, 1, 0, 8));
  m.SetRow(3, {1, 2, 3, 4});
  // Named fields read row then column, so m31 is the second value of the row just set.
  EXPECT_EQ(m.m31, 2);
  EXPECT_TRUE(Matrix4x4::identity.isIdentity());
  EXPECT_FALSE(m.isIdentity());
  EXPECT_TRUE(NearMatrix(m.transpose().transpose(), m, 0.0f));
  EXPECT_EQ(m.transpose()(3, 0), 7);
}

}  // namespace
