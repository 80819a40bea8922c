// The release of the action key: what the player character keeps doing, what
// stops, and the click or the drag that follows.
#include "actions/PlayerAction.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_NavigationRead.h"
#include "animation/Player_Properties.h"
#include "audio/SFX_Interactions.h"
#include "camera/Camera_Controller.h"
#include "core/ToolsScenes.h"
#include "core/input/Input_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/EventSystem.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Clock_Manager.h"
#include "world/Hotspot.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"

using Obj = Obj_Properties_Class;
using namespace PlayerNavigationRead;
using Location = Manager::currentLocation;
using S = PlayerActions;

namespace {

// A null object counts as untagged, so callers can pass the hover without checking it.
bool Tagged(const engine::Transform* object, const char* tag) { return object && object->gameObject().CompareTag(tag); }
bool FloorOrCollision(const engine::Transform* object) {
  return Tagged(object, "Floor") || Tagged(object, "Collision");
}
// The toilet seat or tank, whose flush the player may pull while using it.
bool IsToilet(const Obj* container) {
  return container && (container->baseDescription.objectID == ObjectID::ToiletSeat ||
                       container->baseDescription.objectID == ObjectID::ToiletTank);
}
// An item that sits in some actor's inventory.
bool InAnInventory(const Obj* item) {
  // Which actor owns the inventory is not tested here, unlike in IsOwnInventoryItem.
  return item && item->objectClass == Obj::objectClassList::PickUp &&
         item->pickUpProperties.currentParentType == Obj::PickUpParent::ActorUI;
}

}  // namespace

// Lets ReleaseStages try to use up the release first. If it declines, the queue is emptied, the
// drag or click runs, and the running action or idle is then weighed against the outcome. Each
// path ends in ResetMouseClick, so no press outlives its release.
void Player_Navigation::DefineTriggerUpAction(bool isCancelTriggerUp) {
  if (!playerInteractions || !playerProperties || !playerProperties->currentActorContent) {
    ResetMouseClick();
    return;
  }
  bool clicked = false;
  if (!ReleaseStages()) {
    Player_Interactions& executor = *playerInteractions;
    // Emptied before the click, so that whatever ActiveActionAfterClick finds at the head of the
    // queue comes from this release and not from an earlier one.
    executor.ClearGlobalActions();
    // The drag is tested before the cancel flag, so a cancel holds back only the plain click. With
    // neither drag nor click the queue stays empty, and the running action is judged against no
    // successor.
    if (secondarySelection && draggedSelectedObject) {
      ClickAndDrag(draggedSelectedObject.get(), hoverObject.get());
    } else if (!isCancelTriggerUp) {
      MouseLeftClick(hoverObject.get());
      clicked = true;
    }
    // Without an idle, the running action is judged. With one, only the idle is, and it may go on,
    // for example when an item of the container in use was clicked.
    if (executor.currentPlayerIdle == PlayerActionIdles::Idle) ActiveActionAfterClick();
    else if (CheckIfStopCurrentPlayerActionIdle()) executor.CancelActivePlayerActionIdle(IdleTaskCancelType::LineUp);
  }
  // The press and the drag end; the selection stays what the click chose.
  engine::Ref<engine::Transform> selection = selectedObject;
  ResetMouseClick();
  // Restored only after a click. A drag, a cancel or a release used up by ReleaseStages leaves the
  // selection as ResetMouseClick left it.
  if (clicked) selectedObject = selection;
}

