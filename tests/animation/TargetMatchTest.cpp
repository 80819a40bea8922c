// Target matching: waiting for the triggered state, the match's duration by
// the state's exit time, the linear move with the clip's turn, its end with a
// snap, cancelling, a second request, and fast time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "AnimControlFixture.h"
#include "animation/IKController.h"
#include "core/World_Interactions.h"
#include "engine/data/Numbers.h"
#include "engine/time/Time.h"

namespace animtest {
namespace {

using A = PlayerActionAnims;
using S = PlayerActions;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

// Full layer paths. The tests play states by these names and also hash them to compare with the
// request's state hashes, so one spelling has to serve both uses.
constexpr const char* kDoor = "Base Layer.UseDoor.DoorOpenIn";
constexpr const char* kWalkStart = "Base Layer.Locomotion.Walk.WalkStart.WalkStart_Forward";
constexpr const char* kWalkRun = "Base Layer.Locomotion.Walk.WalkRun";

// Drives the wife's match component by hand. A test sets an action, makes a request, puts the
// animator in a state and calls the update steps itself. In between it reads or overwrites the
// request's fields, which lets one step be checked at an exact point of the move.
class TargetMatchTest : public AnimControlTest {
 protected:
  // The base set-up goes first, since the lines after it already use the wife. The IK controller
  // is added for the cancelling test, which reads whether the feet are planted.
  void SetUp() override {
    AnimControlTest::SetUp();
    world = MakeWorld();
    wife.body->ikController = wife.object->AddComponent<IKController>();
    Rest(wife, "Base Layer.Idle");
    Frames(1);
  }
  void TearDown() override {
    // The time scale is global and the fast-time test leaves it at 2, so it is put back here for
    // the tests that follow.
    engine::Time::SetTimeScale(1.0f);
    AnimControlTest::TearDown();
  }

  // Passes on the interaction the wife is in at this moment, so the action has to be set with
  // Doing before the call. With degrees other than 0 the actor turns by that amount from its start
  // rotation, and the facing counts at the final snap.
  void Request(const Vector3& at, const Quaternion& facing = Quaternion::identity, float degrees = 0.0f) {
    wife.match->RequestMatchTarget(wife.actions->activeActionInteraction, at, facing, degrees);
  }
  // The triggered state is entered at that time; the next frame's check starts the move.
  void EnterAndStart(std::string_view state, float normalizedTime) {
    // The time is a fraction of the state: 0.2 is a fifth of the way in. What then remains up to
    // the exit time becomes the length of the move.
    Rest(wife, state, normalizedTime);
    wife.match->MatchTargetUpdate();
  }
  // In seconds, for whatever state layer 0 is in now, so it is read after the state has been
  // entered.
  float StateLength() const { return wife.animator->GetCurrentAnimatorStateInfo(0).length; }

