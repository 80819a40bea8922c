// Carried objects: picking one up from a floor, a surface, a container or an
// actor, putting it down, looking at it and describing it. The object leaves
// its slot for the hand and the inventory at the clip's events.
#include <cmath>
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "narrative/Knowledge_Interactions.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/Phone_Interactions.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using S = PlayerActions;
using Parent = Obj_Properties_Class::PickUpParent;
using Use = Obj_Properties_Class::usableTypeList;
using Sit = Obj_Properties_Class::SitType;
using L = Manager::currentLocation;
using engine::Transform;
using engine::Vector3;


// Puts an action with a parameter at the start of the actor's queue. Without content nothing is
// queued and the caller is not told.
void Push(Player_Interactions& e, ActionID kind, Transform* target, PlayerActionParameter parameter) {
  if (ActorContent* content = e.Content())
    ToolsActions::AddAction(*content, kind, target, parameter, ActionAddType::Start);
}

// A missing object or one without a hotspot gives None, which sends the vent choices below to
// their default clip.
L RoomOf(const Obj_Properties_Class* object) {
  return object && object->basicProperties.currentHotspot ? object->basicProperties.currentHotspot->location : L::None;
}

// The container the actor works now (its idle task), or none.
Obj_Properties_Class* UsedContainer(const Player_Interactions& e) {
  // The idle object is shared with searching and observing, so it counts as a container only while
  // the idle kind says so.
  if (e.currentPlayerIdle != PlayerActionIdles::UsingContainer) return nullptr;
  return ObjectOf(e.currentPlayerIdleObject.get());
}

bool Seated(const Player_Interactions& e) {
  return e.playerProperties && e.playerProperties->currentPlayerState == PlayerStates::SittingDown;
}

Obj_Properties_Class::sitPivotProperties* SeatOf(Player_Interactions& e) {
  Obj_Properties_Class* seat = e.currentSitObject.get();
  return seat ? seat->GetActorCurrentSitPivotProperties(&e.transform()) : nullptr;
}

// A seat from which the target cannot be reached: the walk there needs a stand-up first.
bool OutOfReachFromSeat(Player_Interactions& e, const Transform* target) {
  // Outside the apartment, or with nobody seated, the seat is no obstacle and the answer is false.
  if (!ApartmentOf(e) || !Seated(e) || !e.currentSitObject) return false;
  const Obj_Properties_Class& seat = *e.currentSitObject;
  // From a table seat only that table is within reach. An object on the floor has no container, so
  // null is compared here, differs from the table and calls for standing up.
  if (seat.sitProperties.type == Sit::Table) return target != seat.sitProperties.parentTable.get();
  // Seats other than table and couch do not force a stand-up here.
  if (seat.sitProperties.type != Sit::Couch) return false;
  // On the couch only the left side reaches anything, and then only the coffee table. Without a
  // coffee table everything is out of reach.
  if (!SeatSideIs(SeatOf(e), "TriggerLeftSide")) return true;
  const Apartment_Manager* apartment = ApartmentOf(e);
  return !apartment->objCoffeeTable || target != &apartment->objCoffeeTable->transform();
}

// The one reach a couch seat allows, matching OutOfReachFromSeat. PickUpAnimation and
// DropAnimation use it to take the side-table clips.
bool OnCoffeeTableFromCouchLeft(Player_Interactions& e, const Transform* target) {
  const Apartment_Manager* apartment = ApartmentOf(e);
  const Obj_Properties_Class* seat = e.currentSitObject.get();
  return apartment && seat && seat->sitProperties.type == Sit::Couch && SeatSideIs(SeatOf(e), "TriggerLeftSide") &&
         apartment->objCoffeeTable && target == &apartment->objCoffeeTable->transform();
}

bool IsSideTable(const Transform* surface) {
  const Obj_Properties_Class* object = ObjectOf(surface);
  // The object's name is compared letter by letter, so renaming it in the scene makes it an
  // ordinary surface with the ordinary clips.
  return object && object->objectClass == Obj_Properties_Class::objectClassList::DropSurface &&
         object->dropSurfaceProperties.objName == TextLineID::Table && object->gameObject().name() == "Static_CoffeTable";
}

// The flat distance from the pelvis, taken at the slot's height.
float PelvisDistance(const Player_Interactions& e, const Transform* slot) {
  const Transform* pelvis = e.playerProperties ? e.playerProperties->bonePelvis.get() : nullptr;
  // No slot gives 0, which leads to the near clip.
  if (!slot) return 0.0f;
  Vector3 from = pelvis ? pelvis->position() : e.transform().position();
  // Levelling the heights leaves the horizontal reach: a pelvis at (0, 1, 0) and a slot at (0.6,
  // 0.7, 0.8) are 1.0 apart, which is above 0.5 and gives the far clip.
  from.y = slot->position().y;
  return Vector3::Distance(from, slot->position());
}

