/*
 * Checks where an actor is sent before it acts on a target, and how it then sits, lies, gets up,
 * sees and turns. Marker tests build an action, let the interactions write the actor's goToMarker
 * and read position and validity from it. Posture and facing tests either queue an action and step
 * frames, or call an interaction directly on state set by hand. The two ways differ: a frame works
 * out the posture anew from seat, floor spot or kneeling, so a posture written by hand lasts
 * through frames only when such a source backs it.
 */
#include <string>
#include <vector>

#include "GoToFixture.h"
#include "core/ToolsScenes.h"
#include "actions/ToolsActors.h"
#include "narrative/ActorProperty.h"
#include "world/Floor_Reference.h"
#include "world/ToolsObject.h"

namespace gototest {
namespace {

using Errors = std::vector<std::string>;
using C = Obj_Properties_Class::objectClassList;
using Sit = Obj_Properties_Class::SitType;

class Markers : public GoToTest {
 protected:
  // The result refers to the actor's own marker and is no copy. A second call for the same actor
  // changes what an earlier reference shows, so a test has to check one result before it asks for
  // the next.
  GoToProperties& MarkerFor(const apartment::Actor& actor, ActionID kind, Transform* target) {
    auto action = std::make_shared<PlayerAction>(kind, PlayerActionParameter::None, target);
    actor.interactions->SetGoToMarkerForSelectedTarget(action, target);
    return *actor.interactions->goToMarker;
  }

