/*
 * Runs touch rings through their life and checks the dictionary of active rings and the pool
 * behind it. AddRing shows a ring for an id; when its time of about 1.5 seconds is over, or it is
 * turned off, the ring leaves the dictionary, is reset and waits in the pool for reuse. Time moves
 * in frames of one thirtieth of a second, so the tests turn seconds into frames. The engine's time
 * scale reaches beyond a single test and is put back to 1 in TearDown.
 */
#include "UiFixture.h"
#include "core/World_Interactions.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "ui/InteractiveTouchRingController.h"

namespace {

// Rings from the bundled ring template, at 30 frames a second.
class TouchRingsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Inactive until the prefab path and the parent are set, so the controller does not go live
    // without them.
    root->gameObject().SetActive(false);
    rings = root->gameObject().AddComponent<InteractiveTouchRingController>();
    rings->RingPrefab = "Prefabs/UI/InteractiveRing";
    rings->RingParent = &root->transform();
    root->gameObject().SetActive(true);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    UiTest::TearDown();
  }
  // Null means that no ring is active for the id; a ring waiting in the pool is not found here.
  InteractiveRing* Ring(int id) const {
    const auto found = rings->activeRingsDictionary.find(id);
    return found == rings->activeRingsDictionary.end() ? nullptr : found->second.get();
  }
  static float Alpha(const InteractiveRing& ring) { return ring.canvasGroup->alpha; }
  static float ChildScale(const InteractiveRing& ring) { return ring.child->localScale().x; }
  // Frames of the seconds at 30 frames a second.
  void RunSeconds(float seconds) { runtime->RunFrames(static_cast<int>(seconds * 30.0f + 0.5f)); }

  InteractiveTouchRingController* rings = nullptr;
};

TEST_F(TouchRingsTest, AThingRevealedEveryFrameKeepsOneFullRingThenItGoesBackToThePool) {
  // Sixty frames are two seconds, longer than a ring lives untouched, so the ring can be full at
  // the end only because the repeated requests keep renewing it.
  for (int frame = 0; frame < 60; ++frame) {
    rings->AddRing({120, 80}, 7);
    runtime->RunFrame();
  }
  ASSERT_EQ(rings->activeRingsDictionary.size(), 1u);
  InteractiveRing* ring = Ring(7);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(Alpha(*ring), 1.0f);
  EXPECT_EQ(ChildScale(*ring), 1.0f);
  EXPECT_FLOAT_EQ(ring->transform().localScale().x, 0.465f);
  EXPECT_EQ(ring->transform().parent(), &root->transform());
  EXPECT_FLOAT_EQ(ring->transform().position().x, 120.0f);
  EXPECT_FLOAT_EQ(ring->transform().position().y, 80.0f);
  EXPECT_EQ(ring->iD, 7);
  // The count takes in rings that are in use: one ring was made, and it is active now.
  EXPECT_EQ(rings->ringPool->Count(), 1u);

  // Counted from the last request, the ring is still there after 1.4 seconds and gone after 1.6.
  RunSeconds(1.4f);
  EXPECT_EQ(Ring(7), ring);
  RunSeconds(0.2f);
  EXPECT_TRUE(rings->activeRingsDictionary.empty());
  EXPECT_EQ(Alpha(*ring), 0.0f);
  EXPECT_EQ(ring->iD, 0);
  EXPECT_EQ(ring->elapsedTime, 0.0f);
  // The handler has to come off when the ring goes back; otherwise a reused ring would report its
  // end to a leftover subscriber as well.
  EXPECT_FALSE(ring->InteractiveRingOff.HasSubscribers());
}

TEST_F(TouchRingsTest, TheRingWaitsPopsAndFadesOverItsWholeLife) {
  rings->AddRing({0, 0}, 3);
  InteractiveRing* ring = Ring(3);
  ASSERT_NE(ring, nullptr);
  RunSeconds(0.3f);  // popping
  EXPECT_EQ(Alpha(*ring), 1.0f);
  EXPECT_GT(ChildScale(*ring), 1.04f);
  EXPECT_LT(ChildScale(*ring), 1.11f);
  RunSeconds(0.3f);  // fading: the opacity starts below two thirds
  EXPECT_LE(Alpha(*ring), 2.0f / 3.0f);
  EXPECT_GT(Alpha(*ring), 0.0f);
  EXPECT_LT(ChildScale(*ring), 1.1f);
}