// The first matching case wins, from the most special place to the plain surface. The caller sets
// selectedDropSlot beforehand, because the last case measures to it; the case of the wife's hand
// replaces it.
A PickUpAnimation(Player_Interactions& e, Obj_Properties_Class& object) {
  Manager* hub = HubOf(e);
  const auto& pickUp = object.pickUpProperties;
  Transform* container = pickUp.objParentContainer.get();
  if (e.currentPlayerIdle == PlayerActionIdles::Idle) {
    // No container means the object lies on the floor. This is decided only at plain idle, before
    // any posture is looked at.
    if (!container) return A::PickUpObjectFloor;
    if (hub && pickUp.currentParentType == Parent::ActorHand && container == hub->actorWife.get()) {
      const Player_Properties* wife = PropertiesOf(container);
      // Taken out of her hand, so the slot becomes her right hand. If she is lying down the
      // surface clip is used, otherwise the floor clip.
      if (wife) e.selectedDropSlot = wife->boneRightHand;
      return wife && wife->currentPlayerState == PlayerStates::LayingDown ? A::PickUpObjectSurface : A::PickUpObjectFloor;
    }
  }
  // While a container is in use it decides the clip by itself. Vents differ by room, and any room
  // other than kitchen and bedroom gets the bathroom clip.
  if (Obj_Properties_Class* used = UsedContainer(e)) {
    switch (used->baseDescription.objectID) {
      case ObjectID::MedicineCabinet: return A::PickUpCabinet;
      case ObjectID::VentilationGrid:
        switch (RoomOf(used)) {
          case L::Kitchen: return A::PickUpVentEntry;
          case L::Bedroom: return A::PickUpVentBedroom;
          default: return A::PickUpVentBathroom;
        }
      case ObjectID::Fridge: return A::PickUpFridge;
      default: return A::PickUpObjectSurface;
    }
  }
  const PlayerStates posture = e.playerProperties ? e.playerProperties->currentPlayerState : PlayerStates::Standing;
  if (Seated(e) && e.currentSitObject && e.currentSitObject->sitProperties.type == Sit::Table) {
    const Transform* centre = object.basicProperties.objSnapCenter ? object.basicProperties.objSnapCenter.get() : &object.transform();
    const Transform* pelvis = e.playerProperties->bonePelvis.get();
    // A straight distance to the object's centre, height included, unlike PelvisDistance. Above
    // 0.8 the actor has to stretch.
    const float distance = Vector3::Distance(pelvis ? pelvis->position() : e.transform().position(), centre->position());
    return distance > 0.8f ? A::PickUpObjectDinnerTableFar : A::PickUpObjectDinnerTable;
  }
  if (Seated(e) && OnCoffeeTableFromCouchLeft(e, container)) {
    // Seated has already established playerProperties, so it may be dereferenced here.
    const bool wifeMug = e.playerProperties->actor == Manager::Actors::Wife && object.usableType == Use::Mug;
    return wifeMug ? A::PickUp_EmptyMug_Couch_SideTable : A::PickUpObject_Couch_SideTable;
  }
  // Kneeling is tested before the handcuffs, so a handcuffed actor on his knees takes the kneeling
  // clip.
  if (posture == PlayerStates::OnKnees) return A::PickUp_OnTheKnees;
  if (Handcuffed(e)) return A::PickUpObjectHandcuffed;
  if (pickUp.currentParentType == Parent::DropSurface && IsSideTable(container)) return A::PickUpObjectSurface_SideTable;
  const float distance = PelvisDistance(e, e.selectedDropSlot.get());
  engine::Debug::Log("PickUpObjectAction(" + object.gameObject().name() +
                     ") actorPelvisDistanceToObject = " + engine::Numbers::ToText(distance));
  return distance > 0.5f ? A::PickUpObjectSurfaceFar : A::PickUpObjectSurface;
}

// The counterpart of PickUpAnimation, again with the first match winning. It needs
// selectedDropSlot to be final, since the near and far clips depend on the distance to it.
A DropAnimation(Player_Interactions& e, const Obj_Properties_Class& carried, const Transform* target) {
  if (Obj_Properties_Class* used = UsedContainer(e)) {
    switch (used->baseDescription.objectID) {
      case ObjectID::MedicineCabinet: return A::DropCabinet;
      case ObjectID::Fridge: return A::DropFridge;
      case ObjectID::VentilationGrid:
        switch (RoomOf(used)) {
          case L::Bedroom: return A::DropVentBedroom;
          case L::Kitchen: return A::DropVentEntry;
          default: return A::DropVentBathroom;
        }
      default: return A::DropObjectSurface;
    }
  }
  const bool atTable = Seated(e) && e.currentSitObject && e.currentSitObject->sitProperties.type == Sit::Table;
  const float distance = PelvisDistance(e, e.selectedDropSlot.get());
  // A closed present has one clip at the dinner table however far the slot is. Other objects use
  // the far clip above 0.8, here measured on the flat, where a standing actor's limit is 0.5.
  if (atTable) {
    if (carried.usableType == Use::Present && !carried.presentVariables.isOpen) return A::DropObjectDinnerTable_Present;
    return distance > 0.8f ? A::DropObjectDinnerTableFar : A::DropObjectDinnerTable;
  }
  if (Seated(e) && OnCoffeeTableFromCouchLeft(e, target)) return A::Drop_SitCouch_SideTable;
  if (e.playerProperties && e.playerProperties->currentPlayerState == PlayerStates::OnKnees) return A::Drop_OnTheKnees;
  if (IsSideTable(target)) return A::DropObjectSurface_SideTable;
  engine::Debug::Log("DropObject((" + carried.gameObject().name() +
                     ") actorPelvisDistanceToObject = " + engine::Numbers::ToText(distance));
  return distance > 0.5f ? A::DropObjectSurfaceFar : A::DropObjectSurface;
}