  // An object of that class at a point, with one go-to pivot where given.
  Obj_Properties_Class* Object(const std::string& name, C kind, const Vector3& at, const Vector3* pivot) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag("Object");
    // Kept inactive until class, collider and pivot are in place, so that whatever reads them on
    // activation finds the object complete.
    object->SetActive(false);
    object->transform().SetPosition(at);
    auto* properties = object->AddComponent<Obj_Properties_Class>();
    properties->objectClass = kind;
    object->AddComponent<engine::BoxCollider>();
    // The pivot is given in world coordinates although it becomes a child of the object: the
    // switch test expects the marker at exactly the value passed. Null leaves the object without a
    // place to go to, which some tests need.
    if (pivot) apartment::Node(&object->transform(), "Pivot", *pivot, "Trigger");
    object->SetActive(true);
    return properties;
  }
};

TEST_F(Markers, ADoorIsApproachedFromTheTriggerNearerByPathTheExitOnATie) {
  struct Case {
    Vector3 actor;
    const char* trigger;
  };
  // From x = -1 the exit trigger is nearer, from x = -5 the entry. The third row is the tie, where
  // the two paths count as equal and the exit is taken.
  const Case cases[] = {{{-1, 0, 1.5f}, "TriggerExit"}, {{-5, 0, 1.5f}, "TriggerEntry"}, {{-3.1f, 0, 1.5f}, "TriggerExit"}};
  for (const Case& c : cases) {
    Place(player, c.actor);
    const GoToProperties& marker = MarkerFor(player, ActionID::UseDoorAction, &layout.doorBathroom->transform());
    // Has to stop the test when it fails, because the next lines read through the trigger.
    ASSERT_TRUE(marker.selectedObjectTrigger) << c.trigger;
    EXPECT_EQ(marker.selectedObjectTrigger->gameObject().name(), c.trigger) << c.actor.x;
    // The marker is moved onto the chosen trigger, so the actor walks to the trigger's place and
    // not to the door's own.
    EXPECT_EQ(marker.goToTransform->position(), marker.selectedObjectTrigger->position());
    EXPECT_TRUE(marker.rotationIsValid);
  }
}

TEST_F(Markers, ASwitchWithinReachInSightIsUsedFromWhereTheActorStands) {
  const Vector3 pivot(0, 0, 1.2f);
  Obj_Properties_Class* light = Object("Switch_Test", C::Static, {0, 1.2f, 0.5f}, &pivot);
  light->usableType = Obj_Properties_Class::usableTypeList::Switch;
  struct Case {
    float distance;
    bool fromHere;
  };
  // Reach has a lower limit as well as an upper one. Measured from the switch at z = 0.5, a
  // distance of 0.5 puts the actor at z = 0 and he uses it from there; at 0.15 he is too near and
  // at 0.8 too far, and both send him to the pivot at z = 1.2.
  for (const Case& c : {Case{0.5f, true}, Case{0.15f, false}, Case{0.8f, false}}) {
    Place(player, Vector3(0, 0, 0.5f - c.distance));
    const GoToProperties& marker = MarkerFor(player, ActionID::UseSwitchAction, &light->transform());
    const Vector3 expected = c.fromHere ? player.pivot->position() : pivot;
    EXPECT_EQ(marker.goToTransform->position(), expected) << c.distance;
    EXPECT_TRUE(marker.rotationIsValid) << c.distance;
    // Using it from here means there is no walk left to do. The rotation is valid in both cases,
    // since he has to face the switch either way.
    EXPECT_EQ(marker.atDestination, c.fromHere) << c.distance;
  }
}

TEST_F(Markers, AWaypointGoToStopsAMetreFromAnActorInADialogueHalfAMetreOtherwise) {
  Place(wife, Vector3(0, 0, 2.0f));
  struct Case {
    S wifeState;
    float stop;
  };
  for (const Case& c : {Case{S::InDialog, 1.0f}, Case{S::Idle, 0.5f}}) {
    wife.interactions->activeActionInteraction.activePlayerAction = c.wifeState;
    // He starts 0.8 from her, between the two stops: in a dialogue the spot lies farther from her
    // than he already is, otherwise nearer. A result that merely kept his own place would fail
    // both rows.
    Place(player, Vector3(0, 0, 1.2f));
    auto waypoint = std::make_shared<PlayerAction>(ActionID::GoToWaypointAction, PlayerActionParameter::None, wife.root);
    PlayerAction walk(ActionID::GoToAction, PlayerActionParameter::None, wife.root);
    // The walk itself is a plain GoToAction. That it belongs to a waypoint tap can be seen only
    // from its parent, so the parent must be set before the position is asked for.
    walk.goToParentAction = std::make_shared<PlayerActionParent>(*waypoint);
    const Vector3 spot = player.interactions->GetSelectedActorGoToPos(walk, wife.root, true);
    EXPECT_NEAR(FlatDistance(spot, wife.pivot->position()), c.stop, 0.02f) << static_cast<int>(c.wifeState);
    EXPECT_EQ(spot.y, 0.0f);
    EXPECT_FALSE(player.interactions->goToMarker->isInvalid);
  }
}

TEST_F(Markers, AMarkerAboveTheFloorIsLoggedAndFlattened) {
  Transform* trigger = apartment::Node(nullptr, "Trigger_High", {1, 0.3f, 1}, "Trigger");
  // Only the height is corrected: x and z stay at 1 and y goes from 0.3 to 0. The marker remains
  // usable, with the error as the sole trace of the raised trigger.
  const GoToProperties& marker = MarkerFor(player, ActionID::GoToAction, trigger);
  EXPECT_EQ(marker.goToTransform->position(), Vector3(1, 0, 1));
  EXPECT_TRUE(marker.rotationIsValid);
  EXPECT_EQ(log.Errors(), Errors{"SetGoToMarkerForSelectedTarget(Trigger_High): End position Y is NOT zero! (0.3)"});
}

TEST_F(Markers, APickUpByWhereItIs) {
  Obj_Properties_Class* keys = Object("Keys", C::PickUp, {1, 0, 1}, nullptr);
  // In the wife's hand: she becomes the target, the go-to aims at her hand.
  keys->transform().SetParent(wife.root, false);
  // Hierarchy, kind of parent and holder are set together, because they describe one fact: the
  // keys are in her hand.
  keys->pickUpProperties.currentParentType = worldobjects::P::ActorHand;
  keys->pickUpProperties.objParentContainer = wife.root;
  // Kept in a variable instead of going through MarkerFor, because the call rewrites this action's
  // selected object from the keys to the wife.
  auto walk = std::make_shared<PlayerAction>(ActionID::GoToAction, PlayerActionParameter::None, &keys->transform());
  player.interactions->SetGoToMarkerForSelectedTarget(walk, &keys->transform());
  EXPECT_FALSE(player.interactions->goToMarker->isInvalid);
  EXPECT_EQ(walk->selectedObject.get(), wife.root) << "the go-to now aims at what holds it";
  EXPECT_EQ(player.interactions->goToMarker->goToTransform->position(), wife.pivot->position()) << "she is far";

  // In an inventory: nowhere to go.
  keys->pickUpProperties.currentParentType = worldobjects::P::ActorUI;
  // The holder is still the wife at this point. The kind of parent alone makes the difference
  // between walking to her and having nowhere to go.
  EXPECT_TRUE(MarkerFor(player, ActionID::PickUpObjectAction, &keys->transform()).isInvalid);

  // An object without any pivot stays as reset, invalid.
  Obj_Properties_Class* bare = Object("Bare", C::Static, {1, 0, -1}, nullptr);
  // A null pivot was passed for this object, so no trigger can be chosen and no position or
  // rotation is taken over from anything.
  const GoToProperties& marker = MarkerFor(player, ActionID::GoToAction, &bare->transform());
  EXPECT_TRUE(marker.isInvalid);
  EXPECT_FALSE(marker.rotationIsValid);
  EXPECT_FALSE(marker.selectedObjectTrigger);
}

TEST_F(Markers, NoPathToAnActorCancelsAndAnswersTheActorsOwnPlace) {
  Place(player, Vector3(1, 0, 1));
  Place(wife, Vector3(30, 0, 30));  // off every floor
  PlayerAction walk(ActionID::TalkToAction, PlayerActionParameter::None, wife.root);
  const Vector3 spot = player.interactions->GetSelectedActorGoToPos(walk, wife.root, true);
  // The returned point is simply where he stands, which could pass for a good answer. Whether
  // there is a way has to be read from isInvalid.
  EXPECT_EQ(spot, Vector3(1, 0, 1));
  EXPECT_TRUE(player.interactions->goToMarker->isInvalid);
  // Guards the back() below, which may not be called on an empty list. Just the last error is
  // compared; others may come before it.
  ASSERT_FALSE(log.Errors().empty());
  EXPECT_EQ(log.Errors().back(), "GetSelectedActorGoToPos(ACTOR_PLAYER): ACTOR_WIFE distance to actor is invalid!");
}

TEST_F(Markers, TheOfficersWifeIsReachedWhereTheActorStandsAndItselfAtOnce) {
  Transform* copWife = apartment::Node(nullptr, "ACTOR_COP_WIFE", {5, 0, 5}, "Character");
  // She is recognised by being the hub's actorCopWife. Though she stands at (5, 0, 5), the marker
  // stays at the actor's own (1, 0, 1) and counts as reached.
  hub->actorCopWife = copWife;
  Place(player, Vector3(1, 0, 1));
  const GoToProperties& byPhone = MarkerFor(player, ActionID::TalkToAction, copWife);
  EXPECT_TRUE(byPhone.atDestination);
  EXPECT_EQ(byPhone.goToTransform->position(), Vector3(1, 0, 1));
  // An actor that is its own target has no way to go either, so the marker says at once that it is
  // there.
  EXPECT_TRUE(MarkerFor(player, ActionID::FaceEachOtherAction, player.root).atDestination);
}

TEST_F(Markers, OnTheFloorAWalkFacesOnlyWhereItsParentAsks) {
  Place(player, Vector3(0, 0, -1));
  Place(wife, Vector3(2, 0, 1));
  Transform* waypoint = player.properties->actorFloorWaypoint.get();
  waypoint->SetPositionAndRotation(Vector3(1, 0, 1), Quaternion::AngleAxis(30.0f, Vector3::up));
  struct Case {
    ActionID parent;
    PlayerActionParameter parameter;
    bool rotationIsValid;
    float yaw;  // of the marker, when it faces somewhere
  };
  // All rows walk to the same waypoint at (1, 0, 1); the parent decides the facing. A plain
  // waypoint gives none, AlignToWaypoint takes the waypoint's own 30 degrees, and a dodge looks at
  // the actor dodged: from (1, 0, 1) to the wife at (2, 0, 1) is straight along +x, which is yaw
  // 90.
  const Case cases[] = {{ActionID::GoToWaypointAction, PlayerActionParameter::None, false, 0},
                        {ActionID::GoToWaypointAction, PlayerActionParameter::AlignToWaypoint, true, 30.0f},
                        {ActionID::DodgeActorAction, PlayerActionParameter::None, true, 90.0f}};  // towards her
  for (const Case& c : cases) {
    // A dodge names the actor to look at, so its parent targets the wife while the walk itself
    // still targets the floor.
    auto parent = std::make_shared<PlayerAction>(c.parent, c.parameter, c.parent == ActionID::DodgeActorAction ? wife.root : Floor());
    auto walk = std::make_shared<PlayerAction>(ActionID::GoToAction, PlayerActionParameter::None, Floor());
    walk->goToParentAction = std::make_shared<PlayerActionParent>(*parent);
    player.interactions->SetGoToMarkerForSelectedTarget(walk, Floor());
    const GoToProperties& marker = *player.interactions->goToMarker;
    EXPECT_EQ(marker.goToTransform->position(), Vector3(1, 0, 1));
    EXPECT_EQ(marker.rotationIsValid, c.rotationIsValid) << static_cast<int>(c.parent);
    // Without a valid rotation the marker's yaw means nothing, so it is not looked at.
    if (c.rotationIsValid) {
      EXPECT_NEAR(marker.goToTransform->eulerAngles().y, c.yaw, 0.1f) << static_cast<int>(c.parent);
    }
  }
}

TEST_F(Markers, AnActorWithoutAMarkerSaysSoAndDropsTheGoTo) {
  // Takes away the transform the marker is written to, so neither a position nor a rotation can be
  // stored.
  player.interactions->goToMarker->goToTransform = nullptr;
  player.properties->actorFloorWaypoint->SetPosition(Vector3(2, 0, 0));
  auto tap = std::make_shared<PlayerAction>(ActionID::GoToWaypointAction, PlayerActionParameter::None, Floor());
  auto walk = std::make_shared<PlayerAction>(ActionID::GoToAction, PlayerActionParameter::None, Floor());
  // The walk stands before the tap that caused it. Only the walk is dropped; the tap stays queued
  // and the actor stays idle. Two errors are expected, first from setting the marker and then from
  // the go-to that wanted to use it.
  player.interactions->globalActions = {walk, tap};
  player.interactions->GoToAction(walk);
  EXPECT_EQ(KindsOf(player.interactions->globalActions), Kinds{ActionID::GoToWaypointAction});
  EXPECT_EQ(StateOf(player), S::Idle);
  EXPECT_EQ(log.Errors(), (Errors{"SetGoToMarkerForSelectedTarget(Floor) ERROR: there is no go-to marker!",
                                  "GoToAction(ACTOR_PLAYER) ERROR: there is no go-to marker!"}));
}

TEST_F(Markers, NoTargetIsSaidAndLeavesTheMarkerInvalid) {
  // Even without a target the marker is reset first, so the invalid state can be read from it and
  // no place from an earlier go-to is left standing as valid.
  const GoToProperties& marker = MarkerFor(player, ActionID::GoToAction, nullptr);
  EXPECT_TRUE(marker.isInvalid);
  EXPECT_EQ(log.Errors(), Errors{"SetGoToMarkerForSelectedTarget(null) ERROR: there is no target!"});
}

TEST_F(Markers, WithNoFreeSpotRoundItTheTargetStaysWhatItWasAndTheMarkerIsInvalid) {
  Place(player, Vector3(1, 0, 1));
  // A pick-up on the floor beyond the walkable floor: no spot round it.
  Obj_Properties_Class* keys = Object("Keys", C::PickUp, {30, 0, 30}, nullptr);
  // On the floor a pick-up is reached from a free spot round it, not from a pivot. At (30, 0, 30)
  // there is no floor to offer one.
  keys->pickUpProperties.currentParentType = worldobjects::P::Floor;
  EXPECT_TRUE(MarkerFor(player, ActionID::PickUpObjectAction, &keys->transform()).isInvalid);

  // A tap on an actor with no spot round her: she stays the target, the
  // floor waypoint stays where it was, and the tap is dropped.
  Place(wife, Vector3(30, 0, 30));
  Transform* waypoint = player.properties->actorFloorWaypoint.get();
  waypoint->SetPosition(Vector3(2, 0, 2));
  const auto tap = Queue(player, ActionID::GoToWaypointAction, wife.root);
  // One frame is enough to evaluate the tap and let it go. The queue being empty afterwards means
  // it is not tried again on the next frame.
  Frames(1);
  EXPECT_EQ(tap->selectedObject.get(), wife.root);
  EXPECT_EQ(waypoint->position(), Vector3(2, 0, 2));
  EXPECT_TRUE(player.interactions->goToMarker->isInvalid);
  EXPECT_TRUE(player.interactions->globalActions.empty());
  EXPECT_EQ(StateOf(player), S::Idle);
}

// The coffee table shortcut is tested with the apartment as the active scene. That scene type
// outlives a single test, so it is set once the base fixture is up and put back to None
// afterwards; otherwise later tests would run as if in the apartment.
class ApartmentMarkers : public Markers {
 protected:
  void SetUp() override {
    Markers::SetUp();
    ToolsScenes::activeSceneType = SceneType::Apartment;
  }
  void TearDown() override {
    ToolsScenes::activeSceneType = SceneType::None;
    Markers::TearDown();
  }
};

TEST_F(ApartmentMarkers, FromTheCouchsLeftSeatTheCoffeeTableIsWithinReach) {
  const Vector3 tablePivot(-1, 0, 1);
  Obj_Properties_Class* coffeeTable = Object("CoffeeTable_Test", C::DropSurface, {-1, 0.4f, 0.4f}, &tablePivot);
  const Vector3 shelfPivot(1, 0, -1);
  Obj_Properties_Class* shelf = Object("Shelf_Test", C::DropSurface, {1, 1, -1.5f}, &shelfPivot);
  // The coffee table is known by this reference in the apartment manager. The shelf is a drop
  // surface just like it and differs only in not being named here.
  layout.apartmentManager->objCoffeeTable = coffeeTable;
  Obj_Properties_Class* couch = Object("Couch_Test", C::Sit, {-1, 0, -0.5f}, nullptr);
  couch->sitProperties.type = Sit::Couch;
  // The order gives the index the rows use, 0 for left and 1 for right, and the pivot's name is
  // what tells the sides apart.
  for (const char* side : {"TriggerLeftSide", "TriggerRightSide"}) {
    Obj_Properties_Class::sitPivotProperties seat;
    seat.objPivot = apartment::Node(&couch->transform(), side, {0, 0, 0});
    couch->sitProperties.sitPivotList.push_back(seat);
  }
  Obj_Properties_Class* cup = Object("Cup", C::PickUp, {0, 0, 0}, nullptr);
  cup->pickUpProperties.currentParentType = worldobjects::P::DropSurface;

  struct Case {
    const char* what;
    int seat;  // 0 left, 1 right
    ActionID kind;
    bool targetIsTable;
    Obj_Properties_Class* cupOn;
    bool within;
  };
  // The first row is the pattern and the next two change one thing each: the other seat, then
  // another surface. Dropping and combining count as within reach like picking up, but using the
  // table itself does not and still needs a walk.
  const Case cases[] = {{"left: a cup on the coffee table", 0, ActionID::PickUpObjectAction, false, coffeeTable, true},
                        {"right: a cup on the coffee table", 1, ActionID::PickUpObjectAction, false, coffeeTable, false},
                        {"left: a cup on the shelf", 0, ActionID::PickUpObjectAction, false, shelf, false},
                        {"left: dropping on the coffee table", 0, ActionID::DropObjectAction, true, nullptr, true},
                        {"left: combining on the coffee table", 0, ActionID::CombineObjectsAction, true, nullptr, true},
                        {"left: using the coffee table", 0, ActionID::UseStaticObjectAction, true, nullptr, false}};
  for (const Case& c : cases) {
    // Both seats are emptied before one is given to the player, so he is not found on the left
    // seat of the row before when the right one is meant.
    for (auto& seat : couch->sitProperties.sitPivotList) seat.currentUser = nullptr;
    couch->sitProperties.sitPivotList[static_cast<std::size_t>(c.seat)].currentUser = player.root;
    player.interactions->currentSitObject = couch;
    // Rows without a surface leave the cup where it was; they aim at the table itself, so the cup
    // plays no part in them.
    if (c.cupOn) cup->pickUpProperties.objParentContainer = &c.cupOn->transform();
    Transform* target = c.targetIsTable ? &coffeeTable->transform() : &cup->transform();
    EXPECT_EQ(MarkerFor(player, c.kind, target).atDestination, c.within) << c.what;
  }
}

// Tests of talking without getting up. Seats here are wired by hand, with a table that several of
// them can share through parentTable.
class TalkWhereTheyAre : public GoToTest {
 protected:
  // A table seat of its own: a place under a shared parent table.
  static Obj_Properties_Class* TableSeat(const std::string& name, Transform* table, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // This seat is not activated later, unlike the ones the other builders make, so its list of
    // places is written out in full below instead.
    object->SetActive(false);
    object->SetTag("Object");
    auto* seat = object->AddComponent<Obj_Properties_Class>();
    seat->objectClass = C::Sit;
    seat->sitProperties.type = Sit::Table;
    seat->sitProperties.parentTable = table;
    Obj_Properties_Class::sitPivotProperties place;
    place.objPivot = apartment::Node(&object->transform(), "Trigger", at);
    // The place to stand lies half a metre behind the sitting pivot in +z. Were the talk to need a
    // walk, it would lead away from the chair.
    place.goToActorPivot = apartment::Node(&object->transform(), "GoTo", at + Vector3(0, 0, 0.5f));
    seat->sitProperties.sitPivotList = {place};
    return seat;
  }

