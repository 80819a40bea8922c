// The animator parameter protocol on an actor with the shipped controller:
// the triggers by layer and return value, the state parameters, the per-frame
// bookkeeping, the stuck flag and backward playback.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AnimControlFixture.h"
#include "camera/Camera_Controller.h"
#include "core/input/Input_Manager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/time/Time.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "story/Story_Player.h"
#include "world/Obj_Properties_Class.h"

namespace animtest {
namespace {

using Layer = AnimLayer;
using Idle = ReturnToIdleStates;
using A = PlayerActionAnims;
using S = PlayerActions;
using engine::LogLevel;

// The first two belong to the base layer and the last two to the torso layer, in each case the
// action before the return to idle.
constexpr const char* kTriggers[] = {"doAction", "doReturnToIdle", "doActionTorso", "doReturnToIdleTorso"};

class ProtocolTest : public AnimControlTest {
 protected:
  // The triggers set now, by name.
  std::set<std::string> Fired() const {
    // A trigger reads as true from the moment it is set until a transition consumes it or it is
    // reset. The result is therefore what is still pending, not what has ever fired.
    std::set<std::string> fired;
    for (const char* t : kTriggers)
      if (wife.animator->GetBool(t)) fired.insert(t);
    return fired;
  }
  void ClearTriggers() {
    for (const char* t : kTriggers) wife.animator->ResetTrigger(t);
  }
};

TEST_F(ProtocolTest, TheLayerAndTheReturnValueChooseTheTrigger) {
  // Only the base and torso layers fire anything. The value None picks the action trigger and any
  // other value the return trigger, but only a base return passes its number on to the controller;
  // the torso return writes 0.
  const struct {
    Layer layer;
    Idle value;
    std::set<std::string> fired;
    int returnValue;
  } cases[] = {
      {Layer::BaseLayer, Idle::None, {"doAction"}, 0},
      {Layer::BaseLayer, Idle::SitChair_Idle, {"doReturnToIdle"}, 2},
      {Layer::TorsoLayer, Idle::None, {"doActionTorso"}, 0},
      {Layer::TorsoLayer, Idle::SitChair_Idle, {"doReturnToIdleTorso"}, 0},
      {Layer::HandLayer, Idle::SitChair_Idle, {}, 0},
      {Layer::Torso_NoHead_Layer, Idle::None, {}, 0},
      {Layer::ArmsOnlyLayer, Idle::Main_Idle, {}, 0},
  };
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  for (const auto& c : cases) {
    SCOPED_TRACE(AnimLayerName(c.layer) + " / " + ReturnToIdleStatesName(c.value));
    ClearTriggers();
    // 99 is a value the protocol would not write, so reading 0 afterwards proves that the
    // parameter was written and not merely left alone. The two zeros below do the same for the
    // state parameters.
    wife.animator->SetInteger("ReturnToIdleStates", 99);
    wife.animator->SetInteger("PlayerAction", 0);
    wife.animator->SetInteger("PlayerActionAnim", 0);
    wife.control->SetAnimatorTrigger(c.layer, c.value);
    EXPECT_EQ(Fired(), c.fired);
    EXPECT_EQ(wife.animator->GetInteger("ReturnToIdleStates"), c.returnValue);
    // Every layer writes the state parameters.
    EXPECT_EQ(wife.animator->GetInteger("PlayerAction"), static_cast<int>(S::UsingDoor));
    EXPECT_EQ(wife.animator->GetInteger("PlayerActionAnim"), static_cast<int>(A::DoorOpenIn));
    EXPECT_EQ(wife.control->lastLayerIndexTrigger, c.layer);
  }
}

TEST_F(ProtocolTest, ATriggerClearsThePendingOnesButTheTorsoReturn) {
  for (const char* t : kTriggers) wife.animator->SetTrigger(t);
  // The hand layer fires no trigger of its own, so what is still set after the call is exactly
  // what the clearing spared.
  wife.control->SetAnimatorTrigger(Layer::HandLayer, Idle::None);
  EXPECT_EQ(Fired(), std::set<std::string>{"doReturnToIdleTorso"});
}

TEST_F(ProtocolTest, ABaseReturnTakesTheLayerIntoThatIdleAndAnActionIntoItsState) {
  // One frame lets the animator and the control settle before the state is forced.
  Frames(1);
  Rest(wife, "Base Layer.UseDoor.DoorOpenIn", 0.2f);
  wife.control->SetAnimatorTrigger(Layer::BaseLayer, Idle::SitChair_Idle);
  Frames(1);
  // After a single frame the layer is still fading, so the idle is the next state and not yet the
  // current one. The entry is reported as the fade starts, which is why the control already holds
  // the new hash.
  EXPECT_EQ(wife.animator->GetNextAnimatorStateInfo(0).fullPathHash, catalogue->sitChairIdleState);
  EXPECT_EQ(wife.control->onStateEnterNewStateHash, catalogue->sitChairIdleState);

  // Twenty frames let the fade finish, so the action below starts from a layer at rest.
  Frames(20);
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  wife.control->SetAnimatorTrigger(Layer::BaseLayer, Idle::None);
  Frames(1);
  EXPECT_EQ(wife.control->onStateEnterNewStateHash, Hash("Base Layer.UseDoor.DoorOpenIn"));
}

TEST_F(ProtocolTest, StateParametersFollowTheActor) {
  wife.body->currentPlayerState = PlayerStates::SittingDown;
  wife.body->currentPlayerStateDetail = PlayerStateDetails::SittingDownTable;
  wife.body->isUnconscious->state = true;
  wife.body->isHandcuffed->state = true;
  wife.actions->currentPlayerIdle = PlayerActionIdles::Reading;
  engine::GameObject* runtimeObject = engine::GameObject::Create("Runtime");
  auto* dialog = runtimeObject->AddComponent<Dialog_Interactions>();
  dialog->currentState = Dialog_Interactions::DialogStates::PlayingAnimation;
  // The conversation links the actor to the dialogue component, whose state ends up in
  // DialogState. The wife is passed as one of its actors, which the second half of the test takes
  // away.
  wife.actions->currentConversation =
      std::make_shared<ActorConversation>(wife.transform(), nullptr, nullptr, dialog);
  Doing(wife, S::InDialog, A::TalkTo_Standing);
  wife.control->SetAnimStates();
  // The numbers are written out because the controller's conditions compare plain integers:
  // reordering an enum would change what they match without any compile error.
  EXPECT_EQ(wife.animator->GetInteger("PlayerState"), 3);
  EXPECT_EQ(wife.animator->GetInteger("PlayerStateDetail"), 20);
  EXPECT_EQ(wife.animator->GetInteger("PlayerAction"), static_cast<int>(S::InDialog));
  EXPECT_EQ(wife.animator->GetInteger("DialogState"), 8);
  EXPECT_EQ(wife.animator->GetInteger("PlayerActionIdle"), static_cast<int>(PlayerActionIdles::Reading));
  EXPECT_EQ(wife.animator->GetInteger("PlayerActionAnim"), static_cast<int>(A::TalkTo_Standing));
  EXPECT_TRUE(wife.animator->GetBool("isUnconscious"));
  EXPECT_TRUE(wife.animator->GetBool("isHandcuffed"));
  // This flag was not raised, which shows that the flags are published separately.
  EXPECT_FALSE(wife.animator->GetBool("isElectrocuted"));

  // Without dialogue actors the dialogue state is 0; a paused actor keeps the
  // state it resumes.
  wife.actions->currentConversation->dialogActors.clear();
  Doing(wife, S::Paused);
  // The conversation still exists here, only without actors, and that alone is enough for 0.
  // PlayerAction still reads InDialog from the first call because Paused is not published.
  wife.control->SetAnimStates();
  EXPECT_EQ(wife.animator->GetInteger("DialogState"), 0);
  EXPECT_EQ(wife.animator->GetInteger("PlayerAction"), static_cast<int>(S::InDialog));
  Doing(wife, S::Idle);
  // The trigger publishes the state parameters as well, so no separate SetAnimStates call is
  // needed for Idle to arrive as 0.
  wife.control->SetAnimatorTrigger(Layer::BaseLayer, Idle::None);
  EXPECT_EQ(wife.animator->GetInteger("PlayerAction"), 0);
}

TEST_F(ProtocolTest, AForcedReturnCountsAsInterruptedOnlyWhileAnActionRuns) {
  for (const S state : {S::Idle, S::GoingTo}) {
    SCOPED_TRACE(PlayerActionsName(state));
    Doing(wife, state);
    // Set again in each round, because the trigger may have changed it. Idle keeps ForcedToIdle,
    // while GoingTo turns it into Interrupted.
    wife.control->actionAnimState = ActionAnimationState::ForcedToIdle;
    wife.control->SetAnimatorTrigger(Layer::BaseLayer, Idle::None);
    EXPECT_EQ(wife.control->actionAnimState,
              state == S::Idle ? ActionAnimationState::ForcedToIdle : ActionAnimationState::Interrupted);
  }
  // Other states are left alone.
  wife.control->actionAnimState = ActionAnimationState::EndAction;
  // The actor is still GoingTo from the last round, so a running action is not enough by itself:
  // only ForcedToIdle is turned into Interrupted.
  wife.control->SetAnimatorTrigger(Layer::BaseLayer, Idle::None);
  EXPECT_EQ(wife.control->actionAnimState, ActionAnimationState::EndAction);
}

TEST_F(ProtocolTest, ATriggerRecordsTheEntryCountTheLayerStateAndAFreshIdleOffset) {
  Frames(2);
  // 7 and 1234 are planted so that the copies can be recognised. No frame runs after this, so
  // nothing but the trigger reads or replaces them.
  wife.control->onStateEnterUniqueAnimID = 7;
  wife.control->onStateEnterNewStateHash = 1234;
  // A set drops repeats, so its size counts the distinct offsets. A fixed offset would leave one
  // entry; 200 draws must leave more than 150, with room for a few repeats.
  std::set<float> offsets;
  for (int i = 0; i < 200; ++i) {
    wife.control->SetAnimatorTrigger(Layer::BaseLayer, Idle::None);
    const float offset = wife.animator->GetFloat("idleCycleOffset");
    EXPECT_GE(offset, 0.0f);
    // The upper end is excluded because an offset of one full cycle would look the same as 0.
    EXPECT_LT(offset, 1.0f);
    offsets.insert(offset);
  }
  EXPECT_GT(offsets.size(), 150u);
  EXPECT_EQ(wife.control->setAnimatorTriggerActiveStateUniqueID, 7);
  EXPECT_EQ(wife.control->setAnimatorTriggerActiveStateHash, 1234);
  // These two come from the animator's own base layer, which is still in Idle, and not from the
  // planted 1234.
  EXPECT_EQ(wife.control->triggerStateHash, catalogue->idleState);
  EXPECT_EQ(wife.control->currentSetAnimIdleState, catalogue->idleState);
  // The speed of the state the base layer is in.
  EXPECT_FLOAT_EQ(wife.animator->GetFloat("MotionSpeed"), 1.0f);
  // Zero means that no trigger state is being watched any more.
  wife.control->ResetAnimIdleStateCheck();
  EXPECT_EQ(wife.control->triggerStateHash, 0);
}

TEST_F(ProtocolTest, ATriggerLogsWhatTheActorDoes) {
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  // The active action supplies the bracketed CurrentAction part of the message.
  wife.actions->activeAction = std::make_shared<PlayerAction>(ActionID::UseDoorAction, PlayerActionParameter::None,
                                                              nullptr);
  // She sits on a chair: the trigger derives her posture from it.
  engine::GameObject* chairObject = engine::GameObject::Create("Chair");
  chairObject->SetActive(false);
  auto* chair = chairObject->AddComponent<Obj_Properties_Class>();
  chair->objectClass = Obj_Properties_Class::objectClassList::Sit;
  chair->sitProperties.type = Obj_Properties_Class::SitType::Chair;
  wife.actions->currentSitObject = chair;
  wife.animator->SetFloat("remainingDistance", 1.5f);
  wife.animator->SetFloat("Direction", -90.0f);
  // Opened after the setup, so the exact comparison below sees only what the trigger logs.
  engine::LogCapture log;
  wife.control->SetAnimatorTrigger(Layer::TorsoLayer, Idle::None);
  // The number in brackets is the enum value next to its name. The posture was never set in this
  // test; it comes from the chair's type.
  EXPECT_EQ(log.Messages(LogLevel::Info),
            std::vector<std::string>{
                "SetAnimatorTrigger(ACTOR_WIFE / TorsoLayer) UsingDoor[53] - DoorOpenIn[20] / CurrentAction: "
                "[UseDoorAction] / PlayerState: SittingDown[3] / PlayerStateDetail: SittingDownChair[11] / "
                "inTransition(0): FALSE / remainingDistance: 1.5 / Direction: -90"});
}

TEST_F(ProtocolTest, EachFrameKeepsTheTorsoLayerOnAndPublishesOnlyIdleStates) {
  Frames(1);
  // A wrong weight and a wrong hash are planted so that the next frame has something to correct.
  wife.animator->SetLayerWeight(1, 0.0f);
  wife.animator->SetInteger("currentIdleStateHash", 5);
  Frames(1);
  EXPECT_FLOAT_EQ(wife.animator->GetLayerWeight(1), 1.0f);
  EXPECT_EQ(wife.animator->GetInteger("currentIdleStateHash"), catalogue->idleState);
  // This field follows whatever state the base layer is in, while the animator parameter follows
  // idle states only.
  EXPECT_EQ(wife.control->currentAnimBaseStateHash, catalogue->idleState);

  Rest(wife, "Base Layer.UseDoor.DoorOpenIn");
  wife.animator->SetInteger("currentIdleStateHash", 5);
  wife.animator->SetFloat("AngularSpeed", 3.0f);
  Frames(1);
  // The planted 5 survives because the door state is not an idle: during an action the parameter
  // keeps the last value it was given.
  EXPECT_EQ(wife.animator->GetInteger("currentIdleStateHash"), 5);
  EXPECT_EQ(wife.control->currentAnimBaseStateHash, Hash("Base Layer.UseDoor.DoorOpenIn"));
  // She does not turn in this frame, so the planted 3 is replaced by 0 even while an action plays.
  EXPECT_FLOAT_EQ(wife.animator->GetFloat("AngularSpeed"), 0.0f);
}

TEST_F(ProtocolTest, AWalkerStandingStillAgainstAnActorIsStuck) {
  // She walks her agent's path, held where she stands.
  ASSERT_TRUE(BakeFloor());
  ASSERT_TRUE(StandOnFloor(wife));
  engine::NavMeshAgent* agent = wife.agent;
  ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
  // Stopping after the destination is set keeps the path but takes away the movement, which is
  // just the situation the flag is meant to detect.
  agent->SetIsStopped(true);
  Frames(1);  // down from the mesh's surface onto the floor
  Doing(wife, S::GoingTo);
  wife.actions->activeActionInteraction.activeGoToActionStep = GoToActionSteps::MoveAgent;
  engine::GameObject* other = engine::GameObject::Create("ACTOR_COP");
  // The flag is worked out during a frame, so each reading runs one frame first with whatever was
  // changed before it.
  const auto stuck = [&] {
    Frames(1);
    return wife.control->agentIsStuckOnActorWhileMoving;
  };
  // Restores all that the cases below change except her position, so each case differs from a
  // stuck walker in one point only.
  const auto baseline = [&] {
    engine::Time::SetTimeScale(1.0f);
    agent->SetEnabled(true);
    wife.control->currentControlMode = ControlMode::NavMeshAgent;
    wife.body->currentHitActor = &other->transform();
  };
  baseline();
  Frames(1);
  EXPECT_TRUE(stuck());
  // Each row breaks a single condition and must clear the flag by itself, which shows that all of
  // them are required together.
  const struct {
    const char* name;
    std::function<void()> change;
  } breaks[] = {
      {"time runs fast", [] { engine::Time::SetTimeScale(2.0f); }},
      {"agent off", [&] { agent->SetEnabled(false); }},
      {"root motion moves it", [&] { wife.control->currentControlMode = ControlMode::RootMotion; }},
      {"no actor hit", [&] { wife.body->currentHitActor = nullptr; }},
      {"it moves", [&] { wife.transform()->SetPosition(wife.transform()->position() + engine::Vector3{0.1f, 0, 0}); }},
  };
  for (const auto& b : breaks) {
    SCOPED_TRACE(b.name);
    baseline();
    b.change();
    EXPECT_FALSE(stuck());
  }
  baseline();
  Frames(1);  // pulled back onto the agent from where the last case moved her
  EXPECT_TRUE(stuck());
  // A cross-fade is no standstill either.
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  wife.control->SetAnimatorTrigger(Layer::BaseLayer, Idle::None);
  Frames(1);
  // If the trigger started no fade, the expectation below would be testing the wrong condition, so
  // the test stops here.
  ASSERT_TRUE(wife.animator->IsInTransition(0));
  EXPECT_FALSE(stuck());
  // The time scale is global, so it is left at normal speed for whatever runs next.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(ProtocolTest, VelocityIsTheMoveOverTheFrame) {
  Frames(1);
  // Moved by hand between two frames, so the next frame sees the whole 0.1 as its own movement.
  // With a step of 0.02, for example, that would be a speed of 5.
  wife.transform()->SetPosition(wife.transform()->position() + engine::Vector3{0.0f, 0.0f, 0.1f});
  Frames(1);
  EXPECT_NEAR(wife.control->velocity.z, 0.1f / kStep, 1e-3f);
  Frames(1);
  // The speed is taken from the last frame alone, without smoothing, so one frame at rest brings
  // it to 0.
  EXPECT_NEAR(wife.control->velocity.magnitude(), 0.0f, 1e-6f);
}

TEST_F(ProtocolTest, BackwardPlaybackRampsDownThenHoldsMinusItsSpeed) {
  Frames(1);
  // Halfway through the state the ramp runs in full; the next test shows that late in the state it
  // is skipped.
  Rest(wife, "Base Layer.SitDown.SitDownChair", 0.5f);
  Frames(1);
  wife.control->SetReverserAnimTrigger(S::StandingUp);
  EXPECT_TRUE(wife.control->useReverseAnimSpeed);
  EXPECT_FLOAT_EQ(wife.control->startAnimSpeed, 1.0f);
  // The target is minus the speed at the start, so a state played at 1 goes back at the same pace.
  EXPECT_FLOAT_EQ(wife.control->targetAnimSpeed, -1.0f);
  std::vector<float> speeds;
  // The limit of ten frames ends the loop even if the ramp never does; eight are expected.
  for (int i = 0; i < 10 && wife.control->useReverseAnimSpeed; ++i) {
    Frames(1);
    speeds.push_back(wife.animator->GetFloat("MotionSpeed"));
  }
  // 6 x 0.05 less each frame until below -1, then -1 and the ramp ends.
  const std::vector<float> expected = {0.7f, 0.4f, 0.1f, -0.2f, -0.5f, -0.8f, -1.1f, -1.0f};
  // The sizes must match before the loop indexes both vectors.
  ASSERT_EQ(speeds.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(speeds[i], expected[i], 1e-4f) << i;
  EXPECT_FALSE(wife.control->useReverseAnimSpeed);
  // Once the ramp is over, the reversed speed counts as the starting speed.
  EXPECT_FLOAT_EQ(wife.control->startAnimSpeed, -1.0f);
}

TEST_F(ProtocolTest, BackwardPlaybackHoldsWhilePausedAndStopsFallingLateInTheState) {
  Frames(1);
  Rest(wife, "Base Layer.SitDown.SitDownChair", 0.5f);
  Frames(1);
  // A world step of 0 is how the game is paused: frames still run, but the ramp takes off 6 x 0
  // each time. It stays switched on and can continue later.
  World_Interactions::worldDeltaTime = 0.0f;
  wife.control->SetReverserAnimTrigger(S::StandingUp);
  Frames(3);
  EXPECT_FLOAT_EQ(wife.animator->GetFloat("MotionSpeed"), 1.0f);
  EXPECT_TRUE(wife.control->useReverseAnimSpeed);
  // A state entry meanwhile leaves the ramp's speed alone.
  wife.control->GetOnStateEnter(Entered("Base Layer.Idle"), 0);
  EXPECT_FLOAT_EQ(wife.animator->GetFloat("MotionSpeed"), 1.0f);

  World_Interactions::worldDeltaTime = kStep;
  Rest(wife, "Base Layer.SitDown.SitDownChair", 0.9f);
  // Put back to 1 so that -1 after a single frame must be a jump: one ordinary step of the ramp
  // would only reach 0.7.
  wife.animator->SetFloat("MotionSpeed", 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(wife.animator->GetFloat("MotionSpeed"), -1.0f);
  EXPECT_FALSE(wife.control->useReverseAnimSpeed);
}

TEST_F(ProtocolTest, ATableSeatAndAnOpenableUnlockedContainerGoBackWithTheActor) {
  engine::LogCapture quiet;
  engine::GameObject* seatObject = engine::GameObject::Create("Chair_Kitchen");
  auto* seat = seatObject->AddComponent<Obj_Properties_Class>();
  seat->sitProperties.objAnimator = seatObject->AddComponent<engine::Animator>();
  ASSERT_TRUE(seat->sitProperties.objAnimator->SetRuntimeAnimatorController("TableSeat"));
  wife.actions->currentSitObject = seat;
  for (const auto type : {Obj_Properties_Class::SitType::Chair, Obj_Properties_Class::SitType::Table}) {
    seat->sitProperties.type = type;
    // Cleared for each type, so the flag read below was set by this call and not by the round
    // before.
    seat->sitProperties.useReverseAnimSpeed = false;
    wife.control->SetReverserAnimTrigger(S::SittingDown);
    // Only the table seat has to move back together with the actor; a plain chair stays where it
    // is, though it has the same animator here.
    EXPECT_EQ(seat->sitProperties.useReverseAnimSpeed, type == Obj_Properties_Class::SitType::Table);
  }
  // The same factor of 6 as in the actor's own ramp, so seat and actor slow down in step.
  EXPECT_FLOAT_EQ(seat->sitProperties.reverseAnimSpeedMultiplier, 6.0f);

  engine::GameObject* fridgeObject = engine::GameObject::Create("Fridge");
  auto* fridge = fridgeObject->AddComponent<Obj_Properties_Class>();
  fridge->containerProperties.objAnimator = fridgeObject->AddComponent<engine::Animator>();
  ASSERT_TRUE(fridge->containerProperties.objAnimator->SetRuntimeAnimatorController("Container"));
  // The fridge is reached through the target of the active action; nothing else links the actor to
  // it.
  wife.actions->activeAction = std::make_shared<PlayerAction>(ActionID::UseContainerAction,
                                                              PlayerActionParameter::None, &fridgeObject->transform());
  const struct {
    // Only a container that can be opened and is not locked closes; either of the other two
    // combinations leaves it open with its ramp off.
    bool openable, locked, closes;
  } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.openable) + std::to_string(c.locked));
    fridge->containerProperties.isOpenable = c.openable;
    fridge->containerProperties.isLocked = c.locked;
    // Opened again for each case, because a case that closes it clears the flag.
    fridge->containerProperties.isOpen = true;
    fridge->containerProperties.objAnimator->SetFloat("MotionSpeed", 1.0f);
    wife.control->SetReverserAnimTrigger(S::OpeningContainer);
    // The container counts as closed as soon as the reversal starts, while its animation still has
    // to run back.
    EXPECT_EQ(!fridge->containerProperties.isOpen, c.closes);
    // It ramps from its speed down to minus that speed.
    EXPECT_EQ(fridge->containerProperties.useReverseAnimSpeed, c.closes);
    // The target speed is set only when the container goes back, so it is not checked in the other
    // cases.
    if (c.closes) {
      EXPECT_FLOAT_EQ(fridge->containerProperties.targetAnimSpeed, -1.0f);
    }
    fridge->containerProperties.useReverseAnimSpeed = false;
  }
}

TEST_F(ProtocolTest, DebugTextNamesTheLayersStates) {
  Frames(1);
  // At rest the text ends with the current state; the part with the next state is added only
  // during a fade.
  EXPECT_EQ(wife.control->DebugAnimState(0), " / IsInTransition: FALSE / CURRENT: Base Layer.Idle");
  Doing(wife, S::UsingDoor, A::DoorOpenIn);
  wife.control->SetAnimatorTrigger(Layer::BaseLayer, Idle::None);
  Frames(1);
  EXPECT_EQ(wife.control->DebugAnimState(0),
            " / IsInTransition: TRUE / CURRENT: Base Layer.Idle / NEXT: Base Layer.UseDoor.DoorOpenIn");
}

TEST_F(ProtocolTest, TheAgentHeadsForTheFloorUnderTheActionKey) {
  engine::LogCapture quiet;  // the input hub without its keys and devices
  // The size is fixed so that the key's position of 960, 540 is the exact centre, whatever screen
  // the test runs on.
  engine::Screen::SetResolution(1920, 1080);
  ASSERT_TRUE(BakeFloor());
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  // The box is 0.2 high and centred at -0.1, so its top lies at height 0, level with where the
  // agent is placed.
  floor->transform().SetPosition({0, -0.1f, 0});
  floor->AddComponent<engine::BoxCollider>()->SetSize({10, 0.2f, 10});

  // A camera straight above (2, 0, 3), the action key at the screen's centre.
  engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
  cameraObject->transform().SetPosition({2, 10, 3});
  // A pitch of 90 degrees points the camera straight down, so the ray through the centre meets the
  // floor at x 2 and z 3.
  cameraObject->transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto* cameras = cameraObject->AddComponent<Camera_Controller>();
  cameras->mainCam = cameraObject->AddComponent<engine::Camera>();
  auto* input = engine::GameObject::Create("Input")->AddComponent<Input_Manager>();
  const auto key = std::make_shared<Input_Manager::InputKey>(*input, "Action");
  key->rawPosition = {960, 540, 0};

  auto* agent = wife.object->AddComponent<engine::NavMeshAgent>();
  ASSERT_TRUE(agent->Warp({0, 0, 0}));
  wife.control->agent = agent;
  // The path is reset before each call, so a destination from an earlier case cannot pass for the
  // result of this one.
  const auto destinationAfter = [&](Camera_Controller* controller, std::shared_ptr<Input_Manager::InputKey> actionKey) {
    agent->ResetPath();
    hub->cameraController = controller;
    Input_Manager::inputPlayerAction = std::move(actionKey);
    wife.control->SetPlayerDestination();
    return agent->destination();
  };
  const engine::Vector3 target = destinationAfter(cameras, key);
  // The tolerance leaves room for the destination being fitted to the baked mesh.
  EXPECT_NEAR(target.x, 2.0f, 0.1f);
  EXPECT_NEAR(target.z, 3.0f, 0.1f);
  // Without a camera or an action key the agent keeps to where it stands.
  EXPECT_EQ(destinationAfter(nullptr, key), wife.transform()->position());
  EXPECT_EQ(destinationAfter(cameras, nullptr), wife.transform()->position());
  // The key is held by a static member and was built on this test's input component, so it is
  // released before that component goes away.
  Input_Manager::inputPlayerAction.reset();
  // The resolution is global as well and is put back for later tests.
  engine::Screen::Reset();
}

}  // namespace
}  // namespace animtest
