// The per-frame updates of the active states.
#include "ActionsFixture.h"
#include "core/PauseType.h"
#include "engine/navigation/NavMeshAgent.h"
#include "narrative/ActorConversation.h"
#include "world/Floor_Reference.h"
#include "world/Obj_Properties_Class.h"

namespace actionstest {
namespace {

// Puts an actor into a given state by hand, runs frames, and checks when that state ends and what
// it leaves behind in story flags, action queues and object fields. Start takes the action's kind
// and the state as separate arguments, so a test can enter a state without playing what leads up
// to it. Details such as a duration or a second object are written to the active action
// afterwards, before the frames that read them. The parameterized tests at the end check the error
// logged for a walking actor that is rolled to one side.
class StateUpdates : public ActionsTest {
 protected:
  // Frames until the actor is idle again, at most limit.
  int FramesUntilIdle(const TestActor& actor, int limit = 100) {
    // An actor who is already idle gives 0. One who never becomes idle gives the limit, so a
    // caller that ignores the result must check the state or the effects afterwards.
    int frames = 0;
    while (StateOf(actor) != PlayerActions::Idle && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
};

// Covers a wait without a set time, one of 2 s, and one held up first by a stopped world and then
// by a pause.
TEST_F(StateUpdates, AWaitRunsOnWorldTime) {
  Start(player, ActionID::WaitAction, PlayerActions::Waiting);
  EXPECT_EQ(FramesUntilIdle(player), 1) << "a wait of 0 s ends in its first update";

  Start(player, ActionID::WaitAction, PlayerActions::Waiting);
  player.executor->activeAction->selectedTime = 2.0f;
  // 38 frames of 0.05 s make 1.9 s, just short of the 2 s asked for. Two more frames fill the
  // rest, and the bound of 3 leaves one for rounding in the summed floats.
  Frames(38);
  EXPECT_EQ(StateOf(player), PlayerActions::Waiting);
  EXPECT_LE(FramesUntilIdle(player), 3) << "2 s of world time at 0.05 s a frame";

  Start(player, ActionID::WaitAction, PlayerActions::Waiting);
  player.executor->activeAction->selectedTime = 0.1f;
  // World time is shared by the whole world rather than kept per actor, so it has to be restored
  // before the rest of the test can count frames again.
  World_Interactions::worldDeltaTime = 0.0f;
  Frames(10);
  EXPECT_EQ(StateOf(player), PlayerActions::Waiting) << "no world time passes while the world is paused";
  World_Interactions::worldDeltaTime = kStep;
  // World time runs again here, so the pause of the actor alone must hold the wait. The remaining
  // time stays at 0.1 s, which is why two frames of 0.05 s finish it after the pause.
  player.executor->PauseActor(PauseType::InGamePause);
  Frames(10);
  EXPECT_EQ(StateOf(player), PlayerActions::Paused);
  EXPECT_FLOAT_EQ(player.executor->activeAction->selectedTime, 0.1f);
  player.executor->UnPauseActor();
  // Unpausing brings back the state from before the pause at once, without a frame in between.
  EXPECT_EQ(StateOf(player), PlayerActions::Waiting);
  EXPECT_EQ(FramesUntilIdle(player), 2);
}

TEST_F(StateUpdates, TheOfficerStoppingTheKnifeEndsBackAtIdleAndRemembersTheAttempt) {
  // Cleared first, so that a true value at the end can come only from this attack.
  storyCop->tomasTriedToStabCop->state = false;
  Start(cop, ActionID::KnifeAttackAction, PlayerActions::KnifeAttack, player.transform(),
        PlayerActionAnims::KnifeAttackFail_01_Cop);
  // The attempt must not be recorded while the attack is still running. This check in the middle
  // tells a flag set at the end from one set at the start.
  Frames(5);
  EXPECT_EQ(StateOf(cop), PlayerActions::KnifeAttack);
  EXPECT_FALSE(storyCop->tomasTriedToStabCop->state);
  FramesUntilIdle(cop);
  EXPECT_EQ(StateOf(cop), PlayerActions::Idle);
  EXPECT_TRUE(storyCop->tomasTriedToStabCop->state);
}

TEST_F(StateUpdates, AKnifeAttackEndsItsHoldOnTheActor) {
  // Set by hand to stand for a hold taken earlier; the end of the attack has to release it. The
  // officer's flag must stay false, since this is the player's attack on the wife with another
  // clip.
  player.properties->cantInterruptAction->state = true;
  Start(player, ActionID::KnifeAttackAction, PlayerActions::KnifeAttack, wife.transform(),
        PlayerActionAnims::KnifeAttack_Floor_01);
  FramesUntilIdle(player);
  EXPECT_FALSE(player.properties->cantInterruptAction->state);
  EXPECT_FALSE(storyCop->tomasTriedToStabCop->state);
}

TEST_F(StateUpdates, ThePlayerReleasedOnTheFloorGetsUpOnlyWhileAwake) {
  // He lies on a floor spot, so each frame's posture is on the floor.
  engine::GameObject* spot = engine::GameObject::Create("FloorRef_Test");
  auto* floorRef = spot->AddComponent<Floor_Reference>();
  floorRef->refPelvis = &engine::GameObject::Create("Pelvis")->transform();
  // The floor spot is what gives the posture checked below; the test never writes
  // currentPlayerState itself.
  player.properties->activeActorFloorRef = floorRef;
  for (const bool out : {false, true}) {
    // The first pass leaves a stand-up action in the queue, which would make the second pass fail
    // if it stayed.
    player.executor->globalActions.clear();
    player.properties->isDruggedOut->state = out;
    Start(player, ActionID::HandcuffReleaseAction, PlayerActions::IsBeingHandcuffReleased, wife.transform());
    // The count stops at the first idle frame, so the queue is read before a further frame could
    // start the stand-up.
    FramesUntilIdle(player);
    ASSERT_EQ(StateOf(player), PlayerActions::Idle) << out;
    EXPECT_EQ(player.properties->currentPlayerState, PlayerStates::OnTheFloor);
    // Awake, he gets one StandUpAction queued; drugged, he gets nothing and stays where he lies.
    const Kinds expected = out ? Kinds{} : Kinds{ActionID::StandUpAction};
    EXPECT_EQ(KindsOf(player.executor->globalActions), expected) << out;
  }
}

TEST_F(StateUpdates, ABeatingThatHurtEnoughEmptiesTheQueue) {
  // The two values enclose the limit: 2.5 keeps the queued radio action, while 3.0 already drops
  // it, so the limit itself counts as hurt enough.
  for (float damage : {2.5f, 3.0f}) {
    wife.executor->globalActions.clear();
    // Queued before the beating starts, so that there is something to lose. Without it the queue
    // would be empty for both values.
    Queue(wife, ActionID::UseRadioAction);
    wife.properties->damage = damage;
    Start(wife, ActionID::WaitAction, PlayerActions::IsBeingBeatUp);
    FramesUntilIdle(wife);
    EXPECT_EQ(wife.executor->globalActions.empty(), damage >= 3.0f) << damage;
  }
}

// A seated partner is not made to turn: the action completes in a single frame and still sets the
// completion flag, as it does after a real turn.
TEST_F(StateUpdates, FacingAnActorWhoSitsEndsAtOnce) {
  wife.properties->currentPlayerState = PlayerStates::SittingDown;
  Start(player, ActionID::FaceEachOtherAction, PlayerActions::FacingEachOther, wife.transform());
  Frames(1);
  EXPECT_EQ(StateOf(player), PlayerActions::Idle);
  EXPECT_TRUE(player.executor->faceEachOtherComplete);
}

TEST_F(StateUpdates, FacingAStandingActorTurnsHimFirst) {
  // The wife stands behind the player, looking away.
  wife.transform()->SetPosition(engine::Vector3(0, 0, -2));
  // Half a turn about the up axis points her along negative z, away from the player at the origin,
  // so neither of them faces the other at the start.
  wife.transform()->SetRotation(engine::Quaternion::AngleAxis(180.0f, engine::Vector3::up));
  Start(player, ActionID::FaceEachOtherAction, PlayerActions::FacingEachOther, wife.transform());
  Frames(3);  // his own action's blend is over
  EXPECT_EQ(StateOf(player), PlayerActions::FacingEachOther);
  ASSERT_EQ(StateOf(wife), PlayerActions::LookingAtTarget) << "she turns to look at him";
  // His update gives her an action of her own aimed at him, so her turn runs through her executor
  // while he keeps waiting in his state.
  EXPECT_EQ(wife.executor->activeAction->actionName, ActionID::LookAtTargetAction);
  EXPECT_EQ(wife.executor->activeAction->selectedObject.get(), player.transform());
  EXPECT_FALSE(player.executor->faceEachOtherComplete);
  for (int frames = 0; StateOf(wife) != PlayerActions::Idle && frames < 60; ++frames) Frames(1);
  EXPECT_EQ(StateOf(wife), PlayerActions::Idle);
  // She now faces him within 5 degrees to either side, yet he stays in his state, because her turn
  // alone is not enough while she is behind him.
  EXPECT_TRUE(wife.executor->IsFacingTarget(player.transform(), 5.0f, -5.0f));
  EXPECT_EQ(StateOf(player), PlayerActions::FacingEachOther) << "he still looks away from her";

  // She turns to him with an animation that still blends for a frame.
  wife.executor->globalActions.clear();
  // The trigger starts a blend in her animator. Her queue is emptied before and after the frame,
  // so that no queued action of hers interferes with the blend.
  wife.anim->anim->SetTrigger("doAction");
  Frames(1);
  wife.executor->globalActions.clear();
  // Moving her from z = -2 to z = 2 brings her in front of him without turning him, which leaves
  // her blending animator as the thing that holds him.
  wife.transform()->SetPosition(engine::Vector3(0, 0, 2));
  Frames(1);
  EXPECT_EQ(StateOf(player), PlayerActions::FacingEachOther) << "her animator is still blending";
  // He has to stay in his state for as long as her blend lasts. The cap of 10 frames keeps a blend
  // that never ends from hanging the test.
  for (int frames = 0; wife.anim->anim->IsInTransition(0) && frames < 10; ++frames) {
    EXPECT_EQ(StateOf(player), PlayerActions::FacingEachOther);
    Frames(1);
  }
  // One more frame lets his update see that her blend is over.
  Frames(1);
  EXPECT_EQ(StateOf(player), PlayerActions::Idle);
  EXPECT_TRUE(player.executor->faceEachOtherComplete);
}

TEST_F(StateUpdates, AWaitForAnActorEndsWhenHeMayBeInterrupted) {
  Start(wife, ActionID::WaitForActorAction, PlayerActions::WaitForActor, cop.transform());
  // The officer's state is written directly, with no door action behind it, so it changes exactly
  // when the test says so.
  cop.executor->activeActionInteraction.activePlayerAction = PlayerActions::UsingDoor;
  Frames(3);
  EXPECT_EQ(StateOf(wife), PlayerActions::WaitForActor);
  cop.executor->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  // He is idle now, but a blocker is set, and that alone keeps the wife waiting. With both
  // conditions clear, one frame ends her wait.
  cop.executor->currentBlockActionsBlocker = player.transform();
  Frames(2);
  EXPECT_EQ(StateOf(wife), PlayerActions::WaitForActor) << "nobody may block him either";
  cop.executor->currentBlockActionsBlocker = nullptr;
  Frames(1);
  EXPECT_EQ(StateOf(wife), PlayerActions::Idle);
}

TEST_F(StateUpdates, SwitchSparksAndCouchStressEndWithTheirEffects) {
  struct Case {
    TestActor* actor;
    PlayerActions state;
    PlayerActionAnims anim;
  };
  // The clip decides which property is set at the end: the wife's spark clip sets this one, the
  // officer's clip the next.
  storyWife->useBedroomLightSwitchSparks = std::make_shared<ActorProperty>("useBedroomLightSwitchSparks");
  storyCop->useLightSwitch = std::make_shared<ActorProperty>("useLightSwitch");
  Start(wife, ActionID::UseSwitchAction, PlayerActions::UsingSwitch, nullptr, PlayerActionAnims::UseSwitchSpark_Wife);
  Start(cop, ActionID::UseSwitchAction, PlayerActions::UsingSwitch, nullptr, PlayerActionAnims::UseSwitchSpark_Cop);
  FramesUntilIdle(wife);
  FramesUntilIdle(cop);
  EXPECT_TRUE(storyWife->useBedroomLightSwitchSparks->state);
  EXPECT_TRUE(storyCop->useLightSwitch->state);

  // The first reaction raises the couch flag and the second lowers it, so their order matters: run
  // alone, the second could pass on a flag that was never raised. The side of the couch may differ
  // between the two.
  Start(wife, ActionID::ReactionAction, PlayerActions::GenericAction, nullptr,
        PlayerActionAnims::Reaction_GetStressed_CouchRight);
  FramesUntilIdle(wife);
  EXPECT_TRUE(wife.executor->activeSitDownCouchStressed);
  Start(wife, ActionID::ReactionAction, PlayerActions::GenericAction, nullptr,
        PlayerActionAnims::Reaction_EndStressed_CouchLeft);
  FramesUntilIdle(wife);
  EXPECT_FALSE(wife.executor->activeSitDownCouchStressed);
}

TEST_F(StateUpdates, ADanceEndsWithTheWifeDoneDancing) {
  storyWife->readyToStartDancing = std::make_shared<ActorProperty>("readyToStartDancing");
  // Raised first, so that the false value below shows that the end of the dance took it back.
  storyWife->readyToStartDancing->state = true;
  Start(wife, ActionID::DanceAction, PlayerActions::DancingStart, player.transform());
  FramesUntilIdle(wife);
  EXPECT_FALSE(storyWife->readyToStartDancing->state);
  EXPECT_TRUE(storyWife->danceWithTomasComplete->state);
}

TEST_F(StateUpdates, AGenericActionLetsGoOfItsSecondObject) {
  engine::GameObject* mugObject = engine::GameObject::Create("Mug");
  auto* mug = mugObject->AddComponent<Obj_Properties_Class>();
  for (auto kind : {Obj_Properties_Class::objectClassList::PickUp, Obj_Properties_Class::objectClassList::Static}) {
    mug->objectClass = kind;
    // The wife is entered as the mug's user in both passes. The end of her action clears her for a
    // PickUp object and leaves her in place for a Static one.
    mug->pickUpProperties.pickUpActionUser = wife.transform();
    Start(wife, ActionID::UseInteractionAction, PlayerActions::GenericAction, cop.transform());
    // The mug is the second object here, while the officer is the action's target, so the release
    // must go through secondaryObject.
    wife.executor->activeAction->secondaryObject = &mugObject->transform();
    FramesUntilIdle(wife);
    EXPECT_EQ(!mug->pickUpProperties.pickUpActionUser, kind == Obj_Properties_Class::objectClassList::PickUp);
  }
}

TEST_F(StateUpdates, APickUpIsCancelledWhenSomeoneElseTookTheObject) {
  engine::GameObject* mugObject = engine::GameObject::Create("Mug");
  auto* mug = mugObject->AddComponent<Obj_Properties_Class>();
  mug->pickUpProperties.currentParentType = Obj_Properties_Class::PickUpParent::ActorUI;
  for (TestActor* holder : {&player, &wife}) {
    // Held by the player himself, the mug does not stop his pick-up, which still runs after two
    // frames. Held by the wife, it sends him back to idle by then.
    mug->pickUpProperties.objParentContainer = holder->transform();
    Start(player, ActionID::PickUpObjectAction, PlayerActions::PickingObject, &mugObject->transform());
    // Any transform will do as the slot. It has to be cleared both when the pick-up runs through
    // and when it is cancelled.
    player.executor->selectedDropSlot = cop.transform();
    Frames(2);
    EXPECT_EQ(StateOf(player) == PlayerActions::Idle, holder == &wife) << holder->content->name;
    FramesUntilIdle(player);
    EXPECT_FALSE(player.executor->selectedDropSlot);
  }
}

TEST_F(StateUpdates, AWoundedOfficerStandingUpInTheApartmentPassesOutFromHisWounds) {
  storyCop->isPassingOutFromWounds = std::make_shared<ActorProperty>("isPassingOutFromWounds");
  // Zero must come first: the property is created once and not reset between the passes, so a true
  // value from the wounded pass could carry over into the healthy one.
  for (float damage : {0.0f, 1.0f}) {
    cop.properties->damage = damage;
    cop.executor->activeSitDownCouchStressed = true;
    Start(cop, ActionID::StandUpAction, PlayerActions::StandingUp);
    FramesUntilIdle(cop);
    EXPECT_FALSE(cop.executor->activeSitDownCouchStressed);
    EXPECT_EQ(storyCop->isPassingOutFromWounds->state, damage > 0.0f) << damage;
  }
}

TEST_F(StateUpdates, AConversationStateChecksBothActorsAreInIt) {
  struct Case {
    TestActor* runner;
    engine::Transform* joiner;
    PlayerActions ownerState;
    PlayerActions joinerState;
    std::vector<std::string> errors;
  };
  // Casts the officer in the role of his wife, who talks by phone only. That is why the last case
  // expects no error although the joiner is idle.
  hub->actorCopWife = cop.transform();
  const Case cases[] = {
      {&player, wife.transform(), PlayerActions::InDialog, PlayerActions::InDialog, {}},
      {&player, wife.transform(), PlayerActions::InDialog, PlayerActions::Idle,
       {"UpdatePlayerActions(ACTOR_PLAYER)InDialog but dialogJoiner ACTOR_WIFE is NOT InDialog!"}},
      {&wife, wife.transform(), PlayerActions::Idle, PlayerActions::InDialog,
       {"UpdatePlayerActions(ACTOR_WIFE) InDialog but dialogOwner ACTOR_PLAYER is NOT InDialog!"}},
      {&player, cop.transform(), PlayerActions::InDialog, PlayerActions::Idle, {}},  // the officer's wife: phone only
  };
  for (const Case& c : cases) {
    // The player owns the conversation in every case; what varies is the joiner and whose update
    // runs.
    auto conversation = std::make_shared<ActorConversation>(player.transform(), c.joiner, nullptr, nullptr);
    c.runner->executor->currentConversation = conversation;
    player.executor->activeActionInteraction.activePlayerAction = c.ownerState;
    Player_Interactions::Of(c.joiner)->activeActionInteraction.activePlayerAction = c.joinerState;
    // The runner must be in dialog, or the update would not reach the check. It is written last,
    // so it wins over the two states set above for the same actor.
    c.runner->executor->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
    engine::LogCapture log;
    // Called directly instead of through a frame, so the captured errors come from this one
    // actor's update.
    c.runner->executor->UpdatePlayerActions();
    EXPECT_EQ(log.Errors(), c.errors);
    c.runner->executor->currentConversation.reset();
  }
  engine::LogCapture log;
  // The last case ran on the player and left him in dialog, while his conversation was reset. That
  // is the combination needed for the error about a missing conversation.
  player.executor->UpdatePlayerActions();
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"UpdatePlayerActions(ACTOR_PLAYER) InDialog but currentConversation is NULL!"});
}

// An actor that walks on the navigation mesh must stand upright: a roll
// about its facing axis is reported every frame it lasts; facing anywhere, or
// leaning forward, is not.
struct TiltCase {
  // Becomes the suffix of the test's name, so it must be unique in the list and hold no spaces.
  const char* name;
  engine::Vector3 angles;
  bool agent;
  // Read only if agent is true.
  bool agentEnabled;
  bool reported;
};

class UprightActor : public StateUpdates, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(UprightActor, ARolledWalkerIsReported) {
  const TiltCase& c = GetParam();
  if (c.agent) {
    engine::GameObject* feet = engine::GameObject::Create("Feet");
    feet->transform().SetParent(player.transform(), false);
    // Takes up whatever adding the agent logs, and ends with this block, before the capture that
    // is counted starts.
    engine::LogCapture quiet;
    // The agent sits on a child of the player, so the check has to find it below the actor and not
    // just on him.
    feet->AddComponent<engine::NavMeshAgent>()->SetEnabled(c.agentEnabled);
  }
  player.transform()->SetRotation(engine::Quaternion::Euler(c.angles));
  engine::LogCapture log;
  // Two frames must give two reports, which tells a report on every frame from one made once.
  // Other errors are not counted.
  Frames(2);
  int reports = 0;
  for (const std::string& e : log.Errors())
    if (e == "ACTOR_PLAYER Z rotation is NOT zero!") ++reports;
  EXPECT_EQ(reports, c.reported ? 2 : 0);
}

// A turn of 70 degrees neither causes a report nor hides a roll of 10. A roll of 0.004 degrees
// passes as none, and without an enabled agent even 10 degrees go unreported.
INSTANTIATE_TEST_SUITE_P(Tilts, UprightActor,
                         ::testing::Values(TiltCase{"Upright", {0, 0, 0}, true, true, false},
                                           TiltCase{"FacingAnyWay", {0, 70, 0}, true, true, false},
                                           TiltCase{"LeaningForward", {10, 0, 0}, true, true, false},
                                           TiltCase{"Rolled", {0, 0, 10}, true, true, true},
                                           TiltCase{"RolledAndTurned", {0, 70, 10}, true, true, true},
                                           TiltCase{"RolledTooLittleToShow", {0, 0, 0.004f}, true, true, false},
                                           TiltCase{"RolledWithTheAgentOff", {0, 0, 10}, true, false, false},
                                           TiltCase{"RolledWithoutAnAgent", {0, 0, 10}, false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace actionstest
