/*
 * Checks how animation curves evaluate, how they keep their keys, and how they survive JSON as a
 * field of a record. BakedClip is the sample record: it is written to text, read back and compared
 * by sampling both curves, so tangents count as well as key values.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace curvetest {

struct BakedClip {
  std::string clip;
  engine::AnimationCurve normalizedRotationCurve;
};
ENGINE_JSON_RECORD(BakedClip, clip, normalizedRotationCurve)

}  // namespace curvetest

namespace engine {
namespace {

using curvetest::BakedClip;

TEST(AnimationCurveTest, EvaluatesLinearHermiteAndHoldsOutside) {
  AnimationCurve linear = AnimationCurve::Linear(0.f, 0.f, 2.f, 1.f);
  // The slope is 1 / 2, so t = 0.5 gives 0.25; -1 and 5 lie outside the keys and take the end
  // values 0 and 1.
  const struct {
    float t, expected;
  } cases[] = {{-1.f, 0.f}, {0.f, 0.f}, {0.5f, 0.25f}, {2.f, 1.f}, {5.f, 1.f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(linear.Evaluate(c.t), c.expected) << c.t;

  // Flat tangents at both ends: an ease in and out through the middle.
  AnimationCurve ease({Keyframe{0.f, 0.f, 0.f, 0.f, true}, Keyframe{1.f, 1.f, 0.f, 0.f, true}});
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // With flat tangents the Hermite form is 3t² - 2t³, which at t = 0.25 is 0.1875 - 0.03125 =
  // 0.15625.
  EXPECT_NEAR(ease.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.f), 0.f);
  // Keys stay sorted and one per time.
  AnimationCurve c;
  c.AddKey(1.f, 5.f);
  c.AddKey(0.f, 1.f);
  // Same time as the first key, so its value 5 is replaced by 3 and the length stays 2.
  c.AddKey(1.f, 3.f);
  ASSERT_EQ(c.length(), 2);
  EXPECT_FLOAT_EQ(c.keys()[1].value, 3.f);
}

TEST(AnimationCurveTest, RoundTripsAsARecordField) {
  BakedClip in{"TurnSpot_Left_90", AnimationCurve({Keyframe{0.f, 0.f}, Keyframe{0.5f, 0.2f, 0.1f, 0.3f, true},
                                                   Keyframe{1.2f, 1.f}})};
  BakedClip out;
  ASSERT_TRUE(Json::FromText(Json::ToText(in), out));
  EXPECT_EQ(out.clip, in.clip);
  ASSERT_EQ(out.normalizedRotationCurve.length(), 3);
  for (float t : {0.1f, 0.5f, 0.9f, 1.2f})
    EXPECT_FLOAT_EQ(out.normalizedRotationCurve.Evaluate(t), in.normalizedRotationCurve.Evaluate(t));
  // A malformed curve is reported and the field keeps its value.
  LogCapture log;
  BakedClip bad;
  Json::FromText(R"({"clip": "x", "normalizedRotationCurve": [[0], "no"]})", bad);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "normalizedRotationCurve"));
  // The field was empty before the read, so keeping its value means it is still empty.
  EXPECT_TRUE(bad.normalizedRotationCurve.empty());
}

}  // namespace
}  // namespace engine
