/*
 * Runs one actor's action queue. Each frame Update handles dodging, then UpdatePlayerActions
 * either steps the running state through the ActionDispatch tables or lets ActionUpdate look at
 * the head of globalActions. An invalid head is dropped, a head that clashes with reading, eating
 * or observing waits behind a stop action, and any other goes to EvaluateSelectedAction and its
 * starter. SetActiveAction takes the record out of the queue, and EndActiveAction empties it and
 * returns the state to Idle, which frees the executor for the next head.
 * InitializePlayerInteractions has to find the sibling components before this can work.
 */
#include "actions/Player_Interactions.h"
#include "actions/Use_Interactions.h"

#include <cmath>

#include "actions/ActionDispatch.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/ActorTask.h"
#include "narrative/Dialog_Interactions.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"

namespace {

// Either component may be absent and is then skipped. Release sets the animator speed to 1, not to
// the speed it had before the hold.
void HoldBody(engine::GameObject& actor, bool hold) {
  if (auto* agent = actor.GetComponentInChildren<engine::NavMeshAgent>()) agent->SetIsStopped(hold);
  if (auto* animator = actor.GetComponentInChildren<engine::Animator>()) animator->SetSpeed(hold ? 0.0f : 1.0f);
}

// None of these numbers has a member in PlayerActionAnims, hence the switch on int.
// SetActiveAction uses the result to let such a reaction pass without interrupting an idle moment.
bool IsRestartAnimation(PlayerActionAnims anim) {
  switch (static_cast<int>(anim)) {
    case 3002:
    case 3003:
    case 3004:
    case 3010:
    case 3020:
    case 3030:
    case 3040:
    case 3050:
    case 3060:
    case 3061:
    case 3062:
    case 3063:
    case 3070:
    case 3080:
    case 3090:
    case 3091: return true;
    default: return false;
  }
}

// The search covers calls made before the manager reference is set. The result can still be null,
// and both callers test it.
Manager* HubOf(const engine::Ref<Manager>& manager) { return manager ? manager.get() : Manager::FindHub(); }

}  // namespace

Player_Interactions::Player_Interactions() : playAudioActionEventInstance(std::make_shared<AudioObject>()) {}

// ---- shared helpers

ActorContent* Player_Interactions::Content() const {
  // Null without properties as well as without content, so callers need only one test.
  return playerProperties ? playerProperties->currentActorContent : nullptr;
}

// False while the properties are missing, so steps meant for the player are then skipped.
bool Player_Interactions::IsPlayer() const {
  return playerProperties && playerProperties->actor == Manager::Actors::Player;
}

Player_Interactions* Player_Interactions::Of(engine::Transform* actor) {
  return actor ? actor->gameObject().GetComponent<Player_Interactions>() : nullptr;
}

// Whatever was at the head stays in the queue behind the new request and comes up again later.
// Without content the request is dropped silently.
void Player_Interactions::QueueAtHead(ActionID kind, engine::Transform* target) {
  if (ActorContent* content = Content()) ToolsActions::AddAction(*content, kind, target, ActionAddType::Start);
}

// A null result means that a walk was queued instead. As long as the caller has not made its own
// action active, that action stays behind the walk and is evaluated again afterwards.
engine::Transform* Player_Interactions::MarkerReachedOrWalkThere(const std::shared_ptr<PlayerAction>& action,
                                                                engine::Transform* target) {
  SetGoToMarkerForSelectedTarget(action, target);
  engine::Transform* marker = goToMarker->goToTransform.get();
  // An arrival flag without a live marker also leads to a new walk, so a caller never gets null
  // without one being requested.
  if (goToMarker->atDestination && marker) return marker;
  QueueAtHead(ActionID::GoToAction, target);
  return nullptr;
}

// ---- life cycle