// Runs a list of checks in which the first match wins. True means the release is used up and no
// click follows; false lets DefineTriggerUpAction go on. The order counts: the empty hover, the
// peephole and the office are settled before the apartment's rules.
bool Player_Navigation::ReleaseStages() {
  Manager* hub = Hub();
  Player_Interactions& executor = *playerInteractions;
  Player_Properties& player = *playerProperties;
  const Input_Manager* input = hub ? hub->inputManager.get() : nullptr;
  Inventory_Manager* inventory = hub ? hub->inventoryManager.get() : nullptr;
  engine::Transform* hover = hoverObject.get();
  const bool dragging = secondarySelection && draggedSelectedObject;
  const bool searching = executor.currentPlayerIdle == PlayerActionIdles::SearchingActor;
  const S state = executor.activeActionInteraction.activePlayerAction;
  const bool inApartment = ToolsScenes::activeSceneType == SceneType::Apartment;
  auto closeInventory = [inventory] {
    if (inventory)
      inventory->TriggerInventoryTransitionToDisabled(Inventory_Manager::PlayerInventoryState::ForcedTransitionToDisabled);
  };

  // On touch, the floor and collision surfaces answer only to a tap, so lifting the finger after a
  // longer hold or a swipe does not send the player there.
  if (Input_Manager::currentInputMode == Input_Manager::InputMode::Touch && FloorOrCollision(hover) &&
      !(input && input->wasTapAction))
    return true;
  if (!hover) {
    // Dropped over the searched actor's inventory, the item still lands there.
    if (!dragging) return true;
    // While an actor is searched, the code goes on with a null hover. The checks below have to
    // bear that, which is why they go through ObjectOf, Tagged or a comparison with a non-null
    // object.
    if (!searching) {
      closeInventory();
      return true;
    }
  }
  // A player without a hotspot counts as being at None, so the elevator rule applies only when he
  // is known to be outside.
  const Location playerRoom = player.currentHotspot ? player.currentHotspot->location : Location::None;
  if (playerRoom == Location::Outside && hoverLocation == Location::Elevator) return true;
  const Obj* dragged = dragging ? ObjectOf(draggedSelectedObject.get()) : nullptr;
  // A gun dropped on an item in any actor's inventory is ignored, not only on the player's own
  // items.
  if (dragged && dragged->usableType == Obj::usableTypeList::Gun && InAnInventory(ObjectOf(hover))) return true;
  if (hub && hub->objPeephole && executor.currentPlayerIdle == PlayerActionIdles::UsingStaticObject &&
      Is(executor.currentPlayerIdleObject.get(), hub->objPeephole)) {
    // At the peephole, a release on any object that got this far only steps away from it; the
    // object itself is not clicked.
    executor.StopAllActions();
    return true;
  }
  // OfficeRelease returns true on each of its paths, so nothing below runs in the office.
  if (ToolsScenes::activeSceneType == SceneType::Office) return OfficeRelease();

  if ((inventory && inventory->isFullyOpen) || dragging) {
    // Closing the inventory leaves the release to go on: a drag still lands
    // and an item clicked in it is still used.
    if (!searching) {
      closeInventory();
      // The gamepad leaves the inventory's menu to steer the pointer again.
      engine::ui::EventSystem* events = engine::ui::EventSystem::current();
      if (Input_Manager::currentInputMode == Input_Manager::InputMode::Gamepad && events)
        events->sendNavigationEvents = false;
    }
  }
  Obj* target = ObjectOf(hover);
  using C = Obj::objectClassList;
  // In this mode seats, pick-ups, static objects and locked containers are handed to ProveRestart
  // in place of a click. An unlocked container passes the test and is used as usual.
  if (target && hub && hub->storyWife && hub->storyPlayer && Known(hub->storyWife->proveRestartMode) &&
      (target->objectClass == C::Sit || target->objectClass == C::PickUp || target->objectClass == C::Static ||
       (target->objectClass == C::Container && target->containerProperties.isLocked))) {
    hub->storyPlayer->ProveRestart(hover);
    return true;
  }
  engine::Transform* idleObject = executor.currentPlayerIdleObject.get();
  if (target && target->usableType == Obj::usableTypeList::ToiletFlush &&
      executor.currentPlayerIdle == PlayerActionIdles::UsingContainer && IsToilet(ObjectOf(idleObject))) {
    // The fallback cannot be null here: IsToilet has just found an object component on idleObject.
    const Obj* toilet = target->toiletFlushVariables.parentToilet ? target->toiletFlushVariables.parentToilet.get()
                                                                  : ObjectOf(idleObject);
    // The laugh is queued only if something lies in the toilet and no flush is running. Both are
    // read before UseToiletFlush starts a new one.
    if (!target->toiletFlushVariables.isFlushing && !toilet->containerProperties.currentChildren.empty())
      ToolsActions::AddAction(*player.currentActorContent, ActionID::SaySingleThoughtAction, ActorLineID::actorFunnyLaugh);
    target->UseToiletFlush();
    return true;
  }
  // Clicking a container again while it is still being opened calls the use off. The action, the
  // idle object and the hover must all be the same container.
  if (state == S::OpeningContainer && executor.activeAction->actionName == ActionID::UseContainerAction &&
      executor.currentPlayerIdle == PlayerActionIdles::UsingContainer && idleObject &&
      executor.activeAction->selectedObject.get() == idleObject && hover == idleObject) {
    executor.CancelActivePlayerActionIdle(IdleTaskCancelType::LineUp);
    return true;
  }
  const Camera_Controller* cams = hub ? hub->cameraController.get() : nullptr;
  const bool closeUp = cams && cams->secondaryCam && cams->currentActiveCam == cams->secondaryCam;
  if (executor.currentPlayerIdle != PlayerActionIdles::Idle) {
    // In a close-up, a click on the floor, a collision surface, or another drop surface or static
    // object means stepping away. Other targets, such as a pick-up inside the view, go on to the
    // click.
    if (closeUp && (FloorOrCollision(hover) || (target && hover != idleObject &&
                                                 (target->objectClass == C::DropSurface ||
                                                  target->objectClass == C::Static)))) {
      executor.StopAllActions();
      return true;
    }
  } else if (state == S::StandingUp && Holds(player.isHandcuffed) && target) {
    // A handcuffed player getting up ignores clicks on objects. A spot without an object component
    // falls through to the later checks.
    return true;
  }
  if (executor.activeAction->actionName == ActionID::KnifeAttackAction) {
    const auto anim = executor.activeActionInteraction.activeActionAnim;
    // The range test relies on the four KnifeAttack_Self values standing next to each other in the
    // enum; a value inserted between them would be caught as well.
    if (anim >= PlayerActionAnims::KnifeAttack_Self_01 && anim <= PlayerActionAnims::KnifeAttack_Self_04) {
      executor.StopAllActions();
      return true;
    }
  }
  if (executor.currentPlayerIdle == PlayerActionIdles::ObservePickUpObject && hover == idleObject && target) {
    const Clock_Manager* clock = target->clockVariables.clockManager.get();
    const bool manualClock = clock && clock->currentClockMode == Clock_Manager::ClockModes::Manual;
    // A watch in manual mode, or a phone without a running call, is worked through its own view,
    // so the release is used up here and the observed item is not clicked again.
    if (manualClock || (target->usableType == Obj::usableTypeList::Phone && !executor.activePhonecallPhone)) {
      // A click on the watch's face, away from its hand, shakes it.
      if (manualClock && ToolsScenes::activeSceneType == SceneType::ApartmentAlone && !clock->hoveringMinuteHand &&
          !clock->hasManualControl && clock->desiredManualHandAngle != -12.0f) {
        target->clockVariables.PlaySequence(Obj::PocketWatchSequences::ClickShake);
        if (SFX_Interactions* sfx = SFX_Interactions::FromHub())
          sfx->PlayOneShotWorldEventInstance(OneShotEvent::WatchSequence_QuickShake, &player.gameObject(),
                                             AudioObjecType::SfxWorld);
      }
      engine::Debug::Log("Using phone UI.");
      return true;
    }
  }
  if (executor.currentPlayerIdle == PlayerActionIdles::Eating) {
    executor.StopAllActions();
    return true;
  }
  // While the player is busy at either neighbour's door, the release is swallowed, so no click can
  // queue something behind that action.
  if (inApartment && hub && hub->apartmentManager && executor.activeAction->actionName == ActionID::UseDoorAction) {
    const engine::Transform* door = executor.activeAction->selectedObject.get();
    if (Is(door, hub->apartmentManager->doorNeighborLeft) || Is(door, hub->apartmentManager->doorNeighborRight))
      return true;
  }
  // Handcuffed on the floor, the player can neither walk nor drop things: floor and drop surfaces
  // take no click, while other objects still do.
  if (player.currentPlayerState == PlayerStates::OnTheFloor && Holds(player.isHandcuffed) &&
      (Tagged(hover, "Floor") || (target && target->objectClass == C::DropSurface)))
    return true;
  return false;
}