  static void SitsAt(const apartment::Actor& actor, Obj_Properties_Class* seat) {
    // Actor and seat have to point at each other: he names the seat and the seat names him as its
    // user. The posture is written as well because the first check runs before any frame could
    // work it out.
    actor.interactions->currentSitObject = seat;
    seat->sitProperties.sitPivotList[0].currentUser = actor.root;
    actor.properties->actorNavMeshPivotPosRef = seat->sitProperties.sitPivotList[0].objPivot;
    actor.properties->currentPlayerState = PlayerStates::SittingDown;
    actor.properties->currentPlayerStateDetail = PlayerStateDetails::SittingDownTable;
  }
};

TEST_F(TalkWhereTheyAre, TwoActorsAtOneTableTalkWhereTheySit) {
  Transform* table = apartment::Node(nullptr, "KitchenTable", {0, 0, 1});
  Transform* otherTable = apartment::Node(nullptr, "OtherTable", {0, 0, -2});
  // The chairs stand at z = 0.4 and z = 1.6, on either side of the table at z = 1, so the two are
  // 1.2 apart.
  Obj_Properties_Class* his = TableSeat("Chair_His", table, {0, 0, 0.4f});
  Obj_Properties_Class* hers = TableSeat("Chair_Hers", table, {0, 0, 1.6f});
  SitsAt(player, his);
  SitsAt(wife, hers);
  // His sight rays reach her body: the step sees her each frame.
  wife.properties->raycastBoneList = {wife.root};
  player.properties->actorsInSight = {wife.root};

  auto talk = std::make_shared<PlayerAction>(ActionID::TalkToAction, PlayerActionParameter::None, wife.root);
  auto walk = std::make_shared<PlayerAction>(ActionID::GoToAction, PlayerActionParameter::None, wife.root);
  walk->goToParentAction = std::make_shared<PlayerActionParent>(*talk);
  EXPECT_TRUE(player.interactions->AtTalkToTargetDestinationException(wife.root, *walk));
  // The queue as it looks after a talk was given its go-to. The frame must take the walk away
  // without putting a stand-up in its place.
  player.interactions->globalActions = {walk, talk};
  Frames(1);
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::TalkToAction}))
      << "no stand-up, no walk: the talk starts at the table";
  // He has not left his chair: the talk begins with the seat still his.
  EXPECT_EQ(player.interactions->currentSitObject.get(), his);

  struct Case {
    const char* what;
    bool inSight;
    Transform* hisTable;
    PlayerStates hisPosture;
    PlayerStates herPosture;
    bool exception;
  };
  // Each row bends the scene a little. Losing sight of her is enough to refuse. A different table
  // does not matter while both sit near each other in one room. Her lying on the floor refuses,
  // his lying there does not, and if he stands he has no seat or floor spot to stay on, so he
  // walks as usual.
  const Case cases[] = {
      {"out of sight", false, table, PlayerStates::SittingDown, PlayerStates::SittingDown, false},
      {"another table, same room, near", true, otherTable, PlayerStates::SittingDown, PlayerStates::SittingDown, true},
      {"she lies on the floor: he kneels to talk", true, otherTable, PlayerStates::SittingDown, PlayerStates::OnTheFloor,
       false},
      {"he lies on the floor", true, otherTable, PlayerStates::OnTheFloor, PlayerStates::SittingDown, true},
      {"he stands", true, otherTable, PlayerStates::Standing, PlayerStates::SittingDown, false},
  };
  for (const Case& c : cases) {
    player.properties->actorsInSight = c.inSight ? std::vector<engine::Ref<Transform>>{wife.root}
                                                 : std::vector<engine::Ref<Transform>>{};
    his->sitProperties.parentTable = c.hisTable;
    // No frame runs in this loop, so these postures hold although both actors still have their
    // chairs.
    player.properties->currentPlayerState = c.hisPosture;
    wife.properties->currentPlayerState = c.herPosture;
    // The room is part of the decision, so both hotspots are worked out again before asking.
    player.properties->DefineActorHotspot();
    wife.properties->DefineActorHotspot();
    EXPECT_EQ(player.interactions->AtTalkToTargetDestinationException(wife.root, *talk), c.exception) << c.what;
  }
}