  // A reference to the live request, not a copy: tests write through it to put the move at a
  // chosen time or to change its duration.
  AnimMatchTarget::MatchTargetRequest& request() { return wife.match->matchTargetRequest; }
  World_Interactions* world = nullptr;
};

TEST_F(TargetMatchTest, TheMoveWaitsForTheStateTheRequestTriggers) {
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  Request({2, 0, 0});
  ASSERT_TRUE(request().activeMatchTargetRequest);
  wife.match->MatchTargetUpdate();  // no state entered since the request
  EXPECT_FALSE(request().activeMatchingTarget);
  // Meanwhile the motion steps match, but the actor stands and no time runs.
  Frames(3);
  EXPECT_EQ(wife.control->currentControlMode, ControlMode::TargetMatching);
  EXPECT_FALSE(request().activeMatchingTarget);
  EXPECT_EQ(wife.transform()->position(), Vector3::zero);
  EXPECT_EQ(request().currentLerpTime, 0.0f);
  // Entered, but the layer then moved on to another state.
  Rest(wife, kDoor);
  Rest(wife, kWalkRun);
  // The target is the door while the layer rests in the walk run. The two disagree, so the update
  // must not start the move although a state was entered after the request.
  request().targetAnimStateHash = Hash(kDoor);
  wife.match->MatchTargetUpdate();
  EXPECT_FALSE(request().activeMatchingTarget);
  // With the door entered again, target and current state agree, and the same call that was
  // refused above starts the move.
  Rest(wife, kDoor);
  wife.match->MatchTargetUpdate();
  EXPECT_TRUE(request().activeMatchingTarget);
}

TEST_F(TargetMatchTest, ARequestMadeInACrossFadeWaitsForItsEnd) {
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  wife.animator->CrossFade(kDoor, 0.5f, 0);
  // A small step brings the animator into the fade. The request has to be made while the fade
  // runs, because it notes the transition at that moment.
  wife.animator->Update(0.01f);
  ASSERT_TRUE(wife.animator->IsInTransition(0));
  Request({2, 0, 0});
  EXPECT_TRUE(request().requestDuringTransition);
  EXPECT_EQ(request().requestMatchTargetAnimStateHash, Hash(kDoor));
  // The entry counter and the target hash are set by hand, as if the door state had been entered.
  // That leaves the running fade as the reason for the move to wait.
  ++wife.control->onStateEnterUniqueAnimID;
  request().targetAnimStateHash = Hash(kDoor);
  wife.match->MatchTargetUpdate();
  EXPECT_FALSE(request().activeMatchingTarget);
  // At most 40 steps of 0.05, 2 seconds of animator time. A fade that never ended would fail the
  // expectation below instead of hanging the test.
  for (int i = 0; i < 40 && wife.animator->IsInTransition(0); ++i) wife.animator->Update(0.05f);
  wife.match->MatchTargetUpdate();
  EXPECT_TRUE(request().activeMatchingTarget);
}

TEST_F(TargetMatchTest, TheMoveLastsUntilTheStatesExitTime) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    const char* state;
    float t;
    float exitTime;  // written into the catalogue record; < 0 keeps the shipped one
    // Measures the expected value in seconds. The not-a-number row sets it as well, although it
    // plays the door, because its fallback is one second and not one state length.
    bool walkRun;
    float expected;  // in state lengths (walk runs: in seconds)
    const char* warning;
    const char* error;
  } cases[] = {
      {"the catalogue's exit time", kWalkStart, 0.2f, -1.0f, false, 0.8f, nullptr, nullptr},
      {"no exit time: 0.7", kWalkStart, 0.1f, 0.0f, false, 0.6f, nullptr, nullptr},
      {"a walk run lasts a second", kWalkRun, 0.1f, -1.0f, true, 0.6f, nullptr, nullptr},
      {"past the exit time: to the end", kDoor, 0.65f, -1.0f, false, 0.35f,
       "START MatchTarget(ACTOR_WIFE): remainingInterpolationDuration is < 0 (", nullptr},
      {"too long is kept", kDoor, 0.0f, 40.0f, false, 40.0f, nullptr,
       "SetOfficialMatchTargetValuesAndMakeItActive(): Interpolation is too high: "},
      {"not a number: a second", kDoor, 0.0f, nan, true, 1.0f, nullptr,
       "SetOfficialMatchTargetValuesAndMakeItActive(): Interpolation value is INVALID!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationStateCatalog* record = const_cast<AnimationStateCatalog*>(catalogue->GetAnimStateCatalogFromHash(Hash(c.state)));
    ASSERT_NE(record, nullptr);
    const float shipped = record->transitionExitTime;
    // NaN fails the >= 0 comparison, so it needs its own test to reach the record. The -1 of the
    // other rows fails both tests and leaves the shipped value in place.
    if (c.exitTime >= 0.0f || std::isnan(c.exitTime)) record->transitionExitTime = c.exitTime;
    wife.control->actionAnimState = ActionAnimationState::AtIdle;
    Rest(wife, "Base Layer.Idle");
    Doing(wife, S::UsingDoor, A::DoorOpenIn);
    Request({2, 0, 0});
    // The capture opens after the request, so the checks below see what the start of the move
    // writes.
    engine::LogCapture log;
    EnterAndStart(c.state, c.t);
    // Put back before the next ASSERT, which leaves the test at once when it fails and would leave
    // the catalogue record changed.
    record->transitionExitTime = shipped;
    ASSERT_TRUE(request().activeMatchingTarget);
    const float length = c.walkRun ? 1.0f : StateLength();
    EXPECT_NEAR(request().interpolationDuration, c.expected * length, 1e-3f);
    if (c.warning) {
      // The first number in the warning is the negative remainder, the second what is left of the
      // state. The row needs a shipped exit time below 0.65: with the fallback of 0.7 the
      // remainder would be +0.05 and no warning would come.
      const float exitTime = shipped != 0.0f ? shipped : 0.7f;
      EXPECT_EQ(log.Warnings(), std::vector<std::string>{c.warning + engine::Numbers::ToText(length * (exitTime - c.t)) +
                                                         "). Changing it to the END of anim (" +
                                                         engine::Numbers::ToText(length * (1.0f - c.t)) +
                                                         "). ANIM: " + c.state});
    } else {
      EXPECT_TRUE(log.Warnings().empty());
    }
    // Compares both ways: a row that names an error must log one, and a row without one must log
    // none from this function.
    EXPECT_EQ(c.error != nullptr, log.Contains(LogLevel::Error, "SetOfficialMatchTargetValuesAndMakeItActive()"));
    if (c.error) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }
    // Ends this row's match. A request made while another is in progress is logged as an error.
    wife.match->matchTargetRequest.Clear();
  }
}