// Picks the office reaction by target: the clock toggles its camera, the book answers the father
// or makes the player think aloud, and the father gets a random opening line. Without control, and
// on any other target, the release is used up with no effect.
bool Player_Navigation::OfficeRelease() {
  Manager* hub = Hub();
  Story_Father* father = hub ? hub->storyFather.get() : nullptr;
  if (!father || !father->tomasHasControl) return true;
  ActorContent& content = *playerProperties->currentActorContent;
  const Dialog_Manager* dialogs = hub->dialogManager.get();
  const Obj* target = ObjectOf(hoverObject.get());
  if (target && target->usableType == Obj::usableTypeList::Clock) {
    father->OfficeClockCamToggle();
  } else if (target && target->usableType == Obj::usableTypeList::Book) {
    // Once the quote is known, the book becomes a reply: the shown replies are closed, the chosen
    // dialog is stored on the father's story and the reply is flagged as started. Before that, it
    // only yields a random thought.
    if (hub->storyPlayer && Known(hub->storyPlayer->learnedAboutBookQuote)) {
      if (hub->dialogDisplay) hub->dialogDisplay->EndDisplayReplies();
      if (dialogs) father->selectedTomasDialogReply = dialogs->talkAboutBook_learnedAboutBookQuote;
      if (father->tomasStartedReplyToFather) father->tomasStartedReplyToFather->state = true;
    } else if (dialogs && dialogs->talkAboutBook_Random) {
      ToolsActions::AddAction(content, ActionID::SaySingleThoughtAction,
                              ToolsDialog::GetRandomLineFromDialog(*dialogs->talkAboutBook_Random));
    }
  } else if (hoverObject && hoverObject.get() == hub->actorFather.get()) {
    if (dialogs && dialogs->startDialogFather_Random)
      ToolsActions::AddAction(content, ActionID::SayLineAction,
                              ToolsDialog::GetRandomLineFromDialog(*dialogs->startDialogFather_Random));
  }
  return true;
}

