// Cutting an actor's action off: the cancel, the per-state undo rows, the
// idle tasks that outlive their action, the forced return to idle, and the
// ends of blocks and locks that a cancel releases.
#include "actions/ActionDispatch.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "story/Story_Player.h"
#include "world/Obj_Properties_Class.h"

namespace {

using Idle = AnimController::ReturnToIdleStates;

// Passes None rather than naming an idle; only the knife row below asks for Main_Idle. An actor
// without a controller is left as it is.
void ForceIdle(Player_Interactions& e) {
  if (e.animController) e.animController->SetAnimatorToForcedTargetIdleState(Idle::None);
}

// The active clip as a plain number, so that the rows can test it against ranges and single values
// of the clip enum.
int AnimOf(const Player_Interactions& e) { return static_cast<int>(e.activeActionInteraction.activeActionAnim); }

// Both ends count: with 226 and 229 as bounds, 226 and 229 pass while 225 and 230 fail.
bool InRange(int value, int first, int last) { return value >= first && value <= last; }

// Hand-held objects go back into the inventory.
void PutHandObjectsAway(Player_Interactions& e) {
  if (e.playerProperties) e.playerProperties->PlaceItemInInventory();
}

// Takes the user mark off a pick-up. A null object, one without properties or one of another class
// passes through untouched, so callers need no test of their own.
void ClearPickUpUser(engine::Transform* object) {
  auto* properties = object ? object->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
  if (properties && properties->objectClass == Obj_Properties_Class::objectClassList::PickUp)
    properties->pickUpProperties.pickUpActionUser = nullptr;
}

// Goes through the full cancel of the other actor. If that actor's own undo row cancels back, the
// cancelRunning_ guard ends the round trip.
void CancelOther(engine::Transform* actor) {
  if (Player_Interactions* other = Player_Interactions::Of(actor)) other->CancelActiveAction();
}

// Serves both as a table row for whole states and as the refusal inside the knife row. The false
// it returns travels through CancelActivePlayerAction and makes CancelActiveAction leave before it
// touches idle tasks, locks, blocks or the camera.
bool Impossible(Player_Interactions& e) {
  Utilities::LogWarning(
      "CancelActivePlayerAction(" + e.gameObject().name() +
      "): Impossible to Cancel selectedAction: " + PlayerActionsName(e.activeActionInteraction.activePlayerAction));
  return false;
}

// Shared row for states that leave nothing behind but their clip; the return to idle itself
// decides whether the clip has to be interrupted.
bool UndoForcedReturn(Player_Interactions& e) {
  e.ForceReturnToCurrentIdle();
  return true;
}

bool UndoLookOrAlign(Player_Interactions& e) {
  ForceIdle(e);
  return true;
}

// Facing involves two actors, so the one being faced is cancelled too. When it faces back, its own
// row asks for a cancel here, and that call returns at once because this one is still running.
bool UndoFacingEachOther(Player_Interactions& e) {
  CancelOther(e.activeAction->selectedObject.get());
  return true;
}

// With a floor reference still set, the stand-up triggers are left alone and only the error is
// logged. Either way the row returns true, so the cancel carries on.
bool UndoStandingUp(Player_Interactions& e) {
  if (e.playerProperties && e.playerProperties->activeActorFloorRef)
    Utilities::LogError("CancelActivePlayerAction(" + e.gameObject().name() +
                        ") ERROR: Actor is StandingUp from FLOOR and action is being cancelled. This should never "
                        "happen. If interrupted it has to play a ForceBackOnFloor!");
  else
    e.ClearStandUpTriggers();
  return true;
}

// A dialog may hold a drop slot, a phone and a conversation at once; each is released only when
// present, and the conversation goes last.
bool UndoInDialog(Player_Interactions& e) {
  if (e.activeActionInteraction.activeActionAnim == PlayerActionAnims::GetMug_DrinkWater_CouchLeft)
    e.selectedDropSlot = nullptr;
  // The phone reference is dropped together with the isUsingPhone flag on the animator, so that
  // neither still claims a call after the forced idle.
  if (e.activePhonecallPhone) {
    e.activePhonecallPhone = nullptr;
    if (e.animController && e.animController->anim) e.animController->anim->SetBool("isUsingPhone", false);
    ForceIdle(e);
    PutHandObjectsAway(e);
  }
  if (e.dialogInteractions) {
    // Marked as ended before the exit call, so ExitDialog already finds the flag set when it runs.
    e.dialogInteractions->endOfDialog = true;
    e.dialogInteractions->ExitDialog(true);
  }
  return true;
}

// Only clips 226 to 229 can be cut. Any other clip of this state, 225 for example, is refused
// through Impossible and the attack plays on.
bool UndoKnifeAttack(Player_Interactions& e) {
  if (!InRange(AnimOf(e), 226, 229)) return Impossible(e);
  if (e.playerProperties) e.playerProperties->StopActorEmotionLine();
  PutHandObjectsAway(e);
  if (e.animController) e.animController->SetAnimatorToForcedTargetIdleState(Idle::Main_Idle);
  return true;
}

bool UndoHandcuffing(Player_Interactions& e) {
  PutHandObjectsAway(e);
  // The other actor is cancelled only while it is still in the matching state. If it has moved on
  // to something else, that new action is not disturbed.
  if (Player_Interactions* cuffed = Player_Interactions::Of(e.activeAction->secondaryObject.get());
      cuffed && cuffed->activeActionInteraction.activePlayerAction == PlayerActions::IsBeingHandcuffed)
    cuffed->CancelActiveAction();
  e.ForceReturnToCurrentIdle();
  return true;
}

// Caught before the cuffs closed in a standing clip, the actor is free again
// and reacts to the one who tried.
bool UndoBeingHandcuffed(Player_Interactions& e) {
  // Once isHandcuffed is set, or in a clip outside 241 to 249, nothing is undone here, yet the row
  // still returns true and the action ends.
  if (e.playerProperties && !e.playerProperties->isHandcuffed->state && InRange(AnimOf(e), 241, 249)) {
    e.ClearStandUpTriggers();
    e.playerProperties->DefinePlayerCurrentMode();
    e.ReactToInterruptedInteraction(e.activeAction->selectedObject.get());
  }
  return true;
}

// The actor being released is read from the block and not from the action. The block is still in
// place here because CancelActiveAction ends it only after the undo rows have run.
bool UndoHandcuffReleasing(Player_Interactions& e) {
  engine::Transform* released = e.currentBlockActionsActor.get();
  if (released) CancelOther(released);
  const auto* concerned = released ? released->gameObject().GetComponent<Player_Properties>() : nullptr;
  // Read after the other actor's cancel, so it reflects the state that cancel left. Only when the
  // cuffs are still on is this actor forced to idle.
  if (concerned && concerned->isHandcuffed->state) ForceIdle(e);
  PutHandObjectsAway(e);
  return true;
}

bool UndoBeingHandcuffReleased(Player_Interactions& e) {
  if (e.currentBlockActionsActor && e.currentBlockActionsBlocker) CancelOther(e.currentBlockActionsBlocker.get());
  return true;
}

bool UndoPlayingAudio(Player_Interactions& e) {
  e.StopPlayAudioImmediately();
  return true;
}

// The object being picked up is the action's selected object here, whereas the generic action
// below keeps it as the secondary one. Its user mark has to go, or it would keep naming an actor
// who no longer reaches for it.
bool UndoPickingObject(Player_Interactions& e) {
  e.selectedDropSlot = nullptr;
  PutHandObjectsAway(e);
  ClearPickUpUser(e.activeAction->selectedObject.get());
  e.ForceReturnToCurrentIdle();
  return true;
}

bool UndoDroppingObject(Player_Interactions& e) {
  PutHandObjectsAway(e);
  e.currentDropObject = nullptr;
  e.ForceReturnToCurrentIdle();
  return true;
}

bool UndoDancing(Player_Interactions& e) {
  ForceIdle(e);
  // Either dancer stopping stops the other.
  Player_Interactions* partner = Player_Interactions::Of(e.activeAction->selectedObject.get());
  // The partner is stopped only if it is another actor and is itself in a DanceAction. It gets
  // StopDancingAction instead of a cancel, so its other tasks are not cut by this row.
  if (partner && partner != &e && partner->activeAction->actionName == ActionID::DanceAction)
    partner->StopDancingAction();
  return true;
}

bool UndoGenericAction(Player_Interactions& e) {
  const int anim = AnimOf(e);
  // Only these five clips give up the drop slot; every other generic clip leaves selectedDropSlot
  // as it was.
  if (anim == 371 || anim == 372 || anim == 376 || anim == 377 || anim == 411) e.selectedDropSlot = nullptr;
  ClearPickUpUser(e.activeAction->secondaryObject.get());
  PutHandObjectsAway(e);
  ForceIdle(e);
  return true;
}

bool UndoDescribePickUpObject(Player_Interactions& e) {
  if (e.dialogInteractions) e.dialogInteractions->ExitDialog();
  return true;
}

}  // namespace