// ---- posture

class Posture : public GoToTest {
 protected:
  // A seat with one place: its body pivot and where to stand before sitting.
  Obj_Properties_Class* Seat(const std::string& name, Sit type, const Vector3& at, const std::string& side = "Trigger") {
    // The name given to the body pivot matters: for a couch or bed it tells left from right and
    // with that the clip and the way of lying.
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag("Object");
    object->SetActive(false);
    object->transform().SetPosition(at);
    auto* seat = object->AddComponent<Obj_Properties_Class>();
    seat->objectClass = C::Sit;
    seat->sitProperties.type = type;
    object->AddComponent<engine::BoxCollider>();
    // The seat faces -z; one stands before it, half a metre out.
    Transform* body = apartment::Node(&object->transform(), side, at, "Trigger");
    body->SetRotation(Quaternion::AngleAxis(180.0f, Vector3::up));
    // The standing place hangs under the body pivot, not under the seat. For a seat at (2, 0, 2)
    // it is at (2, 0, 1.5), turned the same way as the body.
    Transform* standAt = apartment::Node(body, "GoTo", at + Vector3(0, 0, -0.5f), "Trigger");
    standAt->SetRotation(Quaternion::AngleAxis(180.0f, Vector3::up));
    // The builder does not fill sitPivotList, yet the tests read its first entry. The entry comes
    // from the tagged pivots once the seat is alive, so they must be attached before this line.
    object->SetActive(true);
    return seat;
  }

  static void Seated(const apartment::Actor& actor, Obj_Properties_Class* seat) {
    actor.interactions->SetCurrentSitObject(&seat->transform());
    // Good for a chair. For a bed the callers overwrite this afterwards with LayingDown.
    actor.properties->currentPlayerState = PlayerStates::SittingDown;
  }
};

TEST_F(Posture, SittingOnAChairAcrossTheRoomWalksThereSitsAndALaterTapStandsUpFirst) {
  Obj_Properties_Class* chair = Seat("Chair_Test", Sit::Chair, {2, 0, 2});
  Queue(player, ActionID::SitDownAction, &chair->transform());
  Frames(1);
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::GoToAction, ActionID::SitDownAction}));
  // The walk's stop is matched onto the seat's way: it sits at once.
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::SittingDown; }));
  EXPECT_EQ(AnimOf(player), A::SitDownChair);
  EXPECT_EQ(player.interactions->currentSitObject.get(), chair);
  // Seat and actor now refer to each other, the actor's place for others is the seat's body pivot,
  // and the navigation agent is off so that it does not pull him back to the walkable floor.
  EXPECT_EQ(chair->sitProperties.sitPivotList[0].currentUser.get(), player.root);
  EXPECT_EQ(player.properties->actorNavMeshPivotPosRef.get(), chair->sitProperties.sitPivotList[0].objPivot.get());
  EXPECT_EQ(player.properties->currentAgentState, Player_Properties::AgentState::Disabled);

  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle; }));
  // The detail comes from the type of seat and outlasts the clip: the action is over, the state is
  // Idle again, and he still counts as sitting.
  EXPECT_EQ(player.properties->currentPlayerState, PlayerStates::SittingDown);
  EXPECT_EQ(player.properties->currentPlayerStateDetail, PlayerStateDetails::SittingDownChair);
  Tap(player, Vector3(-2, 0, -2));
  Frames(1);
  Frames(1);
  // Just the front is compared. What matters is that the stand-up comes before whatever the tap
  // itself has queued.
  EXPECT_EQ(KindsOf(player.interactions->globalActions).front(), ActionID::StandUpAction);
}

TEST_F(Posture, OnTheSeatsPlaceButFacingAwayItTurnsToTheSeatsWayFirst) {
  Obj_Properties_Class* chair = Seat("Chair_Test", Sit::Chair, {2, 0, 2});
  // He is already on the seat's place but at yaw 0, while the seat looks to 180. Position fits and
  // direction does not, so an align is put in front and no go-to.
  Place(player, Vector3(2, 0, 2));
  Face(player, 0.0f);
  Queue(player, ActionID::SitDownAction, &chair->transform());
  Frames(1);
  EXPECT_EQ(KindsOf(player.interactions->globalActions), (Kinds{ActionID::AlignToTargetAction, ActionID::SitDownAction}));
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::SittingDown; }));
  EXPECT_EQ(AnimOf(player), A::SitDownChair);
  EXPECT_NEAR(ToolsObject::GetFlatAlignAngle(player.root, chair->sitProperties.sitPivotList[0].objPivot.get()), 0.0f,
              0.01f);
}

