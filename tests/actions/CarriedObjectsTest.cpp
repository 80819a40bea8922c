// Picking up and putting down in the small apartment: a shelf and a drawer
// with a mug, the actors with two inventory slots each, standing at the
// shelf's stand point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "CarryFixture.h"
#include "actions/ToolsActors.h"
#include "narrative/ActorLineID.h"
#include "world/Phone_Interactions.h"
#include "world/Phone_Manager.h"

namespace gototest {
namespace {

using Parent = Obj_Properties_Class::PickUpParent;
using worldobjects::C;
using worldobjects::U;

// Runs pick-ups, drops and the observing of carried things, with the player already standing at a
// shelf that holds a mug. Some tests queue a request and let frames pass; others place the marker
// and call PickUpObjectAction or DropObjectAction directly, to see the choice of clip or slot
// without a walk. Where an object is can be read from its currentParentType, which goes from
// DropSurface or Container through ActorHand to ActorUI on a pick-up. The actor's selectedDropSlot
// names the slot an action works with. Tables of cases share one scene, so each round first undoes
// what the one before it changed.
class CarriedObjectsTest : public CarryTest {
 protected:
  void SetUp() override {
    CarryTest::SetUp();
    for (apartment::Actor* actor : {&player, &wife, &cop}) actor->properties->DefineActorHotspot();
    for (const auto& [actor, row] : {std::pair{&player, "Player_UI"}, std::pair{&wife, "Wife_UI"}}) {
      GiveInventory(*actor, row);
      // The hand needs a bone to hang things on; one test also parents the mug to the wife's hand
      // through it. The officer gets neither a bone nor an inventory.
      actor->properties->boneRightHand = Child(actor->root, "Hand_R", "Bone", {0.3f, 1, 0.2f});
    }
    shelf = Holder("Shelf", C::DropSurface, ObjectID::DropSurface, {1, 0, 1});
    mug = Wake(MakePickUp("Mug", U::Mug, ObjectID::Mug));
    mug->UpdatePickUpParent(shelf);
    Stand(player, shelf);
    log.Clear();
  }
  // Only queues the request. Nothing is decided until a frame runs or the test evaluates the queue
  // itself.
  std::shared_ptr<PlayerAction> PickUp(const apartment::Actor& actor, Obj_Properties_Class* object) {
    return Queue(actor, ActionID::PickUpObjectAction, &object->transform());
  }
  // The carried object is the action's main target and the surface its secondary one. The request
  // is not queued, because its callers hand it straight to DropObjectAction.
  static std::shared_ptr<PlayerAction> DropRequest(Obj_Properties_Class* carried, Obj_Properties_Class* onto) {
    auto action = std::make_shared<PlayerAction>(ActionID::DropObjectAction, PlayerActionParameter::None, &carried->transform());
    action->secondaryObject = &onto->transform();
    return action;
  }

  // Filled in SetUp for one test; the test framework builds a new fixture object for the next.
  Obj_Properties_Class* shelf = nullptr;
  Obj_Properties_Class* mug = nullptr;
};

TEST_F(CarriedObjectsTest, ThePlayerPicksTheMugUpThroughHisHandIntoHisInventory) {
  PickUp(player, mug);
  Frames(1);
  // One frame is enough because SetUp has him standing at the shelf already, so no walk comes
  // first.
  ASSERT_EQ(StateOf(player), S::PickingObject);
  EXPECT_EQ(AnimOf(player), A::PickUpObjectSurface) << "within half a metre of the pelvis";
  EXPECT_EQ(mug->pickUpProperties.pickUpActionUser.get(), player.root);
  // During a pick-up selectedDropSlot holds the slot the mug is leaving; on a drop the same field
  // holds the slot it is going to.
  EXPECT_EQ(player.interactions->selectedDropSlot.get(), mug->pickUpProperties.objParentSlot.get());
  // The two hand-overs are called directly and in this order: first from shelf to hand, then from
  // hand to inventory, with the parent type checked after each.
  player.interactions->SnapSelectedObjectToHand();
  EXPECT_EQ(mug->pickUpProperties.currentParentType, Parent::ActorHand);
  EXPECT_EQ(player.properties->handRightSnappedObject.get(), mug);
  player.properties->PlaceItemInInventory();
  EXPECT_EQ(mug->pickUpProperties.currentParentType, Parent::ActorUI);
  EXPECT_EQ(mug->pickUpProperties.objParentSlot->gameObject().name(), "Slot_01");
  EXPECT_FALSE(player.properties->handRightSnappedObject);
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle; }, 200));
  EXPECT_FALSE(player.interactions->selectedDropSlot);
  // The shelf's own list must forget the mug too, or the shelf would still count it as lying
  // there.
  EXPECT_TRUE(shelf->dropSurfaceProperties.currentChildren.empty());
  // Picking up what he carries does nothing.
  PickUp(player, mug);
  Frames(1);
  EXPECT_TRUE(Queued(player).empty());
  EXPECT_EQ(StateOf(player), S::Idle);
}

