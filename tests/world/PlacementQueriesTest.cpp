// Where actors stand, look and turn, who stands on a spot, and what a put-down sounds like.
#include "animation/Ragdoll.h"
#include "ObjectFixture.h"
#include "actions/ToolsActors.h"
#include "engine/animation/Animator.h"
#include "narrative/ActorProperty.h"
#include "world/Floor_Reference.h"
#include "world/Hotspot.h"
#include "world/ToolsObject.h"

namespace worldobjects {
namespace {

// Sets three actors into an empty scene for the placement queries. The wife and the cop are parked
// at (10, 0, 10), away from the spots under test, until a test moves them. The order in which they
// are made matters, because the occupant query depends on list order.
class QueryTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    player = MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {0, 0, -3}, "Player_UI");
    wife = MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {10, 0, 10}, "Wife_UI");
    cop = MakeActor("ACTOR_COP", Manager::Actors::Cop, {10, 0, 10}, "Cop_UI");
  }
  Actor player, wife, cop;
};

TEST_F(QueryTest, TheStandingActorOnASpotIsTheLastInListOrderLeavingOutTheAskerTheHeldAndTheSeated) {
  const engine::Vector3 spot(1, 0, 1);
  // A reference to the hub's own list, so the calls below pass the live list without copying it.
  auto& actors = hub->allActiveSceneActors;
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(player.root, actors, spot), nullptr);
  wife.root->SetPosition(spot + engine::Vector3(0.3f, 0, 0));
  // The cop is 0.34 away and the wife 0.3, both within 0.35. The nearer wife loses, so it is list
  // order and not distance that decides.
  cop.root->SetPosition(spot + engine::Vector3(0, 0, -0.34f));
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(player.root, actors, spot), cop.root) << "the later of two";
  cop.properties->currentPlayerState = PlayerStates::Moving;
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(player.root, actors, spot), cop.root);
  // A kneeling cop is passed over without ending the search, so the wife earlier in the list is
  // found.
  cop.properties->currentPlayerState = PlayerStates::OnKnees;
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(player.root, actors, spot), wife.root) << "kneeling is not standing";
  player.interactions->currentLockedActor = wife.root;
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(player.root, actors, spot), nullptr) << "the held actor";
  player.interactions->currentLockedActor = nullptr;
  // Adds a ragdoll where the actor has none, because the next line needs one to switch on.
  if (!wife.properties->ragdoll) wife.properties->ragdoll = wife.properties->gameObject().AddComponent<Ragdoll>();
  wife.properties->ragdoll->isActive = true;
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(player.root, actors, spot), nullptr);
  wife.properties->ragdoll->isActive = false;
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(wife.root, actors, spot), nullptr) << "the asker itself";
  // 0.36 is just past the limit. The wife is upright and unheld again, so distance is the one
  // reason left to skip her.
  wife.root->SetPosition(spot + engine::Vector3(0.36f, 0, 0));
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(player.root, actors, spot), nullptr) << "0.35 at most";

  engine::GameObject* chair = engine::GameObject::Create("Chair");
  chair->SetTag("Object");
  EXPECT_EQ(ToolsActors::FindActorsAtSelectedPos(&chair->transform(), actors, spot), nullptr);
  // The whole error list is compared, which also proves that the queries above, empty results
  // included, logged no error.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"FindActorsAtSelectedPos() selected ACTOR is not a VALID actor! (Chair[Object])"});
}