TEST_F(Posture, ThePostureFollowsTheSeatTheFloorSpotTheKneelAndTheAction) {
  engine::GameObject* refObject = engine::GameObject::Create("FloorRef_Test");
  auto* floorRef = refObject->AddComponent<Floor_Reference>();
  floorRef->refPelvis = apartment::Node(&refObject->transform(), "Pelvis", {0, 0, 0});
  struct Case {
    Sit seat;
    const char* side;
    bool onFloorSpot;
    bool kneels;
    S state;
    A anim;
    PlayerStates posture;
    PlayerStateDetails detail;
  };
  using D = PlayerStateDetails;
  // Each row gives one source of posture. A seat decides by its type and a bed by the side in its
  // pivot's name; a floor spot means lying there. Getting up counts as on the floor when the clip
  // is a get-up from the floor, but as standing when it leaves a chair. Kneeling and walking
  // follow, and with nothing set the actor stands.
  const Case cases[] = {
      {Sit::Chair, "Trigger", false, false, S::Idle, A::None, PlayerStates::SittingDown, D::SittingDownChair},
      {Sit::Couch, "Trigger", false, false, S::Idle, A::None, PlayerStates::SittingDown, D::SittingDownCouch},
      {Sit::Table, "Trigger", false, false, S::Idle, A::None, PlayerStates::SittingDown, D::SittingDownTable},
      {Sit::Bed, "TriggerRightSide", false, false, S::Idle, A::None, PlayerStates::LayingDown, D::LayingDownRight},
      {Sit::Bed, "TriggerLeftSide", false, false, S::Idle, A::None, PlayerStates::LayingDown, D::LayingDownLeft},
      {Sit::None, "", true, false, S::Idle, A::None, PlayerStates::OnTheFloor, D::OnTheFloorDefault},
      {Sit::None, "", false, false, S::StandingUp, A::GetUpHandcuffed_Slow, PlayerStates::OnTheFloor,
       D::OnTheFloorDefault},
      {Sit::None, "", false, false, S::StandingUp, A::StandUpSittingChair, PlayerStates::Standing, D::None},
      {Sit::None, "", false, true, S::Idle, A::None, PlayerStates::OnKnees, D::None},
      {Sit::None, "", false, false, S::GoingTo, A::TurnToWalk, PlayerStates::Moving, D::None},
      {Sit::None, "", false, false, S::Idle, A::None, PlayerStates::Standing, D::None},
  };
  int n = 0;
  for (const Case& c : cases) {
    Obj_Properties_Class* seat = c.seat == Sit::None ? nullptr : Seat("Seat", c.seat, {2, 0, 2}, c.side);
    // Without a user the place is not his, and for a bed the side he lies on could not be found.
    if (seat) seat->sitProperties.sitPivotList[0].currentUser = player.root;
    // All sources are written in each row, as null or false where unused, so that none from an
    // earlier row can decide a later one.
    player.interactions->currentSitObject = seat;
    player.properties->activeActorFloorRef = c.onFloorSpot ? floorRef : nullptr;
    player.interactions->currentOnKneesActor = c.kneels ? wife.root : nullptr;
    player.interactions->activeActionInteraction.activePlayerAction = c.state;
    player.interactions->activeActionInteraction.activeActionAnim = c.anim;
    // Cleared so that a detail left by the row before cannot pass for one worked out now.
    player.properties->currentPlayerStateDetail = D::None;
    player.properties->DefinePlayerCurrentMode();
    EXPECT_EQ(player.properties->currentPlayerState, c.posture) << n;
    EXPECT_EQ(player.properties->currentPlayerStateDetail, c.detail) << n;
    ++n;
  }

  // Stabbed to death the body lies on the floor; stabbed or dead alone it does not.
  struct Body {
    bool dead;
    bool stabbed;
    PlayerStates posture;
  };
  player.interactions->activeActionInteraction.activePlayerAction = S::Idle;
  // Both flags are needed for the body to lie. Taking either one away leaves him standing, since
  // no seat, floor spot or kneeling is set any more.
  for (const Body& b : {Body{true, true, PlayerStates::OnTheFloor}, Body{false, true, PlayerStates::Standing},
                        Body{true, false, PlayerStates::Standing}}) {
    player.properties->isDead->state = b.dead;
    player.properties->isStabbed->state = b.stabbed;
    player.properties->DefinePlayerCurrentMode();
    EXPECT_EQ(player.properties->currentPlayerState, b.posture) << b.dead << b.stabbed;
  }
}

TEST_F(Posture, TheSitDownPlaysTheClipOfTheSeatItsSideAndWhoSits) {
  struct Case {
    apartment::Actor* actor;
    Sit seat;
    const char* side;
    bool stressedOrDrugged;
    A anim;
  };
  // The couch and bed rows come in both sides because the side chooses the clip. The flagged rows
  // are the wife's: on the couch she gets the stressed clip, in bed the one of passing out, again
  // by side. Her last bed row, unflagged, gets the same clip as the player.
  const Case cases[] = {{&player, Sit::Chair, "Trigger", false, A::SitDownChair},
                        {&player, Sit::Couch, "TriggerRightSide", false, A::SitDownCouchRight},
                        {&player, Sit::Couch, "TriggerLeftSide", false, A::SitDownCouchLeft},
                        {&wife, Sit::Couch, "TriggerLeftSide", true, A::SitDownCouchStressed},
                        {&player, Sit::Bed, "TriggerRightSide", false, A::LayingDownRight},
                        {&player, Sit::Bed, "TriggerLeftSide", false, A::LayingDownLeft},
                        {&wife, Sit::Bed, "TriggerLeftSide", true, A::LayingDown_PassOut_Left},
                        {&wife, Sit::Bed, "TriggerRightSide", true, A::LayingDown_PassOut_Right},
                        {&wife, Sit::Bed, "TriggerRightSide", false, A::LayingDownRight},
                        {&player, Sit::Table, "Trigger", false, A::SitDownTableLeft}};
  int n = 0;
  for (const Case& c : cases) {
    // The counter goes up while the seat is named, so messages count rows from 1: a failure on
    // Seat_0 reads 1.
    Obj_Properties_Class* seat = Seat("Seat_" + std::to_string(n++), c.seat, {2, 0, 2}, c.side);
    // One column drives two facts. The stress is the one that matters on the couch, the drugging
    // the one in bed; setting both keeps the table short without mixing the rows.
    storyWife->isStressedInCouch->state = c.stressedOrDrugged;
    c.actor->properties->isGettingDrugged->state = c.stressedOrDrugged;
    auto sit = std::make_shared<PlayerAction>(ActionID::SitDownAction, PlayerActionParameter::None, &seat->transform());
    // SitDownInteraction is called directly, so the action it belongs to has to be made active
    // first, as the queue would otherwise do.
    c.actor->interactions->SetActiveAction(sit);
    c.actor->interactions->SitDownInteraction(&seat->transform());
    EXPECT_EQ(StateOf(*c.actor), S::SittingDown) << n;
    EXPECT_EQ(AnimOf(*c.actor), c.anim) << n;
    EXPECT_EQ(c.actor->interactions->currentSitObject.get(), seat) << n;
    EXPECT_EQ(seat->sitProperties.sitPivotList[0].currentUser.get(), c.actor->root) << n << ": the seat is taken";
    if (c.seat == Sit::Bed) {
      // For a bed the clip has variants chosen by this number. Which one is taken is left open;
      // just the range 0 to 3 is held.
      const int targetID = c.actor->interactions->animController->anim->GetInteger("targetID");
      EXPECT_GE(targetID, 0);
      EXPECT_LE(targetID, 3);
    }
    c.actor->interactions->EndActiveAction();
    // The actor gives up the seat before the next row, since the same actor is used again with
    // another one.
    c.actor->interactions->SetCurrentSitObject(nullptr);
  }
}

TEST_F(Posture, HeJoinsHerInBedFromTheSideHeStandsAtWhileSheStillWaits) {
  Obj_Properties_Class* bed = Seat("Bed_Test", Sit::Bed, {2, 0, 2}, "TriggerRightSide");
  Transform* side = bed->sitProperties.sitPivotList[0].objPivot.get();
  Seated(wife, bed);
  // Seated has just set SittingDown. Lying, together with the detail of waiting to make love, is
  // the condition she must be in for him to join her.
  wife.properties->currentPlayerState = PlayerStates::LayingDown;
  wife.properties->currentPlayerStateDetail = PlayerStateDetails::LayingDownMakeLove;
  storyWife->waitingToMakeLove = std::make_shared<ActorProperty>("waitingToMakeLove");
  struct Case {
    float waited;
    bool starts;
  };
  // The limit of her patience lies somewhere between 2 and 4. The refusal comes first because it
  // leaves both as they were, with him idle and without a seat, so the second round starts from
  // the same scene.
  for (const Case& c : {Case{4.0f, false}, Case{2.0f, true}}) {
    storyWife->waitingToMakeLove->total = c.waited;
    // Exactly on the side's pivot and turned its way, so neither a walk nor an align comes first
    // and one frame is enough.
    Place(player, side->position());
    Face(player, 180.0f);  // the side's own way
    ToolsActions::AddAction(ContentOf(player), ActionID::SitDownMakeLoveStartAction, side, wife.root,
                            ActionAddType::End);
    Frames(1);
    // The action leaves the queue in both cases. A refusal is not kept for another try.
    EXPECT_TRUE(player.interactions->globalActions.empty()) << c.waited;
    if (!c.starts) {
      EXPECT_EQ(StateOf(player), S::Idle) << "she waited too long";
      EXPECT_EQ(player.interactions->currentSitObject, nullptr);
      continue;
    }
    EXPECT_EQ(StateOf(player), S::MakeLove);
    EXPECT_EQ(AnimOf(player), A::MakeLoveStart_Player_BedRight);
    EXPECT_EQ(player.interactions->currentSitObject.get(), bed) << "the bed is his seat now";
    // His action starts hers too: both play the clip for the same side of the bed although nothing
    // was queued for her.
    EXPECT_EQ(StateOf(wife), S::MakeLove);
    EXPECT_EQ(AnimOf(wife), A::MakeLoveStart_Wife_BedRight);
  }
}

