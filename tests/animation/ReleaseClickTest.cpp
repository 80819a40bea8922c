// What a release queues on the player: floor clicks in a small apartment,
// objects by kind and state, characters, the release's stages and the drag.
#include <string>

#include "ClickFixture.h"
#include "actions/ToolsActors.h"
#include "engine/core/Log.h"
#include "engine/objects/Transform.h"
#include "narrative/actorDialog.h"
#include "world/Floor_Reference.h"

namespace pointertest {
namespace {

using actionstest::Kinds;
using actionstest::KindsOf;
using L = Manager::currentLocation;
using C = Obj::objectClassList;
using U = Obj::usableTypeList;
using P = PlayerActionParameter;

// Distance, room and player state decide together whether a floor click walks. The same 0.3 step
// is tried three ways: standing in the kitchen it queues nothing, but across the bedroom doorway
// (x from 2.95 to 3.25) or while sitting it does. A step of 0.36 in his own room is already long
// enough, so the limit lies between 0.3 and 0.36.
TEST_F(ClickTest, AFloorClickWalksOnlyWhenItIsFarEnoughOrInAnotherRoom) {
  struct Case {
    const char* name;
    engine::Vector3 from;
    engine::Vector3 to;
    L room;
    PlayerStates state;
    bool walks;
  };
  const Case cases[] = {
      {"0.3 in his own room, standing", {0, 0, 0}, {0.3f, 0, 0}, L::Kitchen, PlayerStates::Standing, false},
      {"0.3 across the bedroom's doorway", {2.95f, 0, -0.5f}, {3.25f, 0, -0.5f}, L::Bedroom, PlayerStates::Standing,
       true},
      {"0.3 while sitting", {0, 0, 0}, {0.3f, 0, 0}, L::Kitchen, PlayerStates::SittingDown, true},
      {"0.35 in his room", {0, 0, 0}, {0.36f, 0, 0}, L::Kitchen, PlayerStates::Standing, true},
  };
  for (const Case& c : cases) {
    // All rows share one player, so the queue is emptied and position and state are set before the
    // click. An action left from a walking row would otherwise make the next row's result wrong.
    player.executor->ClearGlobalActions();
    player.transform()->SetPosition(c.from);
    player.properties->currentPlayerState = c.state;
    FloorClick(c.to, c.room);
    // A row that must not walk ends here, because the checks below read the front of the queue and
    // there is none.
    if (!c.walks) {
      EXPECT_TRUE(Queued().empty()) << c.name;
      continue;
    }
    // ASSERT leaves the test on a mismatch, which keeps the next line from calling front() on an
    // empty queue.
    ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::GoToWaypointAction}) << c.name;
    // The action points at the player's own floor waypoint, not at the floor that was clicked. The
    // clicked spot therefore shows up as the waypoint's position, which the next check compares.
    EXPECT_EQ(Queued().front()->selectedObject.get(), player.properties->actorFloorWaypoint.get()) << c.name;
    EXPECT_NEAR((Waypoint() - c.to).magnitude(), 0.0f, 1e-4f) << c.name;
  }
}

TEST_F(ClickTest, AFloorClickKeepsClearOfStandingActorsAndOnlyMovesTheWaypointWhileSearching) {
  // The wife stands 0.1 from the point clicked next, well inside the 0.35 that must stay free
  // around a standing actor, so the waypoint has to be pushed away.
  Place(wife, {1, 0, 0}, layout.kitchen);
  FloorClick({1.1f, 0, 0}, L::Kitchen);
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::GoToWaypointAction});
  // Just the distance from her is checked, not the direction of the push. The 1e-4 allows for
  // float rounding when the waypoint lands exactly on the 0.35 circle.
  EXPECT_GE((Waypoint() - wife.transform()->position()).magnitude(), 0.35f - 1e-4f);

  player.executor->ClearGlobalActions();
  // The click is repeated unchanged and nothing but her state differs, so a waypoint that now
  // stays at 1.1 shows that the state switches the push off.
  wife.properties->currentPlayerState = PlayerStates::LayingDown;
  FloorClick({1.1f, 0, 0}, L::Kitchen);
  EXPECT_NEAR((Waypoint() - engine::Vector3{1.1f, 0, 0}).magnitude(), 0.0f, 1e-4f) << "a lying actor pushes nothing";

  player.executor->ClearGlobalActions();
  // During a search the click still moves the waypoint but queues no walk, so both halves are
  // checked: an empty queue and a waypoint at the new point.
  player.executor->currentPlayerIdle = PlayerActionIdles::SearchingActor;
  FloorClick({-2, 0, -2}, L::Kitchen);
  EXPECT_TRUE(Queued().empty());
  EXPECT_NEAR((Waypoint() - engine::Vector3{-2, 0, -2}).magnitude(), 0.0f, 1e-4f);
}

// Unlike the plain floor click, which walks even from a chair, a click passed with "Collision" is
// ignored in both resting states. The queue needs no clearing between the passes because neither
// may add to it.
TEST_F(ClickTest, ACollisionClickWhileSittingOrLyingDoesNothing) {
  for (PlayerStates state : {PlayerStates::SittingDown, PlayerStates::LayingDown}) {
    player.properties->currentPlayerState = state;
    FloorClick({2, 0, 2}, L::Kitchen, "Collision");
    EXPECT_TRUE(Queued().empty());
  }
}