// Two queries are compared on one bench: the pivot query looks at who stands on a seat, the seat
// query also at the seat's currentUser. They agree until the two kinds of occupancy are set apart.
TEST_F(QueryTest, TheNearestFreeSeatIsOfferedUntilAllAreTaken) {
  Obj_Properties_Class* bench = MakeObject("Bench", C::Sit);
  bench->sitProperties.type = Obj_Properties_Class::SitType::Couch;
  Child(&bench->transform(), "SnapCenter", "Untagged");
  // The three seats lie in a row with 2 units between them, so an actor on one is well outside the
  // 0.35 reach of the next.
  engine::Transform* near = Child(&bench->transform(), "Near", "Trigger", {0, 0, -2});
  engine::Transform* middle = Child(&bench->transform(), "Middle", "Trigger", {2, 0, -2});
  engine::Transform* far = Child(&bench->transform(), "Far", "Trigger", {4, 0, -2});
  bench->basicProperties.staticPivotList = {near};  // a sit object searches its seats, not these
  Wake(bench);
  EXPECT_EQ(ToolsObject::GetObjectClosestAvailableStaticGoToPivot(player.root, bench), near);
  EXPECT_EQ(bench->GetClosestAvailableSitPivotProperties(player.root)->objPivot.get(), near);
  wife.root->SetPosition(near->position());
  // With near and middle both occupied, the search has to pass over two closer seats and still
  // return the third.
  cop.root->SetPosition(middle->position());
  EXPECT_EQ(ToolsObject::GetObjectClosestAvailableStaticGoToPivot(player.root, bench), far);
  EXPECT_EQ(bench->GetClosestAvailableSitPivotProperties(player.root)->objPivot.get(), far);
  // A seat in use is not free even with nobody standing on it.
  bench->sitProperties.sitPivotList[2].currentUser = wife.root;
  EXPECT_EQ(bench->GetClosestAvailableSitPivotProperties(player.root), nullptr);
  // The result points into sitPivotList itself and is not a copy, so a change made through it
  // changes the bench.
  EXPECT_EQ(bench->GetActorCurrentSitPivotProperties(wife.root), &bench->sitProperties.sitPivotList[2]);
  EXPECT_EQ(bench->GetActorCurrentSitPivotProperties(cop.root), nullptr);
  player.root->SetPosition(far->position());
  // The asker does not block its own seat. The seat's currentUser is still the wife, which this
  // query does not look at.
  EXPECT_EQ(ToolsObject::GetObjectClosestAvailableStaticGoToPivot(player.root, bench), far) << "standing there itself";
  wife.root->SetPosition(far->position() + engine::Vector3(0.1f, 0, 0));
  player.root->SetPosition({0, 0, -3});
  // The wife has left near for far, so near is free again and wins as the closest.
  EXPECT_EQ(ToolsObject::GetObjectClosestAvailableStaticGoToPivot(player.root, bench), near);

  // Although a sit object searches its seats, an empty static list still ends the query with null
  // and an error before any seat is offered.
  bench->basicProperties.staticPivotList.clear();
  EXPECT_EQ(ToolsObject::GetObjectClosestAvailableStaticGoToPivot(player.root, bench), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "GetObjectClosestAvailableGoToPivot() from ACTOR_PLAYER to Bench: List is EMPTY!"));
}

