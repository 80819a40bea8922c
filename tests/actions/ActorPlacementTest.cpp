/*
 * Checks how ToolsActors puts actors and items into place: snapping to points, marks, object
 * pivots and path distances, moving items between hands and inventory, and judging arrival and
 * alignment. A snap touches several things at once, namely position, room, inside flag, agent
 * path, planted feet and the camera, so the tests look at these side effects as well as at the
 * position. The rest covers the distances at which actors block one another and the lookup of
 * actors by kind and name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actions/Object_Manager.h"
#include "actions/PlayerAction.h"
#include "actions/ToolsActors.h"
#include "animation/IKController.h"
#include "camera/Camera_Controller.h"
#include "engine/navigation/NavMeshAgent.h"
#include "narrative/ActorContent.h"
#include "world/ApartmentFixture.h"
#include "world/ToolsObject.h"

namespace {

using apartment::Node;
using engine::Quaternion;
using engine::Vector3;
using Errors = std::vector<std::string>;
using C = Obj_Properties_Class::objectClassList;

// Adds a camera and a foot controller to the apartment, since snapping writes to both, and offers
// helpers to make items, inventory slots and hand bones.
class PlacementTest : public apartment::ApartmentTest {
 protected:
  void SetUp() override {
    ApartmentTest::SetUp();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera_Main");
    // Height 12 over the origin is the reference for the camera tests: a cut changes x and z and
    // keeps the height.
    cameraObject->transform().SetPosition({0, 12, 0});
    camera = cameraObject->AddComponent<Camera_Controller>();
    hub->cameraController = camera;
    ik = player.root->gameObject().AddComponent<IKController>();
    player.properties->ikController = ik;
    // Messages from the set-up must not count in tests that compare the whole log.
    log.Clear();
  }

  // A pick-up lying loose in the world.
  static Obj_Properties_Class* PickUp(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag("Object");
    // Built while inactive, so the collider, mesh parent and bone offsets exist before the item is
    // switched on.
    object->SetActive(false);
    object->AddComponent<engine::BoxCollider>();
    auto* item = object->AddComponent<Obj_Properties_Class>();
    item->objectClass = C::PickUp;
    item->pickUpProperties.meshParent = &Node(&object->transform(), "Mesh", {})->gameObject();
    Node(&object->transform(), "BoneOffset", {0, 0.1f, 0});
    Node(&object->transform(), "BoneOffsetLeft", {0, 0.1f, 0});
    object->SetActive(true);
    return item;
  }

  // The player's inventory slots, made out of name order.
  std::vector<engine::Transform*> MakeSlots() {
    // The slots are returned in the order they are made, so slots[1] is Slot_01, the first by
    // name. The tests use this to tell name order from creation order.
    engine::Transform* parent = Node(nullptr, "Player_UI", {0, -20, 0});
    std::vector<engine::Transform*> slots;
    for (const auto& [name, x] : {std::pair{"Slot_02", 1.0f}, std::pair{"Slot_01", 0.0f}, std::pair{"Slot_03", 2.0f}})
      slots.push_back(Node(parent, name, {x, -20, 0}, "Slot_Actor"));
    // Has to come after the slot nodes exist, because it collects them.
    player.properties->DefineInventorySlots();
    return slots;  // Slot_02, Slot_01, Slot_03
  }

  // Snapping an item makes it a child of one of these bones, so tests with held items call this
  // first.
  void Hands() {
    player.properties->boneRightHand = Node(player.root, "Hand_R", {0.3f, 1, 0}, "Bone");
    player.properties->boneLeftHand = Node(player.root, "Hand_L", {-0.3f, 1, 0}, "Bone");
  }

  Camera_Controller* camera = nullptr;
  IKController* ik = nullptr;
};

// Three snaps through three rooms. Each one has to update the room and the inside flag at once,
// without a frame passing.
TEST_F(PlacementTest, ASnapMovesTheActorRecomputesItsRoomAndSetsRotationAndFeetWhenAsked) {
  const Quaternion turned = Quaternion::Euler(0, 90, 0);
  ToolsActors::SnapActorToPoint(player.root, {5, 0, 1}, false);
  EXPECT_EQ(player.root->position(), Vector3(5, 0, 1));
  // The plain snap takes no rotation and leaves the old one alone; the variants below do turn the
  // actor.
  EXPECT_EQ(player.root->rotation(), Quaternion::identity);
  EXPECT_EQ(player.properties->currentHotspot->location, Manager::currentLocation::Bedroom);
  EXPECT_TRUE(player.properties->isInsideApartment->state);
  // The last argument was false, so the feet stay unplanted until the next snap asks for it.
  EXPECT_FALSE(ik->rightFootIK.footIsPlanted);

  ToolsActors::SnapActorToPointWithRotation(player.root, {-5, 0, 4}, turned, true);
  EXPECT_EQ(player.root->position(), Vector3(-5, 0, 4));
  EXPECT_TRUE(engine::Quaternion::Angle(player.root->rotation(), turned) < 0.01f);
  EXPECT_EQ(player.properties->currentHotspot->location, Manager::currentLocation::Outside);
  EXPECT_FALSE(player.properties->isInsideApartment->state);
  EXPECT_TRUE(ik->rightFootIK.footIsPlanted && ik->leftFootIK.footIsPlanted);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ForceFootIKToIdlePos(ACTOR_PLAYER)"));

  engine::Transform* mark = Node(nullptr, "Mark", {0, 0, -4});
  mark->SetRotation(Quaternion::Euler(0, 180, 0));
  ToolsActors::SnapActorToTransform(player.root, mark, false);
  EXPECT_EQ(player.root->position(), Vector3(0, 0, -4));
  EXPECT_TRUE(engine::Quaternion::Angle(player.root->rotation(), mark->rotation()) < 0.01f);
  EXPECT_EQ(player.properties->currentHotspot->location, Manager::currentLocation::Closet);
}

// Moving an agent by hand could drop its route; the snap has to keep the destination and let the
// walk go on from the new place.
TEST_F(PlacementTest, AWalkingAgentKeepsItsPathWhenSnapped) {
  auto* agent = player.root->gameObject().AddComponent<engine::NavMeshAgent>();
  player.properties->actorAgent = agent;
  agent->speed = 1.0f;
  ASSERT_TRUE(agent->SetDestination({5, 0, 1}));
  // A few frames let the path be worked out before the snap.
  runtime->RunFrames(5);
  ASSERT_TRUE(agent->hasPath());
  const Vector3 destination = agent->destination();

  ToolsActors::SnapActorToPoint(player.root, {1, 0, -1}, false);
  EXPECT_NEAR(player.root->position().x, 1.0f, 0.01f);
  EXPECT_NEAR(player.root->position().z, -1.0f, 0.01f);
  // Right after the snap the path may still be in calculation, so either state is accepted; 20
  // frames later it must be there.
  EXPECT_TRUE(agent->hasPath() || agent->pathPending());
  EXPECT_EQ(agent->destination(), destination);
  runtime->RunFrames(20);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_GT(player.root->position().x, 1.05f) << "walks on toward the bedroom";

  // The counterpart: an agent without a path must not be given one by the snap.
  agent->ResetPath();
  ToolsActors::SnapActorToPoint(player.root, {-1, 0, -1}, false);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_NEAR(player.root->position().x, -1.0f, 0.01f);
  // With the agent switched off the position is written directly, so it matches exactly instead of
  // within 0.01.
  agent->SetEnabled(false);
  ToolsActors::SnapActorToPoint(player.root, {-2, 0, -1}, false);
  EXPECT_EQ(player.root->position(), Vector3(-2, 0, -1)) << "a disabled agent: the position is set";
}

// The camera follows when the snapped actor is the player and either the mode is immediate or a
// level is being set up.
TEST_F(PlacementTest, ThePlayersCameraCutsAtOnceInImmediateModeOrDuringALevelSetUp) {
  using Mode = Camera_Controller::CameraMoveMode;
  struct Case {
    const char* what;
    apartment::Actor* actor;
    Mode mode;
    bool levelSetUp;
    bool moves;
  };
  const Case cases[] = {
      {"the player, cutting", &player, Mode::Immediate, false, true},
      {"the player, sliding", &player, Mode::Slide, false, false},
      {"the player at a level set-up, sliding", &player, Mode::Slide, true, true},
      {"the wife, cutting", &wife, Mode::Immediate, true, false},
  };
  const engine::Transform* bedroomTarget = layout.bedroom->hotspot->cameraTarget.get();
  for (const Case& c : cases) {
    // The camera returns to its start for each row, so a row that must not move it can't inherit
    // an earlier cut.
    camera->transform().SetPosition({0, 12, 0});
    camera->currentCameraMoveMode = c.mode;
    hub->isStartingNewLevelSetup = c.levelSetUp;
    ToolsActors::SnapActorToPoint(c.actor->root, {5, 0, 1}, false);
    // A cut takes x and z from the room's camera target and keeps the camera's own height of 12.
    const Vector3 expected = c.moves ? Vector3(bedroomTarget->position().x, 12, bedroomTarget->position().z)
                                     : Vector3(0, 12, 0);
    EXPECT_EQ(camera->transform().position(), expected) << c.what;
  }
  // The player's content decides who the player is.
  ActorContent content(Manager::Actors::Wife, "Story_Wife.graphml");
  // The content names the wife, so the player's body no longer counts as the player and the camera
  // stays, even in immediate mode.
  player.properties->currentActorContent = &content;
  camera->transform().SetPosition({0, 12, 0});
  camera->currentCameraMoveMode = Mode::Immediate;
  ToolsActors::SnapActorToPoint(player.root, {-5, 0, 1}, false);
  EXPECT_EQ(camera->transform().position(), Vector3(0, 12, 0));
  // The content is a local object, so the raw pointer has to be dropped before the test ends. It
  // also makes this actor the player again for the snap below.
  player.properties->currentActorContent = nullptr;
  EXPECT_TRUE(log.Errors().empty());

  // In immediate mode the camera is asked to move, but there is no room to take a target from, so
  // an error is logged.
  ToolsActors::SnapActorToPoint(player.root, {1.5f, 0, 3.15f}, false);  // the doorway belongs to no room
  EXPECT_EQ(log.Errors(), Errors{"MoveMainCameraImmediately(): currentSelectedHotspot is null! (Is the game currently "
                                 "loading? isLoadingLevel: False)"});
}

// Goes from an occupied pivot to a free one and then to an object without pivots.
TEST_F(PlacementTest, AnActorSnapsOntoAnObjectsFreePivotOrStaysWithoutOne) {
  engine::GameObject* object = engine::GameObject::Create("Chair");
  object->SetActive(false);
  auto* chair = object->AddComponent<Obj_Properties_Class>();
  chair->objectClass = C::Static;
  engine::Transform* near = Node(&object->transform(), "PivotNear", {1, 0, 1}, "Trigger");
  near->SetRotation(Quaternion::Euler(0, 45, 0));
  Node(&object->transform(), "PivotFar", {2.5f, 0, 2.5f}, "Trigger");
  chair->basicProperties.staticPivotList = {near, object->transform().Find("PivotFar")};
  object->SetActive(true);
  // The wife on the near pivot forces the player to the far one, although it is more than twice as
  // far from the origin.
  Place(wife, near->position());  // the wife takes the near pivot
  ToolsActors::SnapActorToObjectPivot(player.root, chair);
  EXPECT_EQ(player.root->position(), Vector3(2.5f, 0, 2.5f));
  EXPECT_TRUE(ik->rightFootIK.footIsPlanted);

  Place(wife, {-2, 0, -2});
  // Back at the start with both pivots free, the near one is chosen, and the actor takes over its
  // rotation of 45 degrees.
  Place(player, {0, 0, 0});
  ToolsActors::SnapActorToObjectPivot(player.root, chair);
  EXPECT_EQ(player.root->position(), Vector3(1, 0, 1));
  EXPECT_TRUE(engine::Quaternion::Angle(player.root->rotation(), near->rotation()) < 0.01f);

  // With the list empty the actor stays where the previous snap left it, at (1, 0, 1).
  chair->basicProperties.staticPivotList.clear();
  log.Clear();
  ToolsActors::SnapActorToObjectPivot(player.root, chair);
  EXPECT_EQ(player.root->position(), Vector3(1, 0, 1));
  // Asserted, because the next line reads the second entry; that one comes from the snap itself.
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors()[1], "SnapActorToPoint(ACTOR_PLAYER) ERROR: SelectedTransform is an object (Chair) but doesn't "
                             "have any available pivot.");
}

// The path runs from z -2 to z 2, so it is 4 long. Stopping 1.5 before the end leaves 2.5 to
// cover, which gives z 0.5.
TEST_F(PlacementTest, AnActorSnapsThatFarBeforeTheEndOfItsPathLookingAtTheEnd) {
  engine::Transform* marker = Node(nullptr, "GoToMarker_Player", {0, 0, 2});
  player.interactions->goToMarker->goToTransform = marker;
  Place(player, {0, 0, -2});
  ToolsActors::SnapActorToSelectedDistanceFromPathDestination(player.root, 1.5f);
  EXPECT_NEAR(player.root->position().x, 0.0f, 0.02f);
  EXPECT_NEAR(player.root->position().z, 0.5f, 0.02f);
  // The actor is turned towards the marker, so the angle to it is near 0 even though the marker is
  // still 1.5 away.
  EXPECT_NEAR(ToolsObject::GetFlatFacingAngle(player.root, marker->position()), 0.0f, 0.5f);
  EXPECT_TRUE(ik->rightFootIK.footIsPlanted);
  EXPECT_TRUE(log.Errors().empty());

  // A marker off the mesh leaves no path to measure, so the asked distance counts as too long and
  // the actor isn't moved.
  marker->SetPosition({30, 0, 30});
  ToolsActors::SnapActorToSelectedDistanceFromPathDestination(player.root, 1.0f);
  EXPECT_NEAR(player.root->position().z, 0.5f, 0.02f) << "no path: it stays";
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(log.Errors()[1],
            "SnapActorToSelectedDistanceFromPathDestination(ACTOR_PLAYER): ERROR Selected distance is longer than "
            "remainingPathDistance!");
}

// Without a number an item goes to the right hand. With two items the first goes right and the
// second left.
TEST_F(PlacementTest, ItemsGoIntoTheHandsByNumber) {
  Hands();
  Obj_Properties_Class* mug = PickUp("Mug");
  Obj_Properties_Class* knife = PickUp("Knife");
  Obj_Properties_Class* keys = PickUp("Keys");
  ToolsActors::SnapItemToHand(mug, player.root);
  EXPECT_EQ(player.properties->handRightSnappedObject.get(), mug);
  EXPECT_EQ(mug->transform().parent(), player.properties->boneRightHand.get());
  EXPECT_EQ(mug->pickUpProperties.currentParentType, Obj_Properties_Class::PickUpParent::ActorHand);

  // A hand number of 2 is ignored, and the item keeps having no parent.
  ToolsActors::SnapItemToHand(keys, 2, player.root);
  EXPECT_EQ(keys->transform().parent(), nullptr) << "no third hand";

  // The right hand still held the mug, so this also shows that the new item takes over the hand's
  // reference.
  ToolsActors::SnapItemToHand(knife, keys, player.root);
  EXPECT_EQ(player.properties->handRightSnappedObject.get(), knife);
  EXPECT_EQ(player.properties->handLeftSnappedObject.get(), keys);
  EXPECT_EQ(keys->transform().parent(), player.properties->boneLeftHand.get());
}

// Two things record that an item is held: the hand's reference and the item's parent bone. Both
// have to agree before the item moves to the inventory.
TEST_F(PlacementTest, HeldItemsStillOnTheirBoneGoIntoTheInventory) {
  Hands();
  const auto slots = MakeSlots();
  Obj_Properties_Class* mug = PickUp("Mug");
  Obj_Properties_Class* keys = PickUp("Keys");
  ToolsActors::SnapItemToHand(mug, keys, player.root);
  // Breaks just the parent link; the left hand's reference still names the keys.
  keys->transform().SetParent(nullptr);  // taken out of the left hand meanwhile
  ToolsActors::PlaceHandSnappedObjectsInInventoryImmediately(player.root);
  // Slot_01 was made second, so getting it shows that free slots are tried by name.
  EXPECT_EQ(mug->pickUpProperties.objParentSlot.get(), slots[1]) << "the first free slot, Slot_01";
  EXPECT_EQ(mug->pickUpProperties.currentParentType, Obj_Properties_Class::PickUpParent::ActorUI);
  EXPECT_EQ(player.properties->handRightSnappedObject.get(), nullptr);
  EXPECT_EQ(player.properties->handLeftSnappedObject.get(), keys) << "not on the bone: the hand keeps it";
  EXPECT_EQ(keys->pickUpProperties.objParentSlot.get(), nullptr);

  // Placing directly doesn't look at the hands, so the keys now go in although they are on no
  // bone.
  ToolsActors::PlaceInActorInventoryImmediately(keys, player.root);
  EXPECT_EQ(keys->pickUpProperties.objParentSlot.get(), slots[0]) << "then Slot_02";
  EXPECT_EQ(ToolsActors::GetInventorySlotObject(slots[0], player.properties->currentInventory), keys);
  EXPECT_EQ(ToolsActors::GetInventorySlotObject(slots[2], player.properties->currentInventory), nullptr);
  EXPECT_TRUE(log.Errors().empty());
  // A null item is refused with an error, and nothing is placed.
  ToolsActors::PlaceInActorInventoryImmediately(nullptr, player.root);
  EXPECT_EQ(log.Errors(), Errors{"PlaceInActorInventoryImmediately(ACTOR_PLAYER) ERROR: The selectedPickUpObject is NULL!"});
}

// The zero vector means that no position was given. Other positions are compared with the slots,
// which lie at x 0, 1 and 2.
TEST_F(PlacementTest, AFreeSlotIsTheFirstByNameForNoPositionElseTheNearest) {
  const auto slots = MakeSlots();  // Slot_02 at x 1, Slot_01 at x 0, Slot_03 at x 2
  EXPECT_EQ(ToolsActors::GetFreeActorSlot(player.root, Vector3::zero), slots[1]);
  EXPECT_EQ(ToolsActors::GetFreeActorSlot(player.root, {1.9f, -20, 0}), slots[2]);
  // 0.5 is equally far from Slot_01 and Slot_02, and the earlier name wins.
  EXPECT_EQ(ToolsActors::GetFreeActorSlot(player.root, {0.5f, -20, 0}), slots[1]) << "the first of two as near";

  Obj_Properties_Class* mug = PickUp("Mug");
  // Fills Slot_01, which is then both the taken slot and the origin of the drag in the checks
  // below.
  ToolsActors::PlaceInActorInventoryImmediately(mug, player.root);  // into Slot_01
  EXPECT_EQ(ToolsActors::GetFreeActorSlot(player.root, Vector3::zero), slots[0]);
  // Dropping the dragged mug: the nearest free slot, unless its own is strictly nearer.
  EXPECT_EQ(ToolsActors::GetClosestDraggableActorSlot(player.root, slots[1], {1.9f, -20, 0}), slots[2]);
  // At 0.4 its own slot is 0.4 away and the nearest free one, Slot_02, is 0.6 away, so the mug
  // goes back. At 0.5 the two are equal and the free slot wins.
  EXPECT_EQ(ToolsActors::GetClosestDraggableActorSlot(player.root, slots[1], {0.4f, -20, 0}), slots[1]);
  EXPECT_EQ(ToolsActors::GetClosestDraggableActorSlot(player.root, slots[1], {0.5f, -20, 0}), slots[0]) << "as near";

  // Two more items fill the remaining slots: a search for a free slot then gives null, while a
  // drag falls back to the slot it came from.
  ToolsActors::PlaceInActorInventoryImmediately(PickUp("Keys"), player.root);
  ToolsActors::PlaceInActorInventoryImmediately(PickUp("Knife"), player.root);
  EXPECT_EQ(ToolsActors::GetFreeActorSlot(player.root, Vector3::zero), nullptr);
  EXPECT_EQ(ToolsActors::GetClosestDraggableActorSlot(player.root, slots[1], {2, -20, 0}), slots[1]) << "none free";
  EXPECT_TRUE(log.Errors().empty());

  // A node without actor properties has no slots, so the lookup answers null and names the node in
  // the log.
  engine::Transform* chair = Node(nullptr, "Chair", {});
  EXPECT_EQ(ToolsActors::GetFreeActorSlot(chair, Vector3::zero), nullptr);
  EXPECT_EQ(log.Errors(), Errors{"GetFreeActorSlot(Chair) failed: selectedActorProperties is null!!"});
}

// The position check rounds the distance to hundredths before comparing it with the stopping
// distance of 0.12; the transform check compares it as it is. So 0.125 becomes 0.12 and passes the
// first alone, while 0.1251 becomes 0.13 and fails both.
TEST_F(PlacementTest, ArrivalRoundsToCentimetresOnlyForAPosition) {
  auto* agent = player.root->gameObject().AddComponent<engine::NavMeshAgent>();
  player.properties->actorAgent = agent;
  agent->stoppingDistance = 0.12f;
  // The agent is switched off, yet its stopping distance still serves as the limit.
  agent->SetEnabled(false);
  struct Case {
    float distance;
    bool atPosition;
    bool atTransform;
  };
  for (const Case& c : {Case{0.0f, true, true}, Case{0.12f, true, true}, Case{0.125f, true, false},
                        Case{0.1251f, false, false}, Case{0.13f, false, false}}) {
    const Vector3 target(c.distance, 0, 0);
    EXPECT_EQ(ToolsActors::IsActorAtSelectedPosition(player.root, target), c.atPosition) << c.distance;
    EXPECT_EQ(ToolsActors::IsActorAtSelectedTransform(player.root, target), c.atTransform) << c.distance;
  }
}

// Rotation alone has to be within 5 degrees; being aligned also needs the actor to be within
// stopping distance of the pivot.
TEST_F(PlacementTest, AnActorIsAlignedWithinFiveDegreesOfThePivot) {
  auto* agent = player.root->gameObject().AddComponent<engine::NavMeshAgent>();
  player.properties->actorAgent = agent;
  agent->stoppingDistance = 0.1f;
  agent->SetEnabled(false);
  engine::Transform* pivot = Node(nullptr, "Pivot", {0, 0, 0});
  struct Case {
    float degrees;
    bool aligned;
  };
  // The actor keeps facing forward and the pivot turns, so signed angles test both directions.
  for (const Case& c : {Case{0, true}, Case{4.999f, true}, Case{-4.999f, true}, Case{30, false}, Case{-30, false}}) {
    pivot->SetRotation(Quaternion::Euler(0, c.degrees, 0));
    EXPECT_EQ(ToolsActors::IsActorAtSelectedRotation(player.root, pivot), c.aligned) << c.degrees;
    EXPECT_EQ(ToolsActors::IsActorAligned(player.root, pivot), c.aligned) << c.degrees;
  }
  // The turn at which the align angle first reaches 5 degrees, on either side, is not aligned.
  for (float side : {1.0f, -1.0f}) {
    // The computed angle can differ slightly from the set degrees, so the limit is searched for:
    // the loop starts just under it and steps to the next float until the computed angle reaches
    // 5.
    float degrees = 4.99f * side;
    // Has a side effect the checks rely on: it turns the pivot to the current degrees before it
    // measures.
    const auto angle = [&] {
      pivot->SetRotation(Quaternion::Euler(0, degrees, 0));
      return std::abs(ToolsObject::GetFlatAlignAngle(player.root, pivot));
    };
    // Remembers the last turn that still measured under 5 degrees, for the check from the inner
    // side.
    float below = degrees;
    while (angle() < 5.0f) {
      below = degrees;
      // Aiming at 6 or -6 makes each step go away from zero on either side. From 4.99 to 5 that is
      // roughly twenty thousand steps.
      degrees = std::nextafter(degrees, 6.0f * side);
    }
    // Makes sure that the search stopped right at the limit and didn't jump past it; the call also
    // leaves the pivot at that turn for the two checks below.
    EXPECT_LT(angle(), 5.001f);
    EXPECT_FALSE(ToolsActors::IsActorAtSelectedRotation(player.root, pivot)) << side;
    EXPECT_FALSE(ToolsActors::IsActorAligned(player.root, pivot)) << side;
    degrees = below;
    // Calling angle() here is what turns the pivot back to the last turn below the limit; without
    // it the next check would see the old one.
    ASSERT_LT(angle(), 5.0f);
    EXPECT_TRUE(ToolsActors::IsActorAtSelectedRotation(player.root, pivot)) << "just under, " << side;
  }
  pivot->SetRotation(Quaternion::identity);
  // 0.2 is beyond the stopping distance of 0.1, so the position fails while the rotation still
  // fits.
  pivot->SetPosition({0, 0, 0.2f});
  EXPECT_TRUE(ToolsActors::IsActorAtSelectedRotation(player.root, pivot));
  EXPECT_FALSE(ToolsActors::IsActorAligned(player.root, pivot)) << "facing it, but 0.2 away";
}

// Talking allows the closest approach, and whether it is under way or still being walked to makes
// no difference.
TEST_F(PlacementTest, TheBlockDistanceDependsOnTheTalkTheWaypointAndWhoWalks) {
  using A = Manager::Actors;
  // Builds an action with an optional parent, because a walk gets its purpose from the parent.
  const auto action = [](ActionID kind, ActionID parent) {
    PlayerAction made;
    made.actionName = kind;
    if (parent != ActionID::None) {
      made.goToParentAction = std::make_shared<PlayerActionParent>();
      made.goToParentAction->actionName = parent;
    }
    return made;
  };
  const PlayerAction talk = action(ActionID::TalkToAction, ActionID::None);
  const PlayerAction walkToTalk = action(ActionID::GoToAction, ActionID::TalkToAction);
  const PlayerAction walkToWaypoint = action(ActionID::GoToAction, ActionID::GoToWaypointAction);
  const PlayerAction other = action(ActionID::GoToAction, ActionID::PickUpObjectAction);
  struct Case {
    const char* what;
    A walker;
    const PlayerAction* action;
    float distance;
  };
  // The wife may come to 1.25 for a talk and the others to 1.35. For other walks the player keeps
  // 1.55 and the rest 1.45.
  const Case cases[] = {
      {"the wife to talk", A::Wife, &talk, 1.25f},
      {"the wife walking to talk", A::Wife, &walkToTalk, 1.25f},
      {"the player walking to talk", A::Player, &walkToTalk, 1.35f},
      {"the officer to talk", A::Cop, &talk, 1.35f},
      {"the player to a waypoint", A::Player, &walkToWaypoint, 1.55f},
      {"the wife to a waypoint", A::Wife, &walkToWaypoint, 1.45f},
      {"the player otherwise", A::Player, &other, 1.55f},
      {"the officer otherwise", A::Cop, &other, 1.45f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ToolsActors::GetBlockActorMinDistance(c.walker, *c.action, cop.root), c.distance) << c.what;
  // A blocking actor in a dialogue raises the distance to 1.75 for walks to a waypoint; the walk
  // to a pick-up keeps its 1.55.
  cop.interactions->activeActionInteraction.activePlayerAction = PlayerActions::InDialog;
  EXPECT_FLOAT_EQ(ToolsActors::GetBlockActorMinDistance(A::Player, walkToWaypoint, cop.root), 1.75f) << "in a dialogue";
  EXPECT_FLOAT_EQ(ToolsActors::GetBlockActorMinDistance(A::Player, other, cop.root), 1.55f);
  // Ends the dialogue, so that the 1.75 below is due to the officer holding someone. It holds for
  // the wife as well, whose usual distance would be 1.45.
  cop.interactions->activeActionInteraction.activePlayerAction = PlayerActions::Idle;
  cop.interactions->currentLockedActor = wife.root;
  EXPECT_FLOAT_EQ(ToolsActors::GetBlockActorMinDistance(A::Wife, walkToWaypoint, cop.root), 1.75f) << "holding one";
}

// Looks actors up by kind and then checks the two forms of a name: the plain one for captions and
// the one with the room for logs.
TEST_F(PlacementTest, ActorsAreFoundByKindAndNamedForCaptionsAndLogs) {
  using A = Manager::Actors;
  // The phone is found through this name although it contains those of two other actors, so the
  // lookups for the wife and the officer must not return it.
  engine::GameObject* phone = engine::GameObject::Create("ACTOR_COP_WIFE");
  phone->SetTag("Character");
  EXPECT_EQ(ToolsActors::GetTransformByActorType(A::Player), player.root);
  EXPECT_EQ(ToolsActors::GetTransformByActorType(A::Wife), wife.root);
  EXPECT_EQ(ToolsActors::GetTransformByActorType(A::Cop), cop.root);
  EXPECT_EQ(ToolsActors::GetTransformByActorType(A::Phone), &phone->transform());
  // The world has no actor of its own, so the hub stands in for it.
  EXPECT_EQ(ToolsActors::GetTransformByActorType(A::World), &hub->transform());
  EXPECT_TRUE(log.Errors().empty());
  // A kind without an actor in the scene gives null and one error naming the kind, and so does
  // None.
  EXPECT_EQ(ToolsActors::GetTransformByActorType(A::Father), nullptr);
  EXPECT_EQ(ToolsActors::GetTransformByActorType(A::None), nullptr);
  EXPECT_EQ(log.Errors(), (Errors{"GetTransformByActorType(): ERROR could not find Father",
                                  "GetTransformByActorType(): ERROR could not find None"}));

  using N = ToolsObject::NameType;
  log.Clear();
  // The room in the log name comes from this call; the wife hasn't had it, which is why hers reads
  // None.
  player.properties->DefineActorHotspot();
  player.properties->actorName = "Player";
  EXPECT_EQ(ToolsActors::GetActorName(player.root, N::UIDisplay), "Player");
  EXPECT_EQ(ToolsActors::GetActorName(player.root, N::LogLine), "PLAYER[Kitchen]");
  wife.properties->actorName = "Wife";
  EXPECT_EQ(ToolsActors::GetActorName(wife.root, N::UIDisplay), "Wife");
  EXPECT_EQ(ToolsActors::GetActorName(wife.root, N::LogLine), "WIFE[None]") << "no room yet";
  EXPECT_EQ(ToolsActors::GetActorName(&phone->transform(), N::LogLine), "Self/Phone");
  EXPECT_TRUE(log.Errors().empty());
  engine::Transform* chair = Node(nullptr, "Chair", {}, "Object");
  // An object that is no actor still gets its own name back, along with an error.
  EXPECT_EQ(ToolsActors::GetActorName(chair, N::UIDisplay), "Chair");
  // Null is accepted: the name is empty, and the error shows a blank where the name would be.
  EXPECT_EQ(ToolsActors::GetActorName(nullptr, N::LogLine), "");
  EXPECT_EQ(log.Errors(), (Errors{"GetActorName() was expecting an actor but got a Chair!",
                                  "GetActorName() was expecting an actor but got a !"}));
}

}  // namespace