TEST_F(ClickTest, AClickIntoTheClosetGoesToItsDoorUnlessSomeoneStandsThere) {
  FloorClick({0, 0, -4}, L::Closet);
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::GoToWaypointAction});
  // The waypoint ends on the closet door's entry trigger instead of the clicked point (0, 0, -4),
  // so he walks to the door and not into the closet.
  EXPECT_NEAR((Waypoint() - layout.doorCloset->doorProperties.triggerEntry->position()).magnitude(), 0.0f, 1e-4f);

  player.executor->ClearGlobalActions();
  // The cop is put in the closet half a unit from the clicked point. With the closet taken, the
  // same click gives a thought and no walk at all.
  Place(cop, {0, 0, -4.5f}, layout.closet);
  FloorClick({0, 0, -4}, L::Closet);
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SaySingleThoughtAction});
}

// A click inside the outline around an actor on the floor is redirected to the point where that
// actor is met. The four corners form a square from -2.5 to -0.5 in x and from 0.5 to 2.5 in z,
// centred on the wife, so the click at (-1.2, 1.2) falls inside it.
TEST_F(ClickTest, AClickInsideAnActorsFloorSpotGoesToWhereHeIsMet) {
  Place(wife, {-1.5f, 0, 1.5f}, layout.kitchen);
  wife.properties->currentPlayerState = PlayerStates::OnTheFloor;
  engine::GameObject* spotObject = engine::GameObject::Create("FloorRef_Kitchen");
  Floor_Reference* spot = spotObject->AddComponent<Floor_Reference>();
  for (const engine::Vector3& corner : {engine::Vector3{-2.5f, 0, 0.5f}, engine::Vector3{-0.5f, 0, 0.5f},
                                        engine::Vector3{-0.5f, 0, 2.5f}, engine::Vector3{-2.5f, 0, 2.5f}})
    spot->shapeBoundTransformList.push_back(apartment::Node(&spotObject->transform(), "Corner", corner));
  // The spot has to be marked active and be the one the wife refers to. Both are set here by hand,
  // since no action has put her on the floor.
  spot->isCurrentlyActive = true;
  wife.properties->activeActorFloorRef = spot;
  // The expected meeting point is asked of the executor itself with a throwaway walk action, so
  // the test holds no copy of that position and follows any change to how it is worked out.
  const PlayerAction probe(ActionID::GoToWaypointAction);
  const engine::Vector3 meet = player.executor->GetSelectedActorGoToPos(probe, wife.transform(), false);

  FloorClick({-1.2f, 0, 1.2f}, L::Kitchen);
  EXPECT_NEAR((Waypoint() - meet).magnitude(), 0.0f, 1e-3f);

  // With this reference type the spot no longer redirects and the same click lands where it was
  // made. That point is about 0.42 from the wife, beyond the 0.35 kept around standing actors, so
  // that rule could not move it either. The queue isn't cleared because just the waypoint is read.
  spot->referenceType = FloorRefType::KnifeAttack;
  FloorClick({-1.2f, 0, 1.2f}, L::Kitchen);
  EXPECT_NEAR((Waypoint() - engine::Vector3{-1.2f, 0, 1.2f}).magnitude(), 0.0f, 1e-3f) << "not a knife attack's spot";
}

// A click on an object queues one action chosen by its kind, its usable type and its current
// state. For things with two states the parameter names the change to make, not the state found:
// an open door gives Close, a playing radio gives Stop, a switch that is on gives Off.
TEST_F(ClickTest, ObjectsQueueTheirActionByKindAndState) {
  struct Case {
    const char* name;
    C kind;
    U usable;
    // A plain function pointer is enough since the lambdas in the table capture nothing. Rows with
    // an empty lambda test the object's default state, so changing a default such as isOpen or
    // isPlaying changes what those rows mean.
    void (*set)(Obj&);
    ActionID action;
    P parameter;
  };
  const Case cases[] = {
      {"closed door", C::Door, U::None, [](Obj& o) { o.doorProperties.doorState = Obj::DoorState::Closed; },
       ActionID::UseDoorAction, P::Open},
      {"open door", C::Door, U::None, [](Obj& o) { o.doorProperties.doorState = Obj::DoorState::Open; },
       ActionID::UseDoorAction, P::Close},
      {"open bolt lock", C::BoltLock, U::None, [](Obj& o) { o.boltLockProperties.isOpen = true; },
       ActionID::UseBoltLockAction, P::Close},
      {"closed bolt lock", C::BoltLock, U::None, [](Obj&) {}, ActionID::UseBoltLockAction, P::Open},
      {"playing radio", C::Static, U::Audio, [](Obj& o) { o.audioProperties.isPlaying = true; },
       ActionID::UseRadioAction, P::Stop},
      {"silent radio", C::Static, U::Audio, [](Obj&) {}, ActionID::UseRadioAction, P::Play},
      {"switch on", C::Static, U::Switch, [](Obj& o) { o.switchProperties.switchActive = true; },
       ActionID::UseSwitchAction, P::Off},
      {"switch off", C::Static, U::Switch, [](Obj&) {}, ActionID::UseSwitchAction, P::On},
      {"a painting", C::Static, U::Painting, [](Obj&) {}, ActionID::UseStaticObjectAction, P::None},
      {"locked container", C::Container, U::None, [](Obj& o) { o.containerProperties.isLocked = true; },
       ActionID::UseStaticObjectAction, P::None},
      {"unlocked container", C::Container, U::None, [](Obj&) {}, ActionID::UseContainerAction, P::Enter},
      {"table without its chair", C::Sit, U::None,
       [](Obj& o) {
         // A table seat whose chair can't be sat on is answered with a reaction instead of
         // SitDownAction. The couch row below sits down without touching chairValidToSit.
         o.sitProperties.type = Obj::SitType::Table;
         o.sitProperties.chairValidToSit = false;
       },
       ActionID::ReactionAction, P::None},
      {"couch", C::Sit, U::None, [](Obj& o) { o.sitProperties.type = Obj::SitType::Couch; }, ActionID::SitDownAction,
       P::None},
      {"drop surface", C::DropSurface, U::None, [](Obj&) {}, ActionID::GoToWaypointAction, P::None},
      {"a mug on the floor", C::PickUp, U::Mug, [](Obj&) {}, ActionID::PickUpObjectAction, P::None},
  };
  for (const Case& c : cases) {
    player.executor->ClearGlobalActions();
    // Each row gets a new object, so its set function starts from the defaults and not from what
    // an earlier row changed.
    Obj* object = Object(c.name, 1, 1, c.kind, c.usable);
    c.set(*object);
    Click(&object->transform());
    // One click must give exactly one action. The ASSERT also guards the front() calls that
    // follow.
    ASSERT_EQ(Queued().size(), 1u) << c.name;
    EXPECT_EQ(Queued().front()->actionName, c.action) << c.name;
    EXPECT_EQ(Queued().front()->extraParameter, c.parameter) << c.name;
    EXPECT_EQ(Queued().front()->selectedObject.get(), &object->transform()) << c.name;
  }
  // The queue is cleared at the start of a pass, not at its end, so the last row's action is still
  // there. Finding the mug's pick-up shows that the loop got through the whole table; a row added
  // at the end needs this line changed too.
  EXPECT_EQ(Queued().front()->actionName, ActionID::PickUpObjectAction);
}