void Player_Interactions::Update() {
  ActorContent* content = Content();
  if (!playerProperties || !content || !content->isActive) return;

  // Holds the queue back until the forced fade to idle is over. A missing animator ends the wait
  // at once, so the actor cannot hang here. The flag is tested again below, so actions resume in
  // the same frame.
  if (inForcedCrossFadeToIdle) {
    const engine::Animator* animator = animController ? animController->anim.get() : nullptr;
    if (!animator || !animator->IsInTransition(0) || animController->IsBaseLayerInIdleState())
      inForcedCrossFadeToIdle = false;
  }

  // The tilt first, and only a rotation off the upright axis has one (its
  // angles cost more than the test); the search for the agent walks the whole actor.
  if (const engine::Quaternion q = transform().rotation(); q.x != 0.0f || q.z != 0.0f) {
    // Rounded to hundredths of a degree: 0.004 becomes 0 and is ignored, 0.006 becomes 0.01 and is
    // reported.
    const float z = std::round(q.eulerAngles().z * 100.0f) / 100.0f;
    if (const auto* agent = z != 0.0f ? gameObject().GetComponentInChildren<engine::NavMeshAgent>() : nullptr;
        agent && agent->enabled())
      Utilities::LogError(gameObject().name() + " Z rotation is NOT zero!");
  }

  // Runs during the forced fade too, unlike the actions.
  MakeActorsDodge();
  if (!inForcedCrossFadeToIdle) UpdatePlayerActions();

  // Comes after the action update, so these checks see the state that this frame's step has left.
  switch (currentPlayerIdle) {
    case PlayerActionIdles::SearchingActor: {
      if (activeActionInteraction.activePlayerAction != PlayerActions::Idle) break;
      const auto* searched =
          currentPlayerIdleObject ? currentPlayerIdleObject->gameObject().GetComponent<Player_Properties>() : nullptr;
      // The search ends when the searched actor is gone or no longer unconscious.
      if (!searched || !searched->isUnconscious->state) CancelActivePlayerActionIdle(IdleTaskCancelType::LineUp);
      break;
    }
    case PlayerActionIdles::Eating: {
      // The meal is already being stopped, so no further stop is requested.
      if (activeActionInteraction.activePlayerAction == PlayerActions::StopEating) break;
      auto* plate = currentPlayerIdleObject ? currentPlayerIdleObject->gameObject().GetComponent<Obj_Properties_Class>()
                                            : nullptr;
      if (!plate) break;
      auto& meal = plate->plateVariables;
      using Plate = Obj_Properties_Class::plateStates;
      // Time runs for any eating actor, but only the player's plate is turned dirty below.
      if (meal.currentState == Plate::Full) meal.currentEatTime += World_Interactions::worldDeltaTime;
      if (!IsPlayer()) break;
      // Finishing takes two frames. With a total of 10 and 9.9 eaten, a delta of 0.2 gives 10.1,
      // so the plate turns Dirty and the time returns to 0; the next frame finds it Dirty and
      // requests the stop.
      if (meal.currentState == Plate::Dirty) {
        ToolsActions::AddAction(*content, ActionID::StopEatMealAction, &plate->transform(),
                                ActionAddType::CancelCurrentActive);
      } else if (meal.currentState == Plate::Full && meal.currentEatTime >= meal.totalEatTime) {
        meal.currentState = Plate::Dirty;
        meal.currentEatTime = 0.0f;
      }
      break;
    }
    default: break;
  }
}

// A scene reset keeps the component references and undoes what the actor was doing; other load
// types look the components up again. Both then clear the active action, conversation and
// reactions.
void Player_Interactions::InitializePlayerInteractions(SceneLoadType sceneLoadType) {
  if (sceneLoadType == SceneLoadType::SceneReset) {
    ClearGlobalActions();
    CancelActiveAction();
    // Has to run before ResetPlayerInteractions, which nulls currentSitObject; afterwards the seat
    // could no longer be released.
    ClearStandUpTriggers();
    ResetPlayerInteractions();
    if (animController) {
      animController->ResetAnimController();
      engine::Animator* animator = animController->anim.get();
      const Animation_Manager* catalogue = animController->animationManager.get();
      if (animator && catalogue) animator->CrossFadeInFixedTime(catalogue->idleState, 0.1f, 0);
    }
    // Set after ResetPlayerInteractions, which turns it off. Update then keeps the queue waiting
    // until the fade has ended.
    inForcedCrossFadeToIdle = true;
    if (dialogInteractions) dialogInteractions->ResetVariables();
  } else {
    manager = Manager::FindHub();
    engine::GameObject& actor = gameObject();
    playerProperties = actor.GetComponent<Player_Properties>();
    playerNavigation = actor.GetComponent<Player_Navigation>();
    dialogInteractions = actor.GetComponent<Dialog_Interactions>();
    animController = actor.GetComponent<AnimController>();
    useInteractions = actor.GetComponent<Use_Interactions>();
    if (useInteractions) useInteractions->InitializeUseInteractions();
    if (animController) animController->InitializeAnimController();
  }
  // The load branch does not call ResetPlayerInteractions, so the state it needs cleared is
  // cleared here.
  currentActorReactions->Reset();
  activeAction->Clear();
  activeActionInteraction.Clear();
  currentConversation.reset();
  interruptedDialogLineTimer = 0.0f;
}

