/*
 * Checks the ToolsActors helpers that turn points, agents and rooms into walkable positions, path
 * lengths and doors. The apartment's mesh has connected rooms, walls without mesh and an isolated
 * island, so complete, partial and missing paths can all be provoked by the choice of coordinates.
 * Many tests compare the full list of logged errors, which makes the wording, number and order of
 * messages part of the expected result and calls for a cleared log between steps. The last fixture
 * adds a lying wife with a talk spot on each side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "animation/Ragdoll.h"
#include "actions/ToolsActors.h"
#include "core/Utilities.h"
#include "engine/navigation/NavMesh.h"
#include "world/ApartmentFixture.h"
#include "world/Floor_Reference.h"
#include "world/Hotspot.h"
#include "world/ToolsObject.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

using apartment::ApartmentTest;
using engine::Vector3;
using L = Manager::currentLocation;
using Errors = std::vector<std::string>;

// Adds nothing to the apartment; it gives these tests their suite name and serves as the base for
// the talk spot fixture.
class NavigationTest : public ApartmentTest {};

// Compares axis by axis, so the tolerance is a box around the expected point and a wrong height
// fails as well.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Covers three ways to a distance: equal points, near points measured in a straight line, and all
// others measured along the mesh.
TEST_F(NavigationTest, PathDistanceIsZeroForEqualPointsStraightWhenNearAndTheWalkOtherwise) {
  // The point is far off the mesh, so the 0 shows that equal points are settled before a missing
  // path can turn into 999.
  EXPECT_EQ(ToolsActors::GetNavMeshPathDistanceBetweenPos({30, 0, 30}, {30, 0, 30}), 0.0f) << "no path, same point";
  EXPECT_FLOAT_EQ(ToolsActors::GetNavMeshPathDistanceBetweenPos({0, 0, 0}, {0.5f, 0, 0}), 0.5f);
  // Kitchen to bedroom bends through the doorway: the walk is longer than the line.
  const Vector3 from(0, 0, 2), to(5, 0, 2);
  engine::NavMeshPath path;
  ASSERT_TRUE(engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path));
  // Three corners mean at least one bend; with two, the walk would equal the line and the
  // comparison below would prove nothing.
  ASSERT_GE(path.corners.size(), 3u);
  const float walked = ToolsActors::GetNavMeshPathDistanceBetweenPos(from, to);
  EXPECT_FLOAT_EQ(walked, ToolsActors::GetNavMeshPathLength(path));
  // The straight line is 5 long, so more than 5.5 means the detour through the doorway was
  // counted.
  EXPECT_GT(walked, 5.5f);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(NavigationTest, AnUnreachablePointIs999WithOneLineInFourDecimals) {
  // 999 is a marker for no path, not a length; code that picks the smallest distance will rank
  // such a point behind the real ones in the apartment.
  EXPECT_EQ(ToolsActors::GetNavMeshPathDistanceBetweenPos({0.5f, 0, -1.25f}, {30, 0, 30}), 999.0f);
  EXPECT_EQ(log.Errors(), Errors{"GetPathDistanceBetweenSelectedPos(): START: (0.5000, 0.0000, -1.2500) END: "
                                 "(30.0000, 0.0000, 30.0000) - No path found between selectedPos! (Debug RED line drawn)"});
}

// Uses a hand-made path of two legs of 2 each. Distance 3 spends 2 on the first leg and 1 on the
// second, which gives (2, 0, 1); distances 2 and 4 land exactly on corners.
TEST_F(NavigationTest, APositionAlongThePathIsBetweenItsCornersAndNothingPastItsEnd) {
  engine::NavMeshPath path;
  path.corners = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
  EXPECT_FLOAT_EQ(ToolsActors::GetNavMeshPathLength(path), 4.0f);
  struct Case {
    float distance;
    Vector3 expected;
  };
  for (const Case& c : {Case{0, {0, 0, 0}}, Case{1, {1, 0, 0}}, Case{2, {2, 0, 0}}, Case{3, {2, 0, 1}},
                        Case{4, {2, 0, 2}}})
    EXPECT_EQ(ToolsActors::GetNavMeshPathPositionAtSelectedDistance(path, c.distance), c.expected) << c.distance;
  EXPECT_TRUE(log.Errors().empty());
  // Past the end the result is the zero vector, which is also the right answer for distance 0 on
  // this path, so the logged error is what tells them apart.
  EXPECT_EQ(ToolsActors::GetNavMeshPathPositionAtSelectedDistance(path, 4.5f), Vector3::zero);
  EXPECT_EQ(log.Errors(),
            Errors{"GetNavMeshPathPositionAtSelectedDistance(): pathLength (4) is shorter than the selected distance(4.5 )"});
  // A single corner has no leg to add up, so the length is 0.
  path.corners = {{1, 0, 1}};
  EXPECT_EQ(ToolsActors::GetNavMeshPathLength(path), 0.0f);
}

// Goes through the fallbacks in order: a point on the mesh, the end of a path close by, the
// nearest sampled point, and at last the given point itself.
TEST_F(NavigationTest, AnAgentOffTheMeshGetsThePathEndNearItElseTheNearestPointElseItsOwnPlace) {
  EXPECT_EQ(ToolsActors::GetClosestValidNavMeshPos({1, 0.05f, 1}, {2, 0, 2}), Vector3(1, 0, 1)) << "on the mesh: flat";
  EXPECT_TRUE(log.Errors().empty());

  // In the wall between kitchen and bathroom: the path from the destination ends beside it.
  const Vector3 inWall = ToolsActors::GetClosestValidNavMeshPos({-3.1f, 0, 0.5f}, {0, 0, 0});
  EXPECT_TRUE(ToolsActors::IsPosInsideNavMesh(inWall));
  // The result may lie on either side of the wall, but no more than 0.6 from the starting x.
  EXPECT_LT(std::abs(inWall.x + 3.1f), 0.6f);
  EXPECT_TRUE(log.Errors().empty());

  // 1.35 off the island: too far for a path, near enough to sample.
  const Vector3 nearIsland = ToolsActors::GetClosestValidNavMeshPos({8.9f, 0, 11}, {0, 0, 0});
  EXPECT_TRUE(ToolsActors::IsPosInsideNavMesh(nearIsland));
  // Sampling moves the point straight across to the island, so z stays at 11.
  EXPECT_NEAR(nearIsland.z, 11.0f, 0.05f);
  EXPECT_EQ(log.Errors(), Errors{"Invalid path"});

  log.Clear();
  // With nothing walkable near, the point comes back with its height set to 0, so a caller can
  // receive a position that is off the mesh.
  EXPECT_EQ(ToolsActors::GetClosestValidNavMeshPos({30, 1, 30}, {0, 0, 0}), Vector3(30, 0, 30));
  // The list is compared as a whole, so both messages have to appear in this order.
  EXPECT_EQ(log.Errors(), (Errors{"GetClosestValidFloorPos((30.00, 0.00, 30.00)) No valid Navmesh position was found!",
                                  "Invalid path"}));
}

TEST_F(NavigationTest, OnlyAPartialPathIsRejected) {
  using AgentState = Player_Properties::AgentState;
  struct Case {
    const char* what;
    Vector3 pivot;
    AgentState state;
    Vector3 target;
    bool valid;
  };
  // The same point beside the island gives opposite answers by agent state. A moving agent starts
  // off the mesh and gets an invalid path, which is accepted; a lying one or an obstacle starts
  // from the island, from where the way to the kitchen is partial, and is refused.
  const Case cases[] = {
      {"through the doorway", {0, 0, 0}, AgentState::Moving, {5, 0, 1}, true},
      {"to the island", {0, 0, 0}, AgentState::Moving, {11, 0, 11}, false},
      {"from off the mesh: an invalid path counts", {8.9f, 0, 11}, AgentState::Moving, {0, 0, 0}, true},
      {"lying off the mesh: the walk starts on the island beside it", {8.9f, 0, 11}, AgentState::Floor, {0, 0, 0}, false},
      {"an obstacle likewise", {8.9f, 0, 11}, AgentState::Obstacle, {0, 0, 0}, false},
  };
  // Position and state are set anew for each row, so the rows don't depend on one another.
  for (const Case& c : cases) {
    Place(player, c.pivot);
    player.properties->currentAgentState = c.state;
    EXPECT_EQ(ToolsActors::CheckAgentValidPath(*player.properties, c.target), c.valid) << c.what;
  }
}

// A tap in a room's wall leads to that room's door, even where floor on the other side of the wall
// is nearer; the door comes from the manager of the active scene.
TEST_F(NavigationTest, ATapGivesTheReachableFloorSpotOrTheTappedRoomsDoor) {
  struct Case {
    const char* what;
    SceneType scene;
    Vector3 tap;
    Vector3 expected;
    const char* error;
  };
  // This door's trigger is 0.1 off the normal one in x and in z, so the expected points tell which
  // manager's door was used.
  Obj_Properties_Class* aloneBathroomDoor =
      apartment::Layout::Door("Door_Bathroom_Alone", L::Bathroom, {-3.1f, 0, 1.4f}, {-3.7f, 0, 1.4f}, {-2.5f, 0, 1.4f});
  layout.apartmentAloneManager->doorBathroom = aloneBathroomDoor;
  const Case cases[] = {
      {"the kitchen floor", SceneType::Apartment, {1, 0.3f, 1}, {1, 0, 1}, nullptr},
      {"the bathroom floor", SceneType::Apartment, {-5, 0, 1}, {-5, 0, 1}, nullptr},
      {"the corridor floor", SceneType::Apartment, {-5, 0, 4}, {-5, 0, 4}, nullptr},
      {"a bathroom wall by the corridor", SceneType::Apartment, {-5, 0, 3.2f}, {-3.6f, 0, 1.5f}, nullptr},
      {"the same alone", SceneType::ApartmentAlone, {-5, 0, 3.2f}, {-3.7f, 0, 1.4f}, nullptr},
      {"the island", SceneType::Apartment, {11, 0, 11}, Vector3::zero,
       "GetValidFloorPosFromPoint(NavMeshPivot) Could not find path! (Usually it means the selectedPos is on a isolated "
       "navmesh island, check your Non-Walkable geo!"},
      {"far off every floor", SceneType::Apartment, {30, 0, 30}, Vector3::zero,
       "GetValidFloorPosFromPoint(NavMeshPivot) Could not find valid pos (actorNavMeshPivot is incorrectly placed, it "
       "MUST be on the navmesh!)"},
  };
  // The log is cleared for each row because a row without an expected error must leave it empty.
  for (const Case& c : cases) {
    log.Clear();
    ToolsScenes::activeSceneType = c.scene;
    const Vector3 spot = ToolsActors::GetValidFloorPosFromPoint(hub, *player.properties, c.tap);
    ExpectNear(spot, c.expected, 0.11f, c.what);
    EXPECT_EQ(log.Errors(), c.error ? Errors{c.error} : Errors{}) << c.what;
  }
  // Without the door the result shows where the wall tap would end by itself: at z 3.6, on the
  // corridor side.
  layout.apartmentManager->doorBathroom = nullptr;
  ToolsScenes::activeSceneType = SceneType::Apartment;
  log.Clear();
  ExpectNear(ToolsActors::GetValidFloorPosFromPoint(hub, *player.properties, {-5, 0, 3.2f}), {-5, 0, 3.6f}, 0.11f,
             "a missing door keeps the spot");
  EXPECT_EQ(log.Errors(),
            Errors{"GetValidFloorPosFromPoint(NavMeshPivot) The door of the Bathroom or its entry trigger is missing!"});
}

// Takes one sample for each 10 degrees round the centre. The centre is given at height 1 while the
// expected samples are at 0, so the height is dropped.
TEST_F(NavigationTest, FreeSpotsAreThe36SamplesOfTheCircleInOrder) {
  // Moves the player well clear of the circle that is sampled.
  Place(player, {2, 0, 2});
  for (double radius : {0.5, 1.0}) {
    const auto spots = ToolsActors::GetActorClosestValidFloorPositions(player.root, {0, 1, 0}, radius);
    ASSERT_TRUE(spots.has_value());
    ASSERT_EQ(spots->size(), 36u) << radius;
    // Checks the place in the list as well as the point, because the fallback for a full circle
    // relies on which sample comes first.
    for (int i = 0; i < 36; ++i) {
      const Vector3 expected = Utilities::GetCircleSamplesPos({0, 0, 0}, static_cast<float>(radius), 10.0f * i);
      ExpectNear((*spots)[static_cast<std::size_t>(i)], expected, 1e-5f, "sample " + std::to_string(i));
    }
  }
  EXPECT_EQ(ToolsActors::GetActorClosestValidFloorPositions(player.root, {0, 0, 0})->size(), 36u) << "0.5 by default";
}

// Asks for spots round the front doorway, where the circle reaches into both the kitchen and the
// corridor.
TEST_F(NavigationTest, AnActorInsideTheApartmentGetsNoSpotOutsideItsRooms) {
  const Vector3 frontDoorway(1.5f, 0, 3.1f);
  // Sets the player's inside flag, then counts the spots whose room is not one of the apartment's.
  // A missing list counts as no spots outside.
  const auto count = [this, &frontDoorway](bool inside) {
    player.properties->isInsideApartment->state = inside;
    const auto spots = ToolsActors::GetActorClosestValidFloorPositions(player.root, frontDoorway);
    int outside = 0;
    for (const Vector3& spot : spots.value_or(ToolsActors::PositionList{}))
      if (!ToolsActors::IsInsideApartment(ToolsObject::GetSelectedPosHotspot(spot)->location)) ++outside;
    return outside;
  };
  // This must hold first: if the circle had no corridor spots at all, the zero below would say
  // nothing about the filter.
  EXPECT_GT(count(false), 0) << "the corridor is walkable";
  EXPECT_EQ(count(true), 0);
}

// When all samples are taken, the answer shrinks from a list of free spots to a single one,
// measured from the actor found on the first sample.
TEST_F(NavigationTest, WithEverySpotTakenTheOneFarthestFromTheFirstOccupantIsGiven) {
  Place(player, {2, 0, 2});
  // Six standing actors round the circle: every sample lies within 0.35 of one.
  std::vector<apartment::Actor> crowd;
  // The actors stand 60 degrees apart, so a sample is at most 30 degrees from one of them. On a
  // radius of 0.5 that is a chord of 2 * 0.5 * sin(15), about 0.26.
  for (int i = 0; i < 6; ++i) {
    crowd.push_back(layout.MakeActor("ACTOR_EXTRA_" + std::to_string(i), Manager::Actors::None,
                                     Utilities::GetCircleSamplesPos({0, 0, 0}, 0.5f, 60.0f * i), "Default"));
  }
  // The named actors are kept away from the circle, so the six extras are the occupants that
  // decide the result.
  Place(wife, {-2, 0, 2});
  Place(cop, {2, 0, -2});
  const auto spots = ToolsActors::GetActorClosestValidFloorPositions(player.root, {0, 0, 0});
  ASSERT_TRUE(spots.has_value());
  ASSERT_EQ(spots->size(), 1u);
  // The first sample is at (0, 0, 0.5), so the farthest one is half a turn on, at z -0.5. Another
  // extra stands right there, so a returned spot may be occupied.
  ExpectNear(spots->front(), {0, 0, -0.5f}, 1e-4f, "opposite the actor on the first sample");
  EXPECT_TRUE(log.Errors().empty());
}

// The wife lies on the sample at 90 degrees, (0.5, 0, 0). Unlike a standing actor, a lying body
// removes the samples near it from the list.
TEST_F(NavigationTest, ALyingBodyUnderASampleRejectsIt) {
  Place(player, {2, 0, 2});
  Place(wife, {0.5f, 0, 0});
  if (!wife.properties->ragdoll) wife.properties->ragdoll = wife.properties->gameObject().AddComponent<Ragdoll>();
  wife.properties->ragdoll->isActive = true;
  const auto spots = ToolsActors::GetActorClosestValidFloorPositions(player.root, {0, 0, 0});
  ASSERT_TRUE(spots.has_value());
  EXPECT_LT(spots->size(), 36u);
  for (const Vector3& spot : *spots) EXPECT_FALSE(std::abs(spot.x - 0.5f) < 0.25f && std::abs(spot.z) < 0.25f);
  // The first sample is untouched by the body and still leads the list, so filtering keeps the
  // order.
  ExpectNear(spots->front(), {0, 0, 0.5f}, 1e-5f, "the first sample is free");
}

// Having no position is reported as an empty optional, and the helpers that pick from a list pass
// that on.
TEST_F(NavigationTest, NoValidSpotGivesNoneAndItsError) {
  EXPECT_FALSE(ToolsActors::GetActorClosestValidFloorPositions(player.root, {30, 0, 30}).has_value());
  EXPECT_EQ(log.Errors(), Errors{"FindValidFloorTrigger(ACTOR_PLAYER): Didn't find a valid position!"});
  log.Clear();
  // The null agent is fine here because there is no list to measure paths for.
  EXPECT_FALSE(ToolsActors::GetClosestPathFromList(nullptr, std::nullopt).has_value());
  EXPECT_FALSE(ToolsActors::GetClosestFacingPos(player.root, std::nullopt).has_value());
  // A list without entries is treated like no list at all.
  EXPECT_FALSE(ToolsActors::GetClosestFacingPos(player.root, ToolsActors::PositionList{}).has_value());
}

// A judgement has two independent parts: whether the sample can be used, and who stands on it.
TEST_F(NavigationTest, ASampleIsJudgedOnTheMeshThenByRoomPathBodyAndOccupant) {
  Place(player, {2, 0, 2});
  // Being inside is what makes the corridor sample invalid in the table below.
  player.properties->isInsideApartment->state = true;
  Place(cop, {1, 0, -1});
  struct Case {
    const char* what;
    Vector3 sample;
    bool valid;
    engine::Transform* occupant;
  };
  // The officer stands 0.2 from the last sample and still counts as its occupant, yet the sample
  // stays valid; the caller has to look at both fields.
  const Case cases[] = {
      {"free floor, flattened", {0, 0.7f, 0}, true, nullptr},
      {"off the mesh", {-3.1f, 0, 0.5f}, false, nullptr},
      {"in the corridor", {-5, 0, 4}, false, nullptr},
      {"on the island", {11, 0, 11}, false, nullptr},
      {"where the officer stands", {1.2f, 0, -1}, true, cop.root},
  };
  for (const Case& c : cases) {
    const ValidActorPosition judged = ToolsActors::IsPositionValid(player.root, c.sample);
    // Rejected samples come back with height 0 too, but they are not moved onto the mesh.
    EXPECT_EQ(judged.selectedPosition, Vector3(c.sample.x, 0, c.sample.z)) << c.what;
    EXPECT_EQ(judged.isValid, c.valid) << c.what;
    EXPECT_EQ(judged.hasAnotherActorInPosition, c.occupant != nullptr) << c.what;
    EXPECT_EQ(judged.actorOccupyingPosition.get(), c.occupant) << c.what;
  }
}

// The two pickers measure differently: one by the length of the walk, the other by the turn from
// the actor's forward direction.
TEST_F(NavigationTest, TheClosestIsByPathAndTheFacingBySignedAngle) {
  auto* agent = player.root->gameObject().AddComponent<engine::NavMeshAgent>();
  Place(player, {0, 0, 2});
  // The bedroom spot is nearer in a line, the kitchen one on foot.
  const ToolsActors::PositionList spots = {{3.5f, 0, 2}, {0, 0, -2}};
  // In a line the bedroom spot is 3.5 away and the kitchen spot 4, but the way to the bedroom has
  // to go round through the doorway.
  EXPECT_EQ(ToolsActors::GetClosestPathFromList(agent, spots), Vector3(0, 0, -2));

  Place(player, {0, 0, 0});
  const ToolsActors::PositionList around = {{0.1f, 0, 1}, {-1, 0, -1}, {1, 0, 0}};
  // The angles are about 6, -135 and 90 degrees. The smallest signed value wins, not the smallest
  // turn.
  EXPECT_EQ(ToolsActors::GetClosestFacingPos(player.root, around), Vector3(-1, 0, -1))
      << "-135 degrees beats 6, though farther round";
}

// A partial path is still returned with its corners; the status and the log line tell the caller
// that it stops short.
TEST_F(NavigationTest, AnAgentPathToAnIslandIsPartialAndLogged) {
  const engine::NavMeshPath complete = ToolsActors::CalculateAgentPath(*player.properties, {5, 0, 1});
  EXPECT_EQ(complete.status, engine::NavMeshPathStatus::PathComplete);
  EXPECT_TRUE(log.Errors().empty());
  const engine::NavMeshPath partial = ToolsActors::CalculateAgentPath(*player.properties, {11, 0, 11});
  EXPECT_EQ(partial.status, engine::NavMeshPathStatus::PathPartial);
  EXPECT_FALSE(partial.corners.empty());
  EXPECT_EQ(log.Errors(), Errors{"CalculateAgentPath(Player): PATH PathPartial!"});
}

TEST_F(NavigationTest, AnAgentIsOnTheMeshWhenItStandsOnOrAboveAWalkablePoint) {
  engine::NavMeshHit surface;
  // The surface height is taken from the mesh itself, so the offsets below are measured from the
  // real surface and not from an assumed 0.
  ASSERT_TRUE(engine::NavMesh::SamplePosition({1, 0, 1}, surface, 2.0f, engine::NavMesh::AllAreas));
  struct Case {
    Vector3 position;
    bool on;
  };
  for (const Case& c : {Case{surface.position, true}, Case{surface.position + Vector3(0, 0.5f, 0), true},
                        Case{surface.position - Vector3(0, 0.3f, 0), false}, Case{{-3.1f, 0, 0.5f}, false},
                        Case{{30, 0, 30}, false}}) {
    // Writes the position directly, so that the exact height reaches the check.
    player.root->SetPosition(c.position);
    EXPECT_EQ(ToolsActors::IsAgentOnNavMesh(&player.root->gameObject()), c.on)
        << c.position.x << ", " << c.position.y << ", " << c.position.z;
  }
  EXPECT_FALSE(ToolsActors::IsAgentOnNavMesh(nullptr));
}

// Membership is a fixed set: places named after a bedroom or kitchen detail are not rooms of the
// apartment.
TEST_F(NavigationTest, TheApartmentIsItsFourRooms) {
  for (L room : {L::Bathroom, L::Bedroom, L::Kitchen, L::Closet}) EXPECT_TRUE(ToolsActors::IsInsideApartment(room));
  for (L room : {L::Outside, L::Exterior, L::Elevator, L::Street, L::None, L::ExteriorHall, L::Office, L::BedroomFlower,
                 L::KitchenFridge})
    EXPECT_FALSE(ToolsActors::IsInsideApartment(room)) << LocationName(room);
}

// The room being left settles the door for the bathroom, bedroom, closet and elevator. From the
// kitchen, corridor or hall the destination matters too, and pairs that the table doesn't settle
// are searched among the doors' triggers.
TEST_F(NavigationTest, TheDoorBetweenTwoRoomsComesFromTheTableThenFromTheDoorsTriggers) {
  // Builds a bare room with just a location and its neighbours, for places whose room isn't taken
  // from the layout here.
  const auto room = [](L location, std::vector<L> connected) {
    Hotspot hotspot;
    hotspot.location = location;
    hotspot.connectedLocations = std::move(connected);
    return hotspot;
  };
  const Hotspot& kitchen = *layout.kitchen->hotspot;
  const Hotspot& bathroom = *layout.bathroom->hotspot;
  const Hotspot& bedroom = *layout.bedroom->hotspot;
  const Hotspot& closet = *layout.closet->hotspot;
  const Hotspot& corridor = *layout.corridor->hotspot;
  const Hotspot exterior = room(L::Exterior, {L::ExteriorHall, L::Outside});
  const Hotspot hall = room(L::ExteriorHall, {L::Elevator, L::Exterior});
  const Hotspot elevator = room(L::Elevator, {L::ExteriorHall});
  const Hotspot street = room(L::Street, {});
  struct Case {
    const char* what;
    const Hotspot* from;
    const Hotspot* to;
    Obj_Properties_Class* door;
  };
  // A null door is an expected answer where no door separates the two rooms, such as corridor and
  // exterior.
  const Case cases[] = {
      {"bathroom to anywhere", &bathroom, &bedroom, layout.doorBathroom},
      {"bedroom to anywhere", &bedroom, &exterior, layout.doorBedroom},
      {"closet to anywhere", &closet, &street, layout.doorCloset},
      {"elevator to anywhere", &elevator, &kitchen, layout.doorElevator},
      {"kitchen to the exterior", &kitchen, &exterior, layout.doorFront},
      {"kitchen to the hall", &kitchen, &hall, layout.doorFront},
      {"kitchen to the closet", &kitchen, &closet, layout.doorCloset},
      {"kitchen to the bedroom, searched", &kitchen, &bedroom, layout.doorBedroom},
      {"corridor to the exterior", &corridor, &exterior, nullptr},
      {"corridor to the elevator", &corridor, &elevator, layout.doorElevator},
      {"corridor to the bedroom, through the kitchen", &corridor, &bedroom, layout.doorFront},
      {"exterior to the kitchen", &exterior, &kitchen, nullptr},
      {"hall to the closet", &hall, &closet, layout.doorFront},
      {"hall to the corridor", &hall, &corridor, nullptr},
      {"hall to the elevator", &hall, &elevator, layout.doorElevator},
      {"street: no door has a trigger there", &street, &kitchen, nullptr},
  };
  // Both apartment scenes have to give the same door for each row.
  for (SceneType scene : {SceneType::Apartment, SceneType::ApartmentAlone}) {
    ToolsScenes::activeSceneType = scene;
    for (const Case& c : cases)
      EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, c.from, c.to), c.door) << c.what;
  }
  // The rows that answer with no door log nothing either, including the one from the street to the
  // kitchen.
  EXPECT_TRUE(log.Errors().empty());

  // An empty door list separates the two sources: the front door still comes from the table, while
  // the bedroom door was a search result and is lost.
  hub->allDoorsList.clear();
  EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, &kitchen, &exterior), layout.doorFront) << "no search needed";
  EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, &kitchen, &bedroom), nullptr);
  // The search needs doors again for the checks that follow.
  hub->allDoorsList = {layout.doorBathroom, layout.doorBedroom, layout.doorCloset, layout.doorFront};

  // The reverse direction, from the street, gave null silently above; from the kitchen the missing
  // common area is logged.
  EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, &kitchen, &street), nullptr);
  EXPECT_EQ(log.Errors(), Errors{"GetConnectionDoor() No area in common betweeen actorLocation[Kitchen] and "
                                 "destinationLocation[Street]!"});

  // A table door that is not set, and any door outside the two apartment scenes: the triggers decide.
  layout.apartmentManager->doorBathroom = nullptr;
  ToolsScenes::activeSceneType = SceneType::Apartment;
  EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, &bathroom, &kitchen), layout.doorBathroom);
  // A wrong door is put in the table on purpose: getting it back proves that the table goes before
  // the search.
  layout.apartmentManager->doorBathroom = layout.doorCloset;
  EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, &bathroom, &kitchen), layout.doorCloset) << "the table's door";
  ToolsScenes::activeSceneType = SceneType::Office;
  // The table still names the closet door, so getting the bathroom door shows that this scene
  // skips the table.
  EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, &bathroom, &kitchen), layout.doorBathroom);
  EXPECT_EQ(ToolsActors::GetConnectionDoor(hub, &exterior, &kitchen), nullptr);
  // The one error is the earlier one about the street; the null just above added none.
  EXPECT_EQ(log.Errors().size(), 1u);
}

// Lays the wife on a floor reference in the kitchen with a talk spot on each side, puts the player
// a little nearer to the left one and keeps the officer out of the way.
class TalkSpotTest : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    floorRef = MakeSpot({-1, 0, 1});
    wife.properties->activeActorFloorRef = floorRef;
    // The lying state and the floor reference belong together: the talk spots are reached through
    // the reference set on the wife.
    wife.properties->currentPlayerState = PlayerStates::LayingDown;
    Place(wife, {-1, 0, 1});
    Place(player, {-1.5f, 0, -1});
    Place(cop, {2, 0, -2});
  }
  // A lying spot with its talk spots 0.8 to each side.
  Floor_Reference* MakeSpot(const Vector3& centre) {
    engine::GameObject* object = engine::GameObject::Create("FloorRef_Talk");
    // The object stays inactive until both talk spots are assigned, so whatever runs on activation
    // finds them set.
    object->SetActive(false);
    object->transform().SetPosition(centre);
    auto* spot = object->AddComponent<Floor_Reference>();
    spot->refTalkLeft = apartment::Node(&object->transform(), "TalkLeft", centre + Vector3(-0.8f, 0, 0));
    spot->refTalkRight = apartment::Node(&object->transform(), "TalkRight", centre + Vector3(0.8f, 0, 0));
    object->SetActive(true);
    return spot;
  }
  // Reads the current positions at each call, so a test can move actors or spots and simply ask
  // again.
  engine::Transform* Talk() {
    return ToolsActors::GetActorClosestFloorRefTalkTrigger(player.root, wife.root, hub->allActiveSceneActors);
  }
  Floor_Reference* floorRef = nullptr;
};

// Occupation and walkability are decided before distance. From (-1.5, 0, -1) the left spot is
// about 2.02 away and the right one 2.39; from x -1 both are about 2.15, and the right one wins
// the tie.
TEST_F(TalkSpotTest, TheFreeWalkableSideNearerOnFootIsTakenTheRightOneOnATie) {
  EXPECT_EQ(Talk(), floorRef->refTalkLeft.get()) << "nearer";
  Place(player, {-1, 0, -1});
  EXPECT_EQ(Talk(), floorRef->refTalkRight.get()) << "a tie";
  // Back to where the left spot is nearer, so that choosing the right one must be due to the
  // officer.
  Place(player, {-1.5f, 0, -1});
  Place(cop, floorRef->refTalkLeft->position());
  EXPECT_EQ(Talk(), floorRef->refTalkRight.get()) << "the officer stands on the left";
  Place(cop, floorRef->refTalkRight->position());
  // Now the right spot is the nearer one, about 2.01 against 2.69, so the left can win just
  // because the right is taken.
  Place(player, {0, 0, -1});
  EXPECT_EQ(Talk(), floorRef->refTalkLeft.get()) << "the officer stands on the right";
  Place(cop, {2, 0, -2});
  floorRef->refTalkLeft->SetPosition({-3.1f, 0, 1});
  EXPECT_EQ(Talk(), floorRef->refTalkRight.get()) << "the left one is in the wall";
  EXPECT_TRUE(log.Errors().empty());
}

// Each special case returns the left spot although the officer stands on it, so these cases go
// before the check for occupants.
TEST_F(TalkSpotTest, TheLeftSideServesTheBedroomTheInterrogationAndTheDruggedWife) {
  Place(cop, floorRef->refTalkLeft->position());  // the left side is taken
  // The baseline: without a special case the occupied left side is passed over.
  EXPECT_EQ(Talk(), floorRef->refTalkRight.get());
  floorRef->isWifeInterrogatedAloneRef = true;
  EXPECT_EQ(Talk(), floorRef->refTalkLeft.get()) << "interrogated alone";
  floorRef->isWifeInterrogatedAloneRef = false;
  floorRef->currentHotspot = layout.bedroom->hotspot;
  EXPECT_EQ(Talk(), floorRef->refTalkLeft.get()) << "in the bedroom";
  // Leaves the bedroom, so that the next left answer can come from the wife's condition alone.
  floorRef->currentHotspot = layout.kitchen->hotspot;

  wife.properties->isUnconscious->state = true;
  wife.properties->isDruggedOut->state = true;
  EXPECT_EQ(Talk(), floorRef->refTalkLeft.get()) << "drugged and out cold";
  // Either wound cancels the rule for the drugged wife. The loop holds the addresses of the two
  // state pointers and resets each after its turn, so they are tested one by one.
  for (auto* wound : {&wife.properties->isShot, &wife.properties->isStabbed}) {
    (*wound)->state = true;
    EXPECT_EQ(Talk(), floorRef->refTalkRight.get()) << (*wound)->name;
    (*wound)->state = false;
  }
  // Her body is still drugged and unconscious; changing the kind of actor is enough to switch the
  // rule off.
  wife.properties->actor = Manager::Actors::Cop;
  EXPECT_EQ(Talk(), floorRef->refTalkRight.get()) << "only the wife";

  // Without a floor reference there are no sides to choose from, so the result is null with an
  // error.
  wife.properties->activeActorFloorRef = nullptr;
  EXPECT_EQ(Talk(), nullptr);
  EXPECT_EQ(log.Errors(),
            Errors{"GetActorClosestFloorRefTalkTrigger(ACTOR_WIFE): ERROR the actor lies on no floor reference!"});
}

}  // namespace