TEST_F(ClickTest, ABedIsSatOnOnlyInTheApartment) {
  Obj* bed = Object("Bed", 1, 1, C::Sit);
  bed->sitProperties.type = Obj::SitType::Bed;
  Click(&bed->transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SitDownAction});
  player.executor->ClearGlobalActions();
  // The same bed gets a different answer once the active scene changes: a refusing reaction
  // instead of sitting down. The couch further down is clicked in this same scene and still seats
  // him, so the rule belongs to the bed and not to seats in general.
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  Click(&bed->transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::ReactionAction});
  EXPECT_EQ(Queued().front()->selectedActionAnim, PlayerActionAnims::Reaction_NotDoingThatSet);
  player.executor->ClearGlobalActions();
  Obj* couch = Object("Couch", 2, 2, C::Sit);
  couch->sitProperties.type = Obj::SitType::Couch;
  Click(&couch->transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SitDownAction}) << "other seats anywhere";
}

// The steps build on each other: the vent, the knife and the player's idle are changed one
// property at a time and clicked again. Moving a step means also moving the set-up it inherits.
TEST_F(ClickTest, ObjectsInUseOrInHandGiveTheirOwnAnswer) {
  Obj* vent = Object("Vent", 1, 1, C::Container);
  vent->baseDescription.objectID = ObjectID::VentilationGrid;
  vent->containerProperties.isLocked = true;
  // Being in use takes two values, the idle kind and the object it applies to. A locked container
  // that isn't in use gives UseStaticObjectAction in the table test above; here the lock is
  // answered by a thought.
  player.executor->currentPlayerIdle = PlayerActionIdles::UsingContainer;
  player.executor->currentPlayerIdleObject = &vent->transform();
  Click(&vent->transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SaySingleThoughtAction}) << "the vent in use is locked";

  player.executor->ClearGlobalActions();
  vent->containerProperties.isLocked = false;
  Click(&vent->transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::UseContainerAction});
  // The parameter turns round with use: a container not in use is clicked with Enter, the one he
  // is using with Exit.
  EXPECT_EQ(Queued().front()->extraParameter, P::Exit) << "the container in use is left";

  player.executor->ClearGlobalActions();
  player.executor->currentPlayerIdle = PlayerActionIdles::Idle;
  Obj* knife = Object("Knife", 1, 1, C::PickUp, U::Knife);
  // Having the player's transform as its parent container is what makes the knife an item in his
  // hand. Without it, a click would be one on an object in the room.
  knife->pickUpProperties.objParentContainer = player.transform();
  Click(&knife->transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::ReactionAction});
  EXPECT_EQ(Queued().front()->selectedActionAnim, PlayerActionAnims::Reaction_ThatMakesNoSenseSet);

  player.executor->ClearGlobalActions();
  knife->pickUpProperties.canZoomInObject = true;
  Click(&knife->transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::ObservePickUpObjectAction}) << "a zoomable item is looked at";
  player.executor->ClearGlobalActions();
  // The item becomes a mug and is now the object being observed, so the click moves on from
  // looking to using. canZoomInObject is still true, which shows that the observing idle is what
  // decides between the two.
  knife->usableType = U::Mug;
  player.executor->currentPlayerIdle = PlayerActionIdles::ObservePickUpObject;
  player.executor->currentPlayerIdleObject = &knife->transform();
  Click(&knife->transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::UsePickUpObjectAction}) << "already looked at: used";
  player.executor->currentPlayerIdle = PlayerActionIdles::Idle;

  player.executor->ClearGlobalActions();
  Obj* automatic = Object("Door_Elevator", 1, 1, C::Door);
  automatic->doorProperties.isAutomatic = true;
  // The two triggers share x and differ in z, 3 against 0.5. The exit trigger is expected, so
  // distance picks the target and not the trigger's role. An automatic door is also walked to,
  // where other doors give UseDoorAction.
  automatic->doorProperties.triggerEntry = apartment::Node(&automatic->transform(), "Entry", {1, 0, 3});
  automatic->doorProperties.triggerExit = apartment::Node(&automatic->transform(), "Exit", {1, 0, 0.5f});
  Click(&automatic->transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::GoToWaypointAction});
  EXPECT_EQ(Queued().front()->selectedObject.get(), automatic->doorProperties.triggerExit.get()) << "the nearer trigger";

  player.executor->ClearGlobalActions();
  ToolsScenes::activeSceneType = SceneType::ApartmentAlone;
  Obj* lightSwitch = Object("Switch", 1, 1, C::Static, U::Switch);
  Click(&lightSwitch->transform());
  // The inner parentheses are needed: the preprocessor splits macro arguments at commas inside
  // braces, so a list of two kinds would otherwise be read as extra arguments.
  EXPECT_EQ(KindsOf(Queued()), (Kinds{ActionID::UseSwitchAction, ActionID::SaySingleThoughtAction}));
}

