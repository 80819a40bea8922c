/*
 * Runs rays, sphere casts, overlaps and ray fans against a small scene with known positions, and
 * checks which collider answers and where. The fixture starts a Runtime and builds two rooms
 * joined by a doorway; a test then changes the scene, runs a frame or asks for a sync where one is
 * needed, and queries through the static Physics calls. Expected distances follow from the layout:
 * seen from x = -3, the wall's near face is at x = -0.1 and the table's at x = 2. Other tests
 * cover change tracking: QueryVersion for the world as a whole and HasShape for a single collider.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
#include <vector>
#include <functional>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "physics/TwoRooms.h"

using namespace engine;
using namespace testrooms;

namespace {

// The tolerance applies to each axis by itself, so the points may lie up to about 1.7 times tol
// apart. EXPECT is used so that one failure still reports the other axes.
void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// GoogleTest builds a new fixture for each test and each parameter, so a test may move, disable or
// reparent parts of the rooms without putting them back.
class PhysicsQueryTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: first the runtime, then the step
    // length through the comma expression, then the rooms. Destruction runs the other way, so the
    // runtime outlives the other members. Keep this order when adding members.
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    // One physics step per frame.
    bool stepped = (Time::SetFixedDeltaTime(1.0f / 60.0f), true);
    TwoRooms rooms = BuildTwoRooms();
    // The layers used by the tests in this fixture, joined into one mask. Tests that need to see
    // past the wall build a narrower mask of their own.
    const int all = Bit(kFloor) | Bit(kWall) | Bit(kTable) | Bit(kProps);
};

// One row of the mask test. The name becomes part of the test's name, so it must be unique in the
// suite and made of letters, digits or underscores. The distance is not read when hitLayer is
// negative.
struct MaskCase {
    const char* name;
    int mask;
    int hitLayer;  // -1: no hit
    float distance;
};

class RaycastMaskTest : public PhysicsQueryTest, public ::testing::WithParamInterface<MaskCase> {};

// A ray from room A toward the table in room B.
TEST_P(RaycastMaskTest, HitsTheNearestColliderOnTheMask) {
    const MaskCase& c = GetParam();
    RaycastHit hit;
    // The ray runs along y = 0.5, z = 1. It meets the wall at x = -0.1 after 2.9 units and, with
    // the wall masked out, the table at x = 2 after 5.
    const bool got = Physics::Raycast({-3.0f, 0.5f, 1.0f}, Vector3::right, hit, 20.0f, c.mask);
    if (c.hitLayer < 0) {
        EXPECT_FALSE(got);
        return;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(hit.collider->gameObject().layer(), c.hitLayer);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The point must agree with the distance: -3 + 2.9 gives x = -0.1 for the wall. The normal
    // faces back along the ray.
    ExpectNear(hit.point, {-3.0f + c.distance, 0.5f, 1.0f}, 1e-3f);
    ExpectNear(hit.normal, {-1.0f, 0.0f, 0.0f}, 1e-3f);
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
}

// FloorOnly misses because the ray runs level above the floor and never comes down to it. Nothing
// passes a mask of 0, which selects no layer.
INSTANTIATE_TEST_SUITE_P(Masks, RaycastMaskTest,
                         ::testing::Values(MaskCase{"WallIncluded", Bit(kWall) | Bit(kTable) | Bit(kFloor), kWall, 2.9f},
                                           MaskCase{"WallLeftOut", Bit(kTable) | Bit(kFloor), kTable, 5.0f},
                                           MaskCase{"FloorOnly", Bit(kFloor), -1, 0.0f},
                                           MaskCase{"Nothing", 0, -1, 0.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// Lines at z = 2.2 and z = 2 pass through the opening, while the same kind of line at z = 0 is
// stopped by the southern wall. The calls cover the forms with and without a hit result.
TEST_F(PhysicsQueryTest, RayThroughTheDoorwayCrossesIntoTheOtherRoom) {
    EXPECT_FALSE(Physics::Raycast({-3.0f, 0.5f, 2.2f}, Vector3::right, 20.0f, all));
    EXPECT_FALSE(Physics::Linecast({-3.0f, 1.0f, 2.0f}, {3.0f, 1.0f, 2.0f}, all));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({-3.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.0f}, hit, all));
    EXPECT_EQ(hit.collider, rooms.wallSouth);
}

TEST_F(PhysicsQueryTest, RayDownFindsTheFloorTop) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-2.0f, 3.0f, -2.0f}, Vector3::down, hit, 20.0f, all));
    EXPECT_EQ(hit.collider, rooms.floor);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    ExpectNear(hit.normal, Vector3::up, 1e-3f);
    // The floor's top is at y = 0, so 3 units are needed to reach it; a limit of 2.5 ends the ray
    // at y = 0.5.
    EXPECT_FALSE(Physics::Raycast({-2.0f, 3.0f, -2.0f}, Vector3::down, 2.5f, all)) << "maxDistance stops short";
}

TEST_F(PhysicsQueryTest, RaycastAllListsEveryColliderNearestFirst) {
    const auto hits = Physics::RaycastAll({-3.0f, 0.5f, 1.0f}, Vector3::right, 20.0f, all);
    // Two entries, not four: a collider is listed once, where the ray enters it, and its far side
    // adds no further hit.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, rooms.wallSouth);
    EXPECT_NEAR(hits[0].distance, 2.9f, 1e-3f);
    EXPECT_EQ(hits[1].collider, rooms.table);
    EXPECT_NEAR(hits[1].distance, 5.0f, 1e-3f);
}

// A looker's own body: the ignored transform and everything below it are
// passed over, and the nearest collider past them is hit.
TEST_F(PhysicsQueryTest, RaycastIgnoringPassesOverTheIgnoredHierarchyOnly) {
    GameObject* body = GameObject::Create("Body");
    // The new parent has no collider of its own, so the wall can be passed over only if the query
    // looks up the hierarchy from the collider it met.
    rooms.wallSouth->transform().SetParent(&body->transform());
    const Vector3 from{-3.0f, 0.5f, 1.0f};
    RaycastHit hit;
    ASSERT_TRUE(Physics::RaycastIgnoring(body->transform(), from, Vector3::right, hit, 20.0f, all));
    EXPECT_EQ(hit.collider, rooms.table);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    // The table stands behind the wall on this line, so ignoring it must leave the wall as the
    // answer.
    ASSERT_TRUE(Physics::RaycastIgnoring(rooms.table->transform(), from, Vector3::right, hit, 20.0f, all));
    EXPECT_EQ(hit.collider, rooms.wallSouth);
    // The wall at 2.9 is ignored and the table at 5 lies beyond the limit of 4, so nothing remains
    // to hit.
    EXPECT_FALSE(Physics::RaycastIgnoring(body->transform(), from, Vector3::right, hit, 4.0f, all));
}

// A ray with no length or no direction hits nothing, in every form, even
// aimed straight at the wall.
TEST_F(PhysicsQueryTest, ARayOfNoLengthOrDirectionHitsNothing) {
    const Vector3 from{-3.0f, 0.5f, 1.0f};
    // The first two rays point at the wall but have zero or negative length; the third has length
    // to spare but no direction.
    const struct {
        Vector3 direction;
        float distance;
    } rays[] = {{Vector3::right, 0.0f}, {Vector3::right, -5.0f}, {Vector3::zero, 20.0f}};
    for (const auto& ray : rays) {
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(from, ray.direction, hit, ray.distance, all));
        // Ignoring the table leaves the wall in play, so a miss here comes from the ray itself and
        // not from the ignored hierarchy.
        EXPECT_FALSE(Physics::RaycastIgnoring(rooms.table->transform(), from, ray.direction, hit, ray.distance, all));
        EXPECT_TRUE(Physics::RaycastAll(from, ray.direction, ray.distance, all).empty());
    }
}

TEST_F(PhysicsQueryTest, RayStartingInsideAColliderIgnoresIt) {
    RaycastHit hit;
    // The start lies inside the table. Going left, the first collider entered is the wall, met on
    // its other face at x = 0.1, which is why the normal now points right.
    ASSERT_TRUE(Physics::Raycast({2.5f, 0.5f, 1.25f}, Vector3::left, hit, 20.0f, all));
    EXPECT_EQ(hit.collider, rooms.wallSouth);
    EXPECT_NEAR(hit.point.x, 0.1f, 1e-3f);
    ExpectNear(hit.normal, Vector3::right, 1e-3f);
    EXPECT_TRUE(Physics::RaycastAll({2.5f, 0.5f, 1.25f}, Vector3::right, 20.0f, all).empty());
}

// One row of the trigger test: the global switch, what the single query asks for, and whether the
// trigger box should stop the ray.
struct TriggerCase {
    const char* name;
    bool globalHitsTriggers;
    QueryTriggerInteraction interaction;
    bool hitsZone;
};

class RaycastTriggerTest : public PhysicsQueryTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(RaycastTriggerTest, TriggerPolicyDecidesWhetherTheZoneStopsTheRay) {
    // The zone's near face is at x = -2.25, only 0.75 from the ray's start and well in front of
    // the wall. If triggers count, the zone is the nearest hit; if not, the ray goes on to the
    // wall.
    BoxCollider* zone = MakeBox("Zone", {-2.0f, 0.5f, 1.0f}, {0.5f, 1.0f, 0.5f}, kProps);
    zone->SetIsTrigger(true);
    // Set explicitly in each case, even to true, so that no case depends on the value an earlier
    // one left.
    Physics::SetQueriesHitTriggers(GetParam().globalHitsTriggers);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-3.0f, 0.5f, 1.0f}, Vector3::right, hit, 20.0f, all, GetParam().interaction));
    EXPECT_EQ(hit.collider, GetParam().hitsZone ? static_cast<Collider*>(zone) : rooms.wallSouth);
}

// UseGlobal follows the global switch, while Ignore and Collide override it. The rows for those
// two set the switch to the opposite answer, so a query that merely followed it would fail.
INSTANTIATE_TEST_SUITE_P(
    Policies, RaycastTriggerTest,
    ::testing::Values(TriggerCase{"GlobalDefault", true, QueryTriggerInteraction::UseGlobal, true},
                      TriggerCase{"QueryIgnores", true, QueryTriggerInteraction::Ignore, false},
                      TriggerCase{"GlobalOff", false, QueryTriggerInteraction::UseGlobal, false},
                      TriggerCase{"QueryCollidesOverGlobal", false, QueryTriggerInteraction::Collide, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsQueryTest, DisabledOrInactiveCollidersAreNotHit) {
    // The wall is left out because it stands in front of the table; with it in the mask, these
    // rays would hit something whether or not the table was there.
    const int mask = Bit(kTable) | Bit(kFloor);
    // No frame and no sync lie between the switch and the ray, so enabling and disabling must take
    // effect on queries at once.
    rooms.table->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({-3.0f, 0.5f, 1.0f}, Vector3::right, 20.0f, mask));
    rooms.table->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({-3.0f, 0.5f, 1.0f}, Vector3::right, 20.0f, mask));
    // The collider itself is still enabled here; its inactive object alone must be enough to take
    // it out of queries.
    rooms.table->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({-3.0f, 0.5f, 1.0f}, Vector3::right, 20.0f, mask));
}

// A mesh collider without a mesh has no shape and is not built again frame
// after frame; once it is given a mesh (by the setter or the field alone) the
// next frame builds it, and rays hit it.
TEST_F(PhysicsQueryTest, AMeshColliderGivenItsMeshLaterIsHit) {
    GameObject* go = GameObject::Create("Pane");
    go->SetLayer(kProps);
    go->transform().SetPosition({-3.0f, 0.0f, 0.0f});
    auto* pane = go->AddComponent<MeshCollider>();
    auto mesh = std::make_shared<CollisionMesh>();
    // A right triangle in the plane x = 0, its long edge running along y + z = 2. The rays below
    // cross it at y = z = 0.5, well inside that edge.
    mesh->vertices = {{0.0f, -1.0f, -1.0f}, {0.0f, 3.0f, -1.0f}, {0.0f, -1.0f, 3.0f}};
    // The second triple is the first in reverse order, so the pane has a face towards either side
    // and a hit does not depend on the winding.
    mesh->triangles = {0, 1, 2, 2, 1, 0};  // both faces
    // The second pass starts with the mesh that the first one built, so clearing the plain field
    // must also remove an existing shape, not just leave an empty one empty.
    for (const bool bySetter : {true, false}) {
        SCOPED_TRACE(bySetter ? "setter" : "field");
        if (bySetter) pane->SetSharedMesh(nullptr); else pane->sharedMesh = nullptr;
        rt.RunFrames(3);
        EXPECT_FALSE(Physics::Raycast({-4.0f, 0.5f, 0.5f}, Vector3::right, 5.0f, Bit(kProps)));
        if (bySetter) pane->SetSharedMesh(mesh); else pane->sharedMesh = mesh;
        rt.RunFrames(1);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({-4.0f, 0.5f, 0.5f}, Vector3::right, hit, 5.0f, Bit(kProps)));
        EXPECT_EQ(hit.collider, pane);
        // The ray starts at x = -4 and the pane stands at x = -3.
        EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
    }
}

// Meshes, concave or convex, are swept by Bullet's own cast.
TEST_F(PhysicsQueryTest, SphereCastMeetsMeshPanesInOrder) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{0.0f, -1.0f, -1.0f}, {0.0f, 3.0f, -1.0f}, {0.0f, -1.0f, 3.0f}};
    mesh->triangles = {0, 1, 2, 2, 1, 0};
    std::array<MeshCollider*, 2> panes{};
    // Both panes share one mesh, the first as a concave shape and the second as a convex one,
    // standing one unit further along.
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create(i == 0 ? "Pane" : "ConvexPane");
        go->SetLayer(kProps);
        go->transform().SetPosition({-3.0f + static_cast<float>(i), 0.0f, 0.0f});
        panes[static_cast<std::size_t>(i)] = go->AddComponent<MeshCollider>();
        panes[static_cast<std::size_t>(i)]->SetConvex(i == 1);
        panes[static_cast<std::size_t>(i)]->SetSharedMesh(mesh);
    }
    rt.RunFrames(1);
    // The sphere's centre starts 1.5 units before the first pane, so with a radius of 0.2 it
    // touches after 1.3, and the second pane after 2.3. At y = z = 0.5 the sphere clears the
    // triangle's edges by more than its radius, so it meets the flat face and the normal is
    // exactly along x.
    const auto hits = Physics::SphereCastAll({-4.5f, 0.5f, 0.5f}, 0.2f, Vector3::right, 5.0f, Bit(kProps));
    ASSERT_EQ(hits.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hits[i].collider, panes[i]);
        EXPECT_NEAR(hits[i].distance, 1.3f + static_cast<float>(i), 2e-3f);
        ExpectNear(hits[i].point, {-3.0f + static_cast<float>(i), 0.5f, 0.5f}, 2e-3f);
        ExpectNear(hits[i].normal, {-1.0f, 0.0f, 0.0f}, 2e-3f);
    }
}

// Moves the table in Update; casts at it in LateUpdate of the same frame.
struct MoveThenCast : Component {
    // Must be set before the first frame runs, since Update uses it without a check.
    Transform* target = nullptr;
    // Stays at -1 if the cast finds nothing, a value no real hit distance can have.
    float seen = -1.0f;
    void Update() override { target->SetPosition({4.0f, 0.375f, 1.25f}); }
    void LateUpdate() override {
        RaycastHit hit;
        // The mask holds the table's layer alone; with the wall in it the cast would stop at 2.9
        // wherever the table was.
        if (Physics::Raycast({-3.0f, 0.5f, 1.0f}, Vector3::right, hit, 20.0f, 1 << kTable)) seen = hit.distance;
    }
};

TEST_F(PhysicsQueryTest, QueriesLaterInTheFrameSeeATransformMovedInUpdate) {
    auto* probe = GameObject::Create("Probe")->AddComponent<MoveThenCast>();
    probe->target = &rooms.table->transform();
    rt.RunFrames(1);
    // Moving the table's centre from x = 2.5 to 4 takes its near face from 2 to 3.5, which is 6.5
    // from the ray's start. A cast against the old pose would give 5.
    EXPECT_NEAR(probe->seen, 6.5f, 1e-3f);

    // Outside the frame phases a sync is asked for explicitly.
    rooms.table->transform().SetPosition({2.5f, 0.375f, 1.25f});
    // Without this call the move just above would wait for a frame, and none runs before the cast.
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-3.0f, 0.5f, 1.0f}, Vector3::right, hit, 20.0f, 1 << kTable));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
}

// The query count stands while nothing a query reads has changed, and moves
// on every change that could change an answer, however it was made.
TEST_F(PhysicsQueryTest, TheQueryCountMovesOnEveryChangeAQueryCouldSee) {
    GameObject* holder = GameObject::Create("Holder");
    BoxCollider* crate = MakeBox("Crate", {2.5f, 1.25f, 1.25f}, {0.5f, 0.5f, 0.5f}, kProps);
    crate->transform().SetParent(&holder->transform());
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The cases run in order on the same objects and build on one another: setting the parent to
    // what it is needs the move before it, switching on needs switching off, and destroying Crate2
    // needs the case that makes it. Reordering or removing a row can change what the later ones
    // test.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"an object without a collider moves", [&] { elsewhere->transform().SetPosition({9, 0, 0}); }, false},
        {"the parent moves", [&] { holder->transform().SetPosition({0, 1, 0}); }, true},
        {"the parent is set to what it is", [&] { holder->transform().SetPosition({0, 1, 0}); }, false},
        {"a new parent, the pose kept", [&] { crate->transform().SetParent(&elsewhere->transform()); }, true},
        {"the size, by the field", [&] { crate->size = {1, 1, 1}; }, true},
        {"the centre, by the setter", [&] { crate->SetCenter({0, 0.5f, 0}); }, true},
        {"made a trigger", [&] { crate->isTrigger = true; }, true},
        {"triggers left out of queries", [] { Physics::SetQueriesHitTriggers(false); }, true},
        {"triggers left out again", [] { Physics::SetQueriesHitTriggers(false); }, false},
        {"another layer", [&] { crate->gameObject().SetLayer(kTable); }, true},
        {"switched off", [&] { crate->SetEnabled(false); }, true},
        {"switched on", [&] { crate->SetEnabled(true); }, true},
        {"its object put away", [&] { crate->gameObject().SetActive(false); }, true},
        {"a collider made", [&] { MakeBox("Crate2", {-2, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, kProps); }, true},
        {"a collider destroyed", [&] { DestroyImmediate(GameObject::Find("Crate2")); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the world take in whatever the previous case changed, so that the count read next
        // belongs to this case alone.
        rt.RunFrames(1);
        const std::uint64_t before = Physics::QueryVersion();
        // Reading the count must not move it.
        EXPECT_EQ(Physics::QueryVersion(), before);
        c.change();
        rt.RunFrames(1);
        // Tests only whether the count differs, not by how much; one change may move it by more
        // than one.
        EXPECT_EQ(Physics::QueryVersion() != before, c.moves);
    }
}

// A write to any collider field, straight after a sync that found the world
// standing and with nothing else changed, is seen by the next sync.
TEST_F(PhysicsQueryTest, EveryColliderFieldWrittenDirectlyIsSeenByTheNextSync) {
    // The mesh collider starts without a mesh and gets one in the case before its convex flag is
    // written, so that flag is tested on a collider that has a shape.
    auto* box = GameObject::Create("Box")->AddComponent<BoxCollider>();
    auto* sphere = GameObject::Create("Sphere")->AddComponent<SphereCollider>();
    auto* capsule = GameObject::Create("Capsule")->AddComponent<CapsuleCollider>();
    auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshCollider>();
    auto triangle = std::make_shared<CollisionMesh>();
    triangle->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    triangle->triangles = {0, 1, 2};
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    // The writes go straight to the public fields, with no setter that could announce the change.
    // The sync has to find each one by comparing.
    const Case cases[] = {
        {"box centre", [&] { box->center = {1, 0, 0}; }},
        {"box size", [&] { box->size = {2, 1, 1}; }},
        {"box made a trigger", [&] { box->isTrigger = true; }},
        {"sphere centre", [&] { sphere->center = {0, 1, 0}; }},
        {"sphere radius", [&] { sphere->radius = 2.0f; }},
        {"capsule centre", [&] { capsule->center = {0, 0, 1}; }},
        {"capsule radius", [&] { capsule->radius = 0.25f; }},
        {"capsule height", [&] { capsule->height = 3.0f; }},
        {"capsule direction", [&] { capsule->direction = 2; }},
        {"mesh", [&] { mesh->sharedMesh = triangle; }},
        {"mesh convex", [&] { mesh->convex = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt.RunFrames(1);
        Physics::SyncTransforms();
        const std::uint64_t before = Physics::QueryVersion();
        Physics::SyncTransforms();
        // An ASSERT, because if the count moved with nothing changed, the inequality after the
        // write would prove nothing.
        ASSERT_EQ(Physics::QueryVersion(), before);
        c.write();
        Physics::SyncTransforms();
        EXPECT_NE(Physics::QueryVersion(), before);
    }
}

// A crate held by a parent, read once by the world; then one change to the
// crate, its parent or its shape. The next frame's queries find the crate
// where the change put it: an unchanged pose may be kept from the last read,
// a changed one never.
struct MoveCase {
    const char* name;
    // Receives every object a case might touch; each lambda uses what it needs and leaves the
    // others unnamed.
    std::function<void(Transform& crate, Transform& holder, Transform& elsewhere, BoxCollider& box)> change;
    float x;    // where the crate's top now is
    float top;  // its height there
};

class ColliderFollowsTest : public PhysicsQueryTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ColliderFollowsTest, QueriesSeeEveryKindOfMove) {
    Transform& holder = GameObject::Create("Holder")->transform();
    holder.SetPosition({-3.0f, 1.0f, 0.0f});
    Transform& elsewhere = GameObject::Create("Elsewhere")->transform();
    elsewhere.SetPosition({-1.0f, 1.0f, 0.0f});
    BoxCollider* box = MakeBox("Crate", {-3.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, kProps);
    Transform& crate = box->transform();
    // Holder and crate stand at the same place, so keeping the world pose leaves the crate with a
    // local position of zero. The expected values of the reparenting cases rest on that.
    crate.SetParent(&holder);
    rt.RunFrames(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-3.0f, 5.0f, 0.0f}, Vector3::down, hit, 10.0f, Bit(kProps)));
    // Centre at y = 1 plus half of 0.5 gives 1.25. This baseline shows that the world has read the
    // crate in its old place before the change is made.
    ASSERT_NEAR(hit.point.y, 1.25f, 1e-3f);

    GetParam().change(crate, holder, elsewhere, *box);
    rt.RunFrames(1);
    ASSERT_TRUE(Physics::Raycast({GetParam().x, 5.0f, 0.0f}, Vector3::down, hit, 10.0f, Bit(kProps)));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.y, GetParam().top, 1e-3f);
    // When the crate has moved sideways, its old place must be empty too; otherwise a leftover
    // shape there could go unnoticed.
    if (GetParam().x != -3.0f) {
        EXPECT_FALSE(Physics::Raycast({-3.0f, 5.0f, 0.0f}, Vector3::down, 10.0f, Bit(kProps)));
    }
}

// The half diagonal of a square with side 0.5 is 0.25 times the square root of 2, about 0.354, so
// the top rises from 1.25 to about 1.354.
const float kTilted = 1.0f + 0.25f * 1.41421356f;  // a cube of 0.5 on its edge

// Local values add to the holder at x = -3: a local x of 2 gives -1. Scaling by 3 makes the half
// height 0.75 and the top 1.75. Passing false to SetParent keeps the local pose, so the crate
// jumps to the new parent at x = -1, or to the world's origin with its top at 0.25. The turns are
// about x or z because a turn about y would leave the top where it was.
INSTANTIATE_TEST_SUITE_P(
    Moves, ColliderFollowsTest,
    ::testing::Values(
        MoveCase{"LocalPosition", [](Transform& c, Transform&, Transform&, BoxCollider&) { c.SetLocalPosition({2, 0, 0}); }, -1.0f, 1.25f},
        MoveCase{"Position", [](Transform& c, Transform&, Transform&, BoxCollider&) { c.SetPosition({-1, 1, 0}); }, -1.0f, 1.25f},
        MoveCase{"ParentPosition", [](Transform&, Transform& h, Transform&, BoxCollider&) { h.SetPosition({-1, 1, 0}); }, -1.0f, 1.25f},
        MoveCase{"ParentLocalPosition", [](Transform&, Transform& h, Transform&, BoxCollider&) { h.SetLocalPosition({-3, 2, 0}); }, -3.0f, 2.25f},
        MoveCase{"LocalScale", [](Transform& c, Transform&, Transform&, BoxCollider&) { c.SetLocalScale({3, 3, 3}); }, -3.0f, 1.75f},
        MoveCase{"ParentScale", [](Transform&, Transform& h, Transform&, BoxCollider&) { h.SetLocalScale({3, 3, 3}); }, -3.0f, 1.75f},
        MoveCase{"LocalRotation", [](Transform& c, Transform&, Transform&, BoxCollider&) { c.SetLocalRotation(Quaternion::Euler(0, 0, 45)); }, -3.0f, kTilted},
        MoveCase{"Rotation", [](Transform& c, Transform&, Transform&, BoxCollider&) { c.SetRotation(Quaternion::Euler(45, 0, 0)); }, -3.0f, kTilted},
        MoveCase{"LocalEulerAngles", [](Transform& c, Transform&, Transform&, BoxCollider&) { c.SetLocalEulerAngles({0, 0, 45}); }, -3.0f, kTilted},
        MoveCase{"RotateByAngles", [](Transform& c, Transform&, Transform&, BoxCollider&) { c.Rotate(Vector3(0, 0, 45)); }, -3.0f, kTilted},
        MoveCase{"RotateAboutAnAxis", [](Transform& c, Transform&, Transform&, BoxCollider&) { c.Rotate(Vector3::forward, 45.0f); }, -3.0f, kTilted},
        MoveCase{"ParentRotation", [](Transform&, Transform& h, Transform&, BoxCollider&) { h.SetLocalRotation(Quaternion::Euler(0, 0, 45)); }, -3.0f, kTilted},
        MoveCase{"NewParent", [](Transform& c, Transform&, Transform& e, BoxCollider&) { c.SetParent(&e, false); }, -1.0f, 1.25f},
        MoveCase{"NoParent", [](Transform& c, Transform&, Transform&, BoxCollider&) { c.SetParent(nullptr, false); }, 0.0f, 0.25f},
        MoveCase{"Centre", [](Transform&, Transform&, Transform&, BoxCollider& b) { b.center = {2, 0, 0}; }, -1.0f, 1.25f},
        MoveCase{"Size", [](Transform&, Transform&, Transform&, BoxCollider& b) { b.size = {2, 2, 2}; }, -3.0f, 2.0f},
        MoveCase{"Nothing", [](Transform&, Transform&, Transform&, BoxCollider&) {}, -3.0f, 1.25f}),
    [](const auto& param) { return std::string(param.param.name); });

// Every step the world asks each collider whether it still has the shape it
// was built from; each kind must answer as comparing shape() would.
TEST(ColliderShapeTest, EachKindKnowsItsOwnShapeAndEveryChangeToIt) {
    Runtime rt{{}};
    auto* box = GameObject::Create("Box")->AddComponent<BoxCollider>();
    auto* sphere = GameObject::Create("Sphere")->AddComponent<SphereCollider>();
    auto* capsule = GameObject::Create("Capsule")->AddComponent<CapsuleCollider>();
    auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshCollider>();
    auto triangle = std::make_shared<CollisionMesh>();
    triangle->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    triangle->triangles = {0, 1, 2};
    struct Case {
        const char* name;
        Collider* collider;
        std::function<void()> change;
    };
    // Changes add up over the rows, so each must write a value different from the one its collider
    // holds at that moment, or the shape would rightly count as unchanged.
    const Case cases[] = {
        {"box centre", box, [&] { box->SetCenter({1, 0, 0}); }},
        {"box size", box, [&] { box->SetSize({2, 1, 1}); }},
        {"sphere centre", sphere, [&] { sphere->SetCenter({0, 1, 0}); }},
        {"sphere radius", sphere, [&] { sphere->SetRadius(2.0f); }},
        {"capsule centre", capsule, [&] { capsule->SetCenter({0, 0, 1}); }},
        {"capsule radius", capsule, [&] { capsule->SetRadius(0.25f); }},
        {"capsule height", capsule, [&] { capsule->SetHeight(3.0f); }},
        {"capsule direction", capsule, [&] { capsule->SetDirection(2); }},
        {"mesh", mesh, [&] { mesh->SetSharedMesh(triangle); }},
        {"mesh convex", mesh, [&] { mesh->SetConvex(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held by value, so it still describes the old shape after the collider changes.
        const ColliderShape before = c.collider->shape();
        EXPECT_TRUE(c.collider->HasShape(before));
        c.change();
        EXPECT_FALSE(c.collider->HasShape(before));
        // Guards against an answer that is simply false after any change: the collider must
        // recognise its new shape as well.
        EXPECT_TRUE(c.collider->HasShape(c.collider->shape()));
    }
    // The same numbers under another kind are another shape.
    for (Collider* c : {static_cast<Collider*>(box), static_cast<Collider*>(sphere), static_cast<Collider*>(capsule),
                        static_cast<Collider*>(mesh)}) {
        ColliderShape other = c->shape();
        // A box is relabelled as a sphere and the others as a box, so the kind always differs
        // while the numbers stay equal.
        other.kind = other.kind == ColliderShape::Kind::Box ? ColliderShape::Kind::Sphere : ColliderShape::Kind::Box;
        EXPECT_FALSE(c->HasShape(other));
    }
}

TEST_F(PhysicsQueryTest, RayLeavingABallBehindMissesIt) {
    GameObject* ball = GameObject::Create("Ball");
    ball->SetLayer(kProps);
    ball->transform().SetPosition({-3.0f, 3.0f, -2.0f});
    ball->AddComponent<SphereCollider>();
    // Inside the ball's bounds, outside the ball, heading away from it.
    const Vector3 corner(-2.6f, 3.4f, -2.0f);
    // The start is 0.4 from the centre on x and on y, about 0.566 in a straight line: beyond a
    // radius of 0.5 yet within bounds of that half size. A test against the bounds alone would
    // report a hit.
    const Vector3 away = Vector3(1.0f, 1.0f, 0.0f).normalized();
    EXPECT_FALSE(Physics::Raycast(corner, away, 5.0f, Bit(kProps)));
    // Turned round, the same ray passes through the centre, which shows that the miss came from
    // the direction and not from an absent ball.
    EXPECT_TRUE(Physics::Raycast(corner, away * -1.0f, 5.0f, Bit(kProps)));
}

TEST_F(PhysicsQueryTest, SphereCastStopsWhereTheSphereTouches) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({-3.0f, 1.0f, 0.0f}, 0.3f, Vector3::right, hit, 10.0f, all));
    EXPECT_EQ(hit.collider, rooms.wallSouth);
    // The distance is how far the sphere's centre travels: -3 + 2.6 is x = -0.4, and the radius of
    // 0.3 reaches the wall's face at -0.1. The point lies on that face, not at the centre.
    EXPECT_NEAR(hit.distance, 2.6f, 2e-3f);
    ExpectNear(hit.point, {-0.1f, 1.0f, 0.0f}, 2e-3f);
    ExpectNear(hit.normal, {-1.0f, 0.0f, 0.0f}, 2e-3f);
    // The limit also applies to the centre's travel, so 2.5 falls short of the 2.6 needed.
    EXPECT_FALSE(Physics::SphereCast({-3.0f, 1.0f, 0.0f}, 0.3f, Vector3::right, hit, 2.5f, all));
}

TEST_F(PhysicsQueryTest, SphereCastIntoABufferSortsHitsAndKeepsTheNearest) {
    std::array<RaycastHit, 20> buffer{};
    // At y = 0.25 a radius of 0.2 leaves 0.05 above the floor, so only the wall and the table are
    // met, each 0.2 earlier than a ray would meet them: 2.7 and 4.8.
    int n = Physics::SphereCastNonAlloc({-3.0f, 0.25f, 1.0f}, 0.2f, Vector3::right, buffer, 10.0f, all);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(buffer[0].collider, rooms.wallSouth);
    EXPECT_NEAR(buffer[0].distance, 2.7f, 2e-3f);
    EXPECT_EQ(buffer[1].collider, rooms.table);
    EXPECT_NEAR(buffer[1].distance, 4.8f, 2e-3f);

    // With room for one hit, the nearest must be kept, not whichever the sweep happens to find
    // first, and the count returned is what was stored.
    std::array<RaycastHit, 1> one{};
    n = Physics::SphereCastNonAlloc({-3.0f, 0.25f, 1.0f}, 0.2f, Vector3::right, one, 10.0f, all);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(one[0].collider, rooms.wallSouth);

    // Starting in the floor: the floor comes first at distance 0.
    n = Physics::SphereCastNonAlloc({-3.0f, 0.1f, 1.0f}, 0.2f, Vector3::right, buffer, 10.0f, all);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(buffer[0].collider, rooms.floor);
    // Exactly zero, with no tolerance: the sphere reaches down to y = -0.1 and so already overlaps
    // the floor before it moves.
    EXPECT_EQ(buffer[0].distance, 0.0f);
    EXPECT_EQ(buffer[1].collider, rooms.wallSouth);
    EXPECT_EQ(buffer[2].collider, rooms.table);
    // The single cast skips what it starts in.
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({-3.0f, 0.1f, 1.0f}, 0.2f, Vector3::right, hit, 10.0f, all));
    EXPECT_EQ(hit.collider, rooms.wallSouth);
}

// One row of the overlap test. The offset is applied to x and z alike, so the true distance from
// the centre is 1.414 times the diagonal.
struct OverlapCase {
    const char* name;
    float diagonal;  // offset along x and z from the crate's centre
    float radius;
    bool overlaps;
};

class OverlapCornerTest : public PhysicsQueryTest, public ::testing::WithParamInterface<OverlapCase> {};

// A crate turned 45 degrees: its bounding box corners stick out past its faces.
TEST_P(OverlapCornerTest, ShapesOverlapNotBoundingBoxes) {
    const OverlapCase& c = GetParam();
    BoxCollider* crate = MakeBox("Crate", {-2.0f, 0.5f, -2.0f}, {1.0f, 1.0f, 1.0f}, kProps,
                                 Quaternion::Euler(0.0f, 45.0f, 0.0f));
    const Vector3 at{-2.0f + c.diagonal, 0.5f, -2.0f + c.diagonal};
    // Holds in both cases: turned by 45 degrees, the unit crate has bounds reaching 0.707 along x
    // and z, beyond offsets of 0.65 and 0.45. What separates the cases must therefore be the real
    // shape.
    EXPECT_TRUE(crate->bounds().Intersects(Bounds(at, Vector3(c.radius, c.radius, c.radius) * 2.0f)));
    // The crate's faces now look along the diagonals, 0.5 from its centre. An offset of 0.65 is
    // 0.919 away, leaving a gap of 0.419 against a radius of 0.1; an offset of 0.45 is 0.636 away,
    // leaving 0.136 against 0.2.
    const auto found = Physics::OverlapSphere(at, c.radius, Bit(kProps));
    EXPECT_EQ(found.size(), c.overlaps ? 1u : 0u);
    if (c.overlaps) {
        EXPECT_EQ(found[0], crate);
    }
    EXPECT_EQ(Physics::CheckSphere(at, c.radius, Bit(kProps)), c.overlaps);
    // The vector gives half sizes. The box is not turned, so its corner points at the crate's face
    // and reaches 0.7 times 1.414, about 0.99 of the radius, which keeps the expected answers the
    // same as for the sphere.
    EXPECT_EQ(Physics::OverlapBox(at, Vector3(c.radius, c.radius, c.radius) * 0.7f, Quaternion::identity, Bit(kProps))
                  .size(),
              c.overlaps ? 1u : 0u);
    EXPECT_TRUE(Physics::OverlapSphere(at, c.radius, Bit(kFloor)).empty()) << "the mask leaves the crate out";
}

INSTANTIATE_TEST_SUITE_P(Corners, OverlapCornerTest,
                         ::testing::Values(OverlapCase{"InBoundsCornerOnly", 0.65f, 0.1f, false},
                                           OverlapCase{"TouchesFace", 0.45f, 0.2f, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsQueryTest, ColliderGeometryFollowsCentreScaleAndRotation) {
    auto* go = GameObject::Create("Ball");
    go->SetLayer(kProps);
    go->transform().SetPosition({-2.0f, 1.0f, 0.0f});
    go->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* ball = go->AddComponent<SphereCollider>();
    ball->SetRadius(0.25f);
    ball->SetCenter({0.0f, 0.25f, 0.0f});  // local: half a metre up in the world
    // A scale of 2 doubles both the radius, to 0.5, and the local offset, to 0.5, which puts the
    // centre at y = 1.5 and the top at y = 2.
    ExpectNear(ball->bounds().center, {-2.0f, 1.5f, 0.0f}, 1e-4f);
    ExpectNear(ball->bounds().extents, {0.5f, 0.5f, 0.5f}, 1e-4f);
    ExpectNear(ball->ClosestPoint({-2.0f, 5.0f, 0.0f}), {-2.0f, 2.0f, 0.0f}, 1e-4f);
    // A point already inside the ball is its own closest point and comes back unchanged.
    ExpectNear(ball->ClosestPoint({-2.0f, 1.6f, 0.0f}), {-2.0f, 1.6f, 0.0f}, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-2.0f, 5.0f, 0.0f}, Vector3::down, hit, 10.0f, Bit(kProps)));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);

    // Only x lies outside the table, so only x is pulled to its face at 2; y and z stay as given.
    ExpectNear(rooms.table->ClosestPoint({0.0f, 0.3f, 1.0f}), {2.0f, 0.3f, 1.0f}, 1e-4f);
    EXPECT_FLOAT_EQ(rooms.table->material().dynamicFriction, 0.6f);
}

// A fan of rays from one origin answers each ray as Raycast does, with the
// same mask and trigger rule; a miss leaves its entry without a collider.
TEST_F(PhysicsQueryTest, ARayFanAnswersEachRayAsASingleRaycast) {
    auto* zone = MakeBox("Zone", {-2.0f, 0.5f, 2.0f}, {1.0f, 1.0f, 1.0f}, kProps);
    zone->SetIsTrigger(true);
    auto* post = GameObject::Create("Post");
    post->SetLayer(kProps);
    post->transform().SetPosition({-1.0f, 0.5f, -1.5f});
    post->AddComponent<CapsuleCollider>();
    const Vector3 origin{-2.0f, 0.5f, 0.5f};
    std::vector<Vector3> directions;
    for (int i = 0; i < 360; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 360.0f;
        // One ray per degree. Every seventh dips towards the floor and is longer than one unit, so
        // the fan must also treat directions that are not normalised as Raycast does.
        directions.push_back({std::sin(a), i % 7 == 0 ? -0.3f : 0.0f, std::cos(a)});
    }
    directions.push_back(Vector3::zero);  // no direction: no hit
    struct Case {
        const char* what;
        int mask;
        QueryTriggerInteraction triggers;
        float distance;
    };
    // The cases vary the mask, the trigger rule and the reach, so an argument the fan failed to
    // pass on would show up as a difference from the single rays.
    for (const Case& c : {Case{"every layer", all, QueryTriggerInteraction::UseGlobal, 20.0f},
                          Case{"walls only", Bit(kWall), QueryTriggerInteraction::UseGlobal, 20.0f},
                          Case{"no triggers, short", all, QueryTriggerInteraction::Ignore, 2.0f}}) {
        SCOPED_TRACE(c.what);
        std::vector<RaycastHit> fan(directions.size());
        const int hits = Physics::RaycastFan(origin, directions, fan, c.distance, c.mask, c.triggers);
        int expected = 0;
        for (std::size_t i = 0; i < directions.size(); ++i) {
            RaycastHit single;
            const bool struck = Physics::Raycast(origin, directions[i], single, c.distance, c.mask, c.triggers);
            expected += struck;
            // An ASSERT, since comparing the distance and point of two different colliders would
            // only add noise to the report.
            ASSERT_EQ(fan[i].collider, struck ? single.collider : nullptr) << i;
            if (!struck) continue;
            // Compared exactly, here and for the point and normal: the fan must give the very same
            // numbers as the single ray, not merely close ones.
            EXPECT_EQ(fan[i].distance, single.distance) << i;
            EXPECT_TRUE(fan[i].point == single.point && fan[i].normal == single.normal) << i;
        }
        EXPECT_EQ(hits, expected);
        // Keeps the comparison from passing on misses alone.
        EXPECT_GT(hits, 0);
    }
    // Only as many rays as both lists hold.
    std::vector<RaycastHit> two(2);
    // A marker in the second entry. One direction is passed, so only the first entry may be
    // written, and a fan that cleared the whole list would wipe the marker.
    two[1].collider = rooms.table;
    EXPECT_EQ(Physics::RaycastFan(origin, std::span<const Vector3>(directions.data(), 1), two, 20.0f), 1);
    EXPECT_EQ(two[1].collider, rooms.table) << "left alone";
}

}  // namespace
