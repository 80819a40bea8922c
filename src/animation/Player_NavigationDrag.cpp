// An inventory item dragged by the pointer: it follows, snaps to free slots,
// and on release goes back, into another slot, or is used on what lies under
// the pointer.
#include <limits>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_NavigationRead.h"
#include "animation/Player_Properties.h"
#include "camera/Camera_Controller.h"
#include "core/input/Input_Manager.h"
#include "core/platform/PlatformMobile.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Manager.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

using Obj = Obj_Properties_Class;
using namespace PlayerNavigationRead;
using Anim = PlayerActionAnims;

// Clears the stored snap before the checks, so a frame that finds nothing leaves no slot behind.
// The last complete pair survives in previousObjectSlot, which DragSelectedObjectResetPosition
// falls back on when the item is released away from a slot.
void Player_Navigation::DefineSnappedUIObjectSlot() {
  Manager* hub = Hub();
  Obj* item = ObjectOf(draggedSelectedObject.get());
  snappedObjectSlot.Clear();
  if (!hub || !item || !playerInteractions) return;
  const Player_Interactions& executor = *playerInteractions;
  engine::Transform* slotParent = nullptr;
  engine::Transform* slot = nullptr;
  // Holds only while no object is hovered. With the pointer on an object, even inside the
  // inventory, the branch for surfaces and open containers decides instead.
  if (IsOverInventory() && !hoverObject) {
    engine::Transform* actor = &playerProperties->transform();
    // Only an actor being searched replaces the player here. With the player himself, the block
    // below is skipped and no slot is snapped over his own inventory.
    if (executor.currentPlayerIdle == PlayerActionIdles::SearchingActor && executor.currentPlayerIdleObject)
      actor = executor.currentPlayerIdleObject.get();
    if (actor != &playerProperties->transform()) {
      slot = ToolsActors::GetClosestDraggableActorSlot(actor, item->pickUpProperties.objParentSlot.get(),
                                                       mouseInputUIWorldPos);
      // The limit is a plain distance and excludes its own value: with a limit of 0.5, a slot 0.49
      // away is kept and one exactly 0.5 away is dropped.
      if (slot && (slot->position() - mouseInputUIWorldPos).magnitude() >= snapObjectToInventoryMaxDistance)
        slot = nullptr;
      slotParent = slot ? slot->parent() : nullptr;
    }
  } else if (Obj* surface = ObjectOf(hoverObject.get());
             surface && ((executor.currentPlayerIdle == PlayerActionIdles::UsingContainer &&
                          executor.currentPlayerIdleObject.get() == hoverObject.get()) ||
                         surface->objectClass == Obj::objectClassList::DropSurface)) {
    // Starts at the largest float so that the first free slot is accepted. Squared distances are
    // enough to rank slots: after 0.25, a slot at 0.09 takes over, while an equal one leaves the
    // earlier choice in place.
    float best = std::numeric_limits<float>::max();
    for (const auto& free : ToolsObject::GetAvailableSlotList(item, surface)) {
      if (!free) continue;
      const float distance = (free->position() - hoverPosition).sqrMagnitude();
      if (distance < best) {
        best = distance;
        slot = free.get();
      }
    }
    // The surface is stored as the parent, not the slot's direct parent in the hierarchy, because
    // the release code looks up Obj_Properties_Class on it to tell a world slot from an inventory
    // slot.
    slotParent = slot ? hoverObject.get() : nullptr;
  }
  snappedObjectSlot = SnappedObjectSlot(slotParent, slot);
  if (slotParent && slot) previousObjectSlot = snappedObjectSlot;
}

