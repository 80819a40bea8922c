// The baked clip data: the turn's progress by clip, when a foot stands, how
// far the last step has gone, the feet's offsets, and the records' lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimControlFixture.h"
#include "animation/ExtractedAnimationData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"

namespace animtest {
namespace {

// Fills in name and length and nothing else, which is enough here: records are matched by the
// clip's name, not by its address.
engine::AnimationClip Clip(const std::string& name, float length) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = length;
  return clip;
}

// The rotation and offset curves stay at their defaults, without keys; a test that needs one
// assigns it afterwards.
ExtractedAnimationClipData Record(const std::string& clip, float length, std::vector<StationaryTimeRange> left = {},
                                  std::vector<StationaryTimeRange> right = {}) {
  ExtractedAnimationClipData record;
  record.clip = clip;
  record.length = length;
  record.leftFootStationaryTimes = std::move(left);
  record.rightFootStationaryTimes = std::move(right);
  return record;
}

TEST(ExtractedAnimationDataTest, TheTurnFollowsTheCurveTheClipOrTheSmoothStep) {
  ExtractedAnimationData data;
  // The curve is keyed in seconds, not in fractions of the clip. An amount of 0.25 on this 2 s
  // clip reads the curve at 0.5 s and gives 0.5; an amount of 0.75 reads it at 1.5 s, past the
  // last key at 1 s, and gives 1.
  ExtractedAnimationClipData curved = Record("Turn90", 2.0f);
  curved.normalizedRotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);  // done by mid-clip
  // A curve stuck at 0.01 would leave the turn unfinished. The rows below place the switch to a
  // full turn between 0.95 and 0.96 of the clip.
  ExtractedAnimationClipData flat = Record("Stuck", 1.0f);
  flat.normalizedRotationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.01f);
  data.data = {curved, flat, Record("NoCurve", 4.0f)};
  // The clips are named locals because the table keeps pointers to them.
  const engine::AnimationClip turn = Clip("Turn90", 2.0f), stuck = Clip("Stuck", 1.0f), plain = Clip("NoCurve", 4.0f),
                              unknown = Clip("Unbaked", 2.0f), empty = Clip("Empty", 0.0f);
  // Without usable curve data the clip's time fraction is the result, and a clip of zero length
  // counts as fully turned. Without a clip it is 3t² - 2t³: for t = 0.25, 0.1875 - 0.03125 =
  // 0.15625.
  const struct {
    const char* name;
    const engine::AnimationClip* clip;
    float amount;
    float expected;
  } cases[] = {
      {"the curve at clip time", &turn, 0.25f, 0.5f},
      {"the curve, held past its last key", &turn, 0.75f, 1.0f},
      {"no curve keys: linear in time", &plain, 0.25f, 0.25f},
      {"no record: linear in time", &unknown, 0.4f, 0.4f},
      {"no record and no length: turned", &empty, 0.5f, 1.0f},
      {"a curve that never gets going, near the end", &stuck, 0.96f, 1.0f},
      {"a curve that never gets going, before the end", &stuck, 0.95f, 0.01f},
      {"no clip: the smooth step", nullptr, 0.25f, 0.15625f},
      {"no clip: the smooth step's middle", nullptr, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(data.GetNormalizedRotation(c.clip, c.amount), c.expected, 1e-5f);
  }
  // 2.5 s into a 2 s clip would be 1.25, so the result is capped at 1.
  EXPECT_FLOAT_EQ(data.GetNormalizedRotationAtTime(&unknown, 2.5f), 1.0f);  // beyond the clip
}

