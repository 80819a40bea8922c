// What moves an actor at each motion step, and how: the decision's rules in
// order, the agent's walk with its turn damping, root motion, waiting for a
// cross-fade, and the agent following the actor.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AnimControlFixture.h"
#include "core/World_Interactions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/objects/Object.h"
#include "engine/time/Time.h"

namespace animtest {
namespace {

using A = PlayerActionAnims;
using S = PlayerActions;
using Step = GoToActionSteps;
using Mode = ControlMode;
using engine::LogLevel;

// Each test puts one actor into a state, an animation and a walk step, then checks who may move
// it. Some ask GetControlMode for the bare decision; the others run UpdateControlMode or whole
// frames, which also apply it, and read the transform, the agent and the animator afterwards.
// Tests that need the agent must bake the floor and stand the actor on it before they ask for a
// path. The time scale is global and some tests raise it, so it is set back after each test.
class MotionModeTest : public AnimControlTest {
 protected:
  void SetUp() override {
    AnimControlTest::SetUp();
    world = MakeWorld();
  }
  // Runs even when an ASSERT ended the test early, so a time scale of 2 can't leak into the next
  // test of the process.
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    AnimControlTest::TearDown();
  }

  void OnTheFloor() {
    ASSERT_TRUE(BakeFloor());
    ASSERT_TRUE(StandOnFloor(wife));
  }

  // Needs OnTheFloor first. The target lies at height 0, and one frame runs before the path is
  // checked, so a caller can rely on hasPath from here on.
  void Walk(float x, float z) {
    ASSERT_TRUE(wife.agent->SetDestination({x, 0, z}));
    Frames(1);
    ASSERT_TRUE(wife.agent->hasPath());
  }