TEST_F(CarriedObjectsTest, PickUpsRefusedByWhoHoldsOrTakesThem) {
  // The queue after one frame tells the outcome. Empty means the request was dropped; an
  // unconscious holder instead puts a search in front of the pick-up, which stays queued behind
  // it.
  const struct {
    const char* name;
    std::function<void()> arrange;
    Kinds queued;
  } cases[] = {
      {"in a conscious actor's inventory",
       [&] { mug->UpdatePickUpParent(wife.properties->totalPlayerUI_Slots.front().get()); }, {}},
      {"another actor is picking it up", [&] { mug->pickUpProperties.pickUpActionUser = wife.root; }, {}},
      {"not for the player: he thinks why",
       [&] { mug->pickUpProperties.pickUpImpossibleForPlayer = true; }, {}},
      {"in an unconscious actor's inventory: search her first",
       [&] {
         mug->UpdatePickUpParent(wife.properties->totalPlayerUI_Slots.front().get());
         wife.properties->isUnconscious->state = true;
       },
       {ActionID::SearchActorAction, ActionID::PickUpObjectAction}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All four conditions go back to neutral before arrange sets the one under test; otherwise the
    // unconscious wife or the refused pick-up would carry over.
    mug->UpdatePickUpParent(shelf);
    mug->pickUpProperties.pickUpActionUser = nullptr;
    mug->pickUpProperties.pickUpImpossibleForPlayer = false;
    wife.properties->isUnconscious->state = false;
    c.arrange();
    PickUp(player, mug);
    Frames(1);
    EXPECT_EQ(Queued(player), c.queued);
    EXPECT_NE(StateOf(player), S::PickingObject);
    player.interactions->ClearActionQueue();
  }
}

TEST_F(CarriedObjectsTest, TheCuffsTheCuffedOfficerWearsAreRefusedTakenOnlyAfterForcingHimDownAndLeftAfterTheDeal) {
  Obj_Properties_Class* cuffs = Wake(MakePickUp("Handcuffs", U::Handcuffs, ObjectID::Handcuffs));
  // Worn on his body, as the handcuffing leaves them.
  cuffs->pickUpProperties.currentParentType = Parent::ActorBody;
  cuffs->pickUpProperties.objParentContainer = cop.root;
  cop.properties->isHandcuffed->state = true;
  // Two facts decide: whether the officer is getting up, and whether the deal was made. Not
  // getting up gives a thought, getting up after the deal gives an empty queue, and getting up
  // without it puts ForceBackOnFloorAction ahead of the pick-up.
  struct Case {
    const char* name;
    S copState;
    bool deal;
    Kinds queued;
  };
  for (const Case& c : {Case{"he is not getting up: the player thinks better of it", S::Idle, false,
                             {ActionID::SaySingleThoughtAction}},
                        Case{"getting up after the deal: left alone", S::StandingUp, true, {}},
                        Case{"getting up: forced back on the floor first", S::StandingUp, false,
                             {ActionID::ForceBackOnFloorAction, ActionID::PickUpObjectAction}}}) {
    SCOPED_TRACE(c.name);
    player.interactions->ClearActionQueue();
    cop.interactions->activeActionInteraction.activePlayerAction = c.copState;
    storyCop->madeDealWithTomas->state = c.deal;
    PickUp(player, cuffs);
    // Evaluated directly and not through a frame, so the officer's state is read just as it was
    // written above.
    player.interactions->EvaluateSelectedAction(player.interactions->globalActions.front());
    EXPECT_EQ(Queued(player), c.queued);
    if (!c.queued.empty() && c.queued.front() == ActionID::ForceBackOnFloorAction) {
      // The inserted action is aimed at the officer, while the pick-up behind it keeps the cuffs
      // as its target.
      EXPECT_EQ(player.interactions->globalActions.front()->selectedObject.get(), cop.root);
    }
  }
}

TEST_F(CarriedObjectsTest, FromAClosedDrawerTheDrawerOpensFirstFromTheOpenOneThePlayerTakesItAtOnce) {
  Obj_Properties_Class* drawer = Holder("Drawer", C::Container, ObjectID::Drawer, {-1, 0, 1});
  // Makes this a container that has to be opened before anything can be taken out.
  drawer->containerProperties.isOpenable = true;
  mug->UpdatePickUpParent(drawer);
  ASSERT_EQ(mug->pickUpProperties.currentParentType, Parent::Container);
  Stand(player, drawer);
  PickUp(player, mug);
  Frames(1);
  ASSERT_FALSE(Queued(player).empty());
  EXPECT_EQ(Queued(player).front(), ActionID::UseContainerAction);
  // Enter is what tells UseContainerAction to open the drawer; the pick-up then goes ahead without
  // another request.
  EXPECT_EQ(player.interactions->globalActions.front()->extraParameter, PlayerActionParameter::Enter);
  ASSERT_TRUE(RunUntil([&] { return mug->pickUpProperties.currentParentType == Parent::ActorUI; }, 300));
  // He stays at the open drawer afterwards, so the second request below starts from there and
  // doesn't have to open it again.
  EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::UsingContainer);
  EXPECT_NE(AnimOf(player), A::PickUpObjectSurface) << "no clip of its own";
  // With the animations forced he plays the drawer's pick-up.
  mug->UpdatePickUpParent(drawer);
  // This flag is what changes between the two pick-ups: without it the mug moves to the inventory
  // with no clip of its own, with it he enters PickingObject and plays one.
  player.interactions->forcePlayerAnimations = true;
  PickUp(player, mug);
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::PickingObject; }, 60));
  EXPECT_EQ(AnimOf(player), A::PickUpObjectSurface);
}