// Places the item in two passes: first freely beside the pointer, then over that in the snapped
// slot, if DefineSnappedUIObjectSlot found one. Layer, scale and rotation are set on each pass
// through the drag, so leaving a slot undoes what snapping to it changed.
void Player_Navigation::DragSelectedObject() {
  Manager* hub = Hub();
  Obj* item = ObjectOf(selectedObject.get());
  if (!hub || !item) return;
  // Done before the button test, so an item that is selected but not dragged is scaled too.
  // Snapping and release both put the scale back to 1.
  item->transform().SetLocalScale({draggedScale, draggedScale, draggedScale});
  if (!mouseButtonDown || !IsOwnInventoryItem(selectedObject.get())) return;
  // Has to be set before DefineSnappedUIObjectSlot runs, since that method reads the item from
  // draggedSelectedObject and gives up without it.
  draggedSelectedObject = selectedObject;
  // With its colliders off, the item under the pointer does not catch the hover ray meant for what
  // lies behind it.
  item->SetCollidersState(false);
  const Camera_Controller* cams = hub->cameraController.get();
  engine::Camera* inventoryCam = cams ? cams->inventoryCam.get() : nullptr;
  const float depth = currentHoverCam && currentHoverCam.get() == inventoryCam ? UIDragObjectDepthOffset
                                                                                : worldDragObjectDepthOffset;
  if (inventoryCam && Input_Manager::inputPlayerAction) {
    // The offset is a length in inches, blended by screen size and turned into pixels, so it stays
    // physically similar across displays. With 40 pixels and a ratio of 1.5, a touch at (100, 200)
    // puts the item at (60, 260), up and to the left of the finger.
    const float offset = static_cast<float>(PlatformMobile::InchesToPixels(engine::Mathf::Lerp(
        dragObjectOffsetMobileMin, dragObjectOffsetMobileMax, PlatformMobile::NormalizedDeviceScreenSize())));
    const engine::Vector3 screen = Input_Manager::inputPlayerAction->rawPosition;
    const engine::Vector3 world = inventoryCam->ScreenToWorldPoint(
        {screen.x - offset, screen.y + offset * dragObjectMobileOffsetsRatio, UIPlaneDistance});
    item->transform().SetPosition(world + engine::Vector3::up * depth);
  }
  if (const auto& ownSlot = item->pickUpProperties.objParentSlot) item->transform().SetRotation(ownSlot->rotation());
  // Resets the layer on each pass. Without this, an item that had snapped to a world slot would
  // stay on the world layer after being dragged off it.
  item->SetPickUpObjectLayer(Obj::kInventoryLayer);

  DefineSnappedUIObjectSlot();
  engine::Transform* slot = snappedObjectSlot.selectedSlot.get();
  if (!slot) {
    // Forgetting the slot lets the controller vibrate again when the item comes back to the same
    // one.
    lastSnappedSlot = nullptr;
    return;
  }
  item->transform().SetLocalScale({1, 1, 1});
  const Inventory_Manager* inventory = hub->inventoryManager.get();
  const auto inventoryState =
      inventory ? inventory->currentInventoryState : Inventory_Manager::PlayerInventoryState::Disabled;
  // An open inventory lifts the item off the slot by the depth offset. A disabled one, which a
  // missing manager also counts as, puts it exactly into the slot on the world layer. In other
  // states the item keeps its free position but has scale 1.
  if (IsOverInventory() && inventoryState == Inventory_Manager::PlayerInventoryState::Enabled) {
    item->transform().SetPositionAndRotation(slot->position() + engine::Vector3::up * depth, slot->rotation());
    smoothSnap = true;
  } else if (inventoryState == Inventory_Manager::PlayerInventoryState::Disabled) {
    item->transform().SetPositionAndRotation(slot->position(), slot->rotation());
    smoothSnap = true;
    item->SetPickUpObjectLayer(Obj::kWorldObjectLayer);
    // Vibrates on a change of slot, not on each pass: snapping to A, A, then B gives two
    // vibrations.
    if (lastSnappedSlot.get() != slot) {
      if (hub->inputManager) hub->inputManager->VibrateController(Kestrune::Vibration::VibrationEventType::DraggedItemSnaps);
      lastSnappedSlot = slot;
    }
  }
}

// Moves the released item into another slot only if that slot belongs to an actor and is not a
// world slot. Otherwise the item returns to its own slot; a drop into the world is queued
// separately by ClickAndDrag.
void Player_Navigation::DragSelectedObjectResetPosition() {
  Manager* hub = Hub();
  Obj* item = ObjectOf(draggedSelectedObject.get());
  if (!hub || !item) return;
  item->transform().SetLocalScale({1, 1, 1});
  // Releasing off a slot counts as releasing on the last one snapped to. The fallback is written
  // to the member, so a ClickAndDrag that follows sees this slot as well.
  if (!snappedObjectSlot.selectedSlot) snappedObjectSlot = previousObjectSlot;
  engine::Transform* slot = snappedObjectSlot.selectedSlot.get();
  engine::Transform* ownSlot = item->pickUpProperties.objParentSlot.get();
  const Obj* slotHolder = ObjectOf(snappedObjectSlot.selectedSlotParent.get());
  // Needs the slot's tag and a holder of a fitting class together; a slot whose parent has no
  // object properties is not treated as a world slot.
  const bool worldSlot = slot && slot->gameObject().CompareTag("Slot_Object") && slotHolder &&
                         (slotHolder->objectClass == Obj::objectClassList::DropSurface ||
                          slotHolder->objectClass == Obj::objectClassList::Container);
  engine::Transform* owner = item->GetSlotParentActor(slot);
  if (slot && slot != ownSlot && !worldSlot && owner) {
    item->UpdatePickUpParent(slot);
    return;
  }
  if (ownSlot) item->SnapToParentSlot(ownSlot);
  item->SetPickUpObjectLayer(Obj::kInventoryLayer);
  item->SetCollidersState(true);
}