// The painting is found from a click near it but has no pivot to stand at. That must end in a
// logged error, an empty queue and a cleared selection, not in a walk to some default point.
TEST_F(ClickTest, AnObjectWithoutAPivotToWalkToIsReportedAndQueuesNothing) {
  Object("Painting", 5, 0, C::Static, U::Painting);
  // The capture has to exist before the click whose error it is to hold.
  engine::LogCapture log;
  FloorClick({5, 1, 0}, L::Bedroom, "Collision");
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FindValidFloorPosition() Painting(type  Static)  has no objPivot!"));
  EXPECT_EQ(nav->selectedObject.get(), nullptr);
}

TEST_F(ClickTest, AnObjectOutOfHisRoomIsReachedAtItsNearestPivot) {
  Obj* chair = Object("Chair_Bedroom", 5, 0, C::Sit);
  chair->sitProperties.sitPivotList.resize(2);
  // Measured along the floor from the click at x 5.1, this pivot is about 1.0 away and the next
  // one 0.4. The waypoint must therefore take the second pivot's position, although it comes later
  // in the list.
  chair->sitProperties.sitPivotList[0].objPivot = apartment::Node(&chair->transform(), "SitPivot_0", {5, 0, 1});
  chair->sitProperties.sitPivotList[1].objPivot = apartment::Node(&chair->transform(), "SitPivot_1", {5.5f, 0, 0});
  FloorClick({5.1f, 1, 0}, L::Bedroom, "Collision");
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::GoToWaypointAction});
  EXPECT_EQ(Waypoint(), (engine::Vector3{5.5f, 0, 0}));
  // The queue holds just the walk, but the chair and its room stay recorded as the selection, so
  // the target isn't lost by going to its pivot first.
  EXPECT_EQ(nav->selectedObject.get(), &chair->transform());
  EXPECT_EQ(nav->selectedLocation, L::Bedroom);
}

TEST_F(ClickTest, CharactersAnswerByTheirState) {
  // The tag is what marks these objects as characters for the click, so it is set before any of
  // them is clicked.
  for (auto* actor : {&player, &wife, &cop}) actor->object->SetTag("Character");
  player.properties->currentPlayerState = PlayerStates::OnTheFloor;
  player.properties->isHandcuffed->state = true;
  Click(player.transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::StandUpInteraction}) << "himself handcuffed on the floor";
  player.executor->ClearGlobalActions();
  player.properties->isHandcuffed->state = false;
  Click(player.transform());
  EXPECT_TRUE(Queued().empty());

  cop.properties->isBusy->state = true;
  // A walk is under way and a pick-up is queued before the busy cop is clicked. The queue then
  // holds two entries, the reaction and the pick-up: the reaction goes ahead of waiting work
  // instead of replacing it, and the running walk isn't counted.
  Start(player, ActionID::GoToAction, PlayerActions::GoingTo);
  Queue(player, ActionID::PickUpObjectAction);
  Click(cop.transform());
  ASSERT_EQ(Queued().size(), 2u);
  EXPECT_EQ(Queued().front()->actionName, ActionID::ReactionAction) << "a busy officer: at the head";
  EXPECT_EQ(Queued().front()->selectedActionAnim, PlayerActionAnims::Reaction_ActorBusy);

  player.executor->ClearGlobalActions();
  cop.properties->isBusy->state = false;
  Click(cop.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::TalkToAction});
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogCop_Interrogation);

  player.executor->ClearGlobalActions();
  storyPlayer->hiddenInCloset = std::make_shared<ActorProperty>("hiddenInCloset");
  storyPlayer->hiddenInCloset->state = true;
  Click(wife.transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SaySingleThoughtAction}) << "hidden in the closet";

  player.executor->ClearGlobalActions();
  // hiddenInCloset is still true here, so the search shows that her being unconscious counts
  // before his hiding.
  wife.properties->isUnconscious->state = true;
  Click(wife.transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SearchActorAction});
  player.executor->ClearGlobalActions();
  player.executor->currentPlayerIdle = PlayerActionIdles::SearchingActor;
  player.executor->currentPlayerIdleObject = wife.transform();
  Click(wife.transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SaySingleThoughtAction}) << "his thought on her, while searching her";

  player.executor->ClearGlobalActions();
  // Idle, unconsciousness and hiding are all reset first, so that none of the earlier answers can
  // take the click. In proof mode the click records her as the current item.
  player.executor->currentPlayerIdle = PlayerActionIdles::Idle;
  wife.properties->isUnconscious->state = false;
  storyPlayer->hiddenInCloset->state = false;
  storyWife->proveRestartMode->state = true;
  Click(wife.transform());
  EXPECT_EQ(storyPlayer->currentProveRestartItem.get(), wife.transform()) << "the proof mode";
}