TEST_F(Posture, SittingDownOnTheSeatInUseOnlyRemovesTheAction) {
  Obj_Properties_Class* chair = Seat("Chair_Test", Sit::Chair, {2, 0, 2});
  Seated(player, chair);
  // The target is the seat he already has. Going on would play the sit-down clip on a sitting man,
  // so the action goes and his state stays Idle.
  Queue(player, ActionID::SitDownAction, &chair->transform());
  Frames(1);
  EXPECT_TRUE(player.interactions->globalActions.empty());
  EXPECT_EQ(StateOf(player), S::Idle);
}

TEST_F(Posture, AStandUpCaughtInTheSitDownPlaysItBackwardsLaterTheSeatsOwnStandUp) {
  const int32_t action = engine::Animator::StringToHash("Base Layer.Action");
  AnimationStateCatalog record;
  record.name = "Action";
  record.hash = action;
  // The exit time of the sit-down is what the reversal is measured against. The record is found by
  // the hash of the state's full path, so name and hash have to fit the animator's state.
  record.transitionExitTime = 0.8f;
  animationManager->allAnimStates = {record};
  Obj_Properties_Class* chair = Seat("Chair_Test", Sit::Chair, {2, 0, 2});
  struct Case {
    int framesIntoSitDown;  // of a 60-frame clip
    S state;
    A anim;
  };
  struct Run : Case {
    bool inCatalogue;
  };
  // In the first row the clip stands at 20/60, about 0.33, still short of 0.8, so it runs
  // backwards. In the second it is at 52/60, about 0.87, past 0.8, so the chair's own stand-up
  // plays. The third repeats the early moment without a catalogue entry.
  const Run cases[] = {{{20, S::StandingUp, A::SitDownChair}, true},
                       {{52, S::StandingUp, A::StandUpSittingChair}, true},
                       {{20, S::StandingUp, A::StandUpSittingChair}, false}};  // no exit time known: no reverse
  for (const Run& c : cases) {
    animationManager->allAnimStates.clear();
    if (c.inCatalogue) animationManager->allAnimStates = {record};
    Place(player, Vector3(2, 0, 2));
    auto sit = Queue(player, ActionID::SitDownAction, &chair->transform());
    // The queued sit is taken off again and started by hand, so the clip begins right before the
    // frames that are counted below.
    player.interactions->globalActions.clear();
    player.interactions->SetActiveAction(sit);
    player.interactions->SitDownInteraction(&chair->transform());
    player.properties->currentPlayerState = PlayerStates::SittingDown;
    Frames(c.framesIntoSitDown);
    ASSERT_EQ(StateOf(player), S::SittingDown);
    auto stand = std::make_shared<PlayerAction>(ActionID::StandUpAction, PlayerActionParameter::None, nullptr);
    player.interactions->StandUpImmediately(stand);
    EXPECT_EQ(StateOf(player), c.state) << c.framesIntoSitDown;
    EXPECT_EQ(AnimOf(player), c.anim) << c.framesIntoSitDown;
    // The reversal keeps the sit-down clip and turns its speed round, so clip and flag must agree:
    // the flag is up exactly where the clip is still SitDownChair.
    EXPECT_EQ(player.interactions->animController->useReverseAnimSpeed, c.anim == A::SitDownChair)
        << c.framesIntoSitDown << ": played backwards";
    player.interactions->EndActiveAction();
    player.interactions->SetCurrentSitObject(nullptr);
  }
}

TEST_F(Posture, GettingUpFromTheFloorByWhoAndHowTheyAreHurt) {
  engine::GameObject* refObject = engine::GameObject::Create("FloorRef_Test");
  auto* floorRef = refObject->AddComponent<Floor_Reference>();
  floorRef->refPelvis = apartment::Node(&refObject->transform(), "Pelvis", {0, 0, 0});
  struct Case {
    apartment::Actor* actor;
    bool handcuffed;
    bool electrocuted;
    float damage;
    A anim;
  };
  // Handcuffs and plain get-ups have one clip for the player and another for the officer. With a
  // shock the officer's damage counts too: 0.5 still gives the plain electrocuted clip, 1.0 the
  // bleeding one.
  const Case cases[] = {{&player, true, false, 0, A::GetUpHandcuffed_Slow},
                        {&cop, true, false, 0, A::GetUpHandcuffed},
                        {&player, false, false, 0, A::GetUpFast_Player},
                        {&cop, false, false, 0, A::GetUpFast_Cop},
                        {&cop, false, true, 0.5f, A::GetUpElectrocuted_Cop},
                        {&cop, false, true, 1.0f, A::GetUpElectrocuted_Cop_Bleeding},
                        {&player, false, true, 0, A::GetUp_Electrocuted_Player}};
  for (const Case& c : cases) {
    Player_Properties& body = *c.actor->properties;
    // The floor spot is what the stand-up rises from. With neither a spot nor a seat it would log
    // an error, as a later test shows.
    body.activeActorFloorRef = floorRef;
    body.currentPlayerState = PlayerStates::OnTheFloor;
    body.isHandcuffed->state = c.handcuffed;
    body.isElectrocuted->state = c.electrocuted;
    body.damage = c.damage;
    auto stand = std::make_shared<PlayerAction>(ActionID::StandUpAction, PlayerActionParameter::None, nullptr);
    c.actor->interactions->StandUpImmediately(stand);
    EXPECT_EQ(StateOf(*c.actor), S::StandingUp);
    EXPECT_EQ(AnimOf(*c.actor), c.anim) << static_cast<int>(c.anim);
    c.actor->interactions->EndActiveAction();
  }
}

// At the table she gets up in a hurry only while the officer is in the
// apartment and awake.
TEST_F(Posture, AtTheTableTheStandUpHurriesOnlyWhileAnAwakeOfficerIsInside) {
  struct Case {
    bool inside;
    bool unconscious;
    A anim;
  };
  const Case cases[] = {{true, false, A::StandUpSittingTableLeft_Fast},
                        {true, true, A::StandUpSittingTableLeft},
                        {false, false, A::StandUpSittingTableLeft}};
  for (const Case& c : cases) {
    Obj_Properties_Class* chair = Seat("Chair_Hers", Sit::Table, {2, 0, 2});
    Seated(wife, chair);
    // The two halves of the condition live in different places: whether he is inside is a fact of
    // the story, whether he is awake one of his own body.
    storyCop->copInsideApartment->state = c.inside;
    cop.properties->isUnconscious->state = c.unconscious;
    auto stand = std::make_shared<PlayerAction>(ActionID::StandUpAction, PlayerActionParameter::None, nullptr);
    wife.interactions->StandUpImmediately(stand);
    EXPECT_EQ(AnimOf(wife), c.anim) << c.inside << c.unconscious;
    wife.interactions->EndActiveAction();
  }
}