// A closed present on the dinner table takes one of a pair of slots: the
// first by name from the player's chair, the second from the other.
void ChoosePresentSlot(Player_Interactions& e, Obj_Properties_Class::TransformList slots) {
  // Without exactly two free slots the choice is left alone, so the nearest slot that
  // DropObjectAction picked stays in force.
  if (slots.size() != 2) {
    Utilities::LogError("DropObjectAction()ERROR: Dropping CLOSED present at table but can't find 2 valid nodes)");
    return;
  }
  // Sorting by name makes the pair independent of the order in which the slots were collected. The
  // list came in by value, so the caller's order is untouched.
  std::sort(slots.begin(), slots.end(),
            [](const auto& a, const auto& b) { return a->gameObject().name() < b->gameObject().name(); });
  const Apartment_Manager* apartment = ApartmentOf(e);
  const bool hisChair = apartment && apartment->objChairTomas && e.currentSitObject.get() == apartment->objChairTomas.get();
  e.selectedDropSlot = hisChair ? slots[0] : slots[1];
}

// The slot nearest the actor's pelvis (straight), or none.
Transform* SlotNearestPelvis(const Player_Interactions& e, const Obj_Properties_Class::TransformList& slots) {
  // No slots gives null, which the caller has to handle. An actor without a pelvis bone is
  // measured from his own position.
  if (slots.empty()) return nullptr;
  const Transform* pelvis = e.playerProperties ? e.playerProperties->bonePelvis.get() : nullptr;
  return ToolsObject::GetClosestTransform(pelvis ? pelvis->position() : e.transform().position(), slots);
}

// The hand that held the object lets go of it.
void LetGo(Player_Interactions& e, const Obj_Properties_Class* object) {
  // Only the actor's link to the object is cleared, in the hand that really holds it. Moving the
  // object to its new place is left to UpdatePickUpParent.
  Player_Properties* body = e.playerProperties.get();
  if (!body || !object) return;
  if (body->handRightSnappedObject.get() == object) body->handRightSnappedObject = nullptr;
  else if (body->handLeftSnappedObject.get() == object) body->handLeftSnappedObject = nullptr;
}

// The wife on the couch puts the glass of water she was handed on the coffee table.
void PutGlassOnCoffeeTable(Player_Interactions& e) {
  Manager* hub = HubOf(e);
  const Apartment_Manager* apartment = ApartmentOf(e);
  // The glass comes from the wife's story data, not from the active action, because this happens
  // during a talk and not during a drop.
  Obj_Properties_Class* glass = hub && hub->storyWife ? hub->storyWife->selectedGlassWaterObj.get() : nullptr;
  if (!glass || !apartment || !apartment->objCoffeeTable) {
    Utilities::LogError("DropObjectImmediately(" + e.gameObject().name() +
                        "): no glass of water or no coffee table to put it on!");
    return;
  }
  Transform* slot = SlotNearestPelvis(e, ToolsObject::GetAvailableSlotList(glass, apartment->objCoffeeTable.get()));
  if (!slot) {
    // Nothing is lost: she keeps the glass.
    Utilities::LogError("DropObjectImmediately(" + e.gameObject().name() + "): " + glass->gameObject().name() +
                        " finds no free slot on " + apartment->objCoffeeTable->gameObject().name() + "!");
    return;
  }
  // The hand is released only now, once a slot is certain; the failures above return with the
  // glass still held.
  e.selectedDropSlot = slot;
  LetGo(e, glass);
  glass->UpdatePickUpParent(slot);
}

// Standing where the observe clip cannot play: off the walkable mesh or on another actor.
bool StandingSpotUnusable(Player_Interactions& e) {
  const Transform* spot = e.playerProperties ? e.playerProperties->triggerStanding.get() : nullptr;
  // With no standing trigger nothing speaks against the spot, so it counts as usable.
  if (!spot) return false;
  if (!ToolsActors::IsPosInsideNavMesh(spot->position())) return true;
  const Manager* hub = HubOf(e);
  return hub && ToolsActors::FindActorsAtSelectedPos(&e.transform(), hub->allActiveSceneActors, spot->position());
}

bool PlayerHiddenInCloset(Player_Interactions& e) {
  const Manager* hub = HubOf(e);
  return e.IsPlayer() && hub && hub->storyPlayer && Holds(hub->storyPlayer->hiddenInCloset);
}

// Without an animation controller this stays false, so both observe updates below keep waiting and
// do not finish.
bool BackAtIdle(Player_Interactions& e) { return e.animController && e.animController->IsEndActionAnimIdleState(); }