TEST_F(TargetMatchTest, TheActorMovesInAStraightLineAndEndsSnappedOnTheTarget) {
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  wife.transform()->SetPosition({0, 0, 0});
  const Quaternion facing = Quaternion::Euler(0, 60, 0);
  Request({2, 0, 4}, facing);
  EnterAndStart(kDoor, 0.0f);
  // With a duration of 1 the lerp time is also the fraction of the way, so 0.5 means half way.
  request().interpolationDuration = 1.0f;
  request().clipToReadRotationFrom = nullptr;  // the smooth step
  // The step adds the frame's time before it places the actor. Starting one frame early makes it
  // land on exactly 0.5, so the actor stands at half of (2, 0, 4).
  request().currentLerpTime = 0.5f - engine::Time::deltaTime();
  wife.match->MatchTargetMovementUpdate(*wife.transform());
  EXPECT_NEAR(wife.transform()->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(wife.transform()->position().z, 2.0f, 1e-4f);
  // The turn follows 3t² - 2t³, which at t = 0.5 gives 0.75 - 0.25 = 0.5, half of the 60 degrees.
  EXPECT_NEAR(Quaternion::Angle(wife.transform()->rotation(), Quaternion::Euler(0, 30, 0)), 0.0f, 0.05f);
  // No progress while the world is paused.
  world->worldIsPaused = true;
  wife.match->MatchTargetMovementUpdate(*wife.transform());
  // Still the value the step before the pause arrived at.
  EXPECT_FLOAT_EQ(request().currentLerpTime, 0.5f);
  world->worldIsPaused = false;
  // This step arrives at the full duration. That ends the request and puts the actor on the
  // target, which is why the position is now compared exactly and not within a tolerance.
  request().currentLerpTime = 1.0f - engine::Time::deltaTime();
  wife.match->MatchTargetMovementUpdate(*wife.transform());
  EXPECT_FALSE(request().activeMatchTargetRequest);
  EXPECT_EQ(wife.transform()->position(), Vector3(2, 0, 4));
  EXPECT_NEAR(Quaternion::Angle(wife.transform()->rotation(), facing), 0.0f, 0.01f);
}

TEST_F(TargetMatchTest, ATurnByDegreesTurnsFromTheStartAndTheSnapSetsTheEnd) {
  Doing(wife, S::LookingAtTarget);
  wife.transform()->SetPosition({1, 0, 1});
  wife.transform()->SetRotation(Quaternion::Euler(0, 10, 0));
  // The two ends differ on purpose: 10 + 90 = 100 degrees by the turn, 95 by the facing. Whichever
  // angle the actor shows tells whether the turn or the snap set it.
  Request({3, 0, 3}, Quaternion::Euler(0, 95, 0), 90.0f);
  EnterAndStart(kDoor, 0.0f);
  request().interpolationDuration = 1.0f;
  request().clipToReadRotationFrom = nullptr;
  request().currentLerpTime = 0.99f - engine::Time::deltaTime();
  wife.match->MatchTargetMovementUpdate(*wife.transform());
  // Looking turns without moving; nearly the whole 90 degrees turned.
  EXPECT_EQ(wife.transform()->position(), Vector3(1, 0, 1));
  // At 0.99 the smooth step gives about 0.9997, so the actor faces about 99.97 degrees, already
  // beyond the 95 it will end on.
  EXPECT_NEAR(wife.transform()->rotation().eulerAngles().y, 10.0f + 90.0f * (3 * 0.99f * 0.99f - 2 * 0.99f * 0.99f * 0.99f),
              0.05f);
  // The next step goes past the duration, so the snap replaces the turned angle with the requested
  // 95 degrees.
  request().currentLerpTime = 1.0f;
  wife.match->MatchTargetMovementUpdate(*wife.transform());
  EXPECT_NEAR(wife.transform()->rotation().eulerAngles().y, 95.0f, 0.05f);
}

TEST_F(TargetMatchTest, LeavingAnIdleTheBodyWaitsForTheFeet) {
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  Request({2, 0, 0});
  EnterAndStart(kDoor, 0.0f);
  ASSERT_TRUE(request().activeMatchingTarget);
  // The move is already active. Going back to idle and fading out of it gives the movement step a
  // transition that leaves an idle, and during this one it must hold the body still.
  Rest(wife, "Base Layer.Idle");
  wife.animator->CrossFade(kDoor, 0.5f, 0);
  wife.animator->Update(0.01f);
  ASSERT_TRUE(wife.animator->IsInTransition(0));
  // Time and place are set to zero, so any progress made by the single step below would show.
  request().currentLerpTime = 0.0f;
  wife.transform()->SetPosition(Vector3::zero);
  wife.match->MatchTargetMovementUpdate(*wife.transform());
  EXPECT_EQ(request().currentLerpTime, 0.0f);
  EXPECT_EQ(wife.transform()->position(), Vector3::zero);
}

TEST_F(TargetMatchTest, CancellingPlantsTheFeetAndASecondRequestReplacesTheFirst) {
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  Request({2, 0, 0});
  {
    engine::LogCapture log;
    // The second request is reported as an error but still takes effect: the end position becomes
    // the new one.
    Request({5, 0, 5});
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"MatchTargetRequest(ACTOR_WIFE) ERROR: There is already a matchTarget in progress!"});
  }
  EXPECT_EQ(request().endPos, Vector3(5, 0, 5));
  // With false the request is dropped where the actor stands. No movement step has run, so that is
  // still the origin, and both feet are planted there.
  wife.control->EndMatchTargetRequest(false);
  EXPECT_FALSE(request().activeMatchTargetRequest);
  EXPECT_EQ(wife.transform()->position(), Vector3::zero);  // not snapped
  EXPECT_TRUE(wife.body->ikController->rightFootIK.footIsPlanted);
  EXPECT_TRUE(wife.body->ikController->leftFootIK.footIsPlanted);
}