// What the wife answers depends on her wishes, her room, her story and her state. Flags are left
// set from step to step on purpose: each new condition has to win over those already there.
TEST_F(ClickTest, TheWifeIsAskedForWhatHerEveningWaitsFor) {
  wife.object->SetTag("Character");
  layout.apartmentManager->waypointPlayerDanceStart = apartment::Node(nullptr, "DanceStart", {1, 0, 1});
  layout.apartmentManager->waypointMakeLoveWife = apartment::Node(nullptr, "MakeLove", {5, 0, 2.5f});
  storyWife->wantsToDanceWithTomas->state = true;
  Place(wife, {-1, 0, 1}, layout.kitchen);
  Click(wife.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::GoToWaypointAction}) << "both in the kitchen: to the dance";
  EXPECT_EQ(Queued().front()->selectedObject.get(), layout.apartmentManager->waypointPlayerDanceStart.get());

  player.executor->ClearGlobalActions();
  // Her wish to dance is unchanged and just her room differs. Apart from him, she gives the "too
  // far" dialogue instead of a walk to the dance's start.
  Place(wife, {-5, 0, 2}, layout.bathroom);
  Click(wife.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::TalkToAction});
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife_joinMiraToDance_tooFar);

  player.executor->ClearGlobalActions();
  // wantsToDanceWithTomas stays true, so the refusal has to override it and bring back her
  // ordinary opening dialogue.
  storyWife->tomasRefusedDancing->state = true;
  Click(wife.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::TalkToAction});
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife) << "a refused dance is over";

  player.executor->ClearGlobalActions();
  wife.content->currentStory = storyWife->WaitingToMakeLoveStory;
  Click(wife.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::TalkToAction});
  EXPECT_EQ(Queued().front()->selectedDialog, dialogs->startDialogWife_joinMiraToMakeLove);

  player.executor->ClearGlobalActions();
  // Lying down within the same story replaces the talk with the action itself, aimed at her
  // waypoint and not at her transform.
  wife.properties->currentPlayerState = PlayerStates::LayingDown;
  Click(wife.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::SitDownMakeLoveStartAction}) << "she lies ready";
  EXPECT_EQ(Queued().front()->selectedObject.get(), layout.apartmentManager->waypointMakeLoveWife.get());
}

TEST_F(ClickTest, TheUnconsciousLineFollowsWhatHappenedToThem) {
  struct Case {
    actionstest::TestActor* actor;
    // A pointer to member lets one table name the property to set on whichever actor the row
    // picks. The same cause can differ by actor: being dead has a line for the cop and None for
    // the wife, while being shot is the other way round.
    std::shared_ptr<ActorProperty> Player_Properties::*cause;
    ActorLineID line;
  };
  const Case cases[] = {
      {&wife, &Player_Properties::isShot, ActorLineID::wifeUnconsciousIsShot},
      {&wife, &Player_Properties::isElectrocuted, ActorLineID::wifeUnconsciousIsElectrocuted},
      {&wife, &Player_Properties::isDruggedOut, ActorLineID::wifeUnconsciousIsDruggedOut},
      {&wife, &Player_Properties::isStabbed, ActorLineID::wifeUnconsciousIsStabbed},
      {&wife, &Player_Properties::isDead, ActorLineID::None},
      {&cop, &Player_Properties::isDead, ActorLineID::copUnconsciousIsDead},
      {&cop, &Player_Properties::isElectrocuted, ActorLineID::copUnconsciousIsElectrocuted},
      {&cop, &Player_Properties::isShot, ActorLineID::None},
  };
  // The actors are shared between rows, so the cause is set before the call and cleared after it.
  // Otherwise two causes would be true at once and the order in which they are tested would decide
  // the line.
  for (const Case& c : cases) {
    (c.actor->properties->*c.cause)->state = true;
    EXPECT_EQ(Player_Navigation::GetUnconsciousDialogLine(*c.actor->properties), c.line)
        << ActorLineIDName(c.line);
    (c.actor->properties->*c.cause)->state = false;
  }
}

TEST_F(ClickTest, ReClickingTheActiveTargetKeepsTheActionAndDropsTheCopy) {
  Obj* radio = Object("Radio", 1, 1, C::Static, U::Audio);
  // The active action is given the Play parameter that a click on a silent radio produces, so the
  // release below makes a true copy of it.
  ToolsActions::AddAction(*player.content, ActionID::UseRadioAction, P::Play, &radio->transform());
  Activate(player, player.executor->globalActions.front(), PlayerActions::Waiting);
  // The kind alone couldn't tell the kept action from its copy, so the unique id is compared after
  // the release.
  const int32_t id = player.executor->activeAction->uniqueActionID;
  engine::LogCapture log;
  ReleaseOn(&radio->transform());
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(player.executor->activeAction->uniqueActionID, id);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Removing same action from queue(UseRadioAction)"));

  Obj* mug = Object("Mug", 2, 2, C::PickUp, U::Mug);
  ReleaseOn(&mug->transform());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CancelActiveAction (UseRadioAction)"));
  // Cancelling leaves an active action object whose kind is None, not a null pointer, so code
  // reading actionName still works afterwards.
  EXPECT_EQ(player.executor->activeAction->actionName, ActionID::None) << "another click cancels it";
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::PickUpObjectAction});
  EXPECT_FALSE(nav->mouseButtonDown);
}