// Turns a release into queued actions. The cases run from special to general and return once they
// match, so their order decides which one wins. What is not a pick-up tagged "Object" is ignored.
void Player_Navigation::ClickAndDrag(engine::Transform* itemTransform, engine::Transform* target) {
  Manager* hub = Hub();
  Obj* item = ObjectOf(itemTransform);
  if (!hub || !item || item->objectClass != Obj::objectClassList::PickUp ||
      !item->gameObject().CompareTag("Object"))
    return;
  ActorContent& content = *playerProperties->currentActorContent;
  Player_Interactions& executor = *playerInteractions;
  const Dialog_Manager* dialogs = hub->dialogManager.get();
  Story_Player* storyPlayer = hub->storyPlayer.get();
  Story_Wife* storyWife = hub->storyWife.get();
  const bool knife = item->usableType == Obj::usableTypeList::Knife;
  const bool ownItem = item->pickUpProperties.objParentContainer.get() == &playerProperties->transform();
  const auto thought = [&content](ActorLineID line) {
    ToolsActions::AddAction(content, ActionID::SaySingleThoughtAction, line);
  };

  // With nothing under the pointer, only a release over the inventory on a snapped slot has an
  // effect.
  if (!target) {
    if (IsOverInventory() && snappedObjectSlot.selectedSlot) item->UpdatePickUpParent(snappedObjectSlot.selectedSlot.get());
    return;
  }
  const engine::GameObject& object = target->gameObject();
  if (object.CompareTag("Floor")) return;
  if (object.CompareTag("Character")) {
    Player_Properties* actor = object.GetComponent<Player_Properties>();
    if (!actor) return;
    const bool down = Holds(actor->isUnconscious) || Holds(actor->isDead);
    // Comes before the test for the player himself, so his own gun can also be aimed at him. The
    // collider that was hit is passed on if there is one, so the action knows the body part and
    // not just the character's root.
    if (ownItem && item->usableType == Obj::usableTypeList::Gun) {
      if (Holds(actor->isDead)) thought(ActorLineID::stabWifeUnconscious);
      else
        ToolsActions::AddAction(content, ActionID::FireGunAction,
                                hoverCollider ? &hoverCollider->transform() : target, itemTransform, hoverPosition);
      return;
    }
    // Dropping an item on himself acts as a plain click on that item, except for a knife while he
    // is handcuffed, which queues the release.
    if (actor == playerProperties.get()) {
      if (knife && Holds(actor->isHandcuffed)) ToolsActions::AddAction(content, ActionID::HandcuffReleaseAction, itemTransform);
      else MouseLeftClick(itemTransform);
      return;
    }
    const ActorContent* other = actor->currentActorContent;
    if (actor->actor == Manager::Actors::Wife && storyWife && dialogs) {
      // While this story is current, whatever is offered leads to talk, and the knife cases below
      // are not reached.
      if (other && other->currentStory && other->currentStory == storyWife->WaitingToMakeLoveStory) {
        ToolsActions::AddAction(content, ActionID::TalkToAction, target,
                                WifeLiesReadyToMakeLove() ? dialogs->startDialogWife_joinMiraToDance_tooFar_LivingRoom
                                                          : dialogs->startDialogWife_joinMiraToMakeLove);
        return;
      }
      if (knife) {
        // Three stages for the knife: a remark if she is down, a look and a warning dialog while
        // triedToStabMira is not known, and the attack once it is. The attack queues nothing here;
        // it only sets the knifeAttackWife flag.
        if (down) {
          thought(ActorLineID::stabWifeUnconscious);
        } else if (storyPlayer && Known(storyPlayer->triedToStabMira)) {
          if (Holds(actor->isBusy) || Holds(actor->isHandcuffed))
            ToolsActions::AddAction(content, ActionID::ReactionAction, actor->boneHead ? actor->boneHead.get() : target,
                                    Anim::Reaction_ActorBusy, ActionAddType::Start);
          else if (storyPlayer->knifeAttackWife)
            storyPlayer->knifeAttackWife->state = true;
        } else {
          ToolsActions::AddAction(content, ActionID::LookAtTargetInteraction, target);
          ToolsActions::AddAction(content, ActionID::TalkToAction, target, dialogs->knifeAttack_Wife_01);
        }
        return;
      }
      const Apartment_Manager* apartment = hub->apartmentManager.get();
      // These three items skip the dialog for gifts during her confession and go on to the general
      // combination with an actor.
      const bool kept = apartment && (item == apartment->objPaperClipping.get() || item == apartment->objPocketWatch.get() ||
                                      item == apartment->objRevolver.get());
      if (Known(storyWife->isConfessingHerPast) && !kept) {
        ToolsActions::AddAction(content, ActionID::TalkToAction, target, dialogs->giveObjectToWife_isConfessingHerPast);
        return;
      }
    }
    if (knife) ToolsActions::AddAction(content, ActionID::KnifeAttackAction, target, itemTransform);
    else ToolsActions::AddAction(content, ActionID::CombineObjectWithActorAction, itemTransform, target);
    return;
  }

  Obj* targetObject = ObjectOf(target);
  if (!targetObject) return;
  engine::Transform* idleObject = executor.currentPlayerIdleObject.get();
  // Shared ending for combinations, so that each of them also completes the tutorial step when a
  // tutorial apartment is present.
  const auto combine = [&](engine::Transform* with) {
    ToolsActions::AddAction(content, ActionID::CombineObjectsAction, itemTransform, with);
    if (Apartment_Manager* tutorial = TutorialApartment()) tutorial->CompleteTutorial(tutorial->Tutorial_CombineItems_04);
  };
  // Both items must be in the player's hands first: the dragged one returns to its slot, both are
  // picked up, the search ends, and only then are they combined.
  if (executor.currentPlayerIdle == PlayerActionIdles::SearchingActor && idleObject &&
      targetObject->pickUpProperties.objParentContainer.get() == idleObject) {
    if (const auto& ownSlot = item->pickUpProperties.objParentSlot) item->SnapToParentSlot(ownSlot.get());
    ToolsActions::AddAction(content, ActionID::PickUpObjectAction, itemTransform);
    ToolsActions::AddAction(content, ActionID::PickUpObjectAction, target);
    ToolsActions::AddAction(content, ActionID::StopSearchActorAction, idleObject);
    combine(target);
    return;
  }
  const bool containerInUse = executor.currentPlayerIdle == PlayerActionIdles::UsingContainer && idleObject == target;
  // A drop needs a snapped slot. When the surface or open container has no free one, the release
  // falls through and is treated as a combination with the target.
  if (snappedObjectSlot.selectedSlot &&
      (containerInUse || targetObject->objectClass == Obj::objectClassList::DropSurface)) {
    ToolsActions::AddAction(content, ActionID::DropObjectAction, itemTransform, snappedObjectSlot.selectedSlot.get());
    return;
  }
  const bool keys = item->baseDescription.objectID == ObjectID::Keys;
  // Keys used on a bolt lock act on its door, and the same goes for the peephole below. Without a
  // linked door, the lock or peephole itself is the target.
  if (keys && targetObject->objectClass == Obj::objectClassList::BoltLock &&
      targetObject->boltLockProperties.parentDoorProperties) {
    combine(&targetObject->boltLockProperties.parentDoorProperties->transform());
    return;
  }
  if (keys && targetObject->usableType == Obj::usableTypeList::Peephole &&
      targetObject->peepHoleProperties.parentDoorObject) {
    combine(&targetObject->peepHoleProperties.parentDoorObject->transform());
    return;
  }
  // An item of the open container is taken out at once, so that the two
  // are combined in his hands.
  if (executor.currentPlayerIdle == PlayerActionIdles::UsingContainer && idleObject &&
      targetObject->objectClass == Obj::objectClassList::PickUp &&
      targetObject->pickUpProperties.objParentContainer.get() == idleObject)
    executor.PickUpObjectImmediately(target);
  combine(target);
}

// Measures from the wife, not from the player. The candidates are at most the first two sit pivots
// of the bed plus her waypoint, so a missing bed still leaves one; without the apartment or the
// wife the result is null.
engine::Transform* Player_Navigation::GetClosestMakeLoveTrigger() const {
  const Manager* hub = Hub();
  const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  if (!apartment || !hub->actorWife) return nullptr;
  Obj::TransformList candidates;
  if (const Obj* bed = apartment->objBed.get())
    for (std::size_t i = 0; i < bed->sitProperties.sitPivotList.size() && i < 2; ++i)
      candidates.push_back(bed->sitProperties.sitPivotList[i].objPivot);
  candidates.push_back(apartment->waypointMakeLoveWife);
  return ToolsObject::GetClosestTransform(hub->actorWife->position(), candidates);
}
