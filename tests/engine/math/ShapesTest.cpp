/*
 * Covers the small value types Rect, Bounds, Plane and Color. Most checks sit on boundaries: edges
 * that touch, rays that start inside or run parallel, negative sizes and channels outside 0 to 1.
 * Several tests change one object step by step, so later expectations depend on the calls before
 * them.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "math/MathTestUtil.h"

namespace {

using namespace engine;
using mathtest::Near;

TEST(Rect, ContainsIncludesMinEdgesOnly) {
  // The arguments are x, y, width and height, so the far edges are 10 + 30 = 40 and 20 + 40 = 60.
  Rect r{10, 20, 30, 40};
  EXPECT_EQ(r.xMax(), 40);
  EXPECT_EQ(r.yMax(), 60);
  EXPECT_TRUE(Near(r.center(), {25, 40}));
  const struct {
    Vector2 p;
    bool inside;
  } cases[] = {{{10, 20}, true}, {{39.99f, 59.99f}, true}, {{40, 30}, false}, {{20, 60}, false},
               {{9.99f, 30}, false}, {{25, 40}, true}};
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
  // Negative sizes span the same area as r, from 40 back to 10 and from 60 back to 20. Points
  // count as inside only when the second argument allows inverted rects.
  Rect flipped{40, 60, -30, -40};
  EXPECT_FALSE(flipped.Contains(Vector3(25, 40, 0)));
  EXPECT_TRUE(flipped.Contains(Vector3(25, 40, 0), true));
}

TEST(Rect, OverlapsAndEdges) {
  Rect a{0, 0, 10, 10};
  EXPECT_TRUE(a.Overlaps({5, 5, 10, 10}));
  EXPECT_FALSE(a.Overlaps({10, 0, 5, 5}));  // touching edges do not overlap
  EXPECT_FALSE(a.Overlaps({20, 20, 1, 1}));
  // This rect covers 5 to 15 on both axes, but its negative size hides the overlap unless the flag
  // is passed.
  EXPECT_FALSE(a.Overlaps({15, 15, -10, -10}));
  EXPECT_TRUE(a.Overlaps({15, 15, -10, -10}, true));
  Rect e = a;
  // Moving one edge keeps the opposite one: the right edge stays at 10, so the width shrinks to 8.
  e.SetXMin(2);
  EXPECT_EQ(e, Rect(2, 0, 8, 10));
  e.SetYMax(4);
  EXPECT_EQ(e, Rect(2, 0, 8, 4));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
  EXPECT_TRUE(Near(a.NormalizedToPoint({0.25f, 1}), {2.5f, 10}));
  EXPECT_TRUE(Near(a.PointToNormalized({2.5f, 10}), {0.25f, 1}));
}

TEST(Bounds, ContainsEncapsulateIntersect) {
  // The arguments are center and full size, so the corners lie half the size away.
  Bounds b({0, 0, 0}, {2, 4, 6});
  EXPECT_TRUE(Near(b.min(), {-1, -2, -3}));
  EXPECT_TRUE(Near(b.max(), {1, 2, 3}));
  EXPECT_TRUE(b.Contains({1, 2, 3}));  // faces are inside
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  // Growing to include x = 5 leaves the minimum at -1, which moves the center to (-1 + 5) / 2 = 2.
  b.Encapsulate(Vector3(5, 0, 0));
  EXPECT_TRUE(Near(b.min(), {-1, -2, -3}));
  EXPECT_TRUE(Near(b.max(), {5, 2, 3}));
  EXPECT_TRUE(Near(b.center, {2, 0, 0}));
  b.Encapsulate(Bounds({0, -10, 0}, {1, 1, 1}));
  EXPECT_TRUE(Near(b.min(), {-1, -10.5f, -3}));
  // b now ends at x = 5, exactly where this box begins. The next one begins at 5.5.
  EXPECT_TRUE(b.Intersects(Bounds({6, 0, 0}, {2, 2, 2})));  // touching counts
  EXPECT_FALSE(b.Intersects(Bounds({6.5f, 0, 0}, {2, 2, 2})));
}

TEST(Bounds, IntersectRay) {
  Bounds b({0, 0, 10}, {2, 2, 2});
  float d = -1;
  EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero, Vector3::forward), d));
  // The near face is at z = 10 - 1 = 9.
  EXPECT_NEAR(d, 9.0f, 1e-4f);
  EXPECT_FALSE(b.IntersectRay(Ray(Vector3::zero, Vector3::back), d));
  EXPECT_FALSE(b.IntersectRay(Ray({0, 5, 0}, Vector3::forward), d));
  EXPECT_TRUE(b.IntersectRay(Ray({0, 5, 10}, Vector3::down), d));
  EXPECT_NEAR(d, 4.0f, 1e-4f);
  EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 10}, Vector3::up), d));
  // From inside, the entry point lies behind the origin, so a hit can carry a negative distance:
  // the ray up from the center entered one unit below.
  EXPECT_NEAR(d, -1.0f, 1e-4f);
  EXPECT_TRUE(b.IntersectRay(Ray({-5, 0, 5}, {1, 0, 1})));
}

TEST(Plane, RaycastAndDistances) {
  Plane floor(Vector3::up, Vector3(0, 2, 0));
  // Points on the plane satisfy dot(normal, p) + distance = 0, so a floor at height 2 stores -2.
  EXPECT_NEAR(floor.distance, -2.0f, 1e-6f);
  EXPECT_NEAR(floor.GetDistanceToPoint({5, 7, 1}), 5.0f, 1e-5f);
  EXPECT_TRUE(floor.GetSide({0, 3, 0}));
  EXPECT_FALSE(floor.GetSide({0, 1, 0}));
  EXPECT_TRUE(Near(floor.ClosestPointOnPlane({4, -3, 1}), {4, 2, 1}));
  float enter = 0;
  EXPECT_TRUE(floor.Raycast(Ray({0, 12, 0}, {0, -1, 1}), enter));
  // Ray normalizes its direction, so enter is a true length: dropping 10 units at 45 degrees takes
  // 10 * sqrt(2).
  EXPECT_NEAR(enter, 10.0f * std::sqrt(2.0f), 1e-4f);
  EXPECT_TRUE(Near(Ray({0, 12, 0}, {0, -1, 1}).GetPoint(enter), {0, 2, 10}));
  // Behind the origin: false, with the negative distance.
  EXPECT_FALSE(floor.Raycast(Ray({0, 12, 0}, Vector3::up), enter));
  EXPECT_NEAR(enter, -10.0f, 1e-4f);
  EXPECT_FALSE(floor.Raycast(Ray({0, 12, 0}, Vector3::right), enter));
  // A parallel ray also returns false, but writes 0, which tells it apart from a plane behind the
  // origin.
  EXPECT_EQ(enter, 0.0f);
  Plane tri(Vector3::zero, Vector3::forward, Vector3::right);
  // The order of the points sets the side: forward cross right is up, and swapping the last two
  // would flip the normal.
  EXPECT_TRUE(Near(tri.normal, Vector3::up));
  EXPECT_TRUE(Near(floor.flipped().normal, Vector3::down));
  EXPECT_NEAR(floor.flipped().GetDistanceToPoint({0, 7, 0}), -5.0f, 1e-5f);
}

TEST(Color, LerpHsvAndBytes) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3), Color::white);
  EXPECT_EQ(Color::LerpUnclamped(Color::black, Color(0.2f, 0, 0, 1), 2), Color(0.4f, 0, 0, 1));
  const struct {
    Color rgb;
    // Hue is a fraction of a full turn, so green is 1/3. Grey has no hue and expects 0. For (0.2,
    // 0.4, 0.4), v is 0.4 and s is (0.4 - 0.2) / 0.4 = 0.5.
    float h, s, v;
  } hsv[] = {{Color::red, 0, 1, 1},          {Color::green, 1.0f / 3, 1, 1},     {Color::blue, 2.0f / 3, 1, 1},
             {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f}, {{1, 0, 1, 1}, 5.0f / 6, 1, 1}, {{0.2f, 0.4f, 0.4f, 1}, 0.5f, 0.5f, 0.4f}};
  for (const auto& c : hsv) {
    // Starting at -1, which no row expects, exposes an output that was not written.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
  }
  // Conversion clamps to 0 and 1 first, then rounds: 0.5 * 255 = 127.5 becomes 128.
  Color32 c32 = Color(1, 0.5f, -1, 2);
  EXPECT_EQ(c32, Color32(255, 128, 0, 255));
  Color back = Color32(255, 0, 51, 255);
  EXPECT_EQ(back, Color(1, 0, 0.2f, 1));
  // Byte interpolation drops the fraction instead: halfway to 255 is 127.5 and gives 127.
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 0.5f), Color32(100, 50, 25, 127));
}

}  // namespace