// A running walk survives a new click, unlike the waiting radio action in the test above, which is
// cancelled. The two queued actions are dropped and the radio is the one entry left.
TEST_F(ClickTest, AWalkGoesOnAndTheQueueIsClearedBeforeTheClick) {
  Start(player, ActionID::GoToWaypointAction, PlayerActions::GoingTo);
  Queue(player, ActionID::PickUpObjectAction);
  Queue(player, ActionID::SitDownAction);
  Obj* radio = Object("Radio", 1, 1, C::Static, U::Audio);
  ReleaseOn(&radio->transform());
  EXPECT_EQ(StateOf(player), PlayerActions::GoingTo);
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::UseRadioAction});

  // The radio action from the release before is still queued, so an empty queue shows two things:
  // the cancelling release clears it and adds nothing.
  ReleaseOn(&radio->transform(), true);
  EXPECT_TRUE(Queued().empty()) << "a cancelling release clicks nothing";
}

// Several conditions end a release before the object is clicked. They are tried in turn on one
// fixture, and each is undone or made harmless before the next so that an earlier one can't hide
// it.
TEST_F(ClickTest, ReleaseStagesThatEndTheRelease) {
  Obj* radio = Object("Radio", 1, 1, C::Static, U::Audio);
  Input_Manager::currentInputMode = Input_Manager::InputMode::Touch;
  input->wasTapAction = false;
  floor->SetTag("Floor");
  nav->hoverLocation = L::Kitchen;
  ReleaseOn(&floor->transform());
  EXPECT_TRUE(Queued().empty()) << "a touch on the floor that is no tap";

  player.properties->currentHotspot = layout.corridor->hotspot;
  nav->hoverLocation = L::Elevator;
  ReleaseOn(&radio->transform());
  EXPECT_TRUE(Queued().empty()) << "from the hall into the elevator";
  // He is still in the corridor, so moving the hover away from the elevator is what keeps that
  // condition from ending the next releases.
  nav->hoverLocation = L::Outside;

  storyWife->proveRestartMode->state = true;
  ReleaseOn(&radio->transform());
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(storyPlayer->currentProveRestartItem.get(), &radio->transform());
  storyWife->proveRestartMode->state = false;

  Obj* peephole = Object("Peephole", 1, 3, C::Static, U::Peephole);
  hub->objPeephole = peephole;
  player.executor->currentPlayerIdle = PlayerActionIdles::UsingStaticObject;
  player.executor->currentPlayerIdleObject = &peephole->transform();
  Queue(player, ActionID::GoToAction);
  ReleaseOn(&radio->transform());
  // The loop rules out two kinds, the old walk and the radio's action, rather than asking for an
  // empty queue. Other actions, such as those for leaving the peephole, may be there.
  for (const auto& action : Queued())
    EXPECT_TRUE(action->actionName != ActionID::GoToAction && action->actionName != ActionID::UseRadioAction)
        << "at the peephole all stops, nothing is clicked: " << action->actionNameAsString;
}

TEST_F(ClickTest, InTheOfficeOnlyTheClockTheBookAndTheFatherAnswerWhileHeHasControl) {
  ToolsScenes::activeSceneType = SceneType::Office;
  engine::GameObject* father = engine::GameObject::Create("ACTOR_FATHER");
  father->SetTag("Character");
  hub->actorFather = &father->transform();
  dialogs->startDialogFather_Random = std::make_shared<actorDialog>();
  Obj* radio = Object("Radio", 1, 1, C::Static, U::Audio);
  ReleaseOn(&father->transform());
  EXPECT_TRUE(Queued().empty()) << "not without control";

  // The father gave no answer without this flag. With it he answers with a line, while the radio
  // stays silent, so control opens a few targets and not the whole room.
  storyFather->tomasHasControl = true;
  ReleaseOn(&radio->transform());
  EXPECT_TRUE(Queued().empty()) << "nothing else answers";
  ReleaseOn(&father->transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SayLineAction});

  engine::GameObject* menuObject = engine::GameObject::Create("CameraMenu");
  timeline->mainMenuCam = menuObject->AddComponent<engine::Camera>();
  cameras->mainMenuCam = timeline->mainMenuCam;  // as the camera set-up takes it
  Obj* clock = Object("Clock_Office", 2, 2, C::Static, U::Clock);
  ReleaseOn(&clock->transform());
  // The clock works as a toggle between two cameras: the first release switches to the menu camera
  // and the second returns to the main one.
  EXPECT_EQ(cameras->currentActiveCam.get(), timeline->mainMenuCam.get());
  ReleaseOn(&clock->transform());
  EXPECT_EQ(cameras->currentActiveCam.get(), mainCam);

  Obj* book = Object("Book_Father", 3, 3, C::Static, U::Book);
  // The knowledge, the flag and the dialogue are created here because the book's answer works on
  // all three. Knowing the quote selects the matching reply and marks that he has begun to answer
  // his father.
  storyPlayer->learnedAboutBookQuote = std::make_shared<ActorKnowledge>();
  storyPlayer->learnedAboutBookQuote->state = true;
  storyFather->tomasStartedReplyToFather = std::make_shared<ActorProperty>("tomasStartedReplyToFather");
  dialogs->talkAboutBook_learnedAboutBookQuote = std::make_shared<actorDialog>();
  ReleaseOn(&book->transform());
  EXPECT_TRUE(storyFather->tomasStartedReplyToFather->state);
  EXPECT_EQ(storyFather->selectedTomasDialogReply, dialogs->talkAboutBook_learnedAboutBookQuote);

  storyFather->InitializeScript(SceneLoadType::SceneReset);
  EXPECT_FALSE(storyFather->tomasHasControl) << "a new loop starts without control";
}

