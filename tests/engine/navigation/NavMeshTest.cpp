/*
 * Bakes a navigation mesh from a two-room scene and checks path finding, point sampling, mesh
 * raycasts, edge queries, build modifiers and obstacle carving. The base fixture builds and bakes
 * the rooms before each test and supplies one point in each room, joined by a single doorway.
 * Carving tests place a door-sized obstacle and use the status of the path between those points to
 * tell whether the doorway is cut. Obstacle changes reach the mesh as frames run, so those tests
 * step the runtime before asking, while modifier changes need a new bake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/time/Time.h"
#include "physics/TwoRooms.h"

using namespace engine;
using namespace testrooms;

namespace {

NavMeshBuildSettings RoomSettings() {
    NavMeshBuildSettings s;
    s.agentRadius = 0.25f;
    s.cellSize = 0.05f;
    // Only floor, wall and table layers take part in the bake. The modifier test relies on kProps
    // being absent from this mask.
    s.layerMask = Bit(kFloor) | Bit(kWall) | Bit(kTable);
    return s;
}

// Every point along the corners, 2 cm apart.
template <class F>
void ForEachPointOnPath(const NavMeshPath& path, F f) {
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3 a = path.corners[i - 1], b = path.corners[i];
        // At least one step, so that two coinciding corners do not divide by zero. The count is
        // rounded down, so spacing can slightly exceed 2 cm: 0.31 m gives 15 steps of about 2.07
        // cm.
        const int n = std::max(1, static_cast<int>(Vector3::Distance(a, b) / 0.02f));
        for (int k = 0; k <= n; ++k) f(Vector3::Lerp(a, b, static_cast<float>(k) / static_cast<float>(n)));
    }
}

bool CrossesDoorway(const NavMeshPath& path) {
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vector3 a = path.corners[i - 1], b = path.corners[i];
        // Skips segments that stay on one side of x = 0. What remains has ends with different x,
        // so the division below cannot be by zero.
        if ((a.x < 0.0f) == (b.x < 0.0f)) continue;
        // Fraction of the segment at which it meets x = 0. From (-1, 1.5) to (3, 3.5) in x and z,
        // t is 0.25 and z is 2, which lies inside the opening between 1.5 and 2.5.
        const float t = -a.x / (b.x - a.x);
        const float z = a.z + (b.z - a.z) * t;
        if (z > 1.5f && z < 2.5f) return true;
    }
    return false;
}

class NavMeshTest : public ::testing::Test {
protected:
    // These three initialize in this order, and each needs the one before it: the scene lives in
    // the runtime and the bake reads the scene.
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    TwoRooms rooms = BuildTwoRooms();
    bool baked = NavMesh::BakeScene(RoomSettings());

    const Vector3 inA{-3.0f, 0.0f, 0.0f};
    const Vector3 inB{3.5f, 0.0f, 1.0f};  // behind the table, seen from the doorway
};

TEST_F(NavMeshTest, PathBetweenRoomsGoesThroughTheDoorwayAroundTheTable) {
    ASSERT_TRUE(baked);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(inA, inB, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Two corners would be a straight line, which the wall between the rooms rules out, so at
    // least one bend must lie between the ends.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, inA.x, 1e-3f);
    EXPECT_NEAR(path.corners.front().z, inA.z, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, inB.x, 1e-3f);
    EXPECT_NEAR(path.corners.back().z, inB.z, 1e-3f);
    EXPECT_TRUE(CrossesDoorway(path));
    int inside = 0;
    ForEachPointOnPath(path, [&](const Vector3& p) {
        // Points inside an obstacle are counted and checked once after the walk, so one bad
        // segment does not produce a failure for each sample.
        inside += InTable(p) || InWall(p);
        EXPECT_NEAR(p.y, 0.0f, 0.1f);
    });
    EXPECT_EQ(inside, 0);
    // Straight would be 6.6 m; around the wall and the table it is longer.
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
    EXPECT_GT(length, 7.0f);
}

TEST_F(NavMeshTest, PathsNeedBothEndsNearTheMeshAndAnArea) {
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({20.0f, 0.0f, 20.0f}, inB, NavMesh::AllAreas, path));
    // A failed query must also leave the path invalid and empty, so a caller that reuses the path
    // object does not follow old corners.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(NavMesh::CalculatePath(inA, inB, 0, path)) << "no area in the mask";
    // The area argument is a bit mask, so the Walkable index has to be shifted; this shows that
    // the bit alone is enough for the whole route.
    EXPECT_TRUE(NavMesh::CalculatePath(inA, inB, 1 << NavMeshAreas::Walkable, path));
}

struct SampleCase {
    const char* name;
    Vector3 from;
    float maxDistance;
    bool found;
};

// NavMeshTest already derives from the test base class, so only the parameter interface is added.
// Each case gets its own freshly baked scene.
class SamplePositionTest : public NavMeshTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePositionTest, FindsTheNearestPointOnTheMeshWithinTheDistance) {
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.from, hit, c.maxDistance, NavMesh::AllAreas), c.found);
    EXPECT_EQ(hit.hit, c.found);
    // The remaining fields are checked only for a hit; nothing is expected of position, distance
    // or mask on a miss.
    if (!c.found) return;
    EXPECT_LE(hit.distance, c.maxDistance);
    // The distance is the full 3D one, height included: a point 1 m above the floor uses up 1 m of
    // its allowed range even though it drops straight down.
    EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.from), 1e-4f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
    // The margin is 0.2 rather than the full 0.25 radius, which leaves room for one 0.05 cell of
    // rounding in the bake.
    EXPECT_FALSE(InTable(hit.position, 0.2f)) << "kept off the table by the agent radius";
    EXPECT_FALSE(InWall(hit.position));
    EXPECT_EQ(hit.mask, 1 << NavMeshAreas::Walkable);
}

// AboveTheFloor and TooHighAbove differ only in height, 1 m against 3 m with a reach of 2 m, so
// together they bracket the distance limit. The generator uses the case name as the test's suffix,
// so names must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Points, SamplePositionTest,
                         ::testing::Values(SampleCase{"AboveTheFloor", {-3.0f, 1.0f, 0.0f}, 2.0f, true},
                                           SampleCase{"InsideTheTable", {2.5f, 0.3f, 1.25f}, 1.0f, true},
                                           SampleCase{"InTheWall", {0.0f, 0.0f, 0.0f}, 0.5f, true},
                                           SampleCase{"TooHighAbove", {-3.0f, 3.0f, 0.0f}, 2.0f, false},
                                           SampleCase{"OutsideTheLevel", {20.0f, 0.0f, 20.0f}, 1.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(NavMeshTest, SamplingAboveTheFloorDropsStraightDown) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-3.0f, 1.0f, 0.0f}, hit, 2.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -3.0f, 1e-3f);
    EXPECT_NEAR(hit.position.z, 0.0f, 1e-3f);
}

TEST_F(NavMeshTest, RaycastOnTheMeshStopsAtTheWallEdge) {
    NavMeshHit hit;
    // Raycast returns true when something blocks the line and false when the end is reached, so
    // the clear ray further down expects false.
    ASSERT_TRUE(NavMesh::Raycast(inA, {3.0f, 0.0f, 0.0f}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -0.35f, 0.06f) << "the wall face less the agent radius";
    // The normal points away from the wall, back toward the side the ray came from. Its x is -1
    // because the ray travels toward +x.
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_FALSE(NavMesh::Raycast(inA, {-1.0f, 0.0f, -2.0f}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavMeshTest, ClosestEdgeIsTheNearestBoundary) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::FindClosestEdge(inA, hit, NavMesh::AllAreas));
    // Room A spans x -5..-0.1; less the radius the west edge is 1.75 away.
    EXPECT_NEAR(hit.distance, 1.75f, 0.06f);
    EXPECT_NEAR(hit.position.x, -4.75f, 0.06f);
    // The normal points from the west edge into the room, toward +x.
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-3f);
}

TEST_F(NavMeshTest, ModifiersLeaveObjectsOutOrTakeThemIn) {
    // A crate on a layer the bake skips: not an obstacle until marked.
    BoxCollider* crate = MakeBox("Crate", {-3.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, kProps);
    // The mesh does not follow scene changes of this kind by itself, so each step of this test
    // bakes again before it samples.
    ASSERT_TRUE(NavMesh::BakeScene(RoomSettings()));
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-3.0f, 0.0f, 0.0f}, hit, 0.1f, NavMesh::AllAreas));
    crate->gameObject().AddComponent<NavMeshModifier>();
    ASSERT_TRUE(NavMesh::BakeScene(RoomSettings()));
    // The crate is 1 m wide and the sample sits under its centre, so the nearest free floor is at
    // least 0.5 m away, out of reach of the 0.1 m search.
    EXPECT_FALSE(NavMesh::SamplePosition({-3.0f, 0.0f, 0.0f}, hit, 0.1f, NavMesh::AllAreas));
    // The table left out: the floor under it is walkable.
    rooms.table->gameObject().AddComponent<NavMeshModifier>()->ignoreFromBuild = true;
    ASSERT_TRUE(NavMesh::BakeScene(RoomSettings()));
    EXPECT_TRUE(NavMesh::SamplePosition({2.5f, 0.0f, 1.25f}, hit, 0.1f, NavMesh::AllAreas));
}

class CarvingTest : public NavMeshTest {
protected:
    NavMeshObstacle* DoorBlock(bool onlyStationary) {
        auto* go = GameObject::Create("Door");
        go->transform().SetPosition({0.0f, 1.0f, 2.0f});
        auto* o = go->AddComponent<NavMeshObstacle>();
        o->shape = NavMeshObstacle::Shape::Box;
        // Along z the door spans 1.4 to 2.6, which covers the opening from 1.5 to 2.5 with 0.1 m
        // to spare at each side.
        o->size = {0.4f, 2.0f, 1.2f};
        o->carving = true;
        o->carveOnlyStationary = onlyStationary;
        return o;
    }
    // The return value of CalculatePath is ignored because the status says more: a closed door may
    // yield a partial path or an invalid one, so callers test for not complete instead of naming
    // one of them.
    NavMeshPathStatus Status() {
        NavMeshPath path;
        NavMesh::CalculatePath(inA, inB, NavMesh::AllAreas, path);
        if (path.status == NavMeshPathStatus::PathPartial) {
            EXPECT_LT(path.corners.back().x, 0.0f) << "a partial path stays in room A";
        }
        return path.status;
    }
};

TEST_F(CarvingTest, ClosingTheDoorwayBlocksThePathAndOpeningRestoresIt) {
    NavMeshObstacle* door = DoorBlock(false);
    // The obstacle is noticed while a frame runs, so the status has to be asked after it; the same
    // holds after enabling or disabling.
    rt.RunFrames(1);
    EXPECT_NE(Status(), NavMeshPathStatus::PathComplete);
    door->SetEnabled(false);
    rt.RunFrames(1);
    EXPECT_EQ(Status(), NavMeshPathStatus::PathComplete);
    door->SetEnabled(true);
    rt.RunFrames(1);
    EXPECT_NE(Status(), NavMeshPathStatus::PathComplete);
    Destroy(&door->gameObject());
    // Destroy takes effect only at the end of a frame, so a second frame runs before the doorway
    // is expected to be open.
    rt.RunFrames(2);
    EXPECT_EQ(Status(), NavMeshPathStatus::PathComplete);
}

TEST_F(CarvingTest, StationaryCarvingWaitsUntilTheObstacleStopsMoving) {
    NavMeshObstacle* door = DoorBlock(true);
    rt.RunFrames(6);  // 0.1 s of the 0.5 s
    EXPECT_EQ(Status(), NavMeshPathStatus::PathComplete);
    // Brings the total to 36 frames, or 0.6 s, just past the 0.5 s wait.
    rt.RunFrames(30);
    EXPECT_NE(Status(), NavMeshPathStatus::PathComplete);
    // Moving away lifts the cut at once; it cuts again once still at the new place.
    door->transform().SetPosition({-3.0f, 1.0f, -2.0f});
    rt.RunFrames(1);
    EXPECT_EQ(Status(), NavMeshPathStatus::PathComplete);
    // 40 frames are about 0.67 s, enough for the wait to run out again at the new place.
    rt.RunFrames(40);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-3.0f, 0.0f, -2.0f}, hit, 0.2f, NavMesh::AllAreas));
}

TEST_F(CarvingTest, AStationaryCutFallsWhereTheCentreWasMovedWhileWaiting) {
    NavMeshObstacle* door = DoorBlock(true);
    door->transform().SetPosition({-3.0f, 1.0f, -2.0f});
    rt.RunFrames(6);
    // The centre is an offset from the transform: (-3, 1, -2) plus (3, 0, 4) gives (0, 1, 2), the
    // middle of the doorway. A cut made at the position seen when the wait began would leave the
    // path complete.
    door->center = {3.0f, 0.0f, 4.0f};  // over the doorway
    rt.RunFrames(40);
    EXPECT_NE(Status(), NavMeshPathStatus::PathComplete);
}

// A carving door standing in the doorway or aside; then one change to it or
// to what carries it. The service reads a standing obstacle once, so each
// change must reach the cut.
struct DoorChange {
    const char* name;
    bool inDoorway;
    // A plain function pointer, so the lambdas in the table must not capture; all they can change
    // comes in through the two arguments.
    void (*change)(NavMeshObstacle& door, Transform& frame);
    bool blocks;  // after the change
};

class CarvedDoorTest : public CarvingTest, public ::testing::WithParamInterface<DoorChange> {};

TEST_P(CarvedDoorTest, AChangeToAStandingDoorReachesTheCut) {
    NavMeshObstacle* door = DoorBlock(false);
    if (!GetParam().inDoorway) door->transform().SetPosition({-3.0f, 1.0f, -2.0f});
    Transform& frame = GameObject::Create("Frame")->transform();
    door->transform().SetParent(&frame, true);
    rt.RunFrames(3);
    // Confirms the starting state first. Otherwise a case whose outcome equals a doorway that
    // never changed could pass without showing anything.
    ASSERT_EQ(Status() != NavMeshPathStatus::PathComplete, GetParam().inDoorway);
    GetParam().change(*door, frame);
    rt.RunFrames(2);
    EXPECT_EQ(Status() != NavMeshPathStatus::PathComplete, GetParam().blocks);
}

// With the frame at the origin, moving it by -2.5 takes the door from z = 2 to -0.5, and scaling z
// by 0.1 takes it to 0.2; both clear the opening. The grown box, centred at x = -3, z = -2, spans
// x from -6.5 to 0.5 and z from -7 to 3, so it covers the doorway from room A. The unchanged case
// guards against a standing cut being dropped.
INSTANTIATE_TEST_SUITE_P(
    Changes, CarvedDoorTest,
    ::testing::Values(DoorChange{"Nothing", true, [](NavMeshObstacle&, Transform&) {}, true},
                      DoorChange{"FrameMovesAway", true, [](NavMeshObstacle&, Transform& f) { f.SetPosition({0.0f, 0.0f, -2.5f}); }, false},
                      DoorChange{"FrameShrinks", true, [](NavMeshObstacle&, Transform& f) { f.SetLocalScale({1.0f, 1.0f, 0.1f}); }, false},
                      DoorChange{"GrownOverTheDoorway", false, [](NavMeshObstacle& d, Transform&) { d.size = {7.0f, 2.0f, 10.0f}; }, true},
                      DoorChange{"MadeAWideCapsule", false, [](NavMeshObstacle& d, Transform&) {
                          d.shape = NavMeshObstacle::Shape::Capsule;
                          // The door stands aside at x = -3, z = -2. The far end of the opening, x
                          // = 0, z = 2.5, is about 5.4 m away, so a radius of 6 covers all of it.
                          d.radius = 6.0f;
                      }, true}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
