/*
 * Solves a two-bone limb as plain geometry, with no scene or runtime. SolveTwoBone takes the three
 * joints and a goal and gives back the new joints, the rotations that lead there and whether the
 * goal was reached; LookAtDelta gives a weighted, clamped turn. All tests of the limb start from
 * the same arm.
 */
#include <gtest/gtest.h>

#include "engine/ik/TwoBoneIK.h"

namespace engine {
namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  // The tolerance is a distance between the points, not a limit for each axis.
  if ((a - b).magnitude() <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// An arm hanging down with a slight elbow bend backwards: upper 0.3, lower 0.25.
const Vector3 kShoulder{0, 1.5f, 0};
const Vector3 kElbow{0, 1.2f, -0.02f};
const Vector3 kHand = kElbow + Vector3{0, -0.25f, 0};

TEST(TwoBoneIKTest, ReachesPointsWithinTheLimbAndKeepsBoneLengths) {
  // The goals lie about 0.26 to 0.41 from the shoulder, inside the arm's range of roughly 0.05
  // (folded) to 0.55 (straight).
  const Vector3 goals[] = {{0.3f, 1.3f, 0.2f}, {0.f, 1.5f, 0.4f}, {-0.2f, 1.7f, 0.1f}, {0.05f, 1.25f, 0.05f}};
  const float l1 = (kElbow - kShoulder).magnitude(), l2 = (kHand - kElbow).magnitude();
  for (const auto& g : goals) {
    SCOPED_TRACE(g.x);
    const TwoBoneSolution s = SolveTwoBone(kShoulder, kElbow, kHand, g);
    EXPECT_TRUE(s.reached);
    EXPECT_TRUE(Near(s.end, g));
    EXPECT_NEAR((s.mid - kShoulder).magnitude(), l1, 1e-4f);
    EXPECT_NEAR((s.end - s.mid).magnitude(), l2, 1e-4f);
    // The rotations carry the bones onto the solved joints.
    EXPECT_TRUE(Near(kShoulder + s.upperDelta * (kElbow - kShoulder), s.mid));
    // The upper rotation carries the lower bone along first; midDelta then turns the result, so
    // swapping the two would miss the end.
    EXPECT_TRUE(Near(s.mid + s.midDelta * (s.upperDelta * (kHand - kElbow)), s.end));
  }
}

TEST(TwoBoneIKTest, AGoalBeyondReachLeavesTheLimbStraightTowardsIt) {
  // About 1.41 from the shoulder, well past the arm's 0.55.
  const Vector3 goal{1.f, 1.5f, 1.f};
  const TwoBoneSolution s = SolveTwoBone(kShoulder, kElbow, kHand, goal);
  EXPECT_FALSE(s.reached);
  const Vector3 dir = (goal - kShoulder).normalized();
  const float l1 = (kElbow - kShoulder).magnitude(), l2 = (kHand - kElbow).magnitude();
  EXPECT_TRUE(Near(s.mid, kShoulder + dir * l1));
  EXPECT_TRUE(Near(s.end, kShoulder + dir * (l1 + l2)));
}

TEST(TwoBoneIKTest, BendDirectionChoosesTheElbowSide) {
  const Vector3 goal{0.f, 1.5f, 0.4f};
  for (float side : {-1.f, 1.f}) {
    // The last argument picks the side. At distance 0.4 the elbow stands about 0.19 off the line
    // to the goal, clear of the 0.1 limit.
    const TwoBoneSolution s = SolveTwoBone(kShoulder, kElbow, kHand, goal, Vector3{side, 0, 0});
    EXPECT_TRUE(Near(s.end, goal));
    EXPECT_GT(s.mid.x * side, 0.1f) << side;
  }
}

TEST(TwoBoneIKTest, LookAtTurnsByWeightAndClamps) {
  // With clamp 1 a target at 90 degrees is followed halfway, and one straight behind gives no turn
  // at all.
  const struct {
    Vector3 target;
    float weight, clamp, expectedDegrees;
  } cases[] = {
      {{1, 0, 0}, 1.f, 0.f, 90.f},
      {{1, 0, 0}, 0.5f, 0.f, 45.f},
      {{1, 0, 0}, 1.f, 1.f, 45.f},
      {{0, 0, -1}, 1.f, 1.f, 0.f},
      {{1, 0, 0}, 0.f, 0.f, 0.f},
  };
  for (const auto& c : cases) {
    const Quaternion q = LookAtDelta(Vector3::forward, c.target, c.weight, c.clamp);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, q * Vector3::forward), c.expectedDegrees, 0.05f)
        << c.weight << " " << c.clamp;
  }
}

}  // namespace
}  // namespace engine