namespace ActionDispatch {

// Enters the undo functions by state. A state left without one counts as cancellable with nothing
// to undo, because CancelActivePlayerAction reads an empty entry as true. A state that must not be
// cut therefore needs an explicit Impossible row.
void AddUndoRows(Tables& t) {
  using S = PlayerActions;
  t.UndoOf(S::LookingAtTarget) = UndoLookOrAlign;
  t.UndoOf(S::AligningToTarget) = UndoLookOrAlign;
  t.UndoOf(S::FacingEachOther) = UndoFacingEachOther;
  t.UndoOf(S::StandingUp) = UndoStandingUp;
  t.UndoOf(S::InDialog) = UndoInDialog;
  t.UndoOf(S::KnifeAttack) = UndoKnifeAttack;
  // These states refuse each cancel, whoever asks for it. An actor in one of them gets out only
  // when something ends the action directly, as StopBeingLockedActorAction does.
  for (S state : {S::BeatingUpActor, S::IsBeingBeatUp, S::IsBeingStabbed, S::IsBeingElectrocuted, S::GettingShot,
                  S::PassingOut, S::IsBeingLocked, S::FireGunSelf, S::IsBeingStabbedWife})
    t.UndoOf(state) = Impossible;
  t.UndoOf(S::Handcuffing) = UndoHandcuffing;
  t.UndoOf(S::IsBeingHandcuffed) = UndoBeingHandcuffed;
  for (S state : {S::Waiting, S::WaitForActor, S::UnlockContainer, S::CancelUnlockContainer, S::IsLockingActor,
                  S::UsingSwitch, S::UsingBoltLock, S::GettingOnKnees, S::UsingKeyLock})
    t.UndoOf(state) = UndoForcedReturn;
  t.UndoOf(S::HandcuffReleasing) = UndoHandcuffReleasing;
  t.UndoOf(S::IsBeingHandcuffReleased) = UndoBeingHandcuffReleased;
  t.UndoOf(S::PlayingAudio) = UndoPlayingAudio;
  t.UndoOf(S::PickingObject) = UndoPickingObject;
  t.UndoOf(S::DroppingObject) = UndoDroppingObject;
  t.UndoOf(S::DancingStartPartner) = UndoDancing;
  t.UndoOf(S::DancingStart) = UndoDancing;
  t.UndoOf(S::GenericAction) = UndoGenericAction;
  t.UndoOf(S::DescribePickUpObject) = UndoDescribePickUpObject;
}

}  // namespace ActionDispatch

