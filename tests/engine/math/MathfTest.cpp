/*
 * Pins down the scalar helpers in Mathf: angle wrapping, rounding, interpolation, damping and
 * noise. Simple functions are checked against tables of inputs and expected results, with the
 * inputs streamed into the failure message. The damping tests instead simulate frames, feeding the
 * returned value and the velocity back into the next call, and assert properties such as steady
 * progress and no overshoot.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace {

using namespace engine;

// Holds one call with two arguments: a and b are passed in that order.
struct Binary {
  float a, b, expected;
};

TEST(Mathf, DeltaAngleWrapsToShortestSignedTurn) {
  // A half turn is reported as +180 from either side, so both 0 to 180 and 0 to -180 expect 180.
  // One step further flips the sign: 0 to 190 is -170.
  const Binary cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180},  {0, -180, 180},
                          {0, 540, 180},  {720, 30, 30}, {0, 190, -170}, {-170, 170, -20}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
  }
}

TEST(Mathf, RoundGoesHalfToEven) {
  const struct {
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2. The -0.5 row accepts either sign of
    // zero, as -0.0f equals 0.0f.
    float in, out;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
               {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {7.0f, 7}, {-7.0f, -7}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
}

TEST(Mathf, RepeatAndPingPongHandleNegatives) {
  // The result stays in [0, length) for negative input: -7 with length 3 gives -7 + 9 = 2, where
  // fmod would give -1.
  const Binary repeat[] = {{3, 2, 1}, {-0.5f, 2, 1.5f}, {-2, 2, 0}, {5.5f, 2.5f, 0.5f}, {-7, 3, 2}};
  for (const auto& c : repeat) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << "," << c.b;
  // The wave has a period of twice the length and mirrors around zero. With length 2, 3 is on the
  // way back and gives 4 - 3 = 1, and -3 gives 1 as well.
  const Binary pingPong[] = {{3, 2, 1}, {-1, 2, 1}, {-3, 2, 1}, {2.5f, 2, 1.5f}, {-0.5f, 2, 0.5f}, {4, 2, 0}};
  for (const auto& c : pingPong) {
    EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << "," << c.b;
  }
}

TEST(Mathf, SignOfZeroIsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Negative zero must count as zero here, so a test of the sign bit would not do.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(Mathf, LerpFamily) {
  EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
  // A descending range is valid: 15 is halfway from 20 to 10.
  EXPECT_EQ(Mathf::InverseLerp(20, 10, 15), 0.5f);
  // An empty range must give 0 and not the NaN of 0 / 0.
  EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
  // Through 0/360, not back round the long way.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  // The signed turn is -20, so halfway is 10 - 10 = 0. Results are not wrapped, which is why the
  // opposite direction expects 360 and not 0.
  EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0.0f, 1e-4f);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
  const struct {
    // The row with maxDelta -1 moves away from the target, from 0 to -1.
    float current, target, maxDelta, expected;
  } cases[] = {{0, 10, 3, 3}, {0, 2, 3, 2}, {5, -5, 4, 1}, {0, 10, -1, -1}, {4, 4, 0, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected) << c.current << "->" << c.target;
  }
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
}

TEST(Mathf, Approximately) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The tolerance grows with the operands: a gap of about 1e-4 passes at 1000, while 1e-5 fails at
  // 1.
  EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  float current = 0.0f;
  float velocity = 0.0f;
  const float dt = 1.0f / 60.0f;
  float previous = current;
  float peakVelocity = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    // velocity is both input and output and must persist between frames. 600 frames of 1/60 s
    // simulate 10 seconds.
    current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, dt);
    // ASSERT stops at the first bad frame, so later frames do not flood the log.
    ASSERT_GE(current, previous) << "frame " << frame;
    ASSERT_LE(current, 10.0f) << "frame " << frame;
    ASSERT_GE(velocity, 0.0f) << "frame " << frame;
    peakVelocity = Mathf::Max(peakVelocity, velocity);
    previous = current;
  }
  EXPECT_NEAR(current, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
  EXPECT_GT(peakVelocity, 10.0f);
  // After one smooth time a critically damped spring has covered most of the way.
  float c = 0.0f, v = 0.0f;
  // 18 frames of 1/60 s make 0.3 s, exactly one smooth time.
  for (int frame = 0; frame < 18; ++frame) c = Mathf::SmoothDamp(c, 10.0f, v, 0.3f, Mathf::Infinity, dt);
  EXPECT_GT(c, 5.0f);
  EXPECT_LT(c, 8.0f);
}

TEST(Mathf, SmoothDampSpeedLimitAndArrival) {
  float current = 0.0f, velocity = 0.0f;
  const float dt = 0.02f;
  for (int frame = 0; frame < 200; ++frame) {
    float before = current;
    // At speed 5 for 4 seconds the value can cover about 20 of the 100 units, so the target stays
    // out of reach and the limit matters throughout.
    current = Mathf::SmoothDamp(current, 100.0f, velocity, 0.5f, 5.0f, dt);
    ASSERT_LE(velocity, 5.0f + 1e-3f) << "frame " << frame;
    ASSERT_LE(current - before, 5.0f * dt + 1e-4f) << "frame " << frame;
  }
  // Rushing at the target: lands exactly on it with zero velocity.
  float v = 100.0f;
  // At speed 100, a step of 0.1 s could travel about 10 units, far past the target at 1.
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, v, 0.3f, Mathf::Infinity, 0.1f), 1.0f);
  EXPECT_EQ(v, 0.0f);
  // A paused frame changes nothing.
  v = 2.0f;
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 1.0f, v, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
  EXPECT_EQ(v, 2.0f);
}

TEST(Mathf, SmoothDampAngleTakesShortWay) {
  float angle = 350.0f, velocity = 0.0f;
  for (int frame = 0; frame < 300; ++frame) {
    float before = angle;
    angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_GE(angle, before) << "frame " << frame;
  }
  // The angle ends at 370, not 10: it is left unwrapped, which also lets the loop demand that it
  // never decreases.
  EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(Mathf, PerlinNoiseIsDeterministicAndBounded) {
  // Both start at the opposite end of the noise range so that samples can replace them.
  float minSeen = 1.0f, maxSeen = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    // x runs from -150 to about 196, so negative coordinates are covered. The fractional steps
    // keep samples from landing at the same spot in each unit cell.
    float x = static_cast<float>(i) * 0.173f - 150.0f;
    float y = static_cast<float>(i) * 0.061f + 3.3f;
    float n = Mathf::PerlinNoise(x, y);
    ASSERT_GE(n, 0.0f);
    ASSERT_LE(n, 1.0f);
    ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
    minSeen = Mathf::Min(minSeen, n);
    maxSeen = Mathf::Max(maxSeen, n);
  }
  // It varies, and smoothly: nearby samples stay close.
  EXPECT_LT(minSeen, 0.3f);
  EXPECT_GT(maxSeen, 0.7f);
  EXPECT_NEAR(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.301f, 2.7f), 0.01f);
}

}  // namespace