// Decides whether the running action gives way to what the click queued. Some states return early
// to finish or to end in their own manner; whatever gets past them all is cancelled on the last
// line.
void Player_Navigation::ActiveActionAfterClick() {
  Player_Interactions& executor = *playerInteractions;
  PlayerAction& active = *executor.activeAction;
  bool removed = false;
  // A click that asks for what the player is already doing must not restart it. With action A
  // running and a queue of A, A, B, both leading A entries go, B stays, and A runs on. Equal
  // entries further back are kept.
  while (!executor.globalActions.empty() && executor.globalActions.front()->IsActionEqual(active)) {
    engine::Debug::Log("Removing same action from queue(" + ActionIDName(active.actionName) + ")");
    executor.globalActions.erase(executor.globalActions.begin());
    removed = true;
  }
  if (removed) return;
  const ActionID head = executor.globalActions.empty() ? ActionID::None : executor.globalActions.front()->actionName;
  switch (executor.activeActionInteraction.activePlayerAction) {
    case S::GoingTo:
      return;
    case S::StandingUp:
      if (head == ActionID::GoToWaypointAction) {
        engine::Debug::Log("Waiting for StandUp to end.");
        return;
      }
      break;
    case S::FireGunSelf: {
      // Only the aim at his head can still be lowered; once the shot's clip runs it plays out.
      const engine::Animator* animator = executor.animController ? executor.animController->anim.get() : nullptr;
      const Manager* hub = Hub();
      const Animation_Manager* states = hub ? hub->animationManager.get() : nullptr;
      // During a blend the current state does not yet tell which clip will play, so the release is
      // ignored until the transition is over.
      if (!animator || !states || animator->IsInTransition(0)) return;
      const int32_t playing = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
      if (playing == states->suicide_Fail_Start || playing == states->suicide_Success_Start ||
          playing == states->suicide_Success_02_Start) {
        // The queue is emptied too, so this click only lowers the gun and leads to nothing
        // further.
        executor.ClearGlobalActions();
        executor.StopUsingGunAction();
      }
      return;
    }
    case S::UnlockContainer:
      executor.CancelUnlockContainer();
      return;
    case S::PickingObject:
      // An equal action was already removed above, so a pick-up at the head is a different one.
      // The current pick-up finishes first and the next follows; any other head falls through and
      // may cancel it. DroppingObject works the same way.
      if (head == ActionID::PickUpObjectAction) return;
      break;
    case S::DroppingObject:
      if (head == ActionID::DropObjectAction) return;
      break;
    default:
      break;
  }
  // Placed before the returns below, so the closet camera closes even when the running action is
  // then left alone. States that returned inside the switch do not get here.
  CloseClosetCamera(head);
  if (active.actionName == ActionID::None && !executor.currentBlockActionsBlocker) return;
  // Work on a door or a bolt lock runs to its end; a click does not cancel it from here.
  if (active.actionName == ActionID::UseDoorAction || active.actionName == ActionID::UseBoltLockAction) return;
  if (executor.activeActionInteraction.activePlayerAction == S::StandingUp && Holds(playerProperties->isHandcuffed))
    return;
  if (active.actionName == ActionID::SitDownAction) {
    const engine::Animator* animator = executor.animController ? executor.animController->anim.get() : nullptr;
    // Sitting down is reversed instead of cancelled, and only from an animation state that can be
    // played backwards. Otherwise the player finishes sitting down and the queue waits.
    if (animator && executor.IsCurrentAnimStateValidForReverseAnim(animator->GetCurrentAnimatorStateInfo(0).fullPathHash))
      executor.StandUpImmediately(executor.activeAction);
    return;
  }
  if (active.actionName == ActionID::None) return;
  engine::Debug::Log("CancelActiveAction (" + ActionIDName(active.actionName) + ")");
  executor.CancelActiveAction();
}

