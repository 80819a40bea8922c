// The walk, stop and turn clips move and plant the feet as their names say,
// the baked clip data agrees with their foot curves, and paired clips last alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ActionTable.h"
#include "AnimatorFixture.h"
#include "animation/AnimationStatePaths.h"
#include "animation/Animation_Manager.h"
#include "engine/core/Log.h"

namespace {

using animtest::Machine;

// Loaded on the first call and then shared by all tests. It is handed out as const, so playback
// can't change the data another test reads; each Machine keeps its own state.
std::shared_ptr<const engine::AnimatorController> Actor() {
  static const auto actor = animtest::Shipped("Actor");
  return actor;
}

TEST(LocomotionClipsTest, OneWalkRunLoopMovesItsSetDistance) {
  const engine::AnimationClip* walk = animtest::ClipOf(*Actor(), "Base Layer.Locomotion.Walk.WalkRun");
  ASSERT_NE(walk, nullptr);
  EXPECT_TRUE(walk->loop);
  EXPECT_GT(walk->displacement[2], 1.f);
  Machine m(Actor());
  m.PlayAt("Base Layer.Locomotion.Walk.WalkRun", 0);
  // Reset after the state is entered, so that travel from getting there isn't counted.
  m.rootTravel[2] = 0.f;
  // Twelve equal steps add up to exactly one clip length, so the walk reaches its loop point.
  // Travel lost or counted twice there would show in the sum.
  for (int i = 0; i < 12; ++i) m.Step(walk->length / 12.f);
  EXPECT_NEAR(m.rootTravel[2], walk->displacement[2], 1e-3f);
  EXPECT_TRUE(m.RestsIn("Base Layer.Locomotion.Walk.WalkRun", 0)) << "the walk goes on";
}

// Left is negative and right positive, so a clip that turns the right amount the wrong way fails
// too.
TEST(LocomotionClipsTest, TurnsOnTheSpotTurnByTheAngleInTheirNames) {
  const struct {
    const char* state;
    float degrees;
  } turns[] = {{"TurnSpot_Left_90", -90}, {"TurnSpot_Right_90", 90}, {"TurnSpot_Left_180", -180}, {"TurnSpot_Right_45", 45}};
  for (const auto& t : turns) {
    SCOPED_TRACE(t.state);
    Machine m(Actor());
    m.PlayAt(std::string("Base Layer.Locomotion.TurnOnSpot.") + t.state, 0);
    m.rootTurn = 0.f;
    // The turn has to leave for Idle by itself within two seconds. Only then is the angle read,
    // since earlier it would be part of a turn.
    ASSERT_TRUE(m.RunUntil("Base Layer.Idle", 0, 2.f));
    EXPECT_NEAR(m.rootTurn, t.degrees, 0.5f);
  }
}

TEST(LocomotionClipsTest, TheWalkPlantsOneFootAtATimeAndTheStopsEndOnBoth) {
  for (const char* state : {"Base Layer.Locomotion.Walk.WalkRun", "Base Layer.Locomotion_LockActor.Walk.WalkRun"}) {
    SCOPED_TRACE(state);
    const engine::AnimationClip* walk = animtest::ClipOf(*Actor(), state);
    ASSERT_NE(walk, nullptr);
    const auto& left = walk->curves.at("leftFootWeight");
    const auto& right = walk->curves.at("rightFootWeight");
    for (float part : {0.1f, 0.3f, 0.6f, 0.8f}) {
      const float t = part * walk->length;
      // Comparing the two results for inequality means that exactly one foot is planted: both down
      // fails just as both up does.
      EXPECT_NE(left.Evaluate(t) > 0.5f, right.Evaluate(t) > 0.5f) << "at " << part;
    }
  }
  for (const auto& row : AnimatorBuild::ActionRows()) {
    // The action table holds every kind of row; those marked as stops must have both feet fully
    // planted at the clip's last moment, so that the idle that follows doesn't start on a lifted
    // foot.
    if (row.feet != "stop") continue;
    const engine::AnimationClip* stop = animtest::ClipOf(*Actor(), row.path);
    ASSERT_NE(stop, nullptr) << row.path;
    EXPECT_EQ(stop->curves.at("leftFootWeight").Evaluate(stop->length), 1.f) << row.path;
    EXPECT_EQ(stop->curves.at("rightFootWeight").Evaluate(stop->length), 1.f) << row.path;
  }
}

TEST(LocomotionClipsTest, MirroredStatesPlayTheOtherSidesClipMirrored) {
  for (std::string_view path : AnimationStatePaths::MirroredStates()) {
    const engine::AnimatorState* state = animtest::FindState(*Actor(), std::string(path));
    ASSERT_NE(state, nullptr) << path;
    EXPECT_TRUE(state->mirror) << path;
    // Checked before the index is cast to size_t, where a negative value for a state without a
    // clip would turn into a huge index.
    ASSERT_GE(state->clip, 0);
    const std::string& clip = Actor()->clips[static_cast<size_t>(state->clip)].name;
    // The clip of the other side, named with "_" where the path has dots.
    std::string other = AnimatorBuild::OtherSide(path);
    // The clip name may be shorter than the path, so it is searched for within it: a path A.B.C
    // becomes A_B_C and accepts a clip named C or B_C.
    std::replace(other.begin(), other.end(), '.', '_');
    EXPECT_NE(other.find(clip), std::string::npos) << path << " plays " << clip;
  }
}

TEST(LocomotionClipsTest, APairsTwoClipsHaveOneLength) {
  // Copied into a vector so that the dance pair, which is kept apart from the list, goes through
  // the same check.
  auto pairs = std::vector<AnimationStatePaths::AnimationPair>(AnimationStatePaths::AnimationPairs().begin(),
                                                               AnimationStatePaths::AnimationPairs().end());
  pairs.push_back(AnimationStatePaths::DancePair());
  for (const auto& p : pairs) {
    const engine::AnimationClip* master = animtest::ClipOf(*Actor(), std::string(p.masterState));
    const engine::AnimationClip* slave = animtest::ClipOf(*Actor(), std::string(p.slaveState));
    ASSERT_TRUE(master && slave) << p.masterState;
    // The two actors play their halves together, so a difference in length would let one finish
    // before the other.
    EXPECT_FLOAT_EQ(master->length, slave->length) << p.masterState;
  }
}

TEST(LocomotionClipsTest, TheBakedClipDataAgreesWithTheFootCurves) {
  Animation_Manager catalogue;
  ASSERT_TRUE(catalogue.LoadCatalogue(std::string(GAME_CONTENT_DIR) + "/Animators/Catalogue/Actor.json"));
  const auto& records = catalogue.extractedAnimData.data;
  ASSERT_FALSE(records.empty());
  // Record that each of the three kinds of clip turned up. Without them the loop would pass on a
  // catalogue that had lost, say, all its turns.
  bool walk = false, stop = false, turn = false;
  for (const auto& record : records) {
    SCOPED_TRACE(record.clip);
    const int index = Actor()->FindClip(record.clip);
    ASSERT_GE(index, 0);
    const engine::AnimationClip& clip = Actor()->clips[static_cast<size_t>(index)];
    walk = walk || record.clip == "WalkRun";
    stop = stop || record.clip.rfind("WalkStop", 0) == 0;
    turn = turn || record.clip.rfind("TurnSpot", 0) == 0;
    for (const auto& [ranges, curveName] : {std::pair{&record.leftFootStationaryTimes, "leftFootWeight"},
                                            std::pair{&record.rightFootStationaryTimes, "rightFootWeight"}}) {
      const auto& curve = clip.curves.at(curveName);
      ASSERT_FALSE(ranges->empty()) << curveName;
      for (const auto& r : *ranges) {
        // The foot must be fully planted at the start, middle and end of a range, both ends
        // included.
        for (float t : {r.StartTime, (r.StartTime + r.EndTime) / 2.f, r.EndTime}) EXPECT_EQ(curve.Evaluate(t), 1.f) << t;
        // Just outside a range inside the clip the foot is moving.
        if (r.StartTime > 0.f) {
          // Skipped for a range that starts with the clip, as there is no earlier time to sample;
          // the end is treated likewise. In a clip of length 1, a range from 0 to 0.4 is checked
          // only at 0.42.
          EXPECT_LT(curve.Evaluate(r.StartTime - 0.02f), 1.f);
        }
        if (r.EndTime < clip.length) {
          EXPECT_LT(curve.Evaluate(r.EndTime + 0.02f), 1.f);
        }
      }
    }
    // A turning clip turns along its curve, from none to all of it.
    if (clip.turnDegrees != 0.f) {
      // The curve holds the share of the turn, not degrees, so it runs from 0 to 1 whatever the
      // angle. Clips that don't turn must have no curve at all.
      EXPECT_FLOAT_EQ(record.normalizedRotationCurve.Evaluate(0.f), 0.f);
      EXPECT_FLOAT_EQ(record.normalizedRotationCurve.Evaluate(clip.length), 1.f);
    } else {
      EXPECT_TRUE(record.normalizedRotationCurve.empty());
    }
    // A stop's feet are at their end once their last step is down.
    if (!clip.loop && !record.leftOffsetFromEndZ.empty()) {
      // The offset is the distance the foot still has to go. With a displacement of 0.9 and a last
      // left range starting at 0.6, it is 0.9 at time 0 and 0 at 0.6. The last range can be read
      // because the lists were asserted non-empty above.
      EXPECT_FLOAT_EQ(record.leftOffsetFromEndZ.Evaluate(0.f), clip.displacement[2]);
      EXPECT_FLOAT_EQ(record.leftOffsetFromEndZ.Evaluate(record.leftFootStationaryTimes.back().StartTime), 0.f);
    }
  }
  EXPECT_TRUE(walk && stop && turn);
}

}  // namespace