TEST_F(DragTest, ADraggedItemGoesBackToItsSlotOrIntoTheSlotItWasDroppedOn) {
  // The knife is put in the state a drag leaves it in, away from its slot and at 1.3 times its
  // size. The reset has to undo position, scale and layer together.
  knife->transform().SetPosition({4, 4, 4});
  nav->draggedSelectedObject = &knife->transform();
  knife->transform().SetLocalScale({1.3f, 1.3f, 1.3f});
  nav->DragSelectedObjectResetPosition();
  EXPECT_EQ(knife->transform().position(), knife->pickUpProperties.objParentSlot->position());
  EXPECT_EQ(knife->transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(knife->gameObject().layer(), Obj::kInventoryLayer);

  engine::Transform* wifeSlot = Slots(wife.transform(), "Wife_UI");
  // A remembered slot takes priority over the one the item came from. The reset then changes the
  // parent container as well as the slot, so the knife passes to the wife.
  nav->previousObjectSlot = Player_Navigation::SnappedObjectSlot(wifeSlot->parent(), wifeSlot);
  nav->DragSelectedObjectResetPosition();
  EXPECT_EQ(knife->pickUpProperties.objParentContainer.get(), wife.transform()) << "the remembered slot counts";
  EXPECT_EQ(knife->pickUpProperties.objParentSlot.get(), wifeSlot);
}

TEST_F(DragTest, ADragOverADropSurfaceSnapsToItsNearestFreeSlot) {
  Obj* table = Object("Table", 2, 2, C::DropSurface);
  // From the hover point (2, 0.4, 2) this slot is 0.1 away and the other 0.6, so this one must be
  // chosen.
  engine::Transform* near = apartment::Node(&table->transform(), "Slot_A", {2.1f, 0.4f, 2}, "Slot_Object");
  engine::Transform* far = apartment::Node(&table->transform(), "Slot_B", {2.6f, 0.4f, 2}, "Slot_Object");
  table->dropSurfaceProperties.totalSlotsList = {near, far};
  nav->draggedSelectedObject = &knife->transform();
  nav->hoverObject = &table->transform();
  nav->hoverPosition = {2, 0.4f, 2};
  nav->DefineSnappedUIObjectSlot();
  EXPECT_EQ(nav->snappedObjectSlot.selectedSlot.get(), near);
  // The snap is also stored as the previous slot, the value that DragSelectedObjectResetPosition
  // uses to decide where the item goes.
  EXPECT_EQ(nav->previousObjectSlot.selectedSlot.get(), near);

  DropOn(knife, &table->transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::DropObjectAction});
  EXPECT_EQ(Queued().front()->secondaryObject.get(), near);

  Obj* drawer = Object("Drawer", -2, 2, C::Container);
  engine::Transform* inside = apartment::Node(&drawer->transform(), "Slot_A", {-2, 0.3f, 2}, "Slot_Object");
  drawer->containerProperties.totalSlotsList = {inside};
  nav->draggedSelectedObject = &knife->transform();
  // hoverPosition still lies at the table, about 4 units from the drawer's slot. The slot is taken
  // once the drawer is in use, so being open is what counts here, not being close.
  nav->hoverObject = &drawer->transform();
  nav->DefineSnappedUIObjectSlot();
  EXPECT_EQ(nav->snappedObjectSlot.selectedSlot.get(), nullptr) << "a closed container takes nothing";
  player.executor->currentPlayerIdle = PlayerActionIdles::UsingContainer;
  player.executor->currentPlayerIdleObject = &drawer->transform();
  nav->DefineSnappedUIObjectSlot();
  EXPECT_EQ(nav->snappedObjectSlot.selectedSlot.get(), inside) << "the container in use does";
}

TEST_F(DragTest, TheDraggedItemFollowsThePointerBigAndSnapsSmallOntoAFreeSlot) {
  Obj* table = Object("Table", 2, 2, C::DropSurface);
  engine::Transform* slot = apartment::Node(&table->transform(), "Slot_A", {2.1f, 0.4f, 2}, "Slot_Object");
  table->dropSurfaceProperties.totalSlotsList = {slot};
  knife->allColliders = {knife->gameObject().GetComponent<engine::Collider>()};
  nav->selectedObject = &knife->transform();
  nav->hoverObject = &table->transform();
  // The knife is selected and the table hovered, but no button is held, so this call must not
  // begin a drag. It separates the press from the other conditions.
  nav->DragSelectedObject();
  EXPECT_EQ(nav->draggedSelectedObject.get(), nullptr) << "no drag without a held press";
  nav->mouseButtonDown = true;
  nav->hoverObject = &table->transform();
  nav->hoverPosition = {2, 0.4f, 2};
  nav->DragSelectedObject();
  EXPECT_EQ(nav->draggedSelectedObject.get(), &knife->transform());
  EXPECT_FALSE(knife->allColliders.front()->enabled()) << "no colliders while dragged";
  EXPECT_EQ(knife->transform().position(), slot->position());
  // Size and layer change together. Snapped to a slot, the item has its own size and the world
  // layer; following the pointer, it has 1.3 times that size and the inventory layer.
  EXPECT_EQ(knife->transform().localScale(), (engine::Vector3{1, 1, 1})) << "snapped: its own size";
  EXPECT_EQ(knife->gameObject().layer(), Obj::kWorldObjectLayer);
  EXPECT_EQ(nav->lastSnappedSlot.get(), slot);

  nav->hoverObject = nullptr;
  nav->DragSelectedObject();
  EXPECT_EQ(knife->transform().localScale(), (engine::Vector3{1.3f, 1.3f, 1.3f}));
  EXPECT_EQ(knife->gameObject().layer(), Obj::kInventoryLayer);
  EXPECT_EQ(nav->lastSnappedSlot.get(), nullptr);
}