TEST_F(CarriedObjectsTest, ThePickUpClipByWhereTheActorIsAndHow) {
  Obj_Properties_Class* fridge = Holder("Fridge", C::Container, ObjectID::Fridge, {-1, 0, 1});
  const struct {
    const char* name;
    std::function<void()> arrange;
    A clip;
  } cases[] = {
      {"from the floor",
       [&] {
         // The floor is moved to the shelf's slot first, so the mug stays within reach there and
         // only the kind of parent changes.
         Floor()->SetPosition(shelf->dropSurfaceProperties.totalSlotsList[0]->position());
         mug->UpdatePickUpParent(Floor());
       },
       A::PickUpObjectFloor},
      {"in the fridge",
       [&] {
         Stand(player, fridge);
         player.interactions->currentPlayerIdle = PlayerActionIdles::UsingContainer;
         player.interactions->currentPlayerIdleObject = &fridge->transform();
         // The fridge clip is set up with three things: he is in the container idle, that idle
         // belongs to the fridge, and animations are forced. The drawer test shows that without
         // the last one the player takes things with no clip.
         player.interactions->forcePlayerAnimations = true;
         mug->UpdatePickUpParent(fridge);
       },
       A::PickUpFridge},
      {"from the standing wife's hand",
       [&] {
         Stand(wife, shelf);
         Place(wife, {0.8f, 0, 1.3f});
         mug->UpdatePickUpParent(wife.properties->boneRightHand.get());
       },
       A::PickUpObjectFloor},
      {"from the hand of the wife lying down",
       [&] {
         Place(wife, {0.8f, 0, 1.3f});
         mug->UpdatePickUpParent(wife.properties->boneRightHand.get());
         // She is at the same spot as in the case before; lying down alone changes the clip from
         // PickUpObjectFloor to PickUpObjectSurface.
         wife.properties->currentPlayerState = PlayerStates::LayingDown;
       },
       A::PickUpObjectSurface},
      {"on the knees", [&] { player.properties->currentPlayerState = PlayerStates::OnKnees; }, A::PickUp_OnTheKnees},
      {"handcuffed", [&] { player.properties->isHandcuffed->state = true; }, A::PickUpObjectHandcuffed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the scene before arrange changes it. The container idle and the forced animations
    // from the fridge case would otherwise decide the later clips too.
    mug->UpdatePickUpParent(shelf);
    Stand(player, shelf);
    player.interactions->ResetPlayerActionIdle();
    player.interactions->forcePlayerAnimations = false;
    player.properties->isHandcuffed->state = false;
    c.arrange();
    auto action = std::make_shared<PlayerAction>(ActionID::PickUpObjectAction, PlayerActionParameter::None, &mug->transform());
    player.interactions->globalActions = {action};
    // Straight to the choice of the clip: at the marker, facing the mug.
    player.interactions->SetGoToMarkerForSelectedTarget(action, &mug->transform());
    const Vector3 spot = Marker(player)->position();
    Place(player, spot);
    player.properties->actorAgent->Warp(spot);
    const Vector3 to = mug->transform().position() - spot;
    // Yaw in degrees from the direction to the mug, with 0 along positive z: an offset of (1, 0,
    // 0) gives 90. He has to face the mug, or a turn could come before the clip.
    Face(player, std::atan2(to.x, to.z) * 57.29578f);
    // Calling PickUpObjectAction directly skips the steps that lead up to it, so the slot and the
    // active action are filled in here.
    player.interactions->selectedDropSlot = mug->pickUpProperties.objParentSlot;
    player.interactions->activeAction = action;
    player.interactions->PickUpObjectAction(action);
    EXPECT_EQ(StateOf(player), S::PickingObject);
    EXPECT_EQ(AnimOf(player), c.clip);
    player.interactions->EndActiveAction();
    player.interactions->ClearActionQueue();
    // Both actors' postures are reset, since the cases change the player's as well as the wife's.
    player.properties->currentPlayerState = PlayerStates::Standing;
    wife.properties->currentPlayerState = PlayerStates::Standing;
  }
}

TEST_F(CarriedObjectsTest, DropsRefusedOrChosenBySlot) {
  Obj_Properties_Class* knife = Wake(MakePickUp("Knife", U::Knife, ObjectID::Knife));
  knife->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
  // Queues a drop of the knife with an asked position and runs one frame. The position matters
  // only if a free slot is there; otherwise the slot is chosen by distance.
  const auto drop = [&](Obj_Properties_Class* target, const Vector3& at) {
    ToolsActions::AddAction(ContentOf(player), ActionID::DropObjectAction, &knife->transform(), &target->transform(), at);
    Frames(1);
  };
  // Handcuffed: he says to cut them first.
  player.properties->isHandcuffed->state = true;
  drop(shelf, Vector3::zero);
  EXPECT_EQ(Queued(player), Kinds{ActionID::SaySingleThoughtAction});
  player.interactions->ClearActionQueue();
  player.properties->isHandcuffed->state = false;
  // Two free slots: the one at the asked position, else the one nearest the pelvis.
  mug->UpdatePickUpParent(wife.properties->totalPlayerUI_Slots.front().get());
  // Both slots are free now that the mug has moved to the wife, so which one is picked depends on
  // the request alone.
  Transform* first = shelf->dropSurfaceProperties.totalSlotsList[0].get();
  Transform* second = shelf->dropSurfaceProperties.totalSlotsList[1].get();
  // The rounds vary two things at once. First (9, 9, 9) is asked while he stands, then zero while
  // he kneels; neither position names a slot, so both rounds end at the first slot, and only the
  // clip differs.
  for (const Vector3& asked : {Vector3(9, 9, 9), Vector3::zero}) {
    const bool kneeling = asked == Vector3::zero;
    if (kneeling) {
      // Kneeling by the wife.
      player.interactions->currentOnKneesActor = wife.root;
      player.properties->currentPlayerState = PlayerStates::OnKnees;
    }
    drop(shelf, asked);
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::DroppingObject; }, 200));
    EXPECT_EQ(player.interactions->selectedDropSlot.get(), first) << "nearest the pelvis";
    EXPECT_EQ(AnimOf(player), kneeling ? A::Drop_OnTheKnees : A::DropObjectSurface);
    player.properties->currentPlayerState = PlayerStates::Standing;
    player.interactions->currentOnKneesActor = nullptr;
    // Cancelled before the knife has been put down, so both slots are still free for the next
    // request.
    player.interactions->CancelActiveAction();
    player.interactions->ClearActionQueue();
    Stand(player, shelf);
  }
  // Asking for the exact position of the second slot overrides the choice by distance.
  drop(shelf, second->position());
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::DroppingObject; }, 200));
  EXPECT_EQ(player.interactions->selectedDropSlot.get(), second);
  // The knife is put into his right hand first, because DropObjectImmediately is about to move it
  // from there into the chosen slot.
  ToolsActors::SnapItemToHand(knife, 0, player.root);
  player.interactions->DropObjectImmediately();
  EXPECT_EQ(knife->pickUpProperties.objParentSlot.get(), second);
  EXPECT_FALSE(player.properties->handRightSnappedObject) << "his hand let go of it at once";
  // The knife is already on the shelf, but the action still runs to its end, and only then is the
  // chosen slot forgotten.
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle; }, 200));
  EXPECT_FALSE(player.interactions->selectedDropSlot);
  // A full shelf: he says so.
  knife->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
  Obj_Properties_Class* bowl = Wake(MakePickUp("Bowl", U::Plate, ObjectID::Bowl));
  // The mug and the bowl take up both slots, so the drop has nowhere to go and is replaced by a
  // thought.
  mug->UpdatePickUpParent(shelf);
  bowl->UpdatePickUpParent(shelf);
  drop(shelf, Vector3::zero);
  EXPECT_EQ(Queued(player), Kinds{ActionID::SaySingleThoughtAction});
  player.interactions->ClearActionQueue();
  // Onto his own body: into the free inventory slot nearest the pointer, at once.
  knife->UpdatePickUpParent(player.properties->totalPlayerUI_Slots[1].get());
  // The target is his own body. The knife sits in inventory slot 1 and slot 0 is free, so it moves
  // there within one frame, without a walk or a clip.
  ToolsActions::AddAction(ContentOf(player), ActionID::DropObjectAction, &knife->transform(), player.root, Vector3::zero);
  Frames(1);
  EXPECT_EQ(knife->pickUpProperties.objParentSlot.get(), player.properties->totalPlayerUI_Slots[0].get());
  EXPECT_TRUE(Queued(player).empty());
  // With no free slot left he cannot: it says so and nothing starts.
  bowl->UpdatePickUpParent(player.properties->totalPlayerUI_Slots[1].get());
  log.Clear();
  ToolsActions::AddAction(ContentOf(player), ActionID::DropObjectAction, &knife->transform(), player.root, Vector3::zero);
  Frames(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DropObjectAction(ACTOR_PLAYER): Actors should never be 'full'!)"));
  // Unlike the full shelf, this puts no thought in the request's place: the drop itself stays
  // queued.
  EXPECT_EQ(Queued(player), Kinds{ActionID::DropObjectAction});
}