TEST_F(Posture, AStandUpFromKneelingGetsUpAndFromNothingKnownSaysSoAndStillStarts) {
  // Kneeling is known by the actor he kneels at. That counts as something to rise from, so no
  // floor spot or seat is asked for and no error is logged.
  player.interactions->currentOnKneesActor = wife.root;
  player.properties->currentPlayerState = PlayerStates::OnKnees;
  auto stand = std::make_shared<PlayerAction>(ActionID::StandUpAction, PlayerActionParameter::None, nullptr);
  player.interactions->StandUpImmediately(stand);
  EXPECT_EQ(AnimOf(player), A::GetUpOnKnees);
  EXPECT_TRUE(log.Errors().empty());
  player.interactions->EndActiveAction();

  // Now there is nothing to rise from: on the floor, but with no spot, seat or kneeling. The error
  // is logged and the stand-up begins all the same, so he is not left stuck on the floor.
  player.interactions->currentOnKneesActor = nullptr;
  player.properties->currentPlayerState = PlayerStates::OnTheFloor;
  player.interactions->StandUpImmediately(stand);
  EXPECT_EQ(StateOf(player), S::StandingUp);
  EXPECT_EQ(log.Errors(), Errors{"StandUpAction(ACTOR_PLAYER) is missing a floorRef OR a currentSitObject!"});
}

// Out cold in bed she is reached where she lies; awake, from the bed's stand spot.
TEST_F(Posture, AWalkToAnActorInBedEndsWhereSheLiesOnlyWhileSheIsOutCold) {
  Obj_Properties_Class* bed = Seat("Bed_Test", Sit::Bed, {2, 0, 2}, "TriggerRightSide");
  Seated(wife, bed);
  wife.properties->currentPlayerState = PlayerStates::LayingDown;
  wife.properties->currentPlayerStateDetail = PlayerStateDetails::LayingDownRight;
  const auto& place = bed->sitProperties.sitPivotList.at(0);
  // Both places are read in the loop, so the test stops here if the seat came without one of them.
  ASSERT_TRUE(place.objPivot && place.goToActorPivot);
  Place(player, Vector3(-1, 0, -1));
  PlayerAction walk(ActionID::TalkToAction, PlayerActionParameter::None, wife.root);
  // The body lies at (2, 0, 2) and the standing place is at (2, 0, 1.5). Unconscious gives the
  // first, awake the second.
  for (const bool out : {true, false}) {
    wife.properties->isUnconscious->state = out;
    const Vector3 spot = player.interactions->GetSelectedActorGoToPos(walk, wife.root, true);
    EXPECT_EQ(spot, (out ? place.objPivot : place.goToActorPivot)->position()) << out;
  }
  // Waiting for him in bed, he comes to the spot beside her the level marks.
  wife.properties->isUnconscious->state = false;
  // She is awake again, so without this detail the answer would be the standing place. The waiting
  // outranks it and takes the waypoint kept in the apartment manager.
  wife.properties->currentPlayerStateDetail = PlayerStateDetails::LayingDownMakeLove;
  Transform* beside = apartment::Node(nullptr, "Waypoint_MakeLove_Player", Vector3(3, 0, 1.5f));
  hub->apartmentManager->waypointMakeLovePlayer = beside;
  EXPECT_EQ(player.interactions->GetSelectedActorGoToPos(walk, wife.root, true), beside->position());
}

TEST_F(Posture, AWoundedOfficerToldToStandPassesOut) {
  // He lies on a floor spot, so each frame's posture is on the floor.
  engine::GameObject* refObject = engine::GameObject::Create("FloorRef_Test");
  auto* floorRef = refObject->AddComponent<Floor_Reference>();
  floorRef->refPelvis = apartment::Node(&refObject->transform(), "Pelvis", {0, 0, 0});
  cop.properties->activeActorFloorRef = floorRef;
  cop.properties->currentPlayerState = PlayerStates::OnTheFloor;
  // The same 0.5 let the officer rise when StandUpImmediately was called directly in the get-up
  // test. The passing out is decided earlier, when the queued action is evaluated, so it shows
  // only by way of the queue.
  cop.properties->damage = 0.5f;
  Queue(cop, ActionID::StandUpAction, nullptr);
  Frames(1);
  ASSERT_FALSE(cop.interactions->globalActions.empty());
  EXPECT_EQ(cop.interactions->globalActions.front()->actionName, ActionID::PassOutAction);
  EXPECT_EQ(KindsOf(cop.interactions->globalActions).size(), 1u) << "the stand-up is gone";
}

// ---- sight

class Sight : public Markers {};

TEST_F(Sight, WhatLiesInTheSameRoomIsSeenElseNothingMayStandBetween) {
  Place(player, Vector3(0, 0, 0));
  player.properties->DefineActorHotspot();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform().SetPosition({0, 1, 1});
  // The wall stands at z = 1, between the player at 0 and both objects at z = 2, and is wide and
  // high enough to cut the line to either.
  wall->AddComponent<engine::BoxCollider>()->SetSize({3, 3, 0.1f});
  Obj_Properties_Class* cup = Object("Cup", C::PickUp, {0, 0.1f, 2}, nullptr);
  Obj_Properties_Class* radio = Object("Radio_Test", C::Static, {0.5f, 1, 2}, nullptr);
  struct Case {
    const char* what;
    Obj_Properties_Class* object;
    worldobjects::P parent;
    bool sameRoom;
    bool wall;
    bool seen;
  };
  // A pick-up on the floor of his own room is seen even through the wall; from another room the
  // line must be clear. In an inventory it is not seen, wall or not. A fixture gets no such favour
  // from sharing the room: the line alone decides.
  const Case cases[] = {{"on the floor, same room, behind a wall", cup, worldobjects::P::Floor, true, true, true},
                        {"on the floor, another room, behind a wall", cup, worldobjects::P::Floor, false, true, false},
                        {"on the floor, another room, nothing between", cup, worldobjects::P::Floor, false, false, true},
                        {"in an inventory", cup, worldobjects::P::ActorUI, true, false, false},
                        {"a fixture behind a wall", radio, worldobjects::P::Floor, true, true, false},
                        {"a fixture in plain sight", radio, worldobjects::P::Floor, true, false, true}};
  for (const Case& c : cases) {
    wall->SetActive(c.wall);
    // The radio rows carry Floor as well. That they still fail behind the wall shows that the
    // favour belongs to pick-ups, not to this value.
    c.object->pickUpProperties.currentParentType = c.parent;
    c.object->basicProperties.currentHotspot =
        c.sameRoom ? player.properties->currentHotspot : layout.bedroom->hotspot;
    EXPECT_EQ(player.properties->LineOfSight(c.object), c.seen) << c.what;
  }
}

// ---- facing

class Facing : public Posture {};

TEST_F(Facing, WithinFiveDegreesNothingTurnsAtFiveAndMoreTheActorTurnsAndEndsExact) {
  struct Case {
    float degrees;
    bool turns;
  };
  // 5.01: the limit itself, past the rounding of the angle's own sums.
  for (const Case& c : {Case{4, false}, Case{-4.9f, false}, Case{5.01f, true}, Case{-5.01f, true}, Case{6, true},
                        Case{90, true}}) {
    Place(player, Vector3::zero);
    Face(player, 0.0f);
    // A point two units away, turned from straight ahead by the row's angle: 90 degrees gives (2,
    // 0, 0), to his right.
    const Vector3 point = Quaternion::AngleAxis(c.degrees, Vector3::up) * Vector3(0, 0, 2);
    ToolsActions::AddAction(ContentOf(player), ActionID::LookAtPositionAction, point, ActionAddType::End);
    Frames(1);
    EXPECT_EQ(StateOf(player) == S::LookingAtTarget, c.turns) << c.degrees;
    // The queue has to be empty too. Idle alone would also hold before the action has been taken
    // up.
    ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle && player.interactions->globalActions.empty(); }));
    const float left = ToolsObject::GetFlatFacingAngle(player.root, point);
    // A turn ends at 0, not merely inside the five degrees. Where no turn was due the offset stays
    // as it was: 4 degrees are still 4 afterwards.
    EXPECT_NEAR(left, c.turns ? 0.0f : c.degrees, 0.01f) << c.degrees;
  }
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Facing, ALookThatFellShortIsLoggedAndMadeExact) {
  Face(player, 0.0f);
  const Vector3 point(2, 0, 2);  // 45 degrees right
  auto look = std::make_shared<PlayerAction>(ActionID::LookAtPositionAction, PlayerActionParameter::None, nullptr);
  player.interactions->SetActiveAction(look);
  // State and target are set as if a turn were running, but the body has not moved from yaw 0. The
  // end therefore finds him the full 45 degrees off, beyond the limit of 5.
  player.interactions->activeActionInteraction.activePlayerAction = S::LookingAtTarget;
  player.interactions->originalLookAtPosition = point;
  player.interactions->LookAtTargetEnd();
  EXPECT_NEAR(ToolsObject::GetFlatFacingAngle(player.root, point), 0.0f, 0.01f);
  EXPECT_EQ(StateOf(player), S::Idle);
  ASSERT_EQ(log.Errors().size(), 1u);
  // Found at position 0 means the message begins with this text. The digits after 45 depend on
  // rounding and are left open.
  EXPECT_EQ(log.Errors()[0].rfind("LookAtTargetEnd(ACTOR_PLAYER) ERROR: Facing angle is higher than 5! facingAngle: 45", 0), 0u)
      << log.Errors()[0];
}