// Mostly forgets state without undoing it: the seat, for instance, is only nulled here. Whatever
// needs a proper end, such as the running action, has to be cancelled before the call.
void Player_Interactions::ResetPlayerInteractions() {
  currentOnKneesActor = nullptr;
  // A new object instead of null, so the pointer can be followed after a reset.
  currentGunTarget = std::make_shared<GunTarget>();
  currentAttackObject = nullptr;
  currentDropObject = nullptr;
  currentSayLineActor = nullptr;
  activePhonecallPhone = nullptr;
  currentConversation.reset();
  interruptedConversation.reset();
  currentLockedActor = nullptr;
  currentLockParent = nullptr;
  isLockedInterrupted = false;
  currentDodgedActor = nullptr;
  lastEvaluatedActionID = 0;
  activeAction->Clear();
  validGoToActionParent = false;
  activeGoToActionParentID = 0;
  activeActionInteraction.Clear();
  currentPlayerActionAtPausedState = PlayerActions::Idle;
  ResetPlayerActionIdle();
  currentDoorBeingDodged = nullptr;
  globalActions.clear();
  blockedGlobalActions.clear();
  addToUseObjectActionsList = false;
  queuedActionsList.clear();
  playAudioActionEventInstance = std::make_shared<AudioObject>();
  hasTargetActorFinalPos = false;
  remainingPathDistanceToGoToTransform = 0.0f;
  currentPath.ClearCorners();
  currentSitObject = nullptr;
  activeSitDownCouchStressed = false;
  actorModeBeforeHit = PlayerStates::Standing;
  targetTurn = 0.0f;
  targetRotation = engine::Quaternion::identity;
  originalLookAtPosition = engine::Vector3();
  turnOnSpotEnd = false;
  faceEachOtherComplete = false;
  currentDialogPartner = nullptr;
  finalAlignToTarget = engine::Vector3();
  currentBlockActionsActor = nullptr;
  currentBlockActionsBlocker = nullptr;
  selectedDropSlot = nullptr;
  cancelPlaceInActorInventoryAfter = false;
  inForcedCrossFadeToIdle = false;
  forcePlayerAnimations = false;
  interruptedDialogLineTimer = 0.0f;
  generatingActionsFromSequence = false;
}

// The seat comes first: while one is set, an active floor reference is left alone. The agent state
// is set in both cases.
void Player_Interactions::ClearStandUpTriggers() {
  if (currentSitObject)
    SetCurrentSitObject(nullptr);
  else if (playerProperties && playerProperties->activeActorFloorRef)
    DisableActiveFloorReference();
  currentOnKneesActor = nullptr;
  if (playerProperties) playerProperties->SetNavMeshAgentState(Player_Properties::AgentState::Obstacle);
}

// ---- the queue

void Player_Interactions::ClearActionQueue() {
  ClearGlobalActions();
  CancelActiveAction();
}

void Player_Interactions::ClearGlobalActions() {
  // Looks through the queue before it is emptied. For other actors a queued shot is just dropped.
  if (IsPlayer()) {
    for (const auto& action : globalActions) {
      if (action && action->actionName == ActionID::FireGunAction) {
        // The raised gun goes down and back into the inventory, once.
        if (animController) animController->EndTorsoUniqueAnimation();
        if (playerProperties) playerProperties->PlaceItemInInventory();
        break;
      }
    }
  }
  globalActions.clear();
}

