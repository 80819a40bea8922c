// Cutting an action off: the undo by state, who may be interrupted, and
// cancels that reach across actors.
#include <vector>

#include "ActionsFixture.h"
#include "actions/ToolsActors.h"
#include "SoundSupport.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "world/Obj_Properties_Class.h"

namespace actionstest {
namespace {

// Puts actors straight into a chosen state, cancels the action, and checks what is undone for the
// actor, for the object in hand and for the actors tied to it. The undo is looked up by state in
// ActionDispatch::Rows(), while the clip and the links between actors can change the outcome.
// Those links are plain pointers on the executors, such as currentLockedActor on a holder and
// currentLockParent on the one held; the tests write them by hand, because a cancel travels along
// them. A final table only asks CanActionBeInterrupted for its answer and cancels nothing.
class Cancelling : public ActionsTest {};

TEST_F(Cancelling, TheUndoDependsOnTheState) {
  struct Case {
    PlayerActions state;
    PlayerActionAnims anim;
    PlayerActions stateAfter;
    std::vector<std::string> warnings;
  };
  // The first three rows refuse: state and action stay, and one warning is logged. KnifeAttack is
  // listed twice because its clip decides: KnifeAttackFail_01_Cop runs on, while
  // KnifeAttack_Self_02 is undone to Idle without a word.
  const Case cases[] = {
      {PlayerActions::GettingShot, {}, PlayerActions::GettingShot,
       {"CancelActivePlayerAction(ACTOR_COP): Impossible to Cancel selectedAction: GettingShot"}},
      {PlayerActions::IsBeingBeatUp, {}, PlayerActions::IsBeingBeatUp,
       {"CancelActivePlayerAction(ACTOR_COP): Impossible to Cancel selectedAction: IsBeingBeatUp"}},
      {PlayerActions::KnifeAttack, PlayerActionAnims::KnifeAttackFail_01_Cop, PlayerActions::KnifeAttack,
       {"CancelActivePlayerAction(ACTOR_COP): Impossible to Cancel selectedAction: KnifeAttack"}},
      {PlayerActions::KnifeAttack, PlayerActionAnims::KnifeAttack_Self_02, PlayerActions::Idle, {}},
      {PlayerActions::Waiting, {}, PlayerActions::Idle, {}},
      {PlayerActions::StoppingGoTo, {}, PlayerActions::Idle, {}},
      {PlayerActions::PickingObject, {}, PlayerActions::Idle, {}},
      {PlayerActions::DroppingObject, {}, PlayerActions::Idle, {}},
      {PlayerActions::Handcuffing, {}, PlayerActions::Idle, {}},
      {PlayerActions::GenericAction, {}, PlayerActions::Idle, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PlayerActionsName(c.state));
    // A refused cancel leaves the action running, so the round after GettingShot would begin with
    // it still active; EndActiveAction clears it without asking.
    cop.executor->EndActiveAction();
    // The action is WaitAction in every round, so a different outcome can only come from the state
    // or the clip.
    Start(cop, ActionID::WaitAction, c.state, nullptr, c.anim);
    // Created after Start and once per round, so the list holds just the warnings of this cancel.
    engine::LogCapture log;
    cop.executor->CancelActiveAction();
    EXPECT_EQ(StateOf(cop), c.stateAfter);
    EXPECT_EQ(log.Warnings(), c.warnings);
    // After a successful cancel activeAction is still an object, one named None, so it can be read
    // without a null check here.
    EXPECT_EQ(cop.executor->activeAction->actionName,
              c.stateAfter == PlayerActions::Idle ? ActionID::None : ActionID::WaitAction);
  }
}

TEST_F(Cancelling, AWaitReturnsToIdleAndASoundStops) {
  Start(wife, ActionID::WaitAction, PlayerActions::Waiting);
  wife.executor->CancelActiveAction();
  EXPECT_EQ(StateOf(wife), PlayerActions::Idle);
  EXPECT_EQ(wife.anim->actionAnimState, AnimController::ActionAnimationState::Interrupted) << "back to its idle";

  // The banks have to be ready before an event can be created from its path below.
  testsupport::ReadyAudio(*runtime, std::string(GAME_TEST_FIXTURES) + "/audio/Banks.json");
  Start(wife, ActionID::PlayAudioAction, PlayerActions::PlayingAudio);
  // A reference to the executor's own instance, so the sound checked after the cancel is the one
  // the executor holds.
  auto& sound = wife.executor->playAudioActionEventInstance;
  sound = ToolsAudio::CreateAudioEventInstance("event:/Sfx/OneShot/KnockOnDoor", AudioObjecType::SfxWorld);
  ToolsAudio::PlayAudioEvent(*sound, engine::Vector3(1, 0, 0), nullptr);
  runtime->RunFrame();
  // Without this check the Stopped below would prove nothing, since a sound that never began could
  // pass as well.
  ASSERT_EQ(sound->PlaybackState(), engine::audio::PlaybackState::Playing);
  wife.executor->CancelActiveAction();
  EXPECT_EQ(sound->PlaybackState(), engine::audio::PlaybackState::Stopped);
  EXPECT_EQ(StateOf(wife), PlayerActions::Idle);
}

TEST_F(Cancelling, AReturnToIdleWaitsForAQueuedRequestOtherThanAWaitOrAWalk) {
  struct Case {
    ActionID head;
    bool returns;
  };
  // What heads the queue decides. With a wait or a waypoint walk next, the actor goes back to the
  // idle animation first; with UseRadioAction next, the return is left out.
  for (const Case c : {Case{ActionID::WaitAction, true}, Case{ActionID::GoToWaypointAction, true},
                       Case{ActionID::UseRadioAction, false}}) {
    wife.executor->globalActions.clear();
    wife.anim->actionAnimState = AnimController::ActionAnimationState::AtIdle;
    Queue(wife, c.head);
    Start(wife, ActionID::WaitAction, PlayerActions::Waiting);
    // Set after Start and right before the cancel, so Interrupted can only be the cancel's doing.
    wife.anim->actionAnimState = AnimController::ActionAnimationState::StartAction;
    wife.executor->CancelActiveAction();
    EXPECT_EQ(wife.anim->actionAnimState == AnimController::ActionAnimationState::Interrupted, c.returns)
        << ActionIDName(c.head);
  }
  // Idle with no idle task: only an actor resting in an on-phone idle returns.
  wife.executor->globalActions.clear();
  wife.anim->actionAnimState = AnimController::ActionAnimationState::AtIdle;
  wife.executor->ForceReturnToCurrentIdle();
  EXPECT_EQ(wife.anim->actionAnimState, AnimController::ActionAnimationState::AtIdle);
  // Nothing but the idle kind changes between the two calls, so Reading alone turns AtIdle into
  // Interrupted.
  wife.executor->currentPlayerIdle = PlayerActionIdles::Reading;
  wife.executor->ForceReturnToCurrentIdle();
  EXPECT_EQ(wife.anim->actionAnimState, AnimController::ActionAnimationState::Interrupted);
}

TEST_F(Cancelling, ACancelledPickUpLetsGoOfTheObject) {
  engine::GameObject* mugObject = engine::GameObject::Create("Mug");
  auto* mug = mugObject->AddComponent<Obj_Properties_Class>();
  mug->objectClass = Obj_Properties_Class::objectClassList::PickUp;
  // pickUpActionUser marks the object as being picked up by someone. If a cancel left it set, the
  // mug would stay reserved for a pick-up that no longer runs.
  mug->pickUpProperties.pickUpActionUser = player.transform();
  player.properties->handRightSnappedObject = mug;
  player.executor->selectedDropSlot = wife.transform();
  Start(player, ActionID::PickUpObjectAction, PlayerActions::PickingObject, &mugObject->transform());
  player.executor->CancelActiveAction();
  EXPECT_FALSE(mug->pickUpProperties.pickUpActionUser);
  EXPECT_FALSE(player.properties->handRightSnappedObject) << "back into the inventory";
  EXPECT_FALSE(player.executor->selectedDropSlot);
}

TEST_F(Cancelling, ALockHolderLetsGoOfTheActorHeHolds) {
  cop.executor->currentLockedActor = wife.transform();
  wife.executor->currentLockParent = cop.transform();
  // She is also attached to him in the scene, so letting go means detaching her transform as well
  // as clearing the two pointers.
  wife.transform()->SetParent(cop.transform(), true);
  Start(wife, ActionID::WaitAction, PlayerActions::Waiting);
  Start(cop, ActionID::LockActorAction, PlayerActions::IsLockingActor, wife.transform());
  cop.executor->CancelActiveAction();
  EXPECT_FALSE(cop.executor->currentLockedActor);
  EXPECT_FALSE(wife.executor->currentLockParent);
  // The release does more than cut the link: she is flagged as interrupted, and her own wait is
  // cancelled too.
  EXPECT_TRUE(wife.executor->isLockedInterrupted);
  EXPECT_EQ(wife.transform()->parent(), nullptr);
  EXPECT_EQ(StateOf(wife), PlayerActions::Idle);
}

TEST_F(Cancelling, AHeldActorsCancelReachesItsHolderUnlessHeFacesHer) {
  for (PlayerActions holding : {PlayerActions::IsLockingActor, PlayerActions::FacingEachOther}) {
    cop.executor->currentLockedActor = wife.transform();
    wife.executor->currentLockParent = cop.transform();
    // His action targets the player, so what leads from her to him is currentLockParent and not
    // the target of his action.
    Start(cop, ActionID::LockActorAction, holding, player.transform());
    Start(wife, ActionID::WaitAction, PlayerActions::IsBeingLocked);
    // Overwritten after Start, so she is cancelled out of Waiting while still linked to her
    // holder.
    wife.executor->activeActionInteraction.activePlayerAction = PlayerActions::Waiting;
    wife.executor->CancelActiveAction();
    // While he is locking her, her cancel ends his action too; while they face each other, he
    // carries on.
    EXPECT_EQ(StateOf(cop) == PlayerActions::Idle, holding == PlayerActions::IsLockingActor)
        << PlayerActionsName(holding);
    cop.executor->EndActiveAction();
  }
}

TEST_F(Cancelling, BeingReleasedCancelsTheBlockerOnlyWhileAlsoBlocking) {
  for (bool blocking : {false, true}) {
    Start(player, ActionID::WaitAction, PlayerActions::Waiting);
    // Builds a chain: the player blocks the wife, and in the second round the wife blocks the
    // officer as well. Her cancel reaches the player only in that second round; in the first he
    // goes on waiting.
    wife.executor->currentBlockActionsBlocker = player.transform();
    wife.executor->currentBlockActionsActor = blocking ? cop.transform() : nullptr;
    cop.executor->currentBlockActionsBlocker = blocking ? wife.transform() : nullptr;
    Start(wife, ActionID::HandcuffReleaseAction, PlayerActions::IsBeingHandcuffReleased);
    wife.executor->CancelActiveAction();
    EXPECT_EQ(StateOf(player) == PlayerActions::Idle, blocking) << blocking;
    // In the first round the player is still waiting at this point, so his action is ended before
    // the next one starts.
    player.executor->EndActiveAction();
  }
}

TEST_F(Cancelling, ACancelledGestureOrReleasePutsTheHandsAway) {
  engine::GameObject* knifeObject = engine::GameObject::Create("Knife");
  auto* knife = knifeObject->AddComponent<Obj_Properties_Class>();
  for (PlayerActions state : {PlayerActions::GenericAction, PlayerActions::HandcuffReleasing}) {
    // Put back in every round, because the cancel of the round before emptied the hand.
    player.properties->handRightSnappedObject = knife;
    Start(player, ActionID::HandcuffReleaseAction, state, wife.transform());
    player.executor->CancelActiveAction();
    EXPECT_FALSE(player.properties->handRightSnappedObject) << PlayerActionsName(state);
  }
}

TEST_F(Cancelling, ACancelledDrinkFreesItsDropSlot) {
  // The state is GenericAction for all four, so the clip number decides: 371, 377 and 411 give the
  // slot up, and 2801 is the counterexample that keeps it.
  for (int anim : {371, 377, 411, 2801}) {
    wife.executor->selectedDropSlot = cop.transform();
    Start(wife, ActionID::UseInteractionAction, PlayerActions::GenericAction, nullptr,
          static_cast<PlayerActionAnims>(anim));
    wife.executor->CancelActiveAction();
    EXPECT_EQ(!wife.executor->selectedDropSlot, anim != 2801) << anim;
  }
}

TEST_F(Cancelling, ReleasingAHandcuffedActorForcesTheReleaserToIdle) {
  for (bool handcuffed : {false, true}) {
    player.executor->currentBlockActionsActor = wife.transform();
    wife.executor->currentBlockActionsBlocker = player.transform();
    // Whether the wife is still handcuffed is the one thing that differs between the rounds.
    wife.properties->isHandcuffed->state = handcuffed;
    Start(player, ActionID::HandcuffReleaseAction, PlayerActions::HandcuffReleasing, wife.transform());
    player.anim->actionAnimState = AnimController::ActionAnimationState::StartAction;
    player.executor->CancelActiveAction();
    // Forced back: the running release counts as replaced; else its animation runs on.
    EXPECT_EQ(player.anim->actionAnimState == AnimController::ActionAnimationState::Interrupted, handcuffed);
    EXPECT_EQ(player.anim->actionAnimState == AnimController::ActionAnimationState::StartAction, !handcuffed);
  }
}

// Each actor's action targets the other, so cancelling one cancels the other, whose cancel points
// back again. The count shows that this ends after one undo per actor.
TEST_F(Cancelling, MutualCancelsRunOnceEach) {
  Start(player, ActionID::FaceEachOtherAction, PlayerActions::FacingEachOther, wife.transform());
  Start(wife, ActionID::FaceEachOtherAction, PlayerActions::FacingEachOther, player.transform());
  static int undos = 0;
  // A static is initialised once per process, so it is reset here in case the test runs again in
  // the same process.
  undos = 0;
  static ActionDispatch::StateUndo faceUndo = nullptr;
  faceUndo = ActionDispatch::Rows().UndoOf(PlayerActions::FacingEachOther);
  // The wrapper counts and then calls the undo saved above, so the cancel behaves as usual. The
  // lambda captures nothing, which is why the counter and the saved undo are statics.
  ActionDispatch::Rows().UndoOf(PlayerActions::FacingEachOther) = [](Player_Interactions& e) {
    ++undos;
    return faceUndo(e);
  };
  player.executor->CancelActiveAction();
  EXPECT_EQ(undos, 2);
  EXPECT_EQ(StateOf(player), PlayerActions::Idle);
  EXPECT_EQ(StateOf(wife), PlayerActions::Idle);
}

TEST_F(Cancelling, ABlockerLetsItsBlockedActorGoWithItsQueueBack) {
  auto kept = std::make_shared<PlayerAction>(ActionID::UseRadioAction);
  // blockedGlobalActions holds the requests put aside while she is blocked.
  wife.executor->blockedGlobalActions = {kept};
  wife.executor->currentBlockActionsBlocker = cop.transform();
  cop.executor->currentBlockActionsActor = wife.transform();
  Start(cop, ActionID::TalkToAction, PlayerActions::Waiting, wife.transform());
  cop.executor->CancelActiveAction();
  EXPECT_FALSE(cop.executor->currentBlockActionsActor);
  EXPECT_FALSE(wife.executor->currentBlockActionsBlocker);
  // Her queue comes back behind her reaction to the officer who left her.
  ASSERT_EQ(wife.executor->globalActions.size(), 2u);
  EXPECT_EQ(wife.executor->globalActions.front()->actionName, ActionID::ReactionAction);
  // Compares pointers: the very request that was put aside has to return, not an equal one.
  EXPECT_EQ(wife.executor->globalActions.back(), kept);
  EXPECT_TRUE(wife.executor->blockedGlobalActions.empty());
}

TEST_F(Cancelling, ABlockedActorKeepsWaitingWhenTheBlockerStillHeadsForIt) {
  auto kept = std::make_shared<PlayerAction>(ActionID::UseRadioAction);
  wife.executor->blockedGlobalActions = {kept};
  wife.executor->currentBlockActionsBlocker = cop.transform();
  cop.executor->currentBlockActionsActor = wife.transform();
  // This is the difference from the test before: behind the walk being cancelled, his queue still
  // holds a talk with her, so his business with her isn't over.
  Queue(cop, ActionID::TalkToAction, wife.transform());
  Start(cop, ActionID::GoToAction, PlayerActions::Waiting, wife.transform());
  Start(wife, ActionID::WaitAction, PlayerActions::Waiting);
  cop.executor->CancelActiveAction();
  EXPECT_FALSE(wife.executor->currentBlockActionsBlocker) << "the block itself ends";
  EXPECT_EQ(StateOf(wife), PlayerActions::Waiting) << "but her action is not cancelled";
  // The request put aside returns here as well, but with no reaction in front of it.
  EXPECT_EQ(wife.executor->globalActions, PlayerActionList{kept});
}

TEST_F(Cancelling, StopAllActionsCancelsAndEmptiesOrLinesUpTheIdleStop) {
  Start(wife, ActionID::WaitAction, PlayerActions::Waiting);
  Queue(wife, ActionID::UseRadioAction);
  wife.executor->StopAllActions();
  EXPECT_TRUE(wife.executor->globalActions.empty());
  EXPECT_EQ(StateOf(wife), PlayerActions::Idle);

  // Leaving these idles takes an action of its own, so stopping can't just empty the queue: it is
  // replaced by the matching stop. UsingContainer has no separate stop here and is left through
  // UseContainerAction.
  const struct {
    PlayerActionIdles idle;
    ActionID stop;
  } idles[] = {{PlayerActionIdles::SearchingActor, ActionID::StopSearchActorAction},
               {PlayerActionIdles::UsingStaticObject, ActionID::StopUseStaticObjectAction},
               {PlayerActionIdles::ObservePickUpObject, ActionID::StopObservePickUpObjectAction},
               {PlayerActionIdles::Eating, ActionID::StopEatMealAction},
               {PlayerActionIdles::UsingContainer, ActionID::UseContainerAction}};
  for (const auto& i : idles) {
    wife.executor->currentPlayerIdle = i.idle;
    wife.executor->currentPlayerIdleObject = cop.transform();
    Queue(wife, ActionID::UseRadioAction);
    wife.executor->StopAllActions();
    // The radio request queued above must be gone, leaving the stop alone.
    ASSERT_EQ(wife.executor->globalActions.size(), 1u);
    EXPECT_EQ(wife.executor->globalActions[0]->actionName, i.stop);
    // The stop is aimed at the object the idle was using, taken from currentPlayerIdleObject.
    EXPECT_EQ(wife.executor->globalActions[0]->selectedObject.get(), cop.transform());
    // No action is running here, yet the cancel still sets the idle back to Idle. It doesn't take
    // the stop out of the queue, so that is cleared by hand.
    wife.executor->CancelActiveAction();
    EXPECT_EQ(wife.executor->currentPlayerIdle, PlayerActionIdles::Idle);
    wife.executor->globalActions.clear();
  }
}

TEST_F(Cancelling, WhoMayBeInterrupted) {
  using S = PlayerActions;
  struct Case {
    const char* what;
    TestActor* actor;
    S state;
    int anim;
    bool interruptible;
  };
  // Actor, state and clip decide together. The officer at a switch can be interrupted in clip 990
  // but not in 1010, and in clip 227 of a knife attack the player can be interrupted while the
  // officer can't.
  const Case cases[] = {
      {"idle", &cop, S::Idle, 0, true},
      {"the officer in the spark", &cop, S::UsingSwitch, 1010, false},
      {"the officer switching normally", &cop, S::UsingSwitch, 990, true},
      {"the player's sparks", &player, S::UsingSwitch, 1022, false},
      {"the wife's sparks", &wife, S::UsingSwitch, 1030, false},
      {"getting up fast as the officer", &cop, S::StandingUp, 362, true},
      {"getting up electrocuted and bleeding", &cop, S::StandingUp, 366, true},
      {"getting up with the wife's help", &player, S::StandingUp, 368, true},
      {"getting up fast as the player", &player, S::StandingUp, 361, false},
      {"getting up from 367", &player, S::StandingUp, 367, false},
      {"sitting down", &wife, S::SittingDown, 0, false},
      {"paused", &wife, S::Paused, 0, false},
      {"using a door", &wife, S::UsingDoor, 0, false},
      {"the player stabbing himself unhurt", &player, S::KnifeAttack, 227, true},
      {"the player in another knife animation", &player, S::KnifeAttack, 230, false},
      {"the officer attacking", &cop, S::KnifeAttack, 227, false},
      {"picking up beside the couch", &wife, S::PickingObject, 145, false},
      {"picking up elsewhere", &wife, S::PickingObject, 130, true},
      {"dropping the present", &wife, S::DroppingObject, 125, false},
      {"drinking", &wife, S::GenericAction, 373, false},
      {"stressed on the couch", &wife, S::GenericAction, 2587, false},
      {"another gesture", &wife, S::GenericAction, 2801, true},
      {"waiting", &wife, S::Waiting, 0, true},
  };
  for (const Case& c : cases) {
    // State and clip are written directly, as the question needs no action to be running.
    c.actor->executor->activeActionInteraction.activePlayerAction = c.state;
    c.actor->executor->activeActionInteraction.activeActionAnim = static_cast<PlayerActionAnims>(c.anim);
    EXPECT_EQ(ToolsActors::CanActionBeInterrupted(*c.actor->properties, *c.actor->executor), c.interruptible)
        << c.what;
  }

  player.executor->activeActionInteraction.activePlayerAction = S::KnifeAttack;
  player.executor->activeActionInteraction.activeActionAnim = PlayerActionAnims::KnifeAttack_Self_01;
  // The table has the player interruptible while stabbing himself unhurt; damage is what turns the
  // answer round.
  player.properties->damage = 1.0f;
  EXPECT_FALSE(ToolsActors::CanActionBeInterrupted(*player.properties, *player.executor)) << "a hurt player";

  wife.executor->activeActionInteraction.activePlayerAction = S::Idle;
  // Her state is Idle, which the first row allows for the officer, so it is the kind of idle that
  // refuses here.
  wife.executor->currentPlayerIdle = PlayerActionIdles::UsingContainer;
  EXPECT_FALSE(ToolsActors::CanActionBeInterrupted(*wife.properties, *wife.executor)) << "the wife at a container";

  auto dodge = std::make_shared<PlayerAction>(ActionID::GoToAction);
  // A walk is judged by the action it serves, found in goToParentAction: the same GoingTo state
  // refuses for a dodge and allows for a talk.
  dodge->goToParentAction->actionName = ActionID::DodgeActorAction;
  cop.executor->activeAction = dodge;
  cop.executor->activeActionInteraction.activePlayerAction = S::GoingTo;
  EXPECT_FALSE(ToolsActors::CanActionBeInterrupted(*cop.properties, *cop.executor)) << "a dodge's walk";
  dodge->goToParentAction->actionName = ActionID::TalkToAction;
  EXPECT_TRUE(ToolsActors::CanActionBeInterrupted(*cop.properties, *cop.executor)) << "any other walk";
}

}  // namespace
}  // namespace actionstest