// The start clip is over: the player has looked at the scene's pocket watch.
void StartObserveUpdate(Player_Interactions& e) {
  // Runs as an update, so it returns early until the start clip has come back to idle; the rest
  // then happens once and ends the action.
  if (!BackAtIdle(e)) return;
  Manager* hub = HubOf(e);
  const Obj_Properties_Class* observed = ObjectOf(e.currentPlayerIdleObject.get());
  const Obj_Properties_Class* watch = nullptr;
  // Each of the two scenes has its own watch. In any other scene watch stays null and nothing is
  // learned.
  if (ToolsScenes::activeSceneType == SceneType::Apartment && hub && hub->apartmentManager)
    watch = hub->apartmentManager->objPocketWatch.get();
  else if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone && hub && hub->apartmentAloneManager)
    watch = hub->apartmentAloneManager->objPocketWatch.get();
  // The state is tested first, so looking at the watch again does not grant the knowledge a second
  // time.
  if (e.IsPlayer() && watch && observed == watch && hub->storyPlayer && hub->storyPlayer->lookedAtPocketWatch &&
      !hub->storyPlayer->lookedAtPocketWatch->state && hub->knowledgeInteractions)
    hub->knowledgeInteractions->GetKnowledge(hub->storyPlayer->lookedAtPocketWatch);
  // The phone held up in the close-up is his to use: its screen opens.
  Obj_Properties_Class* phone = ObjectOf(e.currentPlayerIdleObject.get());
  if (e.IsPlayer() && phone && phone->usableType == Use::Phone) {
    // He becomes the phone's user before its screen opens. StopObservingPhone takes both back.
    phone->phoneVariables.currentUser = &e.transform();
    if (Phone_Interactions* screen = phone->phoneVariables.phoneInteractions.get()) screen->DisplayPhoneContactList(true);
  }
  e.EndActiveAction();
}

void StopObserveUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  // The wind-down needs the idle object, so it runs before the action ends. It ends an action
  // itself only while an object is being described, which is why the next line is still needed.
  e.StopObservePickUpObjectEnd();
  e.EndActiveAction();
}

void CompactPlayerInventory(Player_Interactions& e) {
  Manager* hub = HubOf(e);
  if (e.IsPlayer() && hub && hub->inventoryManager) hub->inventoryManager->OrderPlayerInventoryItems();
}

}  // namespace

namespace ActionDispatch {

// Only observing gets update rows here, because the end of its two clips has to be watched for.
void AddPickUpRows(Tables& t) {
  t.StarterOf(ActionID::PickUpObjectAction) = MemberStarter<&Player_Interactions::PickUpObjectAction>;
  t.StarterOf(ActionID::DropObjectAction) = MemberStarter<&Player_Interactions::DropObjectAction>;
  t.StarterOf(ActionID::ObservePickUpObjectAction) = MemberStarter<&Player_Interactions::ObservePickUpObjectAction>;
  t.StarterOf(ActionID::StopObservePickUpObjectAction) =
      MemberStarter<&Player_Interactions::StopObservePickUpObjectAction>;
  t.StarterOf(ActionID::DescribePickUpObjectAction) = MemberStarter<&Player_Interactions::DescribePickUpObjectAction>;
  t.UpdateOf(S::StartObservePickUpObject) = StartObserveUpdate;
  t.UpdateOf(S::StopObservePickUpObject) = StopObserveUpdate;
}

}  // namespace ActionDispatch