// During an idle activity the queue is emptied first, so anything the cancel itself queues is
// kept. Otherwise the queue is emptied last, which also removes what the cancel may have added.
void Player_Interactions::StopAllActions() {
  if (currentPlayerIdle != PlayerActionIdles::Idle) {
    ClearGlobalActions();
    CancelActivePlayerActionIdle(IdleTaskCancelType::LineUp);
  } else {
    CancelActiveAction();
    ClearGlobalActions();
  }
}

// Queues a copy, because the active record is cleared in place when it ends and would leave an
// empty request in the queue.
void Player_Interactions::AddActiveActionToStart() {
  if (activeAction->actionName == ActionID::None) return;
  auto copy = std::make_shared<PlayerAction>();
  // The new id keeps ActionUpdate from reporting the copy as a repeat of the interrupted action.
  copy->CloneAndResetActiveProperties(*activeAction);
  if (copy->storeIfInterrupted) globalActions.insert(globalActions.begin(), copy);
}

void Player_Interactions::QueueActiveAction() {
  // The copy is taken first, while the active record still has its fields.
  AddActiveActionToStart();
  CancelActiveAction();
}

void Player_Interactions::RemoveFirstActionFromQueue() {
  if (!globalActions.empty()) globalActions.erase(globalActions.begin());
}

// Removes the queue head without comparing it with newAction, so a queued record must be at the
// head when it is passed in. The early returns below only skip the idle moment check; by then the
// action is already active.
void Player_Interactions::SetActiveAction(const std::shared_ptr<PlayerAction>& newAction) {
  // A null request becomes an empty record, so activeAction can be followed without a test.
  activeAction = newAction ? newAction : std::make_shared<PlayerAction>();
  activeAction->isActive = true;
  RemoveFirstActionFromQueue();

  Manager* hub = HubOf(manager);
  const NewSaveGameFile* save = Manager::currentSaveGame.get();
  if (ToolsScenes::activeSceneType != SceneType::Apartment || !IsPlayer() || !save || !save->gotInsideApartment ||
      currentBlockActionsBlocker || !hub)
    return;
  const ActionID kind = activeAction->actionName;
  // Stepping aside for another actor does not interrupt an idle moment, neither as the dodge
  // itself nor as the walk that serves it.
  if (kind == ActionID::DodgeActorAction) return;
  if (kind == ActionID::GoToAction && activeAction->goToParentAction &&
      activeAction->goToParentAction->actionName == ActionID::DodgeActorAction)
    return;
  Story_Player* storyPlayer = hub->storyPlayer.get();
  if (kind == ActionID::ReactionAction && storyPlayer && storyPlayer->restartDay &&
      storyPlayer->restartDay->total >= 1 && IsRestartAnimation(activeAction->selectedActionAnim))
    return;
  const bool inputEnabled = playerNavigation && playerNavigation->playerInputEnabled;
  const bool idleMomentStarted = storyPlayer && storyPlayer->IdleMomentsInterruptStory->isStarted;
  const Story_Wife* storyWife = hub->storyWife.get();
  const bool idleMomentEnded = storyWife && storyWife->endIdleMoment && storyWife->endIdleMoment->state;
  // The interruption needs enabled input, an interrupt story that has not started and an end flag
  // on the wife's story that is not set. A missing storyWife counts as not set.
  if (inputEnabled && !idleMomentStarted && !idleMomentEnded && storyPlayer) storyPlayer->InterruptIdleMoment();
}

void Player_Interactions::EndActiveAction() {
  // Tested before the clearing below, which sets the state to Idle and would hide the open door.
  if (activeActionInteraction.activePlayerAction == PlayerActions::UsingDoor) EndUsingClosetDoor();
  activeAction->Clear();
  activeActionInteraction.Clear();
  if (Manager* hub = HubOf(manager); hub && hub->inventoryManager)
    hub->inventoryManager->RefreshInventoryCanvasDisplay();
  if (playerProperties) playerProperties->DefinePlayerCurrentMode();
}

void Player_Interactions::ForceActionImmediately(engine::Transform* target, ActionID kind, PlayerActions state) {
  ForceActionImmediately(target, kind, state, PlayerActionAnims::None);
}

