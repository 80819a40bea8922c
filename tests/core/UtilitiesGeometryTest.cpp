// Polygon and segment geometry of the 2D helpers, and damping.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Utilities.h"

namespace {

using engine::Vector2;
using Poly = std::vector<Vector2>;

// Clockwise (y up), as the overlap test expects.
Poly Square(float x, float y, float size) { return {{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}}; }

// The angles between neighbouring corners, seen from the point, are added up. The other winding
// turns the sum negative, so its sign must not matter. An empty polygon adds up to nothing and
// contains no point.
TEST(PointInPolygon, InsideSumsToAFullTurnOutsideToNothing) {
  const Poly triangle{{0, 0}, {4, 0}, {0, 4}};
  struct Case {
    Poly polygon;
    Vector2 p;
    bool inside;
  } cases[] = {
      {triangle, {1, 1}, true},
      {triangle, {3, 3}, false},
      {triangle, {-1, 1}, false},
      {Poly{{0, 4}, {4, 0}, {0, 0}}, {1, 1}, true},  // other winding
      {Square(0, 0, 2), {1, 1}, true},
      {Square(0, 0, 2), {5, 1}, false},
      {Poly{}, {0, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Utilities::IsPointInPolygon4(c.polygon, c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(AngleHelpers, SignedAngleAtTheMiddlePoint) {
  // The middle pair is the vertex. Turning from (1,0) to (0,1) about the origin is
  // counterclockwise and positive; swapping the outer points flips the sign.
  EXPECT_NEAR(Utilities::GetAngle(1, 0, 0, 0, 0, 1), M_PI / 2, 1e-6);
  EXPECT_NEAR(Utilities::GetAngle(0, 1, 0, 0, 1, 0), -M_PI / 2, 1e-6);
  // With the vertex at (1,0) the arms are (1,0) and (0,3): the dot product is 0 and the cross
  // product 1 * 3 - 0 * 0 = 3.
  EXPECT_FLOAT_EQ(Utilities::DotProduct(2, 0, 1, 0, 1, 3), 0.0f);
  EXPECT_FLOAT_EQ(Utilities::CrossProductLength(2, 0, 1, 0, 1, 3), 3.0f);
  EXPECT_FLOAT_EQ(Utilities::TriangleAreaDoubled({0, 0}, {4, 0}, {0, 3}), 12.0f);
}

TEST(SeparatingAxis, PointsOnTheEdgeLineCountAsSeparated) {
  // The edge runs straight up. In a clockwise polygon the inside lies to its right, at x above 0,
  // so (-1,1) is on the outer side and (1,1) on the inner.
  const Vector2 a{0, 0}, b{0, 2};
  EXPECT_TRUE(Utilities::SAT(a, b, {{0, 5}, {0, -1}}));   // on the line: value 0
  EXPECT_TRUE(Utilities::SAT(a, b, {{-1, 1}, {0, 1}}));   // one side and the line
  EXPECT_FALSE(Utilities::SAT(a, b, {{1, 1}, {-1, 1}}));  // both sides
  // With no points there is none on the inner side, so the edge separates. This agrees with an
  // empty shape overlapping nothing.
  EXPECT_TRUE(Utilities::SAT(a, b, {}));
}

// Touching is not overlapping, because a value of 0 counts as separated: for squares sharing x =
// 1, the second has its corners at x = 1 and x = 2, none inside that edge. The triangle is listed
// clockwise like the squares.
TEST(ShapeOverlap, ConvexPolygonsWoundTheSameWay) {
  struct Case {
    Poly a, b;
    bool overlap;
    const char* what;
  } cases[] = {
      {Square(0, 0, 2), Square(1, 1, 2), true, "corners overlap"},
      {Square(0, 0, 4), Square(1, 1, 1), true, "one inside the other"},
      {Square(0, 0, 1), Square(3, 0, 1), false, "apart in x"},
      {Square(0, 0, 1), Square(0, 3, 1), false, "apart in y"},
      {Square(0, 0, 1), Square(1, 0, 1), false, "sharing an edge"},
      {Square(0, 0, 1), Square(1, 1, 1), false, "touching at a corner"},
      {Square(0, 0, 2), Poly{{1, 1}, {1, 3}, {3, 1}}, true, "triangle over a corner"},
      {Square(0, 0, 1), Poly{}, false, "empty"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utilities::CheckShapeOverlap(c.a, c.b), c.overlap) << c.what;
    // The answer must not depend on which shape comes first, so the edges of both have to be
    // tried.
    EXPECT_EQ(Utilities::CheckShapeOverlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
  }
}

TEST(ClosestPoint, NearestIndexFirstOnATieAndNoneWhenEmpty) {
  // The squared distances are 50, 1 and 1. The later point does not replace an equal one, so index
  // 1 wins.
  EXPECT_EQ(Utilities::closestPointIndex({{5, 5}, {1, 0}, {0, 1}}, {0, 0}), 1);
  EXPECT_EQ(Utilities::closestPointIndex({{2, 2}}, {9, 9}), 0);
  EXPECT_EQ(Utilities::closestPointIndex({}, {0, 0}), -1);
  EXPECT_FALSE(Utilities::closestSegment({}, {0, 0}).has_value());
  EXPECT_FALSE(Utilities::closestPointOutsidePolygon({}, {0, 0}).has_value());
}

// The position along the segment is limited to 0..1. For (1,3) it is 4 / 16 = 0.25, giving (1,0);
// for (9,-1) it is 2.25, cut to 1, giving the end point. With zero length that division has no
// meaning, and the start is returned.
TEST(SegmentGeometry, ProjectionClampedToTheSegment) {
  struct Case {
    Vector2 a, b, p, expected;
  } cases[] = {
      {{0, 0}, {4, 0}, {1, 3}, {1, 0}},
      {{0, 0}, {4, 0}, {-2, 1}, {0, 0}},
      {{0, 0}, {4, 0}, {9, -1}, {4, 0}},
      {{0, 0}, {2, 2}, {2, 0}, {1, 1}},
      {{3, 3}, {3, 3}, {0, 0}, {3, 3}},  // zero length
  };
  for (const Case& c : cases) {
    const Vector2 got = Utilities::nearestPointOnLine(c.a, c.b, c.p);
    EXPECT_NEAR(got.x, c.expected.x, 1e-6);
    EXPECT_NEAR(got.y, c.expected.y, 1e-6);
    const Vector2 viaArray = Utilities::getClosestPointInSegment({c.a, c.b}, c.p);
    // Exact equality, since the array form must give the very same result as the two-point form.
    EXPECT_EQ(viaArray.x, got.x);
    EXPECT_EQ(viaArray.y, got.y);
  }
}

// Edges are compared, not corners: (2,6) is equally far from two corners but still lands on the
// top edge. For the inside point (2,1) the bottom is 1 away, the sides 2 and the top 3, so it goes
// to (2,0).
TEST(SegmentGeometry, ClosestPointOutsideLiesOnTheNearestEdge) {
  const Poly square = Square(0, 0, 4);  // (0,0) (0,4) (4,4) (4,0)
  struct Case {
    Vector2 p, expected;
  } cases[] = {
      {{5, 1}, {4, 1}},   {{5, 3}, {4, 3}},  {{3, -1}, {3, 0}}, {{1, -2}, {1, 0}},
      {{-1, 1}, {0, 1}},  {{-3, 3}, {0, 3}}, {{1, 5}, {1, 4}},  {{3, 5}, {3, 4}},
      {{2, 6}, {2, 4}},    // equally near (0,4) and (4,4)
      {{6, 6}, {4, 4}},    // beyond a corner
      {{2, 1}, {2, 0}},    // inside: the nearest edge too
  };
  for (const Case& c : cases) {
    const auto got = Utilities::closestPointOutsidePolygon(square, c.p);
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(got->x, c.expected.x, 1e-5) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(got->y, c.expected.y, 1e-5) << c.p.x << "," << c.p.y;
  }
}

// The angle starts on +z and turns towards +x: with radius 2 around (1,2,3), 0 degrees gives z = 3
// + 2 and 90 degrees gives x = 1 + 2. The height is passed through unchanged.
TEST(CircleSamples, DegreesAroundTheCentreInTheGroundPlane) {
  const engine::Vector3 centre{1, 2, 3};
  const engine::Vector3 at0 = Utilities::GetCircleSamplesPos(centre, 2, 0);
  const engine::Vector3 at90 = Utilities::GetCircleSamplesPos(centre, 2, 90);
  EXPECT_NEAR(at0.x, 1, 1e-5);
  EXPECT_NEAR(at0.z, 5, 1e-5);
  EXPECT_NEAR(at90.x, 3, 1e-5);
  EXPECT_NEAR(at90.z, 3, 1e-5);
  EXPECT_EQ(at90.y, 2);
}

// The remaining gap shrinks by exp(-lambda * dt). Two steps of 0.05 multiply exp(-0.15) twice,
// which equals one step with exp(-0.3), so both reach about 2.59. A zero lambda or zero time
// leaves the start value untouched.
TEST(Damping, IndependentOfTheFrameRate) {
  const float lambda = 3.0f;
  const float oneFrame = Utilities::DampValue(0, 10, lambda, 0.1f);
  float twoFrames = Utilities::DampValue(0, 10, lambda, 0.05f);
  twoFrames = Utilities::DampValue(twoFrames, 10, lambda, 0.05f);
  EXPECT_NEAR(oneFrame, twoFrames, 1e-4);
  EXPECT_NEAR(oneFrame, 10.0f * (1.0f - std::exp(-0.3f)), 1e-4);
  EXPECT_EQ(Utilities::DampValue(4, 10, 0, 0.1f), 4);
  EXPECT_EQ(Utilities::DampValue(4, 10, lambda, 0), 4);
  EXPECT_NEAR(Utilities::DampValue(4, 10, 1000, 1), 10, 1e-5);
  // The axes are damped separately. x and z both have a gap of 10 and move by the same amount,
  // while y is already at its target and must stay exactly there.
  const engine::Vector3 v = Utilities::DampVector3({0, 10, -10}, {10, 10, 0}, lambda, 0.1f);
  EXPECT_NEAR(v.x, oneFrame, 1e-5);
  EXPECT_EQ(v.y, 10);
  EXPECT_NEAR(v.z, -10 + oneFrame, 1e-5);
}

}  // namespace
