// The use starters in the small apartment: where a use is done and what is
// put down where, whether a combination walks, picks up, drops or sorts, and
// the key box opened from the inventory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CarryFixture.h"
#include "actions/Use_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "world/Apartment_Manager.h"

namespace gototest {
namespace {

using Parent = Obj_Properties_Class::PickUpParent;
using Sit = Obj_Properties_Class::SitType;
using worldobjects::C;
using worldobjects::U;

// Puts use and combination requests on an actor's queue, evaluates the head once and checks what
// its starter leaves behind: the clip, the drop slot, the state, or the actions now queued. SetUp
// provides inventories for player and wife, a shelf and a full mug; a test then moves items
// between slots with UpdatePickUpParent, stands or seats the actor, and queues a request. The
// queue and selectedDropSlot live on the actor and outlast a use, so they have to be reset before
// the next one. The key box test skips the queue and calls UsePickUpObject directly.
class UseActionsTest : public CarryTest {
 protected:
  void SetUp() override {
    CarryTest::SetUp();
    for (apartment::Actor* actor : {&player, &wife, &cop}) actor->properties->DefineActorHotspot();
    GiveInventory(player, "Player_UI");
    GiveInventory(wife, "Wife_UI");
    shelf = Holder("Shelf", C::DropSurface, ObjectID::DropSurface, {1, 0, 1});
    mug = Wake(MakePickUp("Mug", U::Mug, ObjectID::Mug));
    mug->mugVariables.currentState = Obj_Properties_Class::mugStates::Full;
    log.Clear();
  }
  // Seated on a couch's side: "TriggerLeftSide" or "TriggerRightSide".
  Obj_Properties_Class* OnCouch(const apartment::Actor& actor, const char* side) {
    // The side reaches the tested code through names alone: it becomes part of the couch's name
    // and the whole name of the pivot. A misspelt side would still seat the actor, but on neither
    // the left nor the right.
    Obj_Properties_Class* couch = MakeObject(std::string("Couch_") + side, C::Sit, U::None, ObjectID::None, {-1, 0, -1});
    couch->sitProperties.type = Sit::Couch;
    Obj_Properties_Class::sitPivotProperties seat;
    seat.objPivot = Child(&couch->transform(), side, "Trigger", {0, 0, 0});
    seat.currentUser = actor.root;
    // The list takes a copy, so pivot and user have to be filled in before this line.
    couch->sitProperties.sitPivotList.push_back(seat);
    // Sitting is recorded in three places that must agree: the couch's pivot names its user, the
    // actor names the couch, and the properties hold posture and detail. A second call simply
    // points the actor at a new couch.
    actor.interactions->currentSitObject = couch;
    actor.properties->currentPlayerState = PlayerStates::SittingDown;
    actor.properties->currentPlayerStateDetail = PlayerStateDetails::SittingDownCouch;
    return couch;
  }
  // The head of the queue evaluated once.
  static void Evaluate(const apartment::Actor& actor) {
    // The queue must hold something here, since taking the front of an empty one is undefined.
    actor.interactions->EvaluateSelectedAction(actor.interactions->globalActions.front());
  }
  static void Use(const apartment::Actor& actor, Obj_Properties_Class* object, Transform* second, A anim) {
    actor.interactions->ClearActionQueue();
    // Cleared so that a slot found afterwards was chosen by this use. Without it the checks for no
    // slot could meet the one left by the use before.
    actor.interactions->selectedDropSlot = nullptr;
    ToolsActions::AddAction(ContentOf(actor), ActionID::UseInteractionAction, &object->transform(), second, anim);
    Evaluate(actor);
  }
  // The index is not checked: it must be below the holder's number of slots. The tests ask for 0
  // and 1.
  Transform* Slot(Obj_Properties_Class* holder, int i) const {
    return holder->dropSurfaceProperties.totalSlotsList[static_cast<std::size_t>(i)].get();
  }