// Runs in a fixed order: animator requests, the state's undo row, the idle task, conversation,
// locks, blocks, camera, and last the action itself. The undo rows read activeAction and the block
// fields, so those must stay intact until the rows are done.
void Player_Interactions::CancelActiveAction() {
  // Cancels cross actors (face target, lock holder, blocker, partner): one
  // asked of an actor whose cancel already runs returns, so each runs once.
  if (cancelRunning_) return;
  // Has to be cleared on both ways out, the refusal and the normal end. Left set, it would make
  // every later cancel of this actor return without doing anything.
  cancelRunning_ = true;

  // Everything from here to the dodged door happens before the state is asked. A state that then
  // refuses has still lost its match target, its pending triggers, its drop object and its
  // protection from interruption.
  if (animController) {
    animController->EndMatchTargetRequest(false);
    if (animController->anim) {
      // Triggers stay set until a transition consumes them, so one left over from the cancelled
      // action could start a clip later on.
      animController->anim->ResetTrigger("doAction");
      animController->anim->ResetTrigger("doActionTorso");
    }
    animController->ResetAnimIdleStateCheck();
  }
  currentDropObject = nullptr;
  if (playerProperties) playerProperties->cantInterruptAction->state = false;
  faceEachOtherComplete = false;
  currentDoorBeingDodged = nullptr;

  if (!CancelActivePlayerAction()) {
    // The state cannot be cut (a shot, a beating ...): it runs on.
    cancelRunning_ = false;
    return;
  }
  // Immediate, since nothing may be queued for later: the idle task has to be gone by the time the
  // action ends below.
  CancelActivePlayerActionIdle(IdleTaskCancelType::Immediate);

  // Only the first actor in the list closes an animation conversation. For any other participant
  // the cancel leaves it running.
  if (currentConversation && currentConversation->isAnimationConversation &&
      !currentConversation->dialogActors.empty() && currentConversation->dialogActors.front().get() == &transform() &&
      dialogInteractions)
    dialogInteractions->ExitDialog();

  // A lock is undone from both sides. As holder, this actor lets go of the one it holds; as the
  // held one, it cancels its holder, unless the holder is still only facing it.
  if (currentLockedActor) StopLockActorAction(true);
  if (Player_Interactions* holder = Of(currentLockParent.get());
      holder && holder->activeActionInteraction.activePlayerAction != PlayerActions::FacingEachOther)
    holder->CancelActiveAction();

  // Decides whether the blocked actor is merely let go or also cancelled. Say A blocks B: if the
  // next action in A's queue, or the walk to its parent, concerns B, B is released without a
  // cancel; otherwise B's action is cut as well.
  if (currentBlockActionsActor) {
    const ActionID kind = activeAction->actionName;
    bool keepsWaiting = false;
    // Lock and handcuff actions, an empty queue, or an actor who is blocked itself rule this out,
    // and the blocked actor is then cancelled too.
    if (kind != ActionID::LockActorAction && kind != ActionID::HandcuffAction && !globalActions.empty() &&
        !currentBlockActionsBlocker) {
      const PlayerAction& head = *globalActions.front();
      engine::Transform* target = currentBlockActionsActor.get();
      // The target may stand in either slot of an action, so both are compared.
      const auto targets = [target](engine::Transform* first, engine::Transform* second) {
        return first == target || second == target;
      };
      keepsWaiting = targets(head.selectedObject.get(), head.secondaryObject.get()) ||
                     (head.goToParentAction && targets(head.goToParentAction->selectedObject.get(),
                                                       head.goToParentAction->secondaryObject.get()));
    }
    EndBlockActorActions(!keepsWaiting);
  }

  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const NewSaveGameFile* save = Manager::currentSaveGame.get();
  const bool inCutscene = hub && hub->timelineManager && hub->timelineManager->inCutscene;
  // Only the player's cancel moves the camera. A cutscene or a save flagged backToReality keeps
  // whatever view is active.
  if (IsPlayer() && hub && !inCutscene && !(save && save->backToReality)) {
    const Story_Player* story = hub->storyPlayer.get();
    // Hidden in the closet with a camera other than the main one, the player keeps that view. A
    // restart in progress no longer counts as hiding, so the main camera comes back.
    const bool hiding = ToolsScenes::activeSceneType == SceneType::Apartment && story && story->hiddenInCloset &&
                        story->hiddenInCloset->state && story->WaitInClosetStory->isStarted &&
                        !(story->isRestarting && story->isRestarting->state) && hub->cameraController &&
                        hub->cameraController->currentActiveCam &&
                        hub->cameraController->currentActiveCam != hub->cameraController->mainCam;
    if (!hiding && hub->cameraController && hub->cameraController->mainCam)
      hub->cameraController->EnableSelectedCam(hub->cameraController->mainCam.get());
  }

  // The container and search cases leave through their own stop methods, so the idle fields are
  // cleared here whichever way the task ended.
  ResetPlayerActionIdle();
  EndActiveAction();
  // Cleared last, so a cancel that comes back while EndActiveAction runs is still turned away.
  cancelRunning_ = false;
}