TEST_F(CarriedObjectsTest, TheKeysTakeTheirCloseUpModelWhileObservedAndTheStopFitsACall) {
  Obj_Properties_Class* keys = Wake(MakePickUp("Keys_House", U::None, ObjectID::Keys));
  auto& model = keys->keyVariables;
  // The key type selects which pair of models is swapped, so both models of SpareEmbossed are
  // supplied below.
  model.keyType = Obj_Properties_Class::keySetType::SpareEmbossed;
  model.keySetSpareEmbossed = &Child(&keys->transform(), "Embossed", "Untagged")->gameObject();
  model.keySetSpareEmbossedFirstPerson = &Child(&keys->transform(), "Embossed_FirstPerson", "Untagged")->gameObject();
  // Starts with the ordinary model showing, so the change during the look is a real one.
  model.SetKeyModelFirstPersonScale(false);
  keys->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
  const struct {
    const char* name;
    bool onACall;
    A stop;
  } cases[] = {{"no call", false, A::StopObserveDefault}, {"during a call", true, A::StopObservePhone}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Queue(player, ActionID::ObservePickUpObjectAction, &keys->transform());
    Frames(1);
    ASSERT_EQ(StateOf(player), S::StartObservePickUpObject);
    EXPECT_EQ(AnimOf(player), A::ObserveStanding);
    EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::ObservePickUpObject);
    EXPECT_TRUE(model.keySetSpareEmbossedFirstPerson->activeSelf());
    EXPECT_FALSE(model.keySetSpareEmbossed->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle; }, 200));
    EXPECT_EQ(player.interactions->currentPlayerIdle, PlayerActionIdles::ObservePickUpObject) << "the look outlives its clip";
    // The call is nothing more than a non-null activePhonecallPhone, and it changes only the clip
    // with which the look ends.
    player.interactions->activePhonecallPhone = c.onACall ? keys : nullptr;
    // Anything else asked meanwhile puts the keys away first.
    Tap(player, {-1, 0, 0});
    Frames(2);
    ASSERT_EQ(StateOf(player), S::StopObservePickUpObject);
    EXPECT_EQ(AnimOf(player), c.stop);
    // The look is over when the idle kind changes back, not when the state does, and that is when
    // the models swap back too.
    ASSERT_TRUE(RunUntil([&] { return player.interactions->currentPlayerIdle == PlayerActionIdles::Idle; }, 200));
    EXPECT_FALSE(model.keySetSpareEmbossedFirstPerson->activeSelf());
    EXPECT_TRUE(model.keySetSpareEmbossed->activeSelf());
    player.interactions->activePhonecallPhone = nullptr;
    // The tap that ended the look may still be at work, so it is cancelled and he is put back at
    // the shelf for the next round.
    player.interactions->CancelActiveAction();
    player.interactions->ClearActionQueue();
    Stand(player, shelf);
  }
}