TEST(ExtractedAnimationDataTest, AFootStandsInARangeOnlyAfterItsFirstMoments) {
  // A range that starts later than 0 holds only after a short delay: from 0.5 s it is still false
  // at 0.564 and true at 0.566, a margin of about 0.065 s. The end is inclusive and has no margin.
  const struct {
    StationaryTimeRange range;
    float time;
    bool contains;
  } cases[] = {
      {{0.0f, 0.4f}, 0.0f, true},    // a range from the clip's start holds from its start
      {{0.0f, 0.4f}, 0.4f, true},
      {{0.0f, 0.4f}, 0.41f, false},
      {{0.5f, 1.0f}, 0.5f, false},
      {{0.5f, 1.0f}, 0.564f, false},
      {{0.5f, 1.0f}, 0.566f, true},
      {{0.5f, 1.0f}, 1.0f, true},
      {{0.5f, 1.0f}, 1.01f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.range.StartTime) + " at " + std::to_string(c.time));
    EXPECT_EQ(c.range.Contains(c.time), c.contains);
  }
  // Any range of the foot may hold the time: 0.7 lies in the second one, past its margin, while
  // 0.4 falls in the gap between the two.
  const ExtractedAnimationClipData record = Record("Walk", 1.0f, {{0.0f, 0.2f}, {0.6f, 1.0f}}, {});
  EXPECT_TRUE(record.IsStationaryAt(true, 0.7f));
  EXPECT_FALSE(record.IsStationaryAt(true, 0.4f));
  EXPECT_FALSE(record.IsStationaryAt(false, 0.7f));  // no ranges for that foot
}

TEST(ExtractedAnimationDataTest, TheLastStepProgressesByTheFootsFinalRanges) {
  // With a clip of 2 s, a range that ends early leaves a tail: {0.2, 1.0} at 1.5 s gives (1.5 - 1)
  // / (2 - 1) = 0.5. Two ranges measure from the end of the first to the start of the last. If
  // that gap is under 0.2 s, the step starts 0.2 s before landing: landing at 1.5 s means a start
  // at 1.3 s, so 1.4 s gives 0.5. The start is held at 0, so landing at 0.1 s makes 0.05 s also
  // 0.5.
  const struct {
    const char* name;
    std::vector<StationaryTimeRange> ranges;
    float time;
    float expected;
  } cases[] = {
      {"no ranges: the clip's time", {}, 0.5f, 0.25f},
      {"moving again at the end: the tail", {{0.2f, 1.0f}}, 1.5f, 0.5f},
      {"moving again at the end, before the tail", {{0.2f, 1.0f}}, 0.5f, 0.0f},
      {"one range from the start: planted", {{0.0f, 2.0f}}, 1.0f, 0.0f},
      {"one range: up to its start", {{1.0f, 2.0f}}, 0.5f, 0.5f},
      {"one range: after its start", {{1.0f, 2.0f}}, 1.5f, 1.0f},
      {"two ranges: before the lift", {{0.0f, 0.5f}, {1.5f, 2.0f}}, 0.4f, 0.0f},
      {"two ranges: between lift and landing", {{0.0f, 0.5f}, {1.5f, 2.0f}}, 1.0f, 0.5f},
      {"two ranges: landed", {{0.0f, 0.5f}, {1.5f, 2.0f}}, 1.6f, 1.0f},
      {"close ranges: a step of 0.2 s", {{0.0f, 1.4f}, {1.5f, 2.0f}}, 1.4f, 0.5f},
      {"close ranges near the start: never before 0", {{0.0f, 0.05f}, {0.1f, 2.0f}}, 0.05f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Ranges go to the left foot only, so the query below must pass true, which selects the left.
    const ExtractedAnimationClipData record = Record("Stop", 2.0f, c.ranges);
    EXPECT_NEAR(record.CalcLastStepBlendAmount(true, c.time), c.expected, 1e-4f);
  }
}

TEST(ExtractedAnimationDataTest, FootOffsetsComeFromBothCurvesAndMirrorSideways) {
  ExtractedAnimationClipData record = Record("Stop", 1.0f);
  record.rightOffsetFromEndX = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.3f);
  record.rightOffsetFromEndZ = engine::AnimationCurve::Constant(0.0f, 1.0f, -0.2f);
  // An X curve alone is not enough: the left offset below is the zero vector, not 0.1 sideways.
  record.leftOffsetFromEndX = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.1f);  // no Z curve
  EXPECT_EQ(record.GetOffsetFromEndAt(false, false, 0.5f), engine::Vector3(0.3f, 0.0f, -0.2f));
  // Mirroring negates X and keeps Z, and it still reads the right foot's curves rather than
  // swapping feet.
  EXPECT_EQ(record.GetOffsetFromEndAt(false, true, 0.5f), engine::Vector3(-0.3f, 0.0f, -0.2f));
  EXPECT_EQ(record.GetOffsetFromEndAt(true, false, 0.5f), engine::Vector3::zero);
}