// A ladder of conditions, tested from the top on every pass. What can be put right, such as a
// walk, a turn, a stand-up or opening the container, is queued in front and the action waits. What
// cannot is answered by removing the action. Only the last step starts the clip.
void Player_Interactions::PickUpObjectAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  Obj_Properties_Class* object = ObjectOf(target);
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  if (!object || !content) {
    RemoveFirstActionFromQueue();
    return;
  }
  auto& pickUp = object->pickUpProperties;
  Transform* container = pickUp.objParentContainer.get();
  // 1. Already carried.
  if (container == &transform()) {
    RemoveFirstActionFromQueue();
    return;
  }
  // 2. In an unconscious actor's inventory: search her first.
  const Player_Properties* holder = pickUp.currentParentType == Parent::ActorUI ? PropertiesOf(container) : nullptr;
  if (holder && Holds(holder->isUnconscious) && currentPlayerIdle != PlayerActionIdles::SearchingActor) {
    QueueAtHead(ActionID::SearchActorAction, container);
    return;
  }
  // 3. The handcuffs the handcuffed officer wears.
  const Player_Properties* cop = hub ? PropertiesOf(hub->actorCop.get()) : nullptr;
  if (object->usableType == Use::Handcuffs && pickUp.currentParentType == Parent::ActorBody && cop &&
      container == hub->actorCop.get() && Holds(cop->isHandcuffed)) {
    const Player_Interactions* copActions = Of(hub->actorCop.get());
    // Three outcomes. If the officer is not getting up, the action is replaced by a thought. If he
    // is getting up and a deal was made, it is dropped in silence. Otherwise he is forced back to
    // the floor and the action stays for another try.
    if (copActions && copActions->activeActionInteraction.activePlayerAction != S::StandingUp) {
      RemoveFirstActionFromQueue();
      ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, ActorLineID::useVentilation_Locked);
    } else if (hub->storyCop && Holds(hub->storyCop->madeDealWithTomas)) {
      RemoveFirstActionFromQueue();
    } else {
      QueueAtHead(ActionID::ForceBackOnFloorAction, hub->actorCop.get());
    }
    return;
  }
  // 4.1 In a conscious actor's inventory.
  if (holder) {
    RemoveFirstActionFromQueue();
    return;
  }
  // 4.3 Refusals.
  const bool refusedToPlayer = IsPlayer() && pickUp.pickUpImpossibleForPlayer;
  if (refusedToPlayer || (pickUp.pickUpActionUser && pickUp.pickUpActionUser.get() != &transform())) {
    RemoveFirstActionFromQueue();
    // Other actors give up silently. The player voices the object's own refusal line, if one is
    // found for its ID.
    if (IsPlayer() && hub) {
      if (auto line = ToolsDialog::GetDialogLineFromID(object->baseDescription.pickUpImpossible,
                                                       hub->clonedAllSequencesScriptList))
        ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, line, ActionAddType::Start);
    }
    return;
  }
  // 4.4 A full inventory: the action stays, the content keeps room enough.
  if (!ToolsActors::GetFreeActorSlot(&transform(), Vector3::zero)) {
    Utilities::LogError("PlaceInActorInventory(): " + gameObject().name() + " tried placing item in " +
                        gameObject().name() + "  - Inventory should NEVER be FULL!");
    return;
  }
  // 4.5 The walk there.
  Transform* marker = MarkerReachedOrWalkThere(action, target);
  // Without a marker this pass ends here and the action stays queued.
  if (!marker) return;
  // 4.6 At the destination.
  const bool inUsedContainerOrSearched =
      (currentPlayerIdle == PlayerActionIdles::UsingContainer || currentPlayerIdle == PlayerActionIdles::SearchingActor) &&
      currentPlayerIdleObject && container == currentPlayerIdleObject.get();
  // Out of the container he has open, the player takes things without a clip, unless animations
  // are forced. The action leaves the queue first, since nothing is started that would finish it
  // later.
  if (!forcePlayerAnimations && IsPlayer() && inUsedContainerOrSearched) {
    RemoveFirstActionFromQueue();
    PickUpObjectImmediately(target);
    return;
  }
  // The object lies in a container that is not the one in use, so that one has to be entered
  // first.
  if (pickUp.currentParentType == Parent::Container && container != currentPlayerIdleObject.get()) {
    Push(*this, ActionID::UseContainerAction, container, PlayerActionParameter::Enter);
    return;
  }
  if (OutOfReachFromSeat(*this, container)) {
    // Each call puts its action at the very front, so the one queued last runs first: he stands
    // up, then walks. Swapping the lines would send him walking from his seat.
    QueueAtHead(ActionID::GoToAction, target);
    QueueAtHead(ActionID::StandUpAction, &transform());
    return;
  }
  if (!IsFacingTarget(target, 45.0f, -45.0f)) {
    QueueAtHead(ActionID::LookAtTargetAction, target);
    return;
  }
  // Must come before PickUpAnimation, which measures the distance to this slot and may exchange it
  // for the wife's hand.
  selectedDropSlot = pickUp.objParentSlot;
  const A animation = PickUpAnimation(*this, *object);
  // The claim is made only when the clip is about to start. From here on the refusal test above
  // turns other actors away.
  pickUp.pickUpActionUser = &transform();
  StartWith(*this, action, S::PickingObject, animation);
}