TEST_F(CarriedObjectsTest, AnObservedPhoneOpensItsScreenForThePlayerUntilHePutsItAway) {
  engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
  ASSERT_NE(content, nullptr);
  // The phone's screen is shown through this manager, so it has to be in place before the phone is
  // observed.
  hub->phoneManager = content->AddComponent<Phone_Manager>();
  Obj_Properties_Class* phone = MakePickUp("Phone_Wife", U::Phone, ObjectID::Phone);
  auto* screen = Child(&phone->transform(), "Screen", "Untagged")->gameObject().AddComponent<Phone_Interactions>();
  // The screen is linked to the phone before Wake and initialised after it, so both are ready
  // before he takes the phone.
  phone->phoneVariables.phoneInteractions = screen;
  Wake(phone);
  screen->InitializePhoneInteractions();
  phone->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
  Queue(player, ActionID::ObservePickUpObjectAction, &phone->transform());
  Frames(1);
  ASSERT_EQ(StateOf(player), S::StartObservePickUpObject);
  EXPECT_FALSE(phone->phoneVariables.currentUser) << "not before the close-up shows it";
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle; }, 200));
  // The user is set once the opening clip has ended, and the manager then points at this same
  // screen.
  EXPECT_EQ(phone->phoneVariables.currentUser.get(), player.root);
  EXPECT_EQ(hub->phoneManager->activePlayerPhone.get(), screen);
  // A tap elsewhere is enough to put the phone away; that clears its user and hides the screen.
  Tap(player, {-1, 0, 0});
  Frames(2);
  ASSERT_TRUE(RunUntil([&] { return player.interactions->currentPlayerIdle == PlayerActionIdles::Idle; }, 200));
  EXPECT_FALSE(phone->phoneVariables.currentUser);
  EXPECT_FALSE(hub->phoneManager->IsShowing());
}