// The limit is 112.5 degrees, inclusive and the same in both directions: 112.5 and -112.5 ease
// out, 112.4 and -112.4 stay linear. It depends on the action too, since the door stays linear
// even at 180.
TEST_F(TargetMatchTest, TheEaseIsChosenAtTheFirstMatchingStepByTheActionAndItsTurn) {
  using G = GoToActionSteps;
  using E = AnimMatchTarget::EaseType;
  const struct {
    const char* name;
    S state;
    G step;
    A anim;
    float turn;
    E expected;
  } cases[] = {
      {"a wide turn on the spot eases out", S::LookingAtTarget, G::None, A::None, 112.5f, E::EaseOut},
      {"so does one the other way", S::AligningToTarget, G::None, A::None, -112.5f, E::EaseOut},
      {"a narrower turn is linear", S::LookingAtTarget, G::None, A::None, 112.4f, E::Linear},
      {"a narrower turn the other way too", S::AligningToTarget, G::None, A::None, -112.4f, E::Linear},
      {"a stop eases out", S::GoingTo, G::StoppingAgent, A::None, 0.0f, E::EaseOut},
      {"a turn into a walk eases in", S::GoingTo, G::Start, A::TurnToWalk, 0.0f, E::EaseIn},
      {"another start is linear", S::GoingTo, G::Start, A::TurnToWalk_LockActor, 0.0f, E::Linear},
      {"a turn into a walk at another step is linear", S::GoingTo, G::MoveAgent, A::TurnToWalk, 0.0f, E::Linear},
      {"a wide turn elsewhere is linear", S::UsingDoor, G::None, A::DoorOpenIn, 180.0f, E::Linear},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doing(wife, c.state, c.anim);
    wife.actions->activeActionInteraction.activeGoToActionStep = c.step;
    // The turn is given through the animator's parameter, not through the request.
    wife.animator->SetFloat("turnDirection", c.turn);
    // Cleared for each row, so the type checked is this call's choice and not one left from the
    // row before.
    request().targetEaseType = E::None;
    request().SetEaseType(wife.actions);
    EXPECT_EQ(request().targetEaseType, c.expected);
  }
  // The motion step chooses it once, on the first matching step.
  Doing(wife, S::LookingAtTarget);
  wife.actions->activeActionInteraction.activeGoToActionStep = G::None;
  wife.animator->SetFloat("turnDirection", 150.0f);
  Request({0, 0, 0}, Quaternion::Euler(0, 150, 0));
  ASSERT_EQ(request().targetEaseType, E::None);
  wife.control->UpdateControlMode();
  ASSERT_EQ(wife.control->currentControlMode, ControlMode::TargetMatching);
  EXPECT_EQ(request().targetEaseType, E::EaseOut);
  // A turn of 0 would give a linear move if the type were chosen again, so the ease-out that
  // remains shows the choice is kept.
  wife.animator->SetFloat("turnDirection", 0.0f);
  wife.control->UpdateControlMode();
  EXPECT_EQ(request().targetEaseType, E::EaseOut);
}