  World_Interactions* world = nullptr;
};

// A row that breaks an earlier rule reuses an action a later rule would answer. UsingDoor with
// DoorOpenIn gives RootMotion by itself, so the None of the paused, locked and blocked rows shows
// that those rules win over the table.
TEST_F(MotionModeTest, TheFirstRuleThatAnswersDecides) {
  engine::GameObject* chair = engine::GameObject::Create("Chair");
  engine::GameObject* cop = engine::GameObject::Create("ACTOR_COP");
  const struct {
    const char* name;
    S state;
    A anim;
    Step step;
    // Extra conditions beyond state, animation and step. An empty function means there are none.
    std::function<void()> setup;
    Mode expected;
  } cases[] = {
      {"idle", S::Idle, A::None, Step::None, {}, Mode::None},
      {"paused world", S::UsingDoor, A::DoorOpenIn, Step::None, [&] { world->worldIsPaused = true; }, Mode::None},
      {"locked to its parent", S::UsingDoor, A::DoorOpenIn, Step::None,
       [&] {
         // The lock row needs both: the real parent in the hierarchy and the same transform noted
         // as the lock parent.
         wife.transform()->SetParent(&chair->transform());
         wife.actions->currentLockParent = &chair->transform();
       },
       Mode::None},
      {"walking skips the table", S::GoingTo, A::TurnToWalk, Step::Start, {}, Mode::RootMotion},
      {"walking with its match", S::GoingTo, A::TurnToWalk, Step::Start,
       [&] { wife.match->matchTargetRequest.activeMatchTargetRequest = true; }, Mode::TargetMatching},
      {"the walk's stop", S::GoingTo, A::None, Step::StoppingAgent, {}, Mode::None},
      {"fast time: a walk stands by the table", S::GoingTo, A::TurnToWalk, Step::Start,
       [] { engine::Time::SetTimeScale(2.0f); }, Mode::None},
      {"the walk's end stands by the table", S::GoingTo, A::None, Step::EndGoTo, {}, Mode::None},
      {"a cop's electrocuted get-up turns", S::StandingUp, A::GetUpElectrocuted_Cop, Step::None, {}, Mode::Rotation},
      {"a handcuffed get-up walks", S::StandingUp, A::GetUpHandcuffed, Step::None, {}, Mode::RootMotion},
      {"another get-up stands", S::StandingUp, A::StandUpSittingTableLeft, Step::None, {}, Mode::None},
      {"electrocuted turns", S::IsBeingElectrocuted, A::None, Step::None, {}, Mode::Rotation},
      {"opening a door walks", S::UsingDoor, A::DoorOpenIn, Step::None, {}, Mode::RootMotion},
      {"a restart animation walks", S::GenericAction, A::Restart_Electrocuted, Step::None, {}, Mode::RootMotion},
      {"the knife switch turns", S::GenericAction, A::UseKnifeSwitch_Electrocuted, Step::None, {}, Mode::Rotation},
      {"another reaction stands", S::GenericAction, A::UseKnifeSwitch_01, Step::None, {}, Mode::None},
      {"an animated dialogue scene walks", S::InDialog, A::NadiaCallsCop_Listen, Step::None, {}, Mode::RootMotion},
      {"a turn on the spot with its match", S::LookingAtTarget, A::None, Step::None,
       [&] { wife.match->matchTargetRequest.activeMatchTargetRequest = true; }, Mode::TargetMatching},
      {"blocked by another actor", S::UsingDoor, A::DoorOpenIn, Step::None,
       [&] { wife.actions->currentBlockActionsBlocker = &cop->transform(); }, Mode::None},
      {"released from handcuffs while blocked", S::IsBeingHandcuffReleased, A::None, Step::None,
       [&] { wife.actions->currentBlockActionsBlocker = &cop->transform(); }, Mode::RootMotion},
      {"released from handcuffs on the floor", S::IsBeingHandcuffReleased, A::None, Step::None,
       [&] { wife.body->currentPlayerState = PlayerStates::OnTheFloor; }, Mode::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one actor and one world, so what an earlier setup may have changed is put
    // back first. Without this the paused world of the second row would answer None for the rows
    // after it.
    world->worldIsPaused = false;
    wife.transform()->SetParent(nullptr);
    wife.actions->currentLockParent = nullptr;
    wife.actions->currentBlockActionsBlocker = nullptr;
    wife.body->currentPlayerState = PlayerStates::Standing;
    wife.match->matchTargetRequest.activeMatchTargetRequest = false;
    engine::Time::SetTimeScale(1.0f);
    Doing(wife, c.state, c.anim);
    wife.actions->activeActionInteraction.activeGoToActionStep = c.step;
    // Runs last, on top of the row's state, animation and step.
    if (c.setup) c.setup();
    EXPECT_EQ(wife.control->GetControlMode(), c.expected);
  }
}

// Tests the edges of each number range: both ends must give RootMotion, and the numbers just
// outside must give None.
TEST_F(MotionModeTest, TheAnimatedScenesAndTheWalkingReactionsMoveByTheirNumbers) {
  using Ranges = std::vector<std::pair<int, int>>;
  const struct {
    S state;
    Ranges ranges;
  } cases[] = {
      {S::InDialog,
       {{1301, 1304}, {1310, 1311}, {1320, 1321}, {1330, 1331}, {1335, 1336}, {1340, 1341}, {1350, 1351},
        {1360, 1361}, {1370, 1371}, {1380, 1381}, {1390, 1393}}},
      {S::GenericAction,
       {{762, 771}, {2385, 2387}, {2400, 2404}, {2410, 2412}, {2420, 2423}, {2430, 2430}, {2440, 2443},
        {2531, 2535}, {2550, 2550}, {2561, 2565}, {2570, 2572}, {2804, 2805}, {2810, 2811}, {2813, 2816},
        {2901, 2903}, {3002, 3004}, {3010, 3010}, {3020, 3020}, {3030, 3030}, {3040, 3040}, {3050, 3050},
        {3060, 3063}, {3070, 3070}, {3080, 3080}, {3090, 3091}}},
  };
  for (const auto& c : cases) {
    // Asks the whole list, not just the range at hand, since a neighbour of one range could belong
    // to another. For example 2812 follows 2810 to 2811 and precedes 2813 to 2816, lies in
    // neither, and so must give None.
    const auto inside = [&](int value) {
      for (const auto& [low, high] : c.ranges)
        if (value >= low && value <= high) return true;
      return false;
    };
    for (const auto& [low, high] : c.ranges)
      for (const int value : {low - 1, low, high, high + 1}) {
        SCOPED_TRACE(PlayerActionsName(c.state) + " " + std::to_string(value));
        // The cast allows plain numbers, so a value needs no enumerator of its own. A range of one
        // number such as 2430 tests 2429, 2430 twice, and 2431.
        Doing(wife, c.state, static_cast<A>(value));
        EXPECT_EQ(wife.control->GetControlMode(), inside(value) ? Mode::RootMotion : Mode::None);
      }
  }
}

// The path is made once and outlives the changes of state below. It outranks the state: Idle alone
// gives None in the first test, but NavMeshAgent here. Only the error depends on whether the state
// and step fit a walk.
TEST_F(MotionModeTest, AnAgentPathFollowsTheAgentAndOneOutsideAWalkIsReported) {
  OnTheFloor();
  Walk(3, 0);
  const struct {
    S state;
    Step step;
    bool reported;
  } cases[] = {
      {S::GoingTo, Step::MoveAgent, false},
      {S::Paused, Step::None, false},
      {S::GoingTo, Step::Start, true},
      {S::Idle, Step::None, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PlayerActionsName(c.state));
    Doing(wife, c.state);
    wife.actions->activeActionInteraction.activeGoToActionStep = c.step;
    // A new capture for each row, so that the error of one row can't satisfy or spoil the check of
    // the next.
    engine::LogCapture log;
    EXPECT_EQ(wife.control->GetControlMode(), Mode::NavMeshAgent);
    // The text stops before the number of corners, which depends on the path found. For the quiet
    // rows the same text must be absent.
    EXPECT_EQ(log.Contains(LogLevel::Error, "ACTOR_WIFE: Agent has path automatically! - currentControlMode: "
                                            "NavMeshAgent / hasPath: True / path.corners.Length: "),
              c.reported);
    if (c.reported) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, " / currentPlayerAction: " + PlayerActionsName(c.state) +
                                                    " / activeInteraction.activeGoToActionStep: " +
                                                    GoToActionStepsName(c.step) + " / currentPlayerActionAnim: None"));
    }
  }
}