TEST_F(TouchRingsTest, ARequestDuringThePopEndsTheRingAndTheNextStartsAFreshOne) {
  rings->AddRing({0, 0}, 3);
  InteractiveRing* ring = Ring(3);
  RunSeconds(0.3f);
  // A request 0.3 seconds in finds the ring popping. Unlike a request during the wait, it does not
  // renew the ring but ends it, and the id is free one frame later.
  rings->AddRing({0, 0}, 3);
  runtime->RunFrame();
  EXPECT_EQ(Ring(3), nullptr);
  rings->AddRing({0, 0}, 3);
  runtime->RunFrame();
  // The fresh ring is the same object taken from the pool again, with its opacity and child scale
  // back at 1.
  EXPECT_EQ(Ring(3), ring);
  EXPECT_EQ(Alpha(*ring), 1.0f);
  EXPECT_EQ(ChildScale(*ring), 1.0f);
}

TEST_F(TouchRingsTest, TwoThingsTwoRingsOneThingNeverTwoAndOffAllReusesThem) {
  rings->TurnOffAllRings();
  EXPECT_TRUE(rings->activeRingsDictionary.empty());
  EXPECT_EQ(rings->ringPool->Count(), 0u);

  rings->AddRing({10, 10}, 1);
  rings->AddRing({50, 10}, 2);
  // Id 1 is requested again in the same frame; the dictionary must still hold two rings, not
  // three.
  rings->AddRing({10, 10}, 1);
  EXPECT_EQ(rings->activeRingsDictionary.size(), 2u);
  EXPECT_NE(Ring(1), Ring(2));
  InteractiveRing* first = Ring(1);
  InteractiveRing* second = Ring(2);

  rings->TurnOffAllRings();
  EXPECT_TRUE(rings->activeRingsDictionary.empty());
  EXPECT_EQ(Alpha(*first), 0.0f);
  EXPECT_EQ(second->iD, 0);
  runtime->RunFrames(60);  // stopped routines raise nothing later

  rings->AddRing({10, 10}, 5);
  rings->AddRing({10, 10}, 6);
  EXPECT_EQ(rings->ringPool->Count(), 2u);
  // Which of the two pooled rings comes out first is left open; what matters is that both are
  // reused and no third is made.
  EXPECT_TRUE((Ring(5) == first && Ring(6) == second) || (Ring(5) == second && Ring(6) == first));
  rings->TurnOffRing(99);  // not registered: nothing
  EXPECT_EQ(rings->activeRingsDictionary.size(), 2u);
}

TEST_F(TouchRingsTest, RingsFollowTheEngineTimeScaleNotTheWorldPause) {
  engine::Time::SetTimeScale(15.0f);
  rings->AddRing({0, 0}, 4);
  runtime->RunFrames(6);  // 1.5 s at 15 times is 3 frames, plus the end
  EXPECT_EQ(Ring(4), nullptr);

  engine::Time::SetTimeScale(1.0f);
  World_Interactions::worldDeltaTime = 0.0f;  // the world stands still
  rings->AddRing({0, 0}, 4);
  // The engine's scale is 1 again and the world's step is zero. The ring still ends within 1.6
  // seconds, so its clock is not the world's.
  RunSeconds(1.6f);
  EXPECT_EQ(World_Interactions::worldDeltaTime, 0.0f);
  EXPECT_EQ(Ring(4), nullptr);
}

TEST_F(TouchRingsTest, ARingWhoseControllerIsGoneEndsQuietly) {
  rings->AddRing({0, 0}, 4);
  InteractiveRing* ring = Ring(4);
  ASSERT_NE(ring, nullptr);
  // Takes the ring out from under the root first; as a child it would be destroyed together with
  // the controller and there would be nothing left to check.
  ring->transform().SetParent(nullptr);
  engine::DestroyImmediate(&root->gameObject());
  RunSeconds(1.6f);
  // The end was raised to nobody: the ring stays as it was.
  EXPECT_EQ(ring->iD, 4);
}

}  // namespace