TEST_F(CarriedObjectsTest, SeatedAtTheTableAPickUpFromAnotherSurfaceStandsUpWalksThenPicksUp) {
  Obj_Properties_Class* table = Holder("Table_Dinner", C::DropSurface, ObjectID::DropSurface, {-1, 0, 1});
  const struct {
    const char* name;
    Obj_Properties_Class::SitType seatType;
    Kinds queued;
  } cases[] = {
      {"at the table", Obj_Properties_Class::SitType::Table,
       {ActionID::StandUpAction, ActionID::GoToAction, ActionID::PickUpObjectAction}},
      {"on a chair the rule leaves alone", Obj_Properties_Class::SitType::Chair, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Obj_Properties_Class* seat = Wake(MakeObject("Seat", C::Sit, U::None, ObjectID::Chair, {1, 0, 0.2f}));
    seat->sitProperties.type = c.seatType;
    // The seat belongs to the dinner table while the mug lies on the shelf, so he is reaching for
    // something on another surface.
    seat->sitProperties.parentTable = &table->transform();
    player.interactions->currentSitObject = seat;
    // Being seated takes two facts, the seat and the posture, so both are set here and both are
    // reset below.
    player.properties->currentPlayerState = PlayerStates::SittingDown;
    auto action = std::make_shared<PlayerAction>(ActionID::PickUpObjectAction, PlayerActionParameter::None, &mug->transform());
    player.interactions->globalActions = {action};
    player.interactions->SetGoToMarkerForSelectedTarget(action, &mug->transform());
    // Counts as having arrived, so PickUpObjectAction goes straight to its decision about the
    // seat. At the table it still puts a walk between standing up and picking up.
    player.interactions->goToMarker->atDestination = true;
    player.interactions->PickUpObjectAction(action);
    if (c.seatType == Obj_Properties_Class::SitType::Chair) {
      EXPECT_EQ(StateOf(player), S::PickingObject) << "no stand-up; seated, he faces anything";
      player.interactions->EndActiveAction();
    } else {
      EXPECT_EQ(Queued(player), c.queued);
    }
    player.interactions->ClearActionQueue();
    // The seat is let go of before it is destroyed, so no frame runs with him sitting on a removed
    // object.
    player.interactions->currentSitObject = nullptr;
    player.properties->currentPlayerState = PlayerStates::Standing;
    engine::Destroy(&seat->gameObject());
    Frames(1);
  }
}

TEST_F(CarriedObjectsTest, AClosedPresentAtTheDinnerTableTakesTheSlotOfThePairByTheChair) {
  Obj_Properties_Class* table = Holder("Table_Dinner", C::DropSurface, ObjectID::DropSurface, {1, 0, 1.2f});
  Obj_Properties_Class* present = Wake(MakePickUp("Present", U::Present, ObjectID::Present));
  // Both chairs stand on the same spot and belong to the same table, so distance can't explain the
  // different slots: what counts is which chair is objChairTomas.
  Obj_Properties_Class* hisChair = Wake(MakeObject("Chair_Tomas", C::Sit, U::None, ObjectID::Chair, {1, 0, 0.2f}));
  Obj_Properties_Class* herChair = Wake(MakeObject("Chair_Mira", C::Sit, U::None, ObjectID::Chair, {1, 0, 0.2f}));
  for (Obj_Properties_Class* chair : {hisChair, herChair}) {
    chair->sitProperties.type = Obj_Properties_Class::SitType::Table;
    chair->sitProperties.parentTable = &table->transform();
  }
  layout.apartmentManager->objChairTomas = hisChair;
  const auto& slots = table->dropSurfaceProperties.totalSlotsList;
  const struct {
    const char* name;
    Obj_Properties_Class* chair;
    Transform* slot;
  } cases[] = {{"from the player's chair the first by name", hisChair, slots[0].get()},
               {"from another the second", herChair, slots[1].get()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Returned to his inventory each round, and the action is ended before the present is put
    // down, so both slots are free every time.
    present->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
    player.interactions->currentSitObject = c.chair;
    player.properties->currentPlayerState = PlayerStates::SittingDown;
    auto action = DropRequest(present, table);
    player.interactions->globalActions = {action};
    player.interactions->SetGoToMarkerForSelectedTarget(action, &table->transform());
    // With the marker reached, DropObjectAction picks the slot and starts the clip in the same
    // call.
    player.interactions->goToMarker->atDestination = true;
    player.interactions->DropObjectAction(action);
    ASSERT_EQ(StateOf(player), S::DroppingObject);
    EXPECT_EQ(AnimOf(player), A::DropObjectDinnerTable_Present);
    EXPECT_EQ(player.interactions->selectedDropSlot.get(), c.slot);
    player.interactions->EndActiveAction();
  }
  // A third free slot: no pair to choose from, it says so.
  Child(&table->transform(), "Table_Dinner_Slot_9", "Slot_Object", {0.4f, 1, 0});
  // The slot has to be added to the list as well, since creating the child alone leaves
  // totalSlotsList unchanged. Three free slots make no pair.
  table->dropSurfaceProperties.totalSlotsList.push_back(table->transform().Find("Table_Dinner_Slot_9"));
  log.Clear();
  // He is still on the second chair from the last round, so the third slot is the only new
  // condition.
  auto action = DropRequest(present, table);
  player.interactions->globalActions = {action};
  player.interactions->SetGoToMarkerForSelectedTarget(action, &table->transform());
  player.interactions->goToMarker->atDestination = true;
  player.interactions->DropObjectAction(action);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "DropObjectAction()ERROR: Dropping CLOSED present at table but can't find 2 valid nodes)"));
  player.interactions->EndActiveAction();
  player.interactions->currentSitObject = nullptr;
  player.properties->currentPlayerState = PlayerStates::Standing;
}

