// The press, hold and release of the action key.
#include "actions/Player_Interactions.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_NavigationRead.h"
#include "animation/Player_Properties.h"
#include "camera/Camera_Controller.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Script.h"
#include "narrative/ToolsDialog.h"
#include "narrative/actorDialog.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "ui/GUI_Object.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"

using Obj = Obj_Properties_Class;
using namespace PlayerNavigationRead;

// True only for a pick-up whose parent container is this player's transform and whose parent type
// is ActorUI, so an item in the hand or in another actor's inventory gives false. A null object,
// or one without the object component, gives false too.
bool Player_Navigation::IsOwnInventoryItem(const engine::Transform* object) const {
  const Obj* item = object ? object->gameObject().GetComponent<Obj>() : nullptr;
  return item && playerProperties && item->objectClass == Obj::objectClassList::PickUp &&
         item->pickUpProperties.objParentContainer.get() == &playerProperties->transform() &&
         item->pickUpProperties.currentParentType == Obj::PickUpParent::ActorUI;
}

// Copies the four hover fields as one set, so the selected object, collider, location and position
// describe the same target. The press calls it, and so does a touch release that was still
// hovering. Setting mouseButtonDown makes PlayerInputUpdate refuse another press and opens its
// hold branch.
void Player_Navigation::SelectHover() {
  selectedObject = hoverObject;
  selectedCollider = hoverCollider;
  selectedLocation = hoverLocation;
  selectedPosition = hoverPosition;
  mouseButtonDown = true;
}