// The faster the actor turns, the smaller the share of the agent's step it takes. With the agent
// 0.04 ahead, a yaw speed of 0 moves the actor 0.04, -90 moves it 0.02, and both 180 and 400 move
// it 0.01. The negative row shows that a turn the other way damps too, and the last two that the
// share stays at a quarter.
TEST_F(MotionModeTest, TheAgentMovesTheActorLessInASharpTurnAndNeverUpOrOver) {
  OnTheFloor();
  Doing(wife, S::GoingTo);
  wife.actions->activeActionInteraction.activeGoToActionStep = Step::MoveAgent;
  Walk(4, 0);
  const struct {
    float yawSpeed;
    float part;
  } cases[] = {{0.0f, 1.0f}, {-90.0f, 0.5f}, {180.0f, 0.25f}, {400.0f, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yawSpeed);
    wife.control->currentControlMode = Mode::NavMeshAgent;
    // Starting at x and z of 0 makes the actor's new position equal to the share of the agent's
    // position. The height of 0.3 is there to be pulled down to the floor.
    wife.transform()->SetPosition({0, 0.3f, 0});
    wife.transform()->SetRotation(engine::Quaternion::identity);
    const engine::Vector3 next = wife.agent->nextPosition();
    // With the agent still at the origin every share would come out near 0, and the checks below
    // would pass whatever the damping did.
    ASSERT_GT(next.x, 0.01f);
    wife.control->yawSpeed = c.yawSpeed;
    wife.control->UpdateControlMode();
    const engine::Vector3 at = wife.transform()->position();
    EXPECT_NEAR(at.x, c.part * next.x, 1e-4f);
    EXPECT_NEAR(at.z, c.part * next.z, 1e-4f);
    EXPECT_EQ(at.y, 0.0f);
    // Turned towards the walk's direction (+x), about the vertical axis only.
    const engine::Vector3 euler = wife.transform()->rotation().eulerAngles();
    // More than 0 but less than 90 degrees: one update turns the actor part of the way and does
    // not snap it round.
    EXPECT_GT(euler.y, 0.0f);
    EXPECT_LT(euler.y, 90.0f);
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    // The agent must not write the transform itself, or its full step and its own turn would
    // replace the damped ones.
    EXPECT_FALSE(wife.agent->updatePosition);
    EXPECT_FALSE(wife.agent->updateRotation);
  }
  // In fast time the controller leaves the walking actor where it is.
  engine::Time::SetTimeScale(2.0f);
  wife.transform()->SetPosition({0, 0, 0});
  wife.control->UpdateControlMode();
  EXPECT_EQ(wife.transform()->position(), engine::Vector3::zero);
}

// The actor is lifted and shifted by hand, then one frame runs. Root motion must put the height
// back to exactly 0, and the agent must come along to the actor's new place instead of the actor
// going to the agent.
TEST_F(MotionModeTest, RootMotionPinsTheHeightAndTheAgentFollowsTheActor) {
  OnTheFloor();
  Rest(wife, "Base Layer.UseDoor.DoorOpenIn");
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  wife.transform()->SetPosition({1, 0.4f, 1});
  Frames(1);
  EXPECT_EQ(wife.control->currentControlMode, Mode::RootMotion);
  EXPECT_EQ(wife.transform()->position().y, 0.0f);
  EXPECT_EQ(wife.animator->transform().localPosition(), engine::Vector3::zero);  // the model stays on the root
  EXPECT_NEAR(wife.agent->nextPosition().x, wife.transform()->position().x, 0.05f);
  EXPECT_NEAR(wife.agent->nextPosition().z, wife.transform()->position().z, 0.05f);
}