TEST_F(CarriedObjectsTest, ObservingWhereTheClipCannotPlayTurnsTowardsAFreeSpotFirstElseStartsWhereHeStands) {
  mug->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
  player.properties->triggerStanding = Child(player.root, "Trigger_Standing", "Untagged", Vector3::zero);
  // Five centimetres beyond the walkable floor, which is enough to count as off the mesh.
  const Vector3 byTheWall(2.8f, 0, 0);  // the walkable floor ends at 2.75
  Obj_Properties_Class* chair = Wake(MakeObject("Chair", C::Sit, U::None, ObjectID::Chair, byTheWall));
  chair->sitProperties.type = Obj_Properties_Class::SitType::Chair;
  // He turns first when he is off the mesh or when someone stands on his spot. Being seated or
  // hidden in the closet overrides this, and so does having no free spot nearby, as at (20, 0,
  // 20).
  const struct {
    const char* name;
    std::function<void()> arrange;
    bool turnsFirst;
  } cases[] = {
      {"on the floor with nobody on his spot", [] {}, false},
      {"off the mesh by the wall, facing it", [&] {
         Place(player, byTheWall);
         Face(player, 90);
       }, true},
      {"the wife stands on his spot", [&] { Place(wife, player.root->position()); }, true},
      {"off the mesh but seated", [&] {
         Place(player, byTheWall);
         player.interactions->currentSitObject = chair;
         player.properties->currentPlayerState = PlayerStates::SittingDown;
       }, false},
      {"the player hidden in the closet", [&] {
         Place(player, byTheWall);
         storyPlayer->hiddenInCloset->state = true;
       }, false},
      {"no free spot anywhere near: where he stands", [&] { Place(player, {20, 0, 20}); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stand(player, shelf);
    // Moved well away each round, or the wife left on his spot by the third case would cause a
    // turn in the later ones.
    Place(wife, {-2, 0, -2});
    c.arrange();
    log.Clear();
    Queue(player, ActionID::ObservePickUpObjectAction, &mug->transform());
    Frames(1);
    if (c.turnsFirst) {
      EXPECT_EQ(Queued(player), (Kinds{ActionID::LookAtPositionAction, ActionID::ObservePickUpObjectAction}));
      // Read while the turn still heads the queue, because the request is gone once he has turned.
      const Vector3 spot = player.interactions->globalActions.front()->selectedPosition;
      EXPECT_TRUE(ToolsActors::IsPosInsideNavMesh(spot));
      ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::StartObservePickUpObject; }, 300))
          << "after the turn it starts where he stands";
      // Up to 5 degrees to either side counts as facing the spot.
      EXPECT_TRUE(player.interactions->IsFacingTarget(spot, 5.0f, -5.0f));
    } else {
      EXPECT_EQ(StateOf(player), S::StartObservePickUpObject);
    }
    // In the rounds with a turn the observe request comes up again afterwards, and that must not
    // be logged as a repeat.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Repeating the same action!"));
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle; }, 200));
    // The observing idle outlasts its clip, so without this the next round would begin with him
    // already looking at the mug.
    player.interactions->ResetPlayerActionIdle();
    player.interactions->ClearActionQueue();
    player.interactions->currentSitObject = nullptr;
    player.properties->currentPlayerState = PlayerStates::Standing;
    storyPlayer->hiddenInCloset->state = false;
  }
}