// The lowest score wins. Distance is divided by the largest distance, angle by the largest angle
// and weighted with 0.3, and the two are added.
TEST_F(QueryTest, AlignedTransformsScoreDistanceAndAngleAgainstTheLargest) {
  engine::Transform* actor = Child(nullptr, "Attacker", "Untagged");
  engine::Transform* same = Child(nullptr, "Same", "Untagged", {1, 0, 0});
  engine::Transform* turned = Child(nullptr, "Turned", "Untagged", {0, 0, 2});
  turned->SetEulerAngles({0, 90, 0});
  // Largest distance 2, largest angle 90. Same scores 1/2 + 0 = 0.50, Turned scores 2/2 + 0.3 *
  // 90/90 = 1.30.
  EXPECT_EQ(ToolsObject::GetClosestAlignedTransform(actor, {same, turned}), same);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Waypoint Same SCORE: 0.50 / ANGLE: 0.00 (0.00) / DIST:1.00 (0.50)\n"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Waypoint Turned SCORE: 1.30 / ANGLE: 90.00 (0.30) / DIST:2.00 (1.00)\n"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SELECTED:Same Score: 0.50 / Dist: 1.00 / angle: 0.00"));

  // All facing the same way: the distance alone ranks, not the first of the list.
  engine::Transform* farSame = Child(nullptr, "FarSame", "Untagged", {0, 0, 5});
  // The largest angle is 0 here, so the angle part must count as 0 and not be divided by it. The
  // scores are then 5/5 = 1 against 1/5 = 0.2, and the second in the list wins.
  EXPECT_EQ(ToolsObject::GetClosestAlignedTransform(actor, {farSame, same}), same);
  // All as far: the angle ranks.
  engine::Transform* turnedNear = Child(nullptr, "TurnedNear", "Untagged", {-1, 0, 0});
  turnedNear->SetEulerAngles({0, 45, 0});
  // Both are 1 away, so each gets the full distance part of 1. The 45 degrees add 0.3 to the first
  // and nothing to the second.
  EXPECT_EQ(ToolsObject::GetClosestAlignedTransform(actor, {turnedNear, same}), same);

  EXPECT_EQ(ToolsObject::GetClosestAlignedTransform(actor, {}), nullptr);
  // The start is 0.1 from Turned. This query ranks by distance alone, so its quarter turn does not
  // count against it.
  EXPECT_EQ(ToolsObject::GetClosestTransform({0, 0, 1.9f}, {same, turned}), turned);
  EXPECT_EQ(ToolsObject::GetClosestTransform({}, {}), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetClosestTransform() from (0.00, 0.00, 0.00) to []: List is EMPTY!"));
}

// Seen from above, a turn from +z towards +x is positive and towards -x negative. Exactly opposite
// directions give +180, so the range is above -180 and up to 180.
TEST_F(QueryTest, FacingAnglesAreSignedToTheLeftAndNeverMinus180) {
  struct Case {
    engine::Vector3 a, b;
    float angle;
  };
  // The last pair has different lengths and still gives 0, so the inputs need not be normalised.
  const std::vector<Case> cases = {{{0, 0, 1}, {1, 0, 0}, 90.0f},    {{0, 0, 1}, {-1, 0, 0}, -90.0f},
                                   {{0, 0, 1}, {0, 0, -1}, 180.0f},  {{1, 0, 0}, {-1, 0, 0}, 180.0f},
                                   {{0, 0, 1}, {1, 0, 1}, 45.0f},    {{0, 0, 1}, {0, 0, 3}, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(ToolsObject::GetFlatFacingAngle(c.a, c.b), c.angle, 1e-3f);

  engine::Transform* actor = Child(nullptr, "Turner", "Untagged", {1, 5, 1});
  // The actor faces +z at (1, 5, 1). The target is at -x and 5 lower; with the height dropped, a
  // plain quarter turn to the left remains.
  EXPECT_NEAR(ToolsObject::GetFlatFacingAngle(actor, {0, 0, 1}), -90.0f, 1e-3f) << "heights do not count";
  EXPECT_NEAR(ToolsObject::GetRealFacingAngle(actor, {1, 5, 3}), 0.0f, 1e-3f);
  engine::Transform* align = Child(nullptr, "AlignTo", "Untagged", {3, 0, 1});
  align->SetEulerAngles({0, -90, 0});
  // A yaw of -90 faces -x, so the aim point is (2, 0, 1). From the actor's x of 1 that lies
  // towards +x, a quarter turn to the right.
  EXPECT_NEAR(ToolsObject::GetFlatAlignAngle(actor, align), 90.0f, 1e-3f) << "one unit ahead of the align point";
  EXPECT_NEAR(ToolsObject::AngleSigned({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90.0f, 1e-3f);
  // The second argument is the corner at which the angle is measured, here the origin.
  EXPECT_NEAR(ToolsObject::GetAngleBetween3Points({1, 0, 0}, {}, {0, 0, 1}), 90.0f, 1e-3f);
  EXPECT_NEAR(ToolsObject::AngleBetweenVector2({1, 1}, {2, 0}), -45.0f, 1e-3f);
}

TEST_F(QueryTest, TheLookAtPointOfEachKindOfTarget) {
  // A door is looked at on its root pivot, which its set-up makes the door object itself.
  Obj_Properties_Class* door = MakeObject("Door", C::Door, U::None, ObjectID::None, {0.5f, 1, 0});
  // The snap centre sits 2 above the door, so the expected point at the door's own position shows
  // that it is not used for doors.
  Child(&door->transform(), "SnapCenter", "Untagged", {0, 2, 0});
  Wake(door);
  EXPECT_EQ(door->doorProperties.rootPivot.get(), &door->transform());
  EXPECT_EQ(ToolsObject::GetLookAtTargetStaticPos(player.root, &door->transform()), engine::Vector3(0.5f, 1, 0));

  wife.root->SetPosition({2, 0.3f, 2});
  EXPECT_EQ(ToolsObject::GetLookAtTargetStaticPos(player.root, wife.root), engine::Vector3(2, 0, 2)) << "flat pivot";
  // The head is still straight above the root, so the flat point is the same as for the living
  // wife. Moving the bone below makes the two sources differ.
  wife.properties->isDead->state = true;
  EXPECT_EQ(ToolsObject::GetLookAtTargetStaticPos(player.root, wife.root), engine::Vector3(2, 0, 2))
      << "the head bone, flat";
  wife.properties->boneHead->SetPosition({2.5f, 0.2f, 2});
  EXPECT_EQ(ToolsObject::GetLookAtTargetStaticPos(player.root, wife.root), engine::Vector3(2.5f, 0, 2));

  auto* floor = engine::GameObject::Create("FloorRef")->AddComponent<Floor_Reference>();
  floor->refPelvis = Child(nullptr, "Pelvis", "Untagged");
  floor->refLookAtPivot = Child(nullptr, "LookAt", "Untagged", {4, 1, 4});
  // With a floor reference set, its look-at pivot takes precedence over the head bone, and its
  // height of 1 is flattened to 0 too.
  wife.properties->activeActorFloorRef = floor;
  EXPECT_EQ(ToolsObject::GetLookAtTargetStaticPos(player.root, wife.root), engine::Vector3(4, 0, 4));
  // While this get-up animation is the active one, the floor reference is passed over although it
  // is still set, and the head bone counts again.
  wife.interactions->activeActionInteraction.activeActionAnim = PlayerActionAnims::GetUpFast_Player;
  EXPECT_EQ(ToolsObject::GetLookAtTargetStaticPos(player.root, wife.root), engine::Vector3(2.5f, 0, 2));

  engine::Transform* lamp = Child(nullptr, "Lamp", "Untagged", {7, 2, 7});
  // A plain transform is looked at where it is, height included; the flattening applies to actors.
  EXPECT_EQ(ToolsObject::GetLookAtTargetStaticPos(player.root, lamp), engine::Vector3(7, 2, 7));
}

TEST_F(QueryTest, TheSurfaceOfEachPutDown) {
  // A drop surface with the Drawer id, not a container. Taking something off it gives Wood_Cloth,
  // while a Drawer container gives its own surface in the pick-up tests.
  Obj_Properties_Class* drawerTop = Wake(MakeHolder("DrawerTop", C::DropSurface, ObjectID::Drawer, 1));
  Obj_Properties_Class* table = Wake(MakeHolder("Table", C::DropSurface, ObjectID::DropSurface, 1));
  Obj_Properties_Class* fridge = Wake(MakeHolder("Fridge", C::Container, ObjectID::Fridge, 1));
  Obj_Properties_Class* bin = Wake(MakeHolder("Bin", C::Container, ObjectID::TrashBin, 1));
  engine::Transform* floorMarker = Child(nullptr, "Marker", "Floor");
  engine::Transform* fridgeSlot = fridge->transform().Find("Fridge_Slot_0");
  struct Case {
    const char* what;
    // The owner the object comes from, given as its root and not as the slot. It is null for
    // something lying on the floor.
    engine::Transform* from;
    P fromType;
    engine::Transform* to;
    ObjectType surface;
    // Null means that the case must log no error at all.
    const char* error;
  };
  // The inventory at either end gives Body, even when the other end is a table or a fridge.
  // Otherwise a holder being left decides, and from the hand the target does. Spine and floor both
  // give None, but only the floor is reported as an error. The bin is a container without a
  // surface of its own, so it gives None with an error.
  const std::vector<Case> cases = {
      {"out of the inventory", player.root, P::ActorUI, fridgeSlot, ObjectType::Body, nullptr},
      {"into the inventory", &table->transform(), P::DropSurface, player.slot, ObjectType::Body, nullptr},
      {"off the drawer", &drawerTop->transform(), P::DropSurface, player.hand, ObjectType::Wood_Cloth, nullptr},
      {"off a table", &table->transform(), P::DropSurface, player.hand, ObjectType::Wood, nullptr},
      {"out of the fridge", &fridge->transform(), P::Container, player.hand, ObjectType::Fridge, nullptr},
      {"hand into the fridge", player.root, P::ActorHand, fridgeSlot, ObjectType::Fridge, nullptr},
      {"hand to the floor", player.root, P::ActorHand, floorMarker, ObjectType::None,
       "GetObjectSurfaceType() Floor is NOT a valid surface type!"},
      {"hand to the spine", player.root, P::ActorHand, player.spine, ObjectType::None, nullptr},
      {"out of the bin", &bin->transform(), P::Container, player.hand, ObjectType::None,
       "DefineContainerSurfaceType(Container )ERROR: Could not find a valid objectSurfaceType!"},
      {"floor to hand", nullptr, P::Floor, player.hand, ObjectType::None,
       "GetObjectSurfaceType() ERROR: WORLD to HAND drop and parent is not a CONTAINER or DROP SURFACE!"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, because the full error list is compared and messages would otherwise
    // pile up from case to case.
    log.Clear();
    EXPECT_EQ(ToolsObject::GetObjectSurfaceType(c.from, c.fromType, c.to), c.surface) << c.what;
    EXPECT_EQ(log.Errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}) << c.what;
  }
}

TEST_F(QueryTest, TheNavigationMeshAnswersInsideAndTheNearestWalkablePoint) {
  // An assertion, since without a baked mesh the queries below would have nothing to answer from.
  ASSERT_TRUE(BakeFloor(3));
  EXPECT_TRUE(ToolsActors::IsPosInsideNavMesh({1, 0, 1}));
  EXPECT_TRUE(ToolsActors::IsPosInsideNavMesh({1, 0.05f, 1}));
  EXPECT_FALSE(ToolsActors::IsPosInsideNavMesh({1, 0.5f, 1})) << "more than 0.1 above the floor";
  EXPECT_FALSE(ToolsActors::IsPosInsideNavMesh({3.5f, 0, 0}));
  // The point is 2 above the floor. x and z are kept and the height comes back as 0.
  EXPECT_EQ(ToolsActors::GetClosestValidNavMeshPos({1, 2, 1}), engine::Vector3(1, 0, 1)) << "flat";
  const engine::Vector3 edge = ToolsActors::GetClosestValidNavMeshPos({4, 0, 0});
  // The point found for a spot off the mesh must itself pass the inside test, so a caller can walk
  // to it.
  EXPECT_TRUE(ToolsActors::IsPosInsideNavMesh(edge));
  EXPECT_NEAR(edge.z, 0.0f, 0.05f);
  EXPECT_LT(edge.x, 3.0f);
  // Nothing walkable is near enough, so the input comes back unchanged along with an error. The
  // returned value alone does not tell the caller that the search failed.
  EXPECT_EQ(ToolsActors::GetClosestValidNavMeshPos({9, 0, 9}), engine::Vector3(9, 0, 9));
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"GetClosestValidFloorPos((9.00, 0.00, 9.00)) No valid Navmesh position was found!"});
  // Already 1 away where 0.5 is asked for, so the position is left alone. The distance is a
  // minimum, not a target.
  EXPECT_EQ(ToolsObject::GetPosAtMinimumDistanceFromSelectedPos({1, 0, 0}, {0, 0, 0}, 0.5f), engine::Vector3(1, 0, 0));
  // Only 0.2 from the centre, so it is pushed outwards along its own direction until it is 1.0
  // away, at x = 1.
  const engine::Vector3 pushed = ToolsObject::GetPosAtMinimumDistanceFromSelectedPos({0.2f, 0, 0}, {}, 1.0f);
  EXPECT_NEAR(pushed.x, 1.0f, 1e-3f);
}

TEST_F(QueryTest, ARayReachesAnObjectOnlyWhenItsColliderIsFirst) {
  // Radio and box stand on one line along z, at 3 and 6, so a ray to the box from the origin side
  // meets the radio first.
  Obj_Properties_Class* radio = Wake(MakeObject("Radio", C::Static, U::None, ObjectID::Radio, {0, 1, 3}));
  Obj_Properties_Class* box = Wake(MakeObject("Box", C::Static, U::None, ObjectID::None, {0, 1, 6}));
  // The mask ~0 takes in every layer, so any collider on the way can stop the ray.
  EXPECT_TRUE(ToolsObject::RaycastToObject(radio, {0, 1, 0}, {0, 1, 3}, ~0));
  EXPECT_FALSE(ToolsObject::RaycastToObject(box, {0, 1, 0}, {0, 1, 6}, ~0)) << "the radio is in the way";
  EXPECT_FALSE(ToolsObject::RaycastToObject(box, {0, 1, -5}, {0, 1, 6}, ~0)) << "more than 10 away";
}

TEST_F(QueryTest, ASeatPlaysBackwardsDownToMinusItsSpeedAndResetsToNormalSpeed) {
  Obj_Properties_Class* chair = MakeObject("Chair", C::Sit);
  chair->sitProperties.type = Obj_Properties_Class::SitType::Chair;
  // The animator is in place before the chair wakes. The seat methods below change its speed and
  // do not pose the chair themselves.
  chair->sitProperties.objAnimator = chair->gameObject().AddComponent<engine::Animator>();
  Wake(chair);
  chair->ActivateObject();
  auto& seat = chair->sitProperties;
  // The argument is the rate at which speed falls per second, starting from the normal speed of 1.
  seat.SetReverseAnimTrigger(2.0f);
  EXPECT_TRUE(seat.useReverseAnimSpeed);
  seat.SitAnimationUpdate(0.25f);
  // 1 - 0.25 * 2 = 0.5: still running forwards, but slower.
  EXPECT_FLOAT_EQ(seat.objAnimator->speed(), 0.5f);
  seat.SitAnimationUpdate(0.5f);
  // 0.5 - 0.5 * 2 = -0.5: the sign has changed and the animation now runs backwards.
  EXPECT_FLOAT_EQ(seat.objAnimator->speed(), -0.5f);
  seat.SitAnimationUpdate(0.5f);
  // The same step would give -0.5 - 1 = -1.5 and is held at -1.
  EXPECT_FLOAT_EQ(seat.objAnimator->speed(), -1.0f) << "never past minus the start speed";
  // Reaching the lower limit ends the slowdown, so later updates leave the speed alone until it is
  // triggered again.
  EXPECT_FALSE(seat.useReverseAnimSpeed);
  chair->ResetObject();
  EXPECT_FLOAT_EQ(seat.objAnimator->speed(), -1.0f) << "an apartment chair keeps its pose";
  ToolsScenes::activeSceneType = SceneType::Office;  // office seats, like tables, go back to idle
  chair->ResetObject();
  EXPECT_FLOAT_EQ(seat.objAnimator->speed(), 1.0f);
}

}  // namespace
}  // namespace worldobjects