// Both rows play the same turning clip, so a difference in the result comes from the mode and not
// from the animation.
TEST_F(MotionModeTest, RootMotionAndRootTurnBothTurnTheActorButOnlyRootMotionMovesIt) {
  OnTheFloor();
  const struct {
    const char* name;
    S state;
    A anim;
    Step step;
    Mode mode;
  } cases[] = {
      {"a walk's start", S::GoingTo, A::TurnToWalk, Step::Start, Mode::RootMotion},
      {"electrocuted", S::IsBeingElectrocuted, A::None, Step::None, Mode::Rotation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wife.transform()->SetPosition(engine::Vector3::zero);
    wife.transform()->SetRotation(engine::Quaternion::identity);
    // A clip that turns right by 90 degrees over its pass.
    Rest(wife, "Base Layer.Locomotion.Walk.WalkStart.WalkStart_Right90");
    Doing(wife, c.state, c.anim);
    wife.actions->activeActionInteraction.activeGoToActionStep = c.step;
    // A few frames only, so the clip is still under way and the yaw lies between its start and the
    // full 90 degrees.
    Frames(3);
    EXPECT_EQ(wife.control->currentControlMode, c.mode);
    const float yaw = wife.transform()->rotation().eulerAngles().y;
    EXPECT_GT(yaw, 1.0f);
    EXPECT_LT(yaw, 90.0f);
    const float moved = wife.transform()->position().magnitude();
    // Rotation must drop the clip's movement entirely, hence the exact 0. Root motion has to show
    // a real distance.
    if (c.mode == Mode::RootMotion) EXPECT_GT(moved, 0.01f);
    else EXPECT_EQ(moved, 0.0f);
  }
}

// The actor's state asks for root motion from the start, but the current mode stays None until the
// fade is over. Going back to None has no such wait.
TEST_F(MotionModeTest, AMovingModeWaitsForTheCrossFadeAndStandingDoesNot) {
  Rest(wife, "Base Layer.Idle");
  Frames(1);
  ASSERT_EQ(wife.control->currentControlMode, Mode::None);
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  wife.animator->CrossFadeInFixedTime("Base Layer.UseDoor.DoorOpenIn", 0.5f, 0);
  wife.animator->Update(0.01f);
  ASSERT_TRUE(wife.animator->IsInTransition(0));
  wife.control->UpdateControlMode();
  EXPECT_EQ(wife.control->currentControlMode, Mode::None);
  // Each animation step ends in the motion step, which decides again.
  for (int i = 0; i < 40 && wife.animator->IsInTransition(0); ++i) {
    EXPECT_EQ(wife.control->currentControlMode, Mode::None);
    wife.animator->Update(0.05f);
  }
  ASSERT_FALSE(wife.animator->IsInTransition(0));
  // No call to UpdateControlMode is needed here: the animation step that finished the fade has
  // already taken the new mode.
  EXPECT_EQ(wife.control->currentControlMode, Mode::RootMotion);
  // Back to standing at once, cross-fade or not.
  wife.animator->CrossFade("Base Layer.Idle", 0.5f, 0);
  wife.animator->Update(0.01f);
  // Proves that a fade is running again; otherwise the None below would say nothing about not
  // waiting.
  ASSERT_TRUE(wife.animator->IsInTransition(0));
  Doing(wife, S::Idle);
  wife.control->UpdateControlMode();
  EXPECT_EQ(wife.control->currentControlMode, Mode::None);
}

TEST_F(MotionModeTest, WithoutAnAgentNothingMovesAndItIsReported) {
  engine::Destroy(wife.agent);
  Frames(1);
  // The controller keeps its own pointer to the agent, so destroying the component is not enough
  // and this one is cleared by hand.
  wife.control->agent = nullptr;
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  // The height tells the outcomes apart: root motion would pull it to 0, so an unchanged 0.4 means
  // that nothing was applied.
  wife.transform()->SetPosition({0, 0.4f, 0});
  engine::LogCapture log;
  wife.control->UpdateControlMode();
  // The whole list is compared, so a second error would fail the test as well.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"INVALID ControlMode state!"});
  EXPECT_EQ(wife.transform()->position().y, 0.4f);
  EXPECT_EQ(wife.control->currentControlMode, Mode::None);
}

}  // namespace
}  // namespace animtest