TEST_F(Facing, AnActorNotOnItsFeetNeverTurnsToLook) {
  engine::GameObject* refObject = engine::GameObject::Create("FloorRef_Test");
  auto* floorRef = refObject->AddComponent<Floor_Reference>();
  floorRef->refPelvis = apartment::Node(&refObject->transform(), "Pelvis", {0, 0, 0});
  // Each frame's posture comes from where he is: a chair, the bed, a floor spot.
  Obj_Properties_Class* chair = Seat("Chair_Test", Sit::Chair, {2, 0, 2});
  Obj_Properties_Class* bed = Seat("Bed_Test", Sit::Bed, {-2, 0, 2}, "TriggerRightSide");
  for (PlayerStates posture : {PlayerStates::SittingDown, PlayerStates::LayingDown, PlayerStates::OnTheFloor}) {
    // The sources of the last posture are taken away first. Otherwise he would still have the
    // chair or bed when the floor spot is tried, and the frame would work out the wrong posture.
    player.interactions->SetCurrentSitObject(nullptr);
    player.properties->activeActorFloorRef = nullptr;
    if (posture == PlayerStates::SittingDown) Seated(player, chair);
    if (posture == PlayerStates::LayingDown) Seated(player, bed);
    if (posture == PlayerStates::OnTheFloor) player.properties->activeActorFloorRef = floorRef;
    player.properties->currentPlayerState = posture;
    Face(player, 0.0f);
    // Two kinds of look are queued, at a point behind him to the right and at the wife. Both must
    // leave the queue without a turn.
    ToolsActions::AddAction(ContentOf(player), ActionID::LookAtPositionAction, Vector3(2, 0, -2), ActionAddType::End);
    Queue(player, ActionID::LookAtTargetInteraction, wife.root);
    Frames(3);
    EXPECT_TRUE(player.interactions->globalActions.empty()) << static_cast<int>(posture);
    EXPECT_EQ(StateOf(player), S::Idle);
    // Compared exactly, not within a tolerance: not even the start of a turn is allowed.
    EXPECT_EQ(player.root->rotation(), Quaternion::AngleAxis(0.0f, Vector3::up));
    EXPECT_EQ(player.properties->currentPlayerState, posture);
  }
}

// Out cold in bed she is looked at three units ahead of where she lies; awake, at her pivot.
TEST_F(Facing, AnActorInBedIsLookedAtAheadOfWhereSheLiesOnlyWhileOutCold) {
  Obj_Properties_Class* bed = Seat("Bed_Test", Sit::Bed, {2, 0, 2}, "TriggerRightSide");
  Seated(wife, bed);
  wife.properties->currentPlayerState = PlayerStates::LayingDown;
  const Transform* lies = bed->sitProperties.sitPivotList.at(0).objPivot.get();
  ASSERT_TRUE(lies);
  // The bed pivot at (2, 0, 2) faces -z, so three units ahead of it is about (2, 0, -1).
  Vector3 ahead = lies->position() + lies->forward() * 3.0f;
  ahead.y = 0.0f;
  Vector3 pivot = wife.properties->NavMeshPivotPosition();
  pivot.y = 0.0f;
  // If the two points were the same, both rounds would pass whichever one was used.
  ASSERT_NE(ahead, pivot);
  for (const bool out : {true, false}) {
    wife.properties->isUnconscious->state = out;
    EXPECT_EQ(ToolsObject::GetLookAtTargetStaticPos(player.root, wife.root), out ? ahead : pivot) << out;
  }
}

TEST_F(Facing, AWaitForAnActorPlaysTheWaitClipUnlessSheIsBeingBeatenUp) {
  struct Case {
    S hers;
    A anim;
    bool clip;
  };
  Frames(1);  // the animators are up
  // In both rounds he waits in the same state. What differs is the clip: when she is being beaten
  // up it is None, and the animator must stay out of the Action state.
  for (const Case& c : {Case{S::InDialog, A::WaitForActor_Standing_Player, true}, Case{S::IsBeingBeatUp, A::None, false}}) {
    wife.interactions->activeActionInteraction.activePlayerAction = c.hers;
    auto wait = std::make_shared<PlayerAction>(ActionID::WaitForActorAction, PlayerActionParameter::None, wife.root);
    // The wait is put at the head of the queue and then called directly, so state and clip can be
    // read before any frame has run.
    player.interactions->globalActions = {wait};
    player.interactions->WaitForActorAction(wait);
    EXPECT_EQ(StateOf(player), S::WaitForActor);
    EXPECT_EQ(AnimOf(player), c.anim);
    Frames(3);
    const engine::Animator& animator = *player.interactions->animController->anim;
    // After three frames the blend may still be under way, so being on the way into the Action
    // state counts like being in it.
    const bool inClip = animator.GetCurrentAnimatorStateInfo(0).IsName("Action") ||
                        (animator.IsInTransition(0) && animator.GetNextAnimatorStateInfo(0).IsName("Action"));
    EXPECT_EQ(inClip, c.clip) << static_cast<int>(c.hers);
    player.interactions->EndActiveAction();
    // Brings the animator back to idle. Left in Action from the first round, it would make the
    // second one look as if a clip were playing.
    player.interactions->animController->SetAnimatorToForcedTargetIdleState(AnimController::ReturnToIdleStates::Main_Idle);
    Frames(2);
  }
}

TEST_F(Facing, FacingOneselfIsRemovedAndLogged) {
  player.interactions->globalActions.push_back(
      std::make_shared<PlayerAction>(ActionID::FaceEachOtherAction, PlayerActionParameter::None, player.root));
  Frames(1);
  EXPECT_TRUE(player.interactions->globalActions.empty());
  // The flag goes up although nobody was faced, so the aborted action still counts as finished.
  EXPECT_TRUE(player.interactions->faceEachOtherComplete);
  EXPECT_EQ(log.Errors(), Errors{"FaceEachOtherAction(): Face target is SELF! Aborting action."});
}

TEST_F(Facing, AnAlignTurnsToThePivotsWayAndEndsExact) {
  Transform* pivot = apartment::Node(nullptr, "AlignPivot", {0, 0, 1});
  // An align copies the pivot's direction and does not look at its position. The pivot lies
  // straight ahead at z = 1, so a look would need no turn at all, while the align has to bring him
  // round to -120.
  pivot->SetRotation(Quaternion::AngleAxis(-120.0f, Vector3::up));
  Queue(player, ActionID::AlignToTargetAction, pivot);
  Frames(1);
  EXPECT_EQ(StateOf(player), S::AligningToTarget);
  ASSERT_TRUE(RunUntil([&] { return StateOf(player) == S::Idle; }));
  EXPECT_NEAR(ToolsObject::GetFlatAlignAngle(player.root, pivot), 0.0f, 0.01f);
}

}  // namespace
}  // namespace gototest