// Closes the closet view unless the next queued action is only a spoken line or a thought, which
// can play without leaving it. An empty queue arrives as None and does close it.
void Player_Navigation::CloseClosetCamera(ActionID head) {
  Manager* hub = Hub();
  Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  if (ToolsScenes::activeSceneType != SceneType::Apartment || !apartment || head == ActionID::SayLineAction ||
      head == ActionID::SaySingleThoughtAction)
    return;
  const Camera_Controller* cams = hub->cameraController.get();
  // Either sign is enough, the apartment's own flag or the closet camera being the active one.
  const bool closetCamOn = apartment->closetCameraState ||
                           (cams && apartment->cameraCloset && cams->currentActiveCam == apartment->cameraCloset);
  if (closetCamOn) apartment->SetClosetCameraState(false);
}

// True means the idle has to end. It changes nothing itself, so it can be asked without side
// effects; idles without a case here end on any selection.
bool Player_Navigation::CheckIfStopCurrentPlayerActionIdle() const {
  const Player_Interactions& executor = *playerInteractions;
  const bool dragging = secondarySelection && draggedSelectedObject;
  // A drag's selection is the dragged item, a click's what lies under the pointer.
  const engine::Transform* selection = dragging ? draggedSelectedObject.get() : hoverObject.get();
  if (!selection) return true;
  const engine::Transform* idleObject = executor.currentPlayerIdleObject.get();
  const engine::Transform* hover = hoverObject.get();
  const auto itemOfIdleObject = [idleObject](const engine::Transform* object) {
    const Obj* item = ObjectOf(object);
    return item && idleObject && item->objectClass == Obj::objectClassList::PickUp &&
           item->pickUpProperties.objParentContainer.get() == idleObject;
  };
  const bool ownsIt = selection == idleObject || itemOfIdleObject(selection);
  switch (executor.currentPlayerIdle) {
    case PlayerActionIdles::UsingContainer:
      // An item belonging to the container keeps it in use, whether clicked or dragged, wherever
      // it is dropped. A foreign item does so only when dropped on the container itself or over
      // the inventory.
      return !(ownsIt || (dragging && (hover == idleObject || IsOverInventory())));
    case PlayerActionIdles::SearchingActor:
      // As for a container, but the drop may also land on one of the searched actor's items, since
      // these cover his inventory.
      return !(ownsIt || (dragging && (IsOverInventory() || itemOfIdleObject(hover))));
    case PlayerActionIdles::UsingStaticObject:
      return selection != idleObject;
    case PlayerActionIdles::ObservePickUpObject:
      // Clicking the observed item keeps it in view, while dragging it away or choosing anything
      // else ends the observation.
      return selection == idleObject ? dragging : true;
    default:
      return true;
  }
}

void Player_Navigation::CheckIfStopCurrentPlayerActions(bool stop) {
  const S state = playerInteractions->activeActionInteraction.activePlayerAction;
  // The answer is stored before any stopping, so a call with stop set to false only refreshes the
  // flag. Walking, and getting up handcuffed with the floor or a collision surface under the
  // pointer, then override it to false.
  stopCurrentPlayerActions = CheckIfStopCurrentPlayerActionIdle();
  if (state == S::GoingTo) stopCurrentPlayerActions = false;
  if (state == S::StandingUp && Holds(playerProperties->isHandcuffed) && FloorOrCollision(hoverObject.get()))
    stopCurrentPlayerActions = false;
  if (stop && stopCurrentPlayerActions) playerInteractions->StopAllActions();
}
