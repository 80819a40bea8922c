/*
 * Poses a small world and then calls the pointer's handlers directly, so a click or a drop needs
 * no real mouse input. ClickTest builds the managers and rooms first, since placing an actor reads
 * its room's hotspot, and its helpers write the hover fields before they call the pointer.
 * DragTest adds an item that belongs to the player; DropOn marks it as dragged and then goes
 * through ReleaseOn. The outcome is read back from the player's action list and floor waypoint.
 */
#pragma once
// The pointer's hub in a small apartment: the three actors placed in their
// rooms, the kitchen's floor, distinct dialogues for the talks a click opens,
// and the release and drag as the pointer's frame makes them.
#include <memory>
#include <string>

#include "PointerFixture.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/actorDialog.h"
#include "world/ApartmentLayout.h"

namespace pointertest {

class ClickTest : public PointerTest {
 protected:
  // The order matters: both managers must be set on the layout before Build, and Build must run
  // before Place, which dereferences the room it is given.
  void SetUp() override {
    PointerTest::SetUp();
    layout.apartmentManager = hub->gameObject().AddComponent<Apartment_Manager>();
    layout.apartmentAloneManager = hub->gameObject().AddComponent<ApartmentAlone_Manager>();
    layout.Build(hub);
    floor = Box("Floor_Kitchen", "Floor", 0, 0, {6, 0.02f, 6});
    hub->allActiveSceneActors = {player.transform(), wife.transform(), cop.transform()};
    Place(player, {0, 0, 0}, layout.kitchen);
    Place(wife, {-5, 0, 2}, layout.bathroom);
    Place(cop, {5, 0, 2}, layout.bedroom);
    // Waypoint() dereferences this pointer without a check, so a missing waypoint stops the setup
    // here.
    ASSERT_NE(player.properties->actorFloorWaypoint.get(), nullptr);
    {
      // The capture's scope ends right after the manager is added, so later log output is not
      // swallowed by it.
      engine::LogCapture quiet;
      dialogs = hub->gameObject().AddComponent<Dialog_Manager>();
    }
    hub->dialogManager = dialogs;
    // Distinct dialogues, so that a test tells which one a talk carries.
    for (auto* dialog : {&dialogs->startDialogWife, &dialogs->startDialogWife_joinMiraToDance_tooFar,
                         &dialogs->startDialogWife_joinMiraToMakeLove, &dialogs->startDialogCop_Interrogation,
                         &dialogs->startDialogCop, &dialogs->knifeAttack_Wife_01,
                         &dialogs->startDialogWife_joinMiraToDance_tooFar_LivingRoom,
                         &dialogs->startDialogWife_Reasoning, &dialogs->startDialogWife_Interrogation,
                         &dialogs->startDialogWife_waitForCopArrival, &dialogs->startDialogWife_cryInBathroom,
                         &dialogs->startDialogCop_ConfessToCop, &dialogs->startDialogCop_waitingForWatch,
                         &dialogs->startDialogCop_playerHasPhone, &dialogs->startDialogCop_waitingForPhone,
                         &dialogs->analyseNewspaper, &dialogs->analysePocketWatch,
                         &dialogs->analysePocketWatchStopped})
      *dialog = std::make_shared<actorDialog>();
  }

  // Sets position and hotspot together, because moving the transform here does not itself update
  // the room. The room must be one that Build has filled in.
  static void Place(actionstest::TestActor& actor, const engine::Vector3& at, Hotspot_Properties* room) {
    actor.transform()->SetPosition(at);
    actor.properties->currentHotspot = room->hotspot;
  }

  // A click on the floor at the point, which lies in that room.
  void FloorClick(const engine::Vector3& at, Manager::currentLocation room, const char* tag = "Floor") {
    // The floor box is shared by all clicks of a test, so the tag is written each time; the
    // default restores "Floor" after a click with another tag.
    floor->SetTag(tag);
    nav->hoverPosition = at;
    nav->hoverLocation = room;
    nav->MouseLeftClick(&floor->transform());
  }
  // Leaves hoverLocation as the last FloorClick set it. The target must not be null, unlike in
  // ReleaseOn.
  void Click(engine::Transform* target) {
    nav->hoverPosition = target->position();
    nav->MouseLeftClick(target);
  }
  // The release on the hover with input on, as the pointer's frame makes it.
  void ReleaseOn(engine::Transform* target, bool cancel = false) {
    // A null target stands for a release over nothing: hoverObject becomes null and hoverPosition
    // keeps its former value.
    nav->hoverObject = target;
    if (target) nav->hoverPosition = target->position();
    nav->mouseButtonDown = true;
    nav->DefineTriggerUpAction(cancel);
  }
  // A reference to the live list, so its contents change with later clicks; copy it to compare
  // before and after.
  const PlayerActionList& Queued() const { return player.executor->globalActions; }
  engine::Vector3 Waypoint() const { return player.properties->actorFloorWaypoint->position(); }

  apartment::Layout layout;
  engine::GameObject* floor = nullptr;
  Dialog_Manager* dialogs = nullptr;
};

class DragTest : public ClickTest {
 protected:
  // The base setup must come first, since OwnItem reads the player.
  void SetUp() override {
    ClickTest::SetUp();
    knife = OwnItem("Knife", Obj::usableTypeList::Knife);
  }
  // Builds two nested nodes and returns the inner one, the slot. For the wife at (-5, 0, 2) the
  // parent sits at her position and the slot at (-5, 1, 2).
  engine::Transform* Slots(engine::Transform* actor, const std::string& parentName) {
    engine::Transform* parent = apartment::Node(actor, parentName, actor->position());
    return apartment::Node(parent, "Slot_01", actor->position() + engine::Vector3{0, 1, 0}, "Slot_Actor");
  }
  // Container, parent type and slot are set together so that the item counts as the player's own.
  // The slot is a node without a parent, named after the item.
  Obj* OwnItem(const std::string& name, Obj::usableTypeList usable) {
    Obj* item = Object(name, 0, 0, Obj::objectClassList::PickUp, usable);
    item->pickUpProperties.objParentContainer = player.transform();
    item->pickUpProperties.currentParentType = Obj::PickUpParent::ActorUI;
    item->pickUpProperties.objParentSlot = apartment::Node(nullptr, name + "_Slot", {0, 2, 0});
    return item;
  }
  // The dragged object and the selection flag must be in place before the release, which is
  // handled inside ReleaseOn.
  void DropOn(Obj* item, engine::Transform* target) {
    nav->draggedSelectedObject = &item->transform();
    nav->secondarySelection = true;
    ReleaseOn(target);
  }
  Obj* knife = nullptr;
};

}  // namespace pointertest