// The target decides the way of dropping: the walk's own marker means the floor, an Object is a
// surface or container with slots, and a character receives the object in his inventory. As with
// picking up, what is missing is queued in front and everything is tested again.
void Player_Interactions::DropObjectAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* carried = ObjectOf(action->selectedObject.get());
  Transform* target = action->secondaryObject.get();
  ActorContent* content = Content();
  if (!carried || !target || !content) {
    RemoveFirstActionFromQueue();
    return;
  }
  SetGoToMarkerForSelectedTarget(action, target);
  Transform* marker = goToMarker->goToTransform.get();
  if (!goToMarker->atDestination || !marker) {
    // Remembered only while he walks to a place on the floor, and cleared on arrival.
    if (target->gameObject().CompareTag("Floor")) currentDropObject = carried;
    QueueAtHead(ActionID::GoToAction, target);
    return;
  }
  currentDropObject = nullptr;
  // When the marker is the target itself there is no furniture to look for slots on. This case
  // comes before the handcuffs test, so a handcuffed actor can still drop things on the floor.
  if (target == marker) {
    selectedDropSlot = marker;
    if (IsFacingTarget(marker, 40.0f, -45.0f)) StartWith(*this, action, S::DroppingObject, A::DropObjectFloor);
    else QueueAtHead(ActionID::LookAtTargetAction, marker);
    return;
  }
  if (target->gameObject().CompareTag("Object")) {
    Obj_Properties_Class* surface = ObjectOf(target);
    if (Handcuffed(*this)) {
      RemoveFirstActionFromQueue();
      Think(*this, ActorLineID::actionCutHandcuffsFirst);
      return;
    }
    // A container must be the one he is using before anything goes in. Once it is entered, the
    // same test lets the action through.
    if (surface && surface->objectClass == Obj_Properties_Class::objectClassList::Container &&
        target != currentPlayerIdleObject.get()) {
      Push(*this, ActionID::UseContainerAction, target, PlayerActionParameter::Enter);
      return;
    }
    // Only free slots for this object are listed. A target without object properties gives an
    // empty list and ends in the same thought as a full surface.
    const Obj_Properties_Class::TransformList slots = surface ? ToolsObject::GetAvailableSlotList(carried, surface)
                                                              : Obj_Properties_Class::TransformList{};
    if (slots.empty()) {
      RemoveFirstActionFromQueue();
      Think(*this, ActorLineID::fullObject);
      return;
    }
    Transform* chosen = nullptr;
    // A zero position means no slot was pointed at. The comparison is exact, so it matches only a
    // position equal to that of a slot; without a match the slot nearest the pelvis is taken.
    if (action->selectedPosition != Vector3::zero)
      for (const auto& slot : slots)
        if (slot && slot->position() == action->selectedPosition) chosen = slot.get();
    if (!chosen) chosen = SlotNearestPelvis(*this, slots);
    selectedDropSlot = chosen;
    if (!forcePlayerAnimations && IsPlayer() && currentPlayerIdle == PlayerActionIdles::UsingContainer &&
        currentPlayerIdleObject.get() == target) {
      // The mirror of taking from an open container: no clip, the object changes its parent at
      // once and the inventory closes the gap. The slot is cleared because no clip event will use
      // it.
      RemoveFirstActionFromQueue();
      carried->UpdatePickUpParent(chosen);
      CompactPlayerInventory(*this);
      selectedDropSlot = nullptr;
      return;
    }
    if (OutOfReachFromSeat(*this, target)) {
      QueueAtHead(ActionID::GoToAction, &carried->transform());
      // Queued last so that it runs first: standing up comes before the walk.
      QueueAtHead(ActionID::StandUpAction, &transform());
      return;
    }
    const bool atTable = Seated(*this) && currentSitObject && currentSitObject->sitProperties.type == Sit::Table;
    // Replaces the nearest slot for a closed present, so it has to happen before the facing test
    // and the choice of clip, which both use the final slot.
    if (atTable && carried->usableType == Use::Present && !carried->presentVariables.isOpen) ChoosePresentSlot(*this, slots);
    // Facing is measured to the slot, not to the middle of the furniture, and the limits of 20 and
    // -25 are tighter than the 45 either way for picking up.
    if (!IsFacingTarget(selectedDropSlot.get(), 20.0f, -25.0f)) {
      QueueAtHead(ActionID::LookAtTargetAction, selectedDropSlot.get());
      return;
    }
    StartWith(*this, action, S::DroppingObject, DropAnimation(*this, *carried, target));
    return;
  }
  if (IsCharacter(target)) {
    // Putting something on another actor requires that he is being searched. His own inventory
    // needs no search.
    const bool searching = currentPlayerIdle == PlayerActionIdles::SearchingActor && currentPlayerIdleObject.get() == target;
    if (!searching && target != &transform()) {
      QueueAtHead(ActionID::SearchActorAction, target);
      return;
    }
    Manager* hub = HubOf(*this);
    // The player's slot is chosen by where he points; for other actors, or without navigation, the
    // position is zero.
    const Vector3 pointer = IsPlayer() && hub && hub->actorPlayerNavigation ? hub->actorPlayerNavigation->hoverPosition : Vector3::zero;
    selectedDropSlot = ToolsActors::GetFreeActorSlot(target, pointer);
    if (!selectedDropSlot) {
      Utilities::LogError("DropObjectAction(" + target->gameObject().name() + "): Actors should never be 'full'!)");
      return;
    }
    // The player's transfer is immediate, with no clip. Other actors go on to start a drop with
    // the clip number that is already active.
    if (IsPlayer()) {
      RemoveFirstActionFromQueue();
      carried->UpdatePickUpParent(selectedDropSlot.get());
      selectedDropSlot = nullptr;
      return;
    }
    StartWith(*this, action, S::DroppingObject, activeActionInteraction.activeActionAnim);
  }
}

void Player_Interactions::PickUpObjectImmediately(Transform* selectedObject) {
  Obj_Properties_Class* object = ObjectOf(selectedObject);
  if (!object) return;
  // Relies on a free slot being there; PickUpObjectAction makes sure of it before calling.
  object->UpdatePickUpParent(ToolsActors::GetFreeActorSlot(&transform(), Vector3::zero));
  Manager* hub = HubOf(*this);
  Apartment_Manager* apartment = ApartmentOf(*this);
  // In the tutorial the key box moves the guide on. The flag and the inventory display are set
  // before ManageTutorialDisplayUpdate runs, so it works on the new state.
  if (apartment && hub && hub->storyPlayer && hub->storyPlayer->inTutorialMode && apartment->objKeyBox.get() == object) {
    apartment->tutorial_pickedUpKeys = true;
    if (hub->inventoryManager) hub->inventoryManager->RefreshInventoryCanvasDisplay();
    apartment->ManageTutorialDisplayUpdate();
  }
  // No highlight while he is searching somebody.
  if (currentPlayerIdle != PlayerActionIdles::SearchingActor && hub && hub->inventoryManager)
    hub->inventoryManager->HighlightNewInventoryItem(object);
}

// Works on the object of the active action, so it may be called only while there is one.
void Player_Interactions::SnapSelectedObjectToHand() {
  ToolsActors::SnapItemToHand(ObjectOf(activeAction->selectedObject.get()), &transform());
}