  Obj_Properties_Class* shelf = nullptr;
  Obj_Properties_Class* mug = nullptr;
};

TEST_F(UseActionsTest, OnTheCouchsLeftTheWifeDrinksBesideTheCoffeeTable) {
  Obj_Properties_Class* table = Holder("Static_CoffeTable", C::DropSurface, ObjectID::DropSurface, {-1, 0, -0.5f});
  layout.apartmentManager->objCoffeeTable = table;
  wife.properties->bonePelvis = Child(wife.root, "Pelvis", "Bone", {0, 0.9f, 0});
  // Straight below slot 1, which makes that slot rather than slot 0 the closest to her pelvis when
  // a carried mug needs a place.
  Place(wife, Slot(table, 1)->position() + Vector3(0, -1, 0));

  OnCouch(wife, "TriggerLeftSide");
  // Slot 0 is not the one nearest to her, so expecting it below tells a return to the old slot
  // from a choice by distance.
  mug->UpdatePickUpParent(Slot(table, 0));
  Use(wife, mug, wife.root, A::DrinkWater);
  EXPECT_EQ(AnimOf(wife), A::DrinkWater_Sit_CouchLeft_PickDropSideTable) << "from the coffee table";
  EXPECT_EQ(wife.interactions->selectedDropSlot.get(), Slot(table, 0)) << "and back into its slot";
  EXPECT_EQ(StateOf(wife), S::GenericAction) << "done where she sits";
  // Use resets the queue and the slot, but the use that has begun is ended here before another is
  // started.
  wife.interactions->EndActiveAction();

  mug->UpdatePickUpParent(wife.properties->totalPlayerUI_Slots.front().get());
  Use(wife, mug, wife.root, A::DrinkWater);
  EXPECT_EQ(AnimOf(wife), A::DrinkWater_Sit_CouchLeft_DropSideTable) << "carried, she puts it down after";
  EXPECT_EQ(wife.interactions->selectedDropSlot.get(), Slot(table, 1)) << "the slot nearest her pelvis";
  wife.interactions->EndActiveAction();

  // Same wife and same mug, but on the right side the plain seated clip is expected, so being
  // carried is not enough to bring in the coffee table.
  OnCouch(wife, "TriggerRightSide");
  Use(wife, mug, wife.root, A::DrinkWater);
  EXPECT_EQ(AnimOf(wife), A::DrinkWater_SitCouchRight);
  wife.interactions->EndActiveAction();

  OnCouch(player, "TriggerLeftSide");
  mug->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
  Use(player, mug, player.root, A::DrinkWater);
  EXPECT_EQ(AnimOf(player), A::DrinkWater_Sit_CouchLeft) << "the coffee-table clips are hers";
  EXPECT_FALSE(player.interactions->selectedDropSlot);
}

TEST_F(UseActionsTest, DrinkingAtTheSinkTheWifePutsTheMugOnTheCountersNearestFreeSlot) {
  Obj_Properties_Class* sink = Holder("Sink", C::Static, ObjectID::Sink, {0, 0, 1});
  Obj_Properties_Class* counter = Holder("Counter", C::DropSurface, ObjectID::DropSurface, {-0.6f, 0, 0.3f});
  // The counter is registered with the apartment manager as well as placed near the sink; the use
  // itself names just the mug and the sink.
  layout.apartmentManager->ObjCounterOven = counter;
  Obj_Properties_Class* knife = Wake(MakePickUp("Knife", U::Knife, ObjectID::Knife));
  // SetUp leaves the mug full, while this test is about filling it.
  mug->mugVariables.currentState = Obj_Properties_Class::mugStates::Empty;
  mug->UpdatePickUpParent(wife.properties->totalPlayerUI_Slots.front().get());
  Stand(wife, sink);
  // The counter's second slot is the nearer; once taken, the first is what is left.
  Use(wife, mug, &sink->transform(), A::FillMug_Drink_DropOnSurface);
  ASSERT_EQ(AnimOf(wife), A::FillMug_Drink_DropOnSurface);
  EXPECT_EQ(wife.interactions->selectedDropSlot.get(), Slot(counter, 1));
  wife.interactions->EndActiveAction();
  // The knife is there to occupy the nearer slot. The wife and the mug's request stay as they
  // were, so the changed answer comes from the slot being taken.
  knife->UpdatePickUpParent(Slot(counter, 1));
  Use(wife, mug, &sink->transform(), A::FillMug_Drink_DropOnSurface);
  EXPECT_EQ(wife.interactions->selectedDropSlot.get(), Slot(counter, 0));
  wife.interactions->EndActiveAction();

  Use(wife, mug, &sink->transform(), A::FillMug);
  EXPECT_EQ(AnimOf(wife), A::FillMug);
  EXPECT_FALSE(wife.interactions->selectedDropSlot) << "filling alone puts nothing down";
}

TEST_F(UseActionsTest, ACombinationWalksPicksUpDropsOrSortsByWhereThePairIs) {
  Obj_Properties_Class* far = Holder("FarShelf", C::DropSurface, ObjectID::DropSurface, {-2, 0, -2});
  Obj_Properties_Class* drawer = Holder("Drawer", C::Container, ObjectID::None, {2, 0, -1});
  Obj_Properties_Class* pills = Wake(MakePickUp("Pills", U::None, ObjectID::Pills));
  // Front and back must be two different slots, because one case carries pills and mug at the same
  // time.
  Transform* pocket = player.properties->totalPlayerUI_Slots.front().get();
  Transform* pocket2 = player.properties->totalPlayerUI_Slots.back().get();
  enum class Onto { Mug, Shelf, Drawer };
  // One row is a starting layout and the queue expected after a single evaluation. The target of
  // the pills is chosen by onto, and walkedTo is read just for rows whose queue begins with a
  // walk, where null stands for the pills themselves.
  const struct {
    const char* name;
    Transform* pillsAt;
    Transform* mugAt;
    Onto onto;
    Obj_Properties_Class* standAt;  // none: across the kitchen
    bool lockedDrawer;
    Kinds queued;
    Obj_Properties_Class* walkedTo;
  } cases[] = {
      {"carried onto the surface he stands at: put down", pocket, Slot(far, 0), Onto::Shelf, shelf, false,
       {ActionID::DropObjectAction}, nullptr},
      {"carried into a container: put in", pocket, Slot(far, 0), Onto::Drawer, drawer, false,
       {ActionID::DropObjectAction}, nullptr},
      {"carried onto a locked container that opens: combined", pocket, Slot(far, 0), Onto::Drawer, drawer, true,
       {ActionID::SortObjectCombinationAction}, nullptr},
      {"carried onto a mug far away: walks to the mug", pocket, Slot(far, 0), Onto::Mug, shelf, false,
       {ActionID::GoToAction, ActionID::CombineObjectsAction}, mug},
      {"both carried: combined at once", pocket, pocket2, Onto::Mug, nullptr, false,
       {ActionID::SortObjectCombinationAction}, nullptr},
      {"lying with the mug, standing there: combined where they lie", Slot(shelf, 0), Slot(shelf, 1), Onto::Mug, shelf,
       false, {ActionID::SortObjectCombinationAction}, nullptr},
      {"lying with the mug, from afar: walks to the pills", Slot(shelf, 0), Slot(shelf, 1), Onto::Mug, nullptr, false,
       {ActionID::GoToAction, ActionID::CombineObjectsAction}, nullptr},
      {"onto the mug he carries: walks to the pills", Slot(shelf, 0), pocket2, Onto::Mug, nullptr, false,
       {ActionID::GoToAction, ActionID::CombineObjectsAction}, nullptr},
      {"lying apart from the mug: picked up first", Slot(shelf, 0), Slot(far, 0), Onto::Mug, shelf, false,
       {ActionID::PickUpObjectAction, ActionID::CombineObjectsAction}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The objects are shared by the rows, so each pass places both again. The pills use the first
    // pocket or shelf slot 0, the mug far slot 0, the second pocket or shelf slot 1, so neither is
    // ever moved onto a slot the other still holds.
    pills->UpdatePickUpParent(c.pillsAt);
    mug->UpdatePickUpParent(c.mugAt);
    // One flag drives both properties. With both false the carried pills are dropped into the
    // drawer; with both true the same layout yields a sorted combination instead.
    drawer->containerProperties.isOpenable = c.lockedDrawer;
    drawer->containerProperties.isLocked = c.lockedDrawer;
    if (c.standAt) Stand(player, c.standAt);
    else Place(player, {0, 0, -2.5f});
    player.interactions->ClearActionQueue();
    Transform* onto = c.onto == Onto::Mug ? &mug->transform()
                      : c.onto == Onto::Shelf ? &shelf->transform()
                                              : &drawer->transform();
    ToolsActions::AddAction(ContentOf(player), ActionID::CombineObjectsAction, &pills->transform(), onto);
    // The queue starts with one CombineObjectsAction. A starter that can act at once leaves a
    // single drop or sort in its place; otherwise a walk or a pick-up stands in front of a
    // combination still to be done.
    Evaluate(player);
    EXPECT_EQ(Queued(player), c.queued);
    // The kinds alone do not say where the walk leads, so its target is compared too. With the mug
    // on the far shelf and the pills in the pocket, it has to be the mug.
    if (!c.queued.empty() && c.queued.front() == ActionID::GoToAction) {
      EXPECT_EQ(player.interactions->globalActions.front()->selectedObject.get(),
                c.walkedTo ? &c.walkedTo->transform() : &pills->transform());
    }
  }
}

TEST_F(UseActionsTest, AnOpenContainerInUseTakesTheItemWithoutAWalkAndAnotherActorsItemIsNotCombined) {
  Obj_Properties_Class* drawer = Holder("Drawer", C::Container, ObjectID::None, {-2, 0, -2});
  Obj_Properties_Class* pills = Wake(MakePickUp("Pills", U::None, ObjectID::Pills));
  pills->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
  // The drawer is 4.5 units away on both floor axes, about 6.4 in all. The missing walk therefore
  // comes from the container idle set below, not from standing close.
  Place(player, {2.5f, 0, 2.5f});
  player.interactions->currentPlayerIdle = PlayerActionIdles::UsingContainer;
  player.interactions->currentPlayerIdleObject = &drawer->transform();
  ToolsActions::AddAction(ContentOf(player), ActionID::CombineObjectsAction, &pills->transform(), &drawer->transform());
  Evaluate(player);
  EXPECT_EQ(Queued(player), (Kinds{ActionID::DropObjectAction}));

  // The drop from the first half is still queued and would spoil the check for an empty queue at
  // the end.
  player.interactions->ClearActionQueue();
  player.interactions->currentPlayerIdle = PlayerActionIdles::Idle;
  mug->UpdatePickUpParent(wife.properties->totalPlayerUI_Slots.front().get());
  ToolsActions::AddAction(ContentOf(player), ActionID::CombineObjectsAction, &pills->transform(), &mug->transform());
  Evaluate(player);
  EXPECT_TRUE(Queued(player).empty()) << "in the hands of a conscious wife";
}

TEST_F(UseActionsTest, TheKeyBoxFromTheInventoryHandsOverTheHouseKeysAndCompletesItsTutorialStep) {
  Obj_Properties_Class* box = Wake(MakePickUp("KeyBox", U::None, ObjectID::KeyBox));
  Obj_Properties_Class* keys = Wake(MakePickUp("HouseKeys", U::None, ObjectID::Keys));
  layout.apartmentManager->objKeyBox = box;
  layout.apartmentManager->objHouseKeys = keys;
  // The keys start outside the world, so finding them in the player's inventory afterwards is the
  // work of the use.
  keys->RemoveObjectFromWorld();
  box->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
  hub->dialogManager = engine::GameObject::Find("ContentManager")->AddComponent<Dialog_Manager>();
  hub->dialogManager->observeKeys = std::make_shared<actorDialog>();
  auto* use = player.root->gameObject().AddComponent<Use_Interactions>();
  use->InitializeUseInteractions();
  use->UsePickUpObject(Use_Interactions::InteractionTypes::UsePickUpObject, &box->transform(), nullptr);
  EXPECT_EQ(box->pickUpProperties.currentParentType, Parent::RemovedFromWorld);
  EXPECT_EQ(keys->pickUpProperties.currentParentType, Parent::ActorUI);
  EXPECT_EQ(keys->pickUpProperties.objParentContainer.get(), player.root);
  EXPECT_TRUE(layout.apartmentManager->Tutorial_UseInventoryItem_03.isCompleted);
  // Asserted rather than expected, because the next line indexes the queue.
  ASSERT_EQ(Queued(player), (Kinds{ActionID::ObservePickUpObjectAction, ActionID::DescribePickUpObjectAction}));
  EXPECT_EQ(player.interactions->globalActions[0]->selectedObject.get(), &keys->transform());
}

}  // namespace
}  // namespace gototest