// The outcome of a drop depends on the pair of item and target, and for characters also on their
// state. The queue is cleared between steps because the checks compare it whole.
TEST_F(DragTest, WhatADroppedItemDoesFollowsItAndWhatItLandsOn) {
  cop.object->SetTag("Character");
  wife.object->SetTag("Character");
  player.object->SetTag("Character");
  DropOn(knife, cop.transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::KnifeAttackAction});

  player.executor->ClearGlobalActions();
  wife.properties->isUnconscious->state = true;
  DropOn(knife, wife.transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::SaySingleThoughtAction}) << "she is down: only a thought";
  wife.properties->isUnconscious->state = false;

  player.executor->ClearGlobalActions();
  // The knowledge starts out unset, so this drop counts as the first try: he looks at her and
  // talks. Once its state is true, the same drop sets knifeAttackWife instead.
  storyPlayer->triedToStabMira = std::make_shared<ActorKnowledge>();
  DropOn(knife, wife.transform());
  EXPECT_EQ(KindsOf(Queued()), (Kinds{ActionID::LookAtTargetInteraction, ActionID::TalkToAction}));
  EXPECT_EQ(Queued().back()->selectedDialog, dialogs->knifeAttack_Wife_01);

  player.executor->ClearGlobalActions();
  storyPlayer->triedToStabMira->state = true;
  storyPlayer->knifeAttackWife = std::make_shared<ActorProperty>("knifeAttackWife");
  DropOn(knife, wife.transform());
  EXPECT_TRUE(storyPlayer->knifeAttackWife->state) << "after a first try the attack is set";

  player.executor->ClearGlobalActions();
  player.properties->isHandcuffed->state = true;
  // Dropped on himself while handcuffed, the knife frees him; the same item on the cop is an
  // attack.
  DropOn(knife, player.transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::HandcuffReleaseAction});

  player.executor->ClearGlobalActions();
  Obj* gun = OwnItem("Revolver", U::Gun);
  DropOn(gun, cop.transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::FireGunAction});
  EXPECT_EQ(Queued().front()->secondaryObject.get(), &gun->transform());

  player.executor->ClearGlobalActions();
  Obj* keys = OwnItem("Keys", U::None);
  keys->baseDescription.objectID = ObjectID::Keys;
  Obj* bolt = Object("BoltLock", 1, 3, C::BoltLock);
  bolt->boltLockProperties.parentDoorProperties = layout.doorFront;
  DropOn(keys, &bolt->transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::CombineObjectsAction});
  // A bolt lock passes on its parent door as the second object of the combination, while the mug
  // below is passed as itself.
  EXPECT_EQ(Queued().front()->secondaryObject.get(), &layout.doorFront->transform());

  player.executor->ClearGlobalActions();
  Obj* mug = Object("Mug", 1, 1, C::PickUp, U::Mug);
  DropOn(keys, &mug->transform());
  ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::CombineObjectsAction});
  EXPECT_EQ(Queued().front()->secondaryObject.get(), &mug->transform());

  player.executor->ClearGlobalActions();
  DropOn(keys, &floor->transform());
  EXPECT_TRUE(Queued().empty()) << "onto the floor: nothing";
}

TEST_F(ClickTest, AtTheTableWithAFullPlateTheSpoonOrTheBowlInItsPlaceStartsTheMealAndOthersAreClickedAsEver) {
  Obj* chair = Object("Chair", 1, 1, C::Sit);
  chair->sitProperties.type = Obj::SitType::Table;
  chair->sitProperties.spoonTrigger = &Box("SpoonTrigger", "Trigger", 1, 1.2f)->transform();
  chair->sitProperties.plateTrigger = &Box("PlateTrigger", "Trigger", 1, 1.4f)->transform();
  Obj* bowl = Object("Bowl", 1, 1.4f, C::PickUp);
  bowl->plateVariables.currentState = Obj::plateStates::Full;
  // The meal needs the bowl to lie in the seat's plate slot, be full and be the one the apartment
  // manager holds. The spoon is known by its object ID and by lying in the spoon slot.
  bowl->pickUpProperties.objParentSlot = chair->sitProperties.plateTrigger;
  layout.apartmentManager->objBowlTomas = bowl;
  Obj* spoon = Object("Spoon", 1, 1.2f, C::PickUp);
  spoon->baseDescription.objectID = ObjectID::Spoon;
  spoon->pickUpProperties.objParentSlot = chair->sitProperties.spoonTrigger;
  Obj* mug = Object("Mug", 1.2f, 1.2f, C::PickUp, U::Mug);
  player.executor->currentSitObject = chair;
  player.properties->currentPlayerState = PlayerStates::SittingDown;

  // Either item starts the meal by itself, so the queue is cleared inside the loop. That also
  // leaves it empty for the mug, which lies close by but isn't part of the meal.
  for (Obj* meal : {spoon, bowl}) {
    Click(&meal->transform());
    ASSERT_EQ(KindsOf(Queued()), Kinds{ActionID::EatMealAction}) << meal->gameObject().name();
    player.executor->ClearGlobalActions();
  }
  Click(&mug->transform());
  EXPECT_EQ(KindsOf(Queued()), Kinds{ActionID::PickUpObjectAction}) << "anything else is clicked as ever";
}

}  // namespace
}  // namespace pointertest