// Returns false only when a row refuses. A state number beyond the table and an empty row both
// count as free to cancel.
bool Player_Interactions::CancelActivePlayerAction() {
  const auto slot = static_cast<std::size_t>(activeActionInteraction.activePlayerAction);
  if (slot >= ActionDispatch::Rows().undos.size()) return true;
  const ActionDispatch::StateUndo undo = ActionDispatch::Rows().undos[slot];
  return !undo || undo(*this);
}

// LineUp puts a stop action at the head of the queue and keeps the idle task set until that action
// runs. Immediate stops the task on the spot and clears its fields.
void Player_Interactions::CancelActivePlayerActionIdle(IdleTaskCancelType selectedCancelType) {
  // Fetched before any stop, because the reset at the end empties the field.
  engine::Transform* object = currentPlayerIdleObject.get();
  const bool lineUp = selectedCancelType == IdleTaskCancelType::LineUp;
  switch (currentPlayerIdle) {
    case PlayerActionIdles::Idle: return;
    case PlayerActionIdles::UsingContainer: {
      Manager* hub = manager ? manager.get() : Manager::FindHub();
      const Camera_Controller* cameras = hub ? hub->cameraController.get() : nullptr;
      // A container still opening under the main camera is stopped at once even when LineUp was
      // asked for; the exit action is queued only outside this case.
      const bool openingUnderMainCam = activeActionInteraction.activePlayerAction == PlayerActions::OpeningContainer &&
                                       cameras && cameras->mainCam && cameras->currentActiveCam == cameras->mainCam;
      if (lineUp && !openingUnderMainCam) {
        if (ActorContent* content = Content())
          ToolsActions::AddAction(*content, ActionID::UseContainerAction, PlayerActionParameter::Exit, object,
                                  ActionAddType::Start);
        return;
      }
      // Stopped now; the stop ends the idle task itself.
      return StopUsingContainer();
    }
    case PlayerActionIdles::SearchingActor:
      if (lineUp) return QueueAtHead(ActionID::StopSearchActorAction, object);
      // The stop ends the idle task itself.
      return StopSearchActorAction();
    case PlayerActionIdles::UsingStaticObject:
      if (lineUp) return QueueAtHead(ActionID::StopUseStaticObjectAction, object);
      break;
    case PlayerActionIdles::ObservePickUpObject:
      if (lineUp) return QueueAtHead(ActionID::StopObservePickUpObjectAction, object);
      ForceIdle(*this);
      PutHandObjectsAway(*this);
      break;
    case PlayerActionIdles::Reading:
      if (lineUp) return QueueAtHead(ActionID::StopReadingAction, object);
      ForceIdle(*this);
      break;
    case PlayerActionIdles::Eating:
      if (lineUp) return QueueAtHead(ActionID::StopEatMealAction, object);
      ForceIdle(*this);
      // What the eater holds goes back to the inventory only when another actor is blocking him.
      if (currentBlockActionsBlocker) PutHandObjectsAway(*this);
      break;
  }
  // Stopped at once: the idle task is over.
  ResetPlayerActionIdle();
}