// Bypasses the starter tables and the validity test. The record is filled by hand, so its id stays
// 0 and storeIfInterrupted false, which means AddActiveActionToStart does not put it back when it
// is interrupted.
void Player_Interactions::ForceActionImmediately(engine::Transform* target, ActionID kind, PlayerActions state,
                                                 PlayerActionAnims animation) {
  auto forced = std::make_shared<PlayerAction>();
  forced->actionName = kind;
  forced->actionNameAsString = ActionIDName(kind);
  forced->selectedObject = target;
  SetActiveAction(forced);
  // SetActiveAction leaves the interaction untouched, so state and animation have to be set here.
  activeActionInteraction.activePlayerAction = state;
  activeActionInteraction.activeActionAnim = animation;
  if (animController)
    animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}

// ---- per frame

void Player_Interactions::UpdatePlayerActions() {
  const PlayerActions state = activeActionInteraction.activePlayerAction;
  const ActorContent* content = Content();
  // A walk stays valid while the action it serves is at the head, or while the player walks freely
  // with an empty queue in the idle task. If the walk serves id 12 and a request with id 15 is put
  // in front, it is no longer valid and 15 is evaluated while the actor is still walking.
  validGoToActionParent =
      (!globalActions.empty() && globalActions.front()->uniqueActionID == activeGoToActionParentID) ||
      (IsPlayer() && globalActions.empty() && state == PlayerActions::GoingTo && content &&
       content->currentTask == content->IdleTask);
  const bool dead = playerProperties && playerProperties->isDead->state;
  // A dead actor starts nothing new, but a state already running is still stepped below.
  if (!dead && (state == PlayerActions::Idle || (state == PlayerActions::GoingTo && !validGoToActionParent))) {
    ActionUpdate();
    return;
  }
  if (state == PlayerActions::Idle) return;
  const auto slot = static_cast<int>(state);
  if (slot < 0 || slot >= ActionDispatch::kStateSlots) return;
  // A state with an empty table entry has no per-frame step.
  if (ActionDispatch::StateStep update = ActionDispatch::Rows().updates[static_cast<std::size_t>(slot)]) update(*this);
}

void Player_Interactions::ActionUpdate() {
  ActorContent* content = Content();
  if (globalActions.empty()) {
    if (!content || currentBlockActionsBlocker) return;
    // Holding a share of the task keeps it alive if taskAction replaces currentTask while it runs.
    const std::shared_ptr<ActorTask> task = content->currentTask;
    if (task && task != content->IdleTask && task->taskAction) task->taskAction();
    return;
  }

  // A separate share, because the steps below may remove the record from the queue while it is
  // still in use.
  const std::shared_ptr<PlayerAction> head = globalActions.front();
  const std::string& name = gameObject().name();
  // Reports the repeat but evaluates the action anyway. An action that waited behind a walk is not
  // reported: after ids 12 and 13, a second 12 is compared with 13.
  if (head->uniqueActionID == lastEvaluatedActionID)
    Utilities::LogError("ActionUpdate(" + name + "): Repeating the same action! " + ActionIDName(head->actionName));
  else
    lastEvaluatedActionID = head->uniqueActionID;

  if (playerProperties && !ToolsActions::IsActionStillValid(*playerProperties, *head)) {
    engine::Debug::Log("ActionUpdate(" + name + ") Removed invalid action " + ActionIDName(head->actionName));
    // The next request gets its turn in a later frame, since the method returns here.
    RemoveFirstActionFromQueue();
    return;
  }

  const ActionID kind = head->actionName;
  // The stop goes in front and the wanted action waits behind it. When the stop itself is the
  // head, the kind test lets it through.
  if (currentPlayerIdle == PlayerActionIdles::Reading && kind != ActionID::StopReadingAction) {
    QueueAtHead(ActionID::StopReadingAction, currentPlayerIdleObject.get());
    return;
  }
  if (currentPlayerIdle == PlayerActionIdles::Eating && kind != ActionID::StopEatMealAction) {
    QueueAtHead(ActionID::StopEatMealAction, currentPlayerIdleObject.get());
    return;
  }
  // Waiting, describing and using the object are allowed while the player observes it; other kinds
  // first need the stop.
  if (IsPlayer() && currentPlayerIdle == PlayerActionIdles::ObservePickUpObject &&
      kind != ActionID::StopObservePickUpObjectAction && kind != ActionID::WaitAction &&
      kind != ActionID::DescribePickUpObjectAction && kind != ActionID::UsePickUpObjectAction) {
    QueueAtHead(ActionID::StopObservePickUpObjectAction, currentPlayerIdleObject.get());
    return;
  }
  EvaluateSelectedAction(head);
}