// Handles press, hold and release in that order, and one call can pass through more than one of
// them. The action state and input mode are read once at the top, so a stop or a skipped line
// further down does not change the later tests in the same call.
void Player_Navigation::PlayerInputUpdate() {
  if (!Input_Manager::inputPlayerAction || !playerInteractions) return;
  const Input_Manager::InputKey& key = *Input_Manager::inputPlayerAction;
  Manager* hub = Hub();
  Input_Manager* input = hub ? hub->inputManager.get() : nullptr;
  GUI_Object* gui = hub ? hub->guiObject.get() : nullptr;
  const Camera_Controller* cams = hub ? hub->cameraController.get() : nullptr;
  Player_Interactions& executor = *playerInteractions;
  const PlayerActions state = executor.activeActionInteraction.activePlayerAction;
  const auto mode = Input_Manager::currentInputMode;
  const bool inApartment = ToolsScenes::activeSceneType == SceneType::Apartment;

  bool accepted = false;
  if (key.triggerDown) {
    const float now = engine::Time::fixedTime();
    lastClickTimeDifference = now - getMouseButtonDownTime;
    // getMouseButtonDownTime moves on only when the press lands on a hover object. A press over
    // nothing is accepted but does not start a new interval.
    if (lastClickTimeDifference > minPressInterval && !mouseButtonDown) {
      accepted = true;
      if (hoverObject) {
        SelectHover();
        getMouseButtonDownTime = now;
      } else if (inApartment && hub && hub->objPeephole &&
                 executor.currentPlayerIdle == PlayerActionIdles::UsingStaticObject &&
                 executor.currentPlayerIdleObject.get() == &hub->objPeephole->transform()) {
        // Pressing over nothing while at the peephole leaves it at once. The return skips the GUI
        // update and release handling for this call.
        executor.StopAllActions();
        ResetMouseClick();
        return;
      }
    }
  }

  // With the gamepad in its UI mode the whole world block below is skipped; only the GUI update
  // and the clearing of a leftover press at the end still run.
  const bool menuByGamepad =
      mode == Input_Manager::InputMode::Gamepad && input && input->gamePadMode == Input_Manager::GamePadMode::UI;
  bool backRelease = false;
  bool cancelling = false;
  if (!menuByGamepad) {
    if (accepted && inApartment && state == PlayerActions::InDialog && executor.dialogInteractions)
      executor.dialogInteractions->SkipDialogLineAction();
    if (mode == Input_Manager::InputMode::Gamepad && input && input->inputBackButton) {
      const Input_Manager::InputKey& back = *input->inputBackButton;
      const Inventory_Manager* inventory = hub->inventoryManager.get();
      // The back button leaves a close-up on its press, but only when nothing else could claim it:
      // no phone call, no fully open inventory or item being dragged, and no dragged selection.
      if (back.triggerDown && executor.currentPlayerIdle != PlayerActionIdles::Idle && cams && cams->currentActiveCam &&
          cams->currentActiveCam == cams->secondaryCam && state != PlayerActions::StopObservePickUpObject &&
          !executor.activePhonecallPhone && !(inventory && inventory->IsFullyOpenOrDraggingItem()) &&
          !draggedSelectedObject) {
        ResetMouseClick();
        executor.StopAllActions();
      }
      if (back.triggerUp) {
        backRelease = true;
        // A back release enters the release branch in any state, but it cancels only while input
        // is on and an action outside this list runs. In Idle, for example, backRelease is true
        // and cancelling false, so it ends in ReleaseWithInputOff.
        cancelling = playerInputEnabled && state != PlayerActions::Idle && state != PlayerActions::GoingTo &&
                     state != PlayerActions::GoingToLocked && state != PlayerActions::Paused &&
                     state != PlayerActions::GenericAction;
      }
    }
    if (!key.triggerUp && !backRelease && !mouseButtonDown) {
      if (gui) gui->TriggerUpdates();
      return;
    }

    if (mouseButtonDown && key.state) {
      engine::Vector3 screen = key.rawPosition;
      // The gamepad projects the position stored earlier and then stores the new one, so its UI
      // position trails the raw one by a step. Mouse and touch use the raw position directly.
      if (mode == Input_Manager::InputMode::Gamepad) {
        screen = lastMouseScreenPos;
        lastMouseScreenPos = key.rawPosition;
      }
      if (cams && cams->inventoryCam)
        mouseInputUIWorldPos = cams->inventoryCam->ScreenToWorldPoint({screen.x, screen.y, UIPlaneDistance});
      if (playerInputEnabled && !isTouchHovering) {
        const bool ownItem = IsOwnInventoryItem(selectedObject.get());
        const Story_Wife* wife = hub ? hub->storyWife.get() : nullptr;
        const bool proving = wife && Known(wife->proveRestartMode);
        // An own item starts to drag only once the pointer has left it. While the pointer is still
        // over the item, a release counts as a click.
        if (ownItem && !proving && hoverObject.get() != selectedObject.get() && state != PlayerActions::InDialog) {
          secondarySelection = true;
          DragSelectedObject();
        } else if (mode == Input_Manager::InputMode::Touch && selectedObject && !ownItem) {
          // A finger held on anything but an own item turns the press into hovering: the selection
          // is dropped here, and the release takes whatever is then under the finger through
          // SelectHover.
          selectedObject = nullptr;
          isTouchHovering = true;
          secondarySelection = false;
        }
      }
    }

    if (key.triggerUp || backRelease) {
      // A tap acts on the target remembered for it, which replaces the current hover. This must
      // come before the isTouchHovering test, because SelectHover copies the hover fields.
      if (input && input->wasTapAction && tapObject) {
        SetHover(tapObject.get(), tapCollider.get(), tapPosition);
        hoverLocation = tapLocation;
      }
      if (isTouchHovering && hoverObject) SelectHover();
      isTouchHovering = false;
      tapObject = nullptr;
      tapCollider = nullptr;
      const bool pointerRelease = key.triggerUp;
      if (pointerRelease || cancelling) DragSelectedObjectResetPosition();
      if ((pointerRelease || cancelling) && playerInputEnabled) {
        // If the key and the back button are released together while cancelling, the flag passed
        // is true and the release counts as a cancel.
        DefineTriggerUpAction(cancelling);
      } else {
        // This also takes a back release that cancels nothing, even with input on. The GUI hears
        // of the release only when it came from the action key.
        ReleaseWithInputOff();
        ResetMouseClick();
        if (pointerRelease && gui) gui->TriggerUpAction();
      }
    }
  }

  if (gui) gui->TriggerUpdates();
  if (menuByGamepad && mouseButtonDown) {
    ResetMouseClick();
    if (gui) gui->TriggerUpAction();
  }
}