TEST_F(CarriedObjectsTest, TheWifeOnTheCouchPutsTheGlassSheWasHandedOnTheCoffeeTableSlotNearestHer) {
  Obj_Properties_Class* table = Holder("Static_CoffeTable", C::DropSurface, ObjectID::DropSurface, {1, 0, 1.5f});
  layout.apartmentManager->objCoffeeTable = table;
  Obj_Properties_Class* glass = Wake(MakePickUp("Glass_Water", U::Mug, ObjectID::Mug));
  Obj_Properties_Class* bowl = Wake(MakePickUp("Bowl", U::Plate, ObjectID::Bowl));
  // With the table at (1, 0, 1.5) and the actor placed at (1.5, 0, 1.5), the second slot is the
  // one closer to her.
  Transform* nearer = table->dropSurfaceProperties.totalSlotsList[1].get();
  wife.properties->boneLeftHand = Child(wife.root, "Hand_L", "Bone", {-0.3f, 1, 0.2f});
  const struct {
    const char* name;
    apartment::Actor* who;
    A clip;
    int hand;  // 0 right, 1 left
    bool tableFull;
    bool selected;  // the story knows which glass she was handed
    bool putDown;
    const char* error;
  } cases[] = {
      {"the wife drinking on the couch's left", &wife, A::GetMug_DrinkWater_CouchLeft, 0, false, true, true, nullptr},
      {"the glass in her left hand", &wife, A::GetMug_DrinkWater_CouchLeft, 1, false, true, true, nullptr},
      {"a full coffee table: she keeps it", &wife, A::GetMug_DrinkWater_CouchLeft, 0, true, true, false,
       "DropObjectImmediately(ACTOR_WIFE): Glass_Water finds no free slot on Static_CoffeTable!"},
      {"no glass known to her story", &wife, A::GetMug_DrinkWater_CouchLeft, 0, false, false, false,
       "DropObjectImmediately(ACTOR_WIFE): no glass of water or no coffee table to put it on!"},
      {"on the couch's right she keeps it", &wife, A::GetMug_DrinkWater_CouchRight, 0, false, true, false, nullptr},
      {"the player in that clip", &player, A::GetMug_DrinkWater_CouchLeft, 0, false, true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For a full table the mug and the bowl take its two slots; otherwise both go back to the
    // shelf, which also clears the table after the full round.
    mug->UpdatePickUpParent(c.tableFull ? table->dropSurfaceProperties.totalSlotsList[0].get()
                                        : shelf->dropSurfaceProperties.totalSlotsList[0].get());
    bowl->UpdatePickUpParent(c.tableFull ? nearer : shelf->dropSurfaceProperties.totalSlotsList[1].get());
    Place(*c.who, {1.5f, 0, 1.5f});
    ToolsActors::SnapItemToHand(glass, c.hand, c.who->root);
    // A reference to the actor's own hand pointer, so the checks after the call see whether it was
    // emptied.
    auto& hand = c.hand == 0 ? c.who->properties->handRightSnappedObject : c.who->properties->handLeftSnappedObject;
    ASSERT_EQ(hand.get(), glass);
    storyWife->selectedGlassWaterObj = c.selected ? glass : nullptr;
    // Starts empty, so the slot found there afterwards was chosen by the call itself.
    c.who->interactions->selectedDropSlot = nullptr;
    c.who->interactions->activeAction = nullptr;  // the talk holds her
    c.who->interactions->activeActionInteraction.activePlayerAction = S::InDialog;
    c.who->interactions->activeActionInteraction.activeActionAnim = c.clip;
    log.Clear();
    c.who->interactions->DropObjectImmediately();
    if (c.putDown) {
      EXPECT_EQ(glass->pickUpProperties.objParentSlot.get(), nearer);
      EXPECT_EQ(glass->pickUpProperties.currentParentType, Parent::DropSurface);
      EXPECT_EQ(c.who->interactions->selectedDropSlot.get(), nearer);
      EXPECT_FALSE(hand) << "her hand let go of it";
    } else {
      EXPECT_EQ(glass->pickUpProperties.currentParentType, Parent::ActorHand);
      EXPECT_EQ(hand.get(), glass);
    }
    if (c.error) EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    else EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "DropObjectImmediately("));
    c.who->interactions->activeActionInteraction.activePlayerAction = S::Idle;
    c.who->interactions->activeActionInteraction.activeActionAnim = A::None;
    // In the rounds where the glass was kept it is still in the hand, so it is put away before the
    // next one.
    c.who->properties->PlaceItemInInventory();
  }
}

TEST_F(CarriedObjectsTest, AUseClipThatPutsTheObjectDownDropsItIntoTheChosenSlotAndNoOtherClipDoes) {
  Transform* slot = shelf->dropSurfaceProperties.totalSlotsList[1].get();
  const struct {
    A clip;
    bool putDown;
  } cases[] = {{A::DrinkWater_SitTable_DropSurface, true},
               {A::DrinkWater_SitTable_Inventory, true},
               {A::DrinkWater_Sit_CouchLeft_DropSideTable, true},
               {A::DrinkWater_Sit_CouchLeft_PickDropSideTable, true},
               {A::FillMug_Drink_DropOnSurface, true},
               {A::DrinkWater_SitChair, false},
               {A::FillMug, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.clip));
    // Needed in every round: after a clip that puts the mug down it would still be in the slot,
    // and the next clip would seem to have done the same.
    mug->UpdatePickUpParent(player.properties->totalPlayerUI_Slots.front().get());
    // Here the object comes from the running action's target, unlike on the couch, where no action
    // is active and her story names the glass.
    auto use = std::make_shared<PlayerAction>(ActionID::UseInteractionAction, PlayerActionParameter::None, &mug->transform());
    player.interactions->activeAction = use;
    player.interactions->activeActionInteraction.activeActionAnim = c.clip;
    // The slot is given in advance, so the call only has to decide from the clip whether to use
    // it.
    player.interactions->selectedDropSlot = slot;
    player.interactions->DropObjectImmediately();
    // One comparison covers both outcomes: for DrinkWater_SitChair and FillMug the mug must be
    // somewhere other than this slot.
    EXPECT_EQ(mug->pickUpProperties.objParentSlot.get() == slot, c.putDown);
  }
  player.interactions->activeAction = nullptr;
  player.interactions->selectedDropSlot = nullptr;
}

}  // namespace
}  // namespace gototest