// Puts the object down according to the action that is running. A use clip that ends by setting
// something down needs only its slot, the wife's talk clip has its own glass, and a real drop goes
// by its target. Anything else leaves the objects where they are.
void Player_Interactions::DropObjectImmediately() {
  const ActionID kind = activeAction ? activeAction->actionName : ActionID::None;
  Obj_Properties_Class* object = activeAction ? ObjectOf(activeAction->selectedObject.get()) : nullptr;
  const A anim = activeActionInteraction.activeActionAnim;
  // These are the use clips that finish with the object on a surface. Any other use clip falls
  // through to the next test and changes nothing.
  const bool useClipPutsDown = anim == A::DrinkWater_SitTable_DropSurface || anim == A::DrinkWater_SitTable_Inventory ||
                               anim == A::DrinkWater_Sit_CouchLeft_DropSideTable ||
                               anim == A::DrinkWater_Sit_CouchLeft_PickDropSideTable ||
                               anim == A::FillMug_Drink_DropOnSurface;
  if (kind == ActionID::UseInteractionAction && useClipPutsDown) {
    if (object && selectedDropSlot) object->UpdatePickUpParent(selectedDropSlot.get());
    return;
  }
  if (kind != ActionID::DropObjectAction) {
    if (playerProperties && playerProperties->actor == Manager::Actors::Wife &&
        activeActionInteraction.activePlayerAction == S::InDialog && anim == A::GetMug_DrinkWater_CouchLeft)
      PutGlassOnCoffeeTable(*this);
    return;
  }
  if (!object) return;
  // The hand is released before the target is looked at, so it is empty even when the target has
  // disappeared.
  LetGo(*this, object);
  Transform* target = activeAction->secondaryObject.get();
  if (!target) return;
  // Matches the floor and surface cases of DropObjectAction, which left the chosen slot in
  // selectedDropSlot.
  if (target == goToMarker->goToTransform.get() || target->gameObject().CompareTag("Object")) {
    if (selectedDropSlot) object->UpdatePickUpParent(selectedDropSlot.get());
    CompactPlayerInventory(*this);
  } else if (IsCharacter(target)) {
    // An actor's slot is looked up afresh, so one that was filled while the clip played is not
    // reused.
    object->UpdatePickUpParent(ToolsActors::GetFreeActorSlot(target, Vector3::zero));
  }
}

// ---- looking at a carried object

void Player_Interactions::ObservePickUpObjectAction(const std::shared_ptr<PlayerAction>& action) {
  Obj_Properties_Class* object = ObjectOf(action->selectedObject.get());
  if (!object || !playerProperties) {
    RemoveFirstActionFromQueue();
    return;
  }
  // A handcuffed actor cannot hold things up to look at, so the action is replaced by a refusing
  // reaction.
  if (Handcuffed(*this)) {
    RemoveFirstActionFromQueue();
    if (ActorContent* content = Content())
      ToolsActions::AddAction(*content, ActionID::ReactionAction, PlayerActionAnims::Reaction_CantDoItRightNowSet,
                              ActionAddType::Start);
    return;
  }
  if (activeActionInteraction.activePlayerAction == S::GoingTo) {
    QueueAtHead(ActionID::StopGoToAction, &transform());
    return;
  }
  const bool present = object->usableType == Use::Present;
  // The seat counts only while he really sits; a seat still noted after he got up gives None.
  const Sit seatType = currentSitObject && Seated(*this) ? currentSitObject->sitProperties.type : Sit::None;
  // Kneeling always needs a stand-up. A present also calls for one from chair or couch, while at
  // the table it can be looked at sitting down.
  if (playerProperties->currentPlayerState == PlayerStates::OnKnees ||
      (present && (seatType == Sit::Chair || seatType == Sit::Couch))) {
    QueueAtHead(ActionID::StandUpAction, &transform());
    return;
  }
  // Where the clip cannot play, first turn towards a free spot; with none, or
  // facing it already, or not on his feet to turn, the look starts where he is.
  // The spot is kept on the action: he turns once, never chasing the next one.
  const bool turnedAlready = action->selectedPosition != Vector3::zero;
  // A position on the action means he has turned once already. Seated or hidden in the closet he
  // is not turned at all.
  if (!turnedAlready && !Seated(*this) && !PlayerHiddenInCloset(*this) && StandingSpotUnusable(*this)) {
    const Vector3 from = playerProperties->triggerStanding->position();
    const auto free = ToolsActors::GetClosestFacingPos(
        &transform(), ToolsActors::GetActorClosestValidFloorPositions(&transform(), from));
    // Turning needs all three: a free spot, an actor on his feet, and a direction more than 5 off.
    // If one fails, the look starts as he stands.
    if (free && OnFeet(playerProperties->currentPlayerState) && !IsFacingTarget(*free, 5.0f, -5.0f)) {
      action->selectedPosition = *free;
      if (ActorContent* content = Content())
        ToolsActions::AddAction(*content, ActionID::LookAtPositionAction, *free, ActionAddType::Start);
      return;
    }
  }
  // The idle and its object are set before the clip starts, because StartObserveUpdate and the
  // stop methods find the observed object there and not in the action.
  currentPlayerIdle = PlayerActionIdles::ObservePickUpObject;
  currentPlayerIdleObject = &object->transform();
  if (object->baseDescription.objectID == ObjectID::Keys) object->keyVariables.SetKeyModelFirstPersonScale(true);
  A anim = IsPlayer() ? A::ObserveStanding : A::ObserveStandingNPC;
  // Any couch place that is not the right side is treated as the left.
  const bool rightSide = SeatSideIs(SeatOf(*this), "TriggerRightSide");
  switch (seatType) {
    case Sit::Chair: anim = present ? A::ObserveChairPresent : A::Observe_Chair; break;
    case Sit::Couch:
      anim = rightSide ? (present ? A::ObserveCouchRightPresent : A::Observe_CouchRight)
                       : (present ? A::ObserveCouchLeftPresent : A::Observe_CouchLeft);
      break;
    case Sit::Table:
      // A present standing on the table has to be grabbed first, so it gets a clip of its own; one
      // already in his possession does not.
      anim = present ? (object->pickUpProperties.currentParentType == Parent::DropSurface ? A::ObserveSittingTablePresent_Grab
                                                                                            : A::ObserveSittingTablePresent)
                     : A::ObserveSittingTable;
      break;
    default:
      if (present) anim = A::ObserveStandingPresent;
      break;
  }
  StartWith(*this, action, S::StartObservePickUpObject, anim);
}