// The idle task and its object are cleared as a pair, so no object outlives the task it belonged
// to.
void Player_Interactions::ResetPlayerActionIdle() {
  currentPlayerIdle = PlayerActionIdles::Idle;
  currentPlayerIdleObject = nullptr;
}

// Only marks the controller's clip state as Interrupted. It does so only when no real action is
// about to follow, since that action would bring its own clip.
void Player_Interactions::ForceReturnToCurrentIdle() {
  if (!globalActions.empty()) {
    const ActionID head = globalActions.front()->actionName;
    // A queued wait or walk does not count as a follow-up. With a WaitAction in front the method
    // goes on; with a DanceAction in front it returns.
    if (head != ActionID::WaitAction && head != ActionID::GoToWaypointAction) return;
  }
  // With neither an action nor an idle task there is normally nothing to interrupt. The exception
  // is a phone idle still playing on layer 0, in any of its five postures.
  if (activeActionInteraction.activePlayerAction == PlayerActions::Idle &&
      currentPlayerIdle == PlayerActionIdles::Idle) {
    const engine::Animator* animator = animController ? animController->anim.get() : nullptr;
    const Animation_Manager* catalogue = animController ? animController->animationManager.get() : nullptr;
    if (!animator || !catalogue) return;
    const int32_t state = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
    const bool onPhone = state == catalogue->idleOnPhoneState || state == catalogue->sitChairIdleOnPhoneState ||
                         state == catalogue->sitCouchLeftIdleOnPhoneState ||
                         state == catalogue->sitCouchRightIdleOnPhoneState || state == catalogue->sitIdleTableOnPhoneState;
    if (!onPhone) return;
  }
  if (animController) animController->actionAnimState = AnimController::ActionAnimationState::Interrupted;
}