TEST(ExtractedAnimationDataTest, RecordsAreFoundByClipAndARecordWithoutAClipIsReported) {
  ExtractedAnimationData data;
  EXPECT_EQ(data.GetDataFor(nullptr), nullptr);
  const engine::AnimationClip walk = Clip("Walk", 1.0f), other = Clip("Other", 1.0f);
  // Asking before any record exists must not fix an empty lookup, as the records added next are
  // found.
  EXPECT_EQ(data.GetDataFor(&walk), nullptr);  // nothing baked
  data.data = {Record("Walk", 1.0f), Record("", 1.0f), Record("Walk", 3.0f)};
  // Opened before the first query on the filled data, because that query builds the lookup and
  // reports the record without a clip.
  engine::LogCapture log;
  const ExtractedAnimationClipData* found = data.GetDataFor(&walk);
  ASSERT_NE(found, nullptr);
  // Two records share the name "Walk"; the lengths 1 and 3 tell which of them was kept.
  EXPECT_FLOAT_EQ(found->length, 3.0f);  // the later record of the clip
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"[ExtractedAnimationData] Missing clip at Index: 1"});
  EXPECT_EQ(data.GetDataFor(&other), nullptr);
  EXPECT_EQ(log.Errors().size(), 1u);  // the lookup is built once
}

class ClipPickTest : public AnimControlTest {};

TEST_F(ClipPickTest, TheBaseLayersNextClipElseItsCurrentOne) {
  ExtractedAnimationData& data = catalogue->extractedAnimData;
  Rest(wife, "Base Layer.Idle");
  const engine::AnimationClip* idle = data.PickClip(*wife.animator);
  ASSERT_NE(idle, nullptr);
  wife.animator->CrossFade("Base Layer.UseDoor.DoorOpenIn", 0.3f, 0);
  // A small step into a 0.3 s fade keeps the transition running, so a current and a next clip both
  // exist.
  wife.animator->Update(0.01f);
  ASSERT_TRUE(wife.animator->IsInTransition(0));
  const engine::AnimationClip* next = data.PickClip(*wife.animator);
  ASSERT_NE(next, nullptr);
  // Rules out a match by chance: if both states played the same clip, the last check could not
  // tell next from current.
  EXPECT_NE(next, idle);
  EXPECT_EQ(next, wife.animator->GetNextAnimatorClipInfo(0).front().clip);
}

TEST_F(ClipPickTest, TheShippedCatalogueBakesItsTurnClips) {
  // Every baked clip is a clip of the actors' controller, with its length.
  ExtractedAnimationData& data = catalogue->extractedAnimData;
  // An empty catalogue would let the loop below pass without checking anything.
  ASSERT_FALSE(data.data.empty());
  // The record must be taken by reference, as its address is compared. Since the later of two
  // equal names wins the lookup, that comparison also fails for the earlier of two records with
  // the same clip.
  for (const ExtractedAnimationClipData& record : data.data) {
    SCOPED_TRACE(record.clip);
    EXPECT_GT(record.length, 0.0f);
    engine::AnimationClip clip = Clip(record.clip, record.length);
    EXPECT_EQ(data.GetDataFor(&clip), &record);
  }
}

}  // namespace
}  // namespace animtest