// The caller must hold its own pointer to the record, as ActionUpdate does, because the
// electrocution case empties the queue while action is still in use.
void Player_Interactions::EvaluateSelectedAction(const std::shared_ptr<PlayerAction>& action) {
  if (!action) return;
  const ActionID kind = action->actionName;
  const ActionDispatch::Starter starter = ActionDispatch::Rows().StarterOf(kind);
  const auto notMapped = [&] {
    Utilities::LogError("EvaluateSelectedAction(): ACTION:" + ActionIDName(kind) + " is not mapped!");
  };
  switch (kind) {
    case ActionID::None:
    case ActionID::MakeLoveResumeAction:
    case ActionID::EndStruggleAction:
    case ActionID::GiveHugAction: notMapped(); return;
    // Leaves the queue and becomes active without a starter.
    case ActionID::GroupSelectedActions: SetActiveAction(action); return;
    case ActionID::StopReadingAction:
    case ActionID::StopEatMealAction: {
      const PlayerActionIdles needed =
          kind == ActionID::StopReadingAction ? PlayerActionIdles::Reading : PlayerActionIdles::Eating;
      // The activity has ended in the meantime, so there is nothing left to stop and the request
      // is dropped.
      if (currentPlayerIdle != needed) {
        RemoveFirstActionFromQueue();
        return;
      }
      // Tested before SetActiveAction, so an action without a starter does not become active.
      if (!starter) return notMapped();
      SetActiveAction(action);
      starter(*this, action);
      return;
    }
    case ActionID::StopSearchActorAction:
    case ActionID::StopObservePickUpObjectAction:
    case ActionID::StopUseStaticObjectAction:
      if (!starter) return notMapped();
      SetActiveAction(action);
      starter(*this, action);
      return;
    case ActionID::IsElectrocutedAction:
      if (!starter) return notMapped();
      // Electrocution overrides everything: the waiting and running actions go first, then this
      // one becomes active.
      ClearGlobalActions();
      CancelActiveAction();
      SetActiveAction(action);
      starter(*this, action);
      return;
    default:
      if (!starter) return notMapped();
      // Here the record is still in the queue when its starter runs, so the starter can queue a
      // walk first and leave the action waiting.
      starter(*this, action);
      return;
  }
}

void Player_Interactions::TriggerAnimEvent(int index) {
  // A negative state would turn into a huge index, so the one size test covers both ends.
  const auto slot = static_cast<std::size_t>(activeActionInteraction.activePlayerAction);
  if (slot >= ActionDispatch::Rows().animEvents.size()) return;
  if (const ActionDispatch::AnimEvent effect = ActionDispatch::Rows().animEvents[slot]) effect(*this, index);
}

// ---- pausing

void Player_Interactions::PauseActor(PauseType /*pauseType*/) {
  // An actor in a conversation goes on talking through the replies' pause.
  if (activeActionInteraction.activePlayerAction == PlayerActions::InDialog) return;
  // Saved before it is overwritten; UnPauseActor restores it.
  currentPlayerActionAtPausedState = activeActionInteraction.activePlayerAction;
  // Paused is neither Idle nor GoingTo, so UpdatePlayerActions does not reach the queue and
  // waiting requests stay where they are.
  activeActionInteraction.activePlayerAction = PlayerActions::Paused;
  HoldBody(gameObject(), true);
  if (playerProperties) playerProperties->SetActorClothPausedState(true);
}

void Player_Interactions::UnPauseActor() {
  HoldBody(gameObject(), false);
  if (playerProperties) playerProperties->SetActorClothPausedState(false);
  // PauseActor skips an actor in a conversation and saves nothing, so restoring here would replace
  // InDialog with a state that was not saved for it.
  if (activeActionInteraction.activePlayerAction != PlayerActions::InDialog)
    activeActionInteraction.activePlayerAction = currentPlayerActionAtPausedState;
  currentPlayerActionAtPausedState = PlayerActions::Idle;
}