// The incoming action is not used. The active one takes over the observed object, and the stop
// state set below makes StopObserveUpdate wait for the clip and finish.
void Player_Interactions::StopObservePickUpObjectAction(const std::shared_ptr<PlayerAction>&) {
  activeAction->selectedObject = currentPlayerIdleObject;
  // Read before the phone is closed, so the clip follows the state on entry.
  const bool onCall = static_cast<bool>(activePhonecallPhone);
  StopObservingPhone();
  activeActionInteraction.activePlayerAction = S::StopObservePickUpObject;
  activeActionInteraction.activeActionAnim = onCall ? A::StopObservePhone : A::StopObserveDefault;
  if (animController)
    animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
  Manager* hub = HubOf(*this);
  if (IsPlayer() && hub && hub->cameraController) hub->cameraController->EnableSelectedCam(hub->cameraController->mainCam.get());
}

void Player_Interactions::StopObservingPhone() {
  Obj_Properties_Class* object = ObjectOf(currentPlayerIdleObject.get());
  if (!object || object->usableType != Use::Phone) return;
  // During a call he stays the phone's user; only the contact list closes.
  if (!activePhonecallPhone) object->phoneVariables.currentUser = nullptr;
  if (Phone_Interactions* phone = object->phoneVariables.phoneInteractions.get()) phone->DisplayPhoneContactList(false);
}

// Cleans up after the look: the description first, then the key's size, the idle and the camera.
void Player_Interactions::StopObservePickUpObjectEnd() {
  EndDescribePickUpObjectAction();
  // Has to be fetched before ResetPlayerActionIdle, because the observed object is known only
  // through the idle.
  Obj_Properties_Class* object = ObjectOf(currentPlayerIdleObject.get());
  if (IsPlayer() && object && object->baseDescription.objectID == ObjectID::Keys)
    object->keyVariables.SetKeyModelFirstPersonScale(false);
  ResetPlayerActionIdle();
  Manager* hub = HubOf(*this);
  if (IsPlayer() && hub && hub->cameraController) hub->cameraController->EnableSelectedCam(hub->cameraController->mainCam.get());
}

// ---- describing

void Player_Interactions::DescribePickUpObjectAction(const std::shared_ptr<PlayerAction>& action) {
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::DescribePickUpObject;
  // The conversation has no partner. It is created before the dialog starts, because
  // EndDescribePickUpObjectAction reaches the displayed line through it.
  currentConversation = std::make_shared<ActorConversation>(&transform(), nullptr, action->selectedDialog,
                                                            dialogInteractions.get(), *action);
  if (dialogInteractions) dialogInteractions->DoDialog(action->selectedDialog, Dialog_Interactions::DialogMode::DescribeObject);
}

// Also called when a look ends without any description, so each step checks for itself whether
// there is something to end.
void Player_Interactions::EndDescribePickUpObjectAction() {
  const Dialog_Interactions* talk = currentConversation ? currentConversation->currentDialogInteractions.get() : nullptr;
  Manager* hub = HubOf(*this);
  if (talk && hub && hub->dialogDisplay && talk->activeDisplayDialogLine)
    hub->dialogDisplay->EndDisplayDialogLine(talk->activeDisplayDialogLine);
  // Ends the action only if describing is what runs. Otherwise it would cut short the stop-observe
  // action during which it is called.
  if (activeActionInteraction.activePlayerAction == S::DescribePickUpObject) EndActiveAction();
  // Released last, since talk above was reached through this conversation.
  currentConversation.reset();
}

void Player_Interactions::PlaceCursorOverObject(Obj_Properties_Class* objectProperties) {
  Manager* hub = HubOf(*this);
  if (!objectProperties || !hub || !hub->inputManager || !hub->cameraController || !hub->cameraController->mainCam) return;
  // The snap centre is preferred because an object's own origin need not lie in its visible
  // middle.
  const Transform* centre = objectProperties->basicProperties.objSnapCenter ? objectProperties->basicProperties.objSnapCenter.get()
                                                                            : &objectProperties->transform();
  hub->inputManager->cursorPosition = hub->cameraController->mainCam->WorldToScreenPoint(centre->position());
}