// Decides by the running action what a release may still do without steering the player: interrupt
// an idle moment, leave certain dialogs, or skip a spoken line. States without a case do nothing.
void Player_Navigation::ReleaseWithInputOff() {
  Manager* hub = Hub();
  Player_Interactions& executor = *playerInteractions;
  Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  Story_Wife* wife = hub ? hub->storyWife.get() : nullptr;
  Dialog_Interactions* dialog = executor.dialogInteractions.get();
  switch (executor.activeActionInteraction.activePlayerAction) {
    case PlayerActions::Idle:
      if (player && player->KnifeAttackWifeStory->isStarted &&
          executor.activeAction->actionName != ActionID::KnifeAttackAction) {
        if (player->knifeAttackWifeGiveUp) player->knifeAttackWifeGiveUp->state = true;
        if (wife) wife->KnifeAttackedStory->isStarted = false;
      }
      break;
    case PlayerActions::InDialog: {
      if (wife && player && Known(wife->idleMomentStart) && !player->IdleMomentsInterruptStory->isStarted &&
          !Known(wife->endIdleMoment)) {
        player->InterruptIdleMoment();
        break;
      }
      if (!dialog || !dialog->currentDialog) {
        Utilities::LogError("ERROR: PLAYER PlayerActions.InDialog BUT currentDialog = null!");
        break;
      }
      const std::string& name = dialog->currentDialog->dialogName;
      const bool dinnerTalk = name == "tellAboutDinner" || name == "tellAboutDinner_miraStressedOut" ||
                              name == "wifeKissTomas";
      // Only the three dinner dialogs can be left this way, once the dinner is known and the day
      // has restarted often enough: a total of 3 still holds the player in the dialog, 4 lets him
      // out.
      const bool restartedOften = player && player->restartDay && player->restartDay->total > 3;
      if (!dinnerTalk || !player || !Known(player->knowsAboutDinner) || !restartedOften) break;
      // The facts are granted only if the script has moved past position 0. Leaving at the very
      // first position exits without them.
      if (name == "tellAboutDinner" && dialog->currentScript && dialog->currentScript->scriptPosition > 0 &&
          hub->knowledgeInteractions) {
        if (wife && wife->toldTomasAboutDinner) hub->knowledgeInteractions->GetKnowledge(wife->toldTomasAboutDinner);
        hub->knowledgeInteractions->GetKnowledge(player->knowsAboutDinner);
      }
      const Dialog_Manager* dialogs = hub->dialogManager.get();
      // The exit dialog's script is switched before ExitDialog runs, so the order of these two
      // calls matters.
      if (dialogs && dialogs->defaultExitDialog && dialogs->tomasInterruptMira_exitDialog)
        ToolsDialog::UpdateDialogActiveScript(*dialogs->defaultExitDialog, *dialogs->tomasInterruptMira_exitDialog);
      dialog->ExitDialog();
      break;
    }
    case PlayerActions::SayingLine:
      executor.StopSayLineAction();
      break;
    case PlayerActions::SayingSingleThought:
      executor.SkipSaySingleThought();
      break;
    case PlayerActions::DescribePickUpObject:
      // A release on the item being described skips to the next line; a release anywhere else ends
      // the dialog and then every action.
      if (hoverObject && hoverObject.get() == executor.activeAction->selectedObject.get()) {
        if (dialog) dialog->SkipDialogLineAction();
      } else {
        if (dialog) dialog->ExitDialog();
        executor.StopAllActions();
      }
      break;
    default:
      break;
  }
}