// ---- blocking and locks

void Player_Interactions::EndBlockActorActions(bool cancelBlockedActorActions) {
  // Looked up before the field is cleared. Calling this without a block is logged as an error, so
  // callers test currentBlockActionsActor first.
  Player_Interactions* blocked = Of(currentBlockActionsActor.get());
  if (!blocked) {
    Utilities::LogError("EndBlockActorActions(" + gameObject().name() + " [" + ActionIDName(activeAction->actionName) +
                        "]): ERROR no currentBlockActionsActor defined!");
    return;
  }
  // Cleared before the other actor is told, so a cancel that comes back from there finds no block
  // left to end a second time.
  currentBlockActionsActor = nullptr;
  blocked->EndBlockedActorState(&transform(), cancelBlockedActorActions);
}

void Player_Interactions::EndBlockedActorState(engine::Transform* blockingActor, bool cancelActions) {
  // Remembered now because the field is emptied below, while the reaction at the end still depends
  // on it. A missing blocker is logged, except while the story restarts.
  const bool hadBlocker = static_cast<bool>(currentBlockActionsBlocker);
  if (!hadBlocker) {
    Manager* hub = manager ? manager.get() : Manager::FindHub();
    const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
    if (!(story && story->isRestarting && story->isRestarting->state))
      Utilities::LogError("EndBlockedActorState(" + gameObject().name() +
                          "): ERROR no currentBlockActionsBlocker defined!");
  }
  // Emptied before the cancel, so the undo rows of this actor find no blocker to cancel in return.
  currentBlockActionsBlocker = nullptr;
  if (cancelActions) CancelActiveAction();
  // Others than the player get back the queue saved when the block began, and whatever was queued
  // since is dropped: with [c] queued and [a, b] saved, [a, b] remains. This follows the cancel,
  // which would otherwise judge by the restored queue, and precedes the reaction, whose own
  // entries would be wiped.
  if (!IsPlayer()) {
    globalActions.clear();
    globalActions.insert(globalActions.end(), blockedGlobalActions.begin(), blockedGlobalActions.end());
    blockedGlobalActions.clear();
  }
  // A cut-short encounter: she reacts to the one who left her.
  if (hadBlocker && cancelActions) ReactToInterruptedInteraction(blockingActor);
}

// Clears the holder's side of the lock; the held actor clears its own side in the method below.
void Player_Interactions::StopLockActorAction(bool lockWasInterrupted) {
  if (Player_Interactions* held = Of(currentLockedActor.get())) held->StopBeingLockedActorAction(lockWasInterrupted);
  currentLockedActor = nullptr;
}

void Player_Interactions::StopBeingLockedActorAction(bool lockingWasInterrupted) {
  transform().SetParent(nullptr, true);
  isLockedInterrupted = lockingWasInterrupted;
  currentLockParent = nullptr;
  // Ends the action directly and not by a cancel, because the undo row for IsBeingLocked refuses
  // one.
  EndActiveAction();
  if (playerProperties) playerProperties->SetNavMeshAgentState(Player_Properties::AgentState::Obstacle);
}