// The look ahead is added to the lerp time: 0.25 + 0.25 is half of the one second. Of the 4 m that
// makes 4 × 0.5 = 2 linear, 4 × 0.5² = 1 easing in and 4 × (1 - 0.5³) = 3.5 easing out.
TEST_F(TargetMatchTest, APredictionEasesThePositionByTheRequestsTypeAndTurnsByThePlainAmount) {
  using E = AnimMatchTarget::EaseType;
  const struct {
    const char* name;
    E ease;
    float duration;
    float ahead;
    float x;  // of the 4 m to go
  } cases[] = {
      {"linear", E::Linear, 1.0f, 0.25f, 2.0f},
      {"unchosen: linear", E::None, 1.0f, 0.25f, 2.0f},
      {"in: quadratic", E::EaseIn, 1.0f, 0.25f, 1.0f},
      {"out: cubic", E::EaseOut, 1.0f, 0.25f, 3.5f},
      {"past the end: at the target", E::EaseOut, 1.0f, 5.0f, 4.0f},
      {"no duration: at the target", E::Linear, 0.0f, 0.25f, 4.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No request is made here. The prediction works from these fields, so each row fills in all
    // that it checks.
    request().startPos = Vector3::zero;
    request().endPos = {4, 0, 0};
    request().startRotation = Quaternion::identity;
    request().endRotation = Quaternion::Euler(0, 80, 0);
    request().clipToReadRotationFrom = nullptr;  // the smooth step
    request().interpolationDuration = c.duration;
    request().currentLerpTime = 0.25f;
    request().targetEaseType = c.ease;
    const auto [position, rotation] = wife.match->PredictTransform(c.ahead);
    EXPECT_NEAR(position.x, c.x, 1e-4f);
    // The ease type has no part in the rotation: the four rows at half time all expect 40 of the
    // 80 degrees. The amount stops at 1, and a duration of zero counts as finished.
    const float amount = c.duration == 0.0f ? 1.0f : std::min(1.0f, 0.25f + c.ahead);
    EXPECT_NEAR(rotation.eulerAngles().y, 80.0f * (3 * amount * amount - 2 * amount * amount * amount), 0.05f);
  }
}

TEST_F(TargetMatchTest, InFastTimeTheRequestSnapsAndEndsWithinItsCall) {
  // Set before the request, because the request itself looks at the time scale and skips the move.
  engine::Time::SetTimeScale(2.0f);
  Doing(wife, S::LookingAtTarget);
  wife.actions->activeAction->actionName = ActionID::GoToAction;
  // The look ends facing its point: the same way as the request.
  wife.actions->originalLookAtPosition = Vector3(3, 0, 4);
  engine::LogCapture log;
  Request({2, 0, 3}, Quaternion::Euler(0, 45, 0));
  // Checked straight after the call, with no update step between: the request has already ended
  // and the actor is in place.
  EXPECT_FALSE(request().activeMatchTargetRequest);
  EXPECT_EQ(wife.transform()->position(), Vector3(2, 0, 3));
  EXPECT_NEAR(wife.transform()->rotation().eulerAngles().y, 45.0f, 0.05f);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "RequestMatchTarget(ACTOR_WIFE) Timescale is fast so skipping MatchTarget "
                                           "and Snapping player to destination. | GoToAction (None [None])"));
}

}  // namespace
}  // namespace animtest
