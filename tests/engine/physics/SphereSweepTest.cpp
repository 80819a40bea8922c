// The closed-form sphere sweep against Bullet's own convex cast of the same
// shapes. Bullet's cast creeps up on the shape and stops once the gap is at
// most a millimetre, so its distance lies between where a sphere a millimetre
// larger touches and where this one does.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeCasts.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Bullet stops within this gap of the shape.
constexpr float kBulletGap = 1e-3f;

// Decides how the three numbers of a size are read; see MakeShape.
enum class Kind { Box, Sphere, Capsule };

// Built as the engine builds its colliders' shapes.
std::unique_ptr<btConvexShape> MakeShape(Kind kind, const Vector3& size, int axis = 1) {
    switch (kind) {
        // Size holds half extents here. The lower bound keeps a box with a zero side from becoming
        // degenerate.
        case Kind::Box: return std::make_unique<btBoxShape>(Bt(Vector3::Max(size, Vector3(1e-4f, 1e-4f, 1e-4f))));
        case Kind::Sphere: return std::make_unique<btSphereShape>(size.x);
        case Kind::Capsule:
            // Bullet's capsule height is the cylinder part without the caps: radius 0.3 and height
            // 1.4 make a capsule 2.0 long.
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(size.x, size.y);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(size.x, size.y);
            return std::make_unique<btCapsuleShape>(size.x, size.y);
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

// The contact means something only when hit is true; after a miss its fields are not to be read.
struct Result {
    bool hit = false;
    SweepContact contact;
};

// Collects the one hit that a cast against a single convex shape can report. For such shapes
// Bullet hands over point and normal in world space, despite the member names, so they compare
// directly with the engine's contact.
struct BulletResult : btCollisionWorld::ConvexResultCallback {
    Result result;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        result.hit = true;
        result.contact.distance = r.m_hitFraction;  // scaled by the caller
        result.contact.point = FromBt(r.m_hitPointLocal);
        result.contact.normal = FromBt(r.m_hitNormalLocal.normalized());
        // The closest fraction is left as it was: with one convex target there is no later hit to
        // cut off.
        return m_closestHitFraction;
    }
};

// Owns its shape, which makes it movable but not copyable. The sweeps below borrow the shape, so a
// Placed must outlive the call.
struct Placed {
    std::unique_ptr<btConvexShape> shape;
    Vector3 position;
    Quaternion rotation;
};

// Casts a sphere from origin to origin + dir * length. The direction must have unit length, or the
// fraction times length would not be a distance and could not be compared with OurSweep.
Result BulletSweep(const Placed& s, const Vector3& origin, const Vector3& dir, float length, float radius) {
    btSphereShape sphere(radius);
    btCollisionObject object;
    const btTransform pose(btQuaternion(s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w), Bt(s.position));
    object.setCollisionShape(s.shape.get());
    object.setWorldTransform(pose);
    BulletResult cb;
    btCollisionWorld::objectQuerySingle(&sphere, btTransform(btQuaternion::getIdentity(), Bt(origin)),
                                        btTransform(btQuaternion::getIdentity(), Bt(origin + dir * length)), &object,
                                        s.shape.get(), pose, cb, 0.0f);
    // From a fraction of the path to a distance: 0.23 of a path of 10 is 2.3. After a miss the
    // product is meaningless, but no caller reads it.
    cb.result.contact.distance *= length;
    return cb.result;
}

// Takes the rounded core from the very Bullet shape that BulletSweep casts against, so a
// difference between the two results comes from the sweep and not from two descriptions of the
// shape.
Result OurSweep(const Placed& s, const Vector3& origin, const Vector3& dir, float length, float radius) {
    RoundedCore core;
    // EXPECT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(RoundedCoreOf(*s.shape, core));
    Result r;
    r.hit = SweepSphere(core, s.position, s.rotation, Quaternion::Inverse(s.rotation), origin, dir, length, radius,
                        r.contact);
    return r;
}

// Where the two may differ is only where Bullet's millimetre reaches.
void ExpectLikeBullet(const Placed& s, const Vector3& origin, const Vector3& dir, float length, float radius,
                      float pointTolerance = 2e-3f) {
    // Both sweeps get the same input. If they disagree on hitting at all, the grazing check
    // decides; if they agree on a hit, distance, point and normal are compared in turn.
    const Result ours = OurSweep(s, origin, dir, length, radius);
    const Result bullet = BulletSweep(s, origin, dir, length, radius);
    if (ours.hit != bullet.hit) {
        // A path that grazes the shape within Bullet's gap: a sphere that
        // much larger hits, one that much smaller misses.
        EXPECT_TRUE(OurSweep(s, origin, dir, length, radius + 1.1f * kBulletGap).hit) << "ours " << ours.hit;
        // The lower bound keeps the shrunken radius positive.
        EXPECT_FALSE(OurSweep(s, origin, dir, length, std::max(radius - 1.1f * kBulletGap, 1e-4f)).hit)
            << "ours " << ours.hit;
        // One of the two has no contact, so there is nothing further to compare.
        return;
    }
    if (!ours.hit) return;
    // The slightly larger sphere touches first and gives the earliest distance at which Bullet may
    // stop. Head-on with radius 0.2 and a true distance of 2.3, it touches at 2.2989, so Bullet's
    // answer must lie between there and 2.3, give or take 1e-4. If the larger sphere reports no
    // hit, the start of the path is the bound.
    const Result sooner = OurSweep(s, origin, dir, length, radius + 1.1f * kBulletGap);
    const float from = sooner.hit ? sooner.contact.distance : 0.0f;
    EXPECT_GE(bullet.contact.distance, from - 1e-4f);
    EXPECT_LE(bullet.contact.distance, ours.contact.distance + 1e-4f);
    // Point and normal: the same contact, seen from where each stopped.
    const float apart = ours.contact.distance - bullet.contact.distance;
    // On a slanting approach a small gap can mean a much longer stretch of travel, so the
    // allowance grows with the distance between the two stops: 0.01 apart allows the points to
    // differ by 0.012.
    EXPECT_LE((ours.contact.point - bullet.contact.point).magnitude(), pointTolerance + apart)
        << "ours (" << ours.contact.point.x << ", " << ours.contact.point.y << ", " << ours.contact.point.z
        << ") bullet (" << bullet.contact.point.x << ", " << bullet.contact.point.y << ", " << bullet.contact.point.z
        << ")";
    // The dot product of two unit normals is 1 when they agree. It loosens in the same way: 0.01
    // apart allows 0.989.
    EXPECT_GE(Vector3::Dot(ours.contact.normal, bullet.contact.normal), 0.999f - apart)
        << "ours (" << ours.contact.normal.x << ", " << ours.contact.normal.y << ", " << ours.contact.normal.z
        << ") bullet (" << bullet.contact.normal.x << ", " << bullet.contact.normal.y << ", "
        << bullet.contact.normal.z << ")";
}

// One sweep and, optionally, its exact answer. The target gives a direction only: the sweep runs
// for length, which may end short of the target or go past it.
struct SweepCase {
    const char* name;
    Kind kind;
    Vector3 size;  // box: half extents; sphere: radius in x; capsule: radius, cylinder height
    int axis;      // capsule
    Vector3 position;
    Vector3 euler;
    Vector3 origin;
    Vector3 target;  // the centre moves toward this
    float length;
    float radius;
    // The exact answer, where one is easy to see (-1: a miss, -2: not given).
    float distance;
    Vector3 normal;
};

// Found by gtest through argument-dependent lookup, so a failure prints the case's name rather
// than its raw bytes.
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class SphereSweepTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SphereSweepTest, MeetsTheShapeWhereBulletDoes) {
    const SweepCase& c = GetParam();
    Placed s{MakeShape(c.kind, c.size, c.axis), c.position, Quaternion::Euler(c.euler)};
    const Vector3 dir = (c.target - c.origin).normalized();
    ExpectLikeBullet(s, c.origin, dir, c.length, c.radius);
    const Result ours = OurSweep(s, c.origin, dir, c.length, c.radius);
    // The marker is assigned and never computed, so comparing floats with == is exact. A case
    // marked kNone enters neither branch and rests on the comparison with Bullet alone. A sphere
    // that already touches the shape gives distance 0 when it moves in, but counts as a miss when
    // it moves out.
    if (c.distance == -1.0f) {
        EXPECT_FALSE(ours.hit);
    } else if (c.distance >= 0.0f) {
        // Ends the test on a miss, before the unset contact would be read.
        ASSERT_TRUE(ours.hit);
        EXPECT_NEAR(ours.contact.distance, c.distance, 1e-4f);
        EXPECT_NEAR(ours.contact.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(ours.contact.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(ours.contact.normal.z, c.normal.z, 1e-4f);
    }
}

constexpr float kNone = -2.0f;
constexpr float kMiss = -1.0f;
// Half extents: the box measures 1 by 0.6 by 0.4.
const Vector3 kBox{0.5f, 0.3f, 0.2f};
// Component of a unit normal that points evenly between two axes; kCorner is the same for three.
const float kEdge = std::sqrt(0.5f);
const float kCorner = 1.0f / std::sqrt(3.0f);

// The exact distances are the centre's travel less the shape's reach and the radius.
// BoxFaceHeadOn: the centre starts 3 away, so 3 - 0.5 - 0.2 = 2.3. RotatedBoxFace: a quarter turn
// about y brings the 0.2 side to face the path, so 3 - 0.2 - 0.2 = 2.6. CapsuleCapFromAbove: half
// the cylinder and the cap reach 0.7 + 0.3, so 5 - 1 - 0.2 = 3.8. BoxOutOfReach would need 2.3 but
// may travel only 2.2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SphereSweepTest,
    ::testing::Values(
        SweepCase{"BoxFaceHeadOn", Kind::Box, kBox, 1, {1, 2, 3}, {}, {-2, 2, 3}, {1, 2, 3}, 10, 0.2f, 2.3f,
                  {-1, 0, 0}},
        SweepCase{"BoxFaceFromAbove", Kind::Box, kBox, 1, {}, {}, {0.1f, 5, 0.05f}, {0.1f, 0, 0.05f}, 10, 0.25f, 4.45f,
                  {0, 1, 0}},
        SweepCase{"BoxFaceAslant", Kind::Box, kBox, 1, {}, {}, {-3, 1, 0.1f}, {0, 0, 0.1f}, 10, 0.1f, kNone, {}},
        SweepCase{"BoxEdge", Kind::Box, kBox, 1, {}, {}, {-3, 0.45f, 0}, {3, 0.45f, 0}, 10, 0.2f, kNone, {}},
        SweepCase{"BoxEdgeDiagonal", Kind::Box, kBox, 1, {}, {}, {-2.5f, 2.3f, 0}, {-0.5f, 0.3f, 0}, 10, 0.2f, kNone,
                  {-kEdge, kEdge, 0}},
        SweepCase{"BoxCornerDiagonal", Kind::Box, kBox, 1, {}, {}, {2.5f, 2.3f, 2.2f}, {0.5f, 0.3f, 0.2f}, 10, 0.2f,
                  kNone, {kCorner, kCorner, kCorner}},
        SweepCase{"BoxCornerOffAxis", Kind::Box, kBox, 1, {}, {}, {3, 0.42f, 0.33f}, {-3, 0.42f, 0.33f}, 10, 0.2f,
                  kNone, {}},
        SweepCase{"BoxPassesBy", Kind::Box, kBox, 1, {}, {}, {-3, 0.55f, 0}, {3, 0.55f, 0}, 10, 0.2f, kMiss, {}},
        SweepCase{"BoxPassesTheCornerBy", Kind::Box, kBox, 1, {}, {}, {-3, 0.44f, 0.34f}, {3, 0.44f, 0.34f}, 10, 0.2f,
                  kMiss, {}},
        SweepCase{"BoxOutOfReach", Kind::Box, kBox, 1, {}, {}, {-3, 0, 0}, {0, 0, 0}, 2.2f, 0.2f, kMiss, {}},
        SweepCase{"BoxMovingAway", Kind::Box, kBox, 1, {}, {}, {-3, 0, 0}, {-4, 0, 0}, 10, 0.2f, kMiss, {}},
        SweepCase{"BoxCornerLeftBehind", Kind::Box, kBox, 1, {}, {}, {0.64f, 0.44f, 0}, {1.64f, 1.44f, 0}, 10, 0.2f,
                  kMiss, {}},
        SweepCase{"BoxStartTouchingMovingIn", Kind::Box, kBox, 1, {}, {}, {-0.7f, 0, 0}, {0, 0, 0}, 10, 0.2f, 0.0f,
                  {-1, 0, 0}},
        SweepCase{"BoxStartTouchingMovingOut", Kind::Box, kBox, 1, {}, {}, {-0.7f, 0, 0}, {-1, 0, 0}, 10, 0.2f, kMiss,
                  {}},
        SweepCase{"BoxStartInsideMovingIn", Kind::Box, kBox, 1, {}, {}, {-0.65f, 0, 0}, {0, 0, 0}, 10, 0.2f, 0.0f,
                  {-1, 0, 0}},
        SweepCase{"BoxStartInsideMovingOut", Kind::Box, kBox, 1, {}, {}, {-0.65f, 0, 0}, {-1, 0, 0}, 10, 0.2f, kMiss,
                  {}},
        SweepCase{"RotatedBoxFace", Kind::Box, kBox, 1, {0, 1, 0}, {0, 90, 0}, {-3, 1, 0}, {0, 1, 0}, 10, 0.2f, 2.6f,
                  {-1, 0, 0}},
        SweepCase{"RotatedBoxEdge", Kind::Box, kBox, 1, {0, 1, 0}, {0, 45, 0}, {-3, 1, 0.05f}, {0, 1, 0.05f}, 10,
                  0.2f, kNone, {}},
        SweepCase{"TiltedBoxCorner", Kind::Box, kBox, 1, {2, 0, -1}, {30, 20, 10}, {2, 4, -1}, {2.3f, 0, -0.8f}, 10,
                  0.05f, kNone, {}},
        SweepCase{"PlateFromAbove", Kind::Box, {2, 0.025f, 1}, 1, {}, {}, {1.9f, 3, 0.9f}, {1.9f, 0, 0.9f}, 10, 0.3f,
                  2.675f, {0, 1, 0}},
        SweepCase{"PlateEdgeOn", Kind::Box, {2, 0.025f, 1}, 1, {}, {10, 0, 0}, {-5, 0.03f, 0.2f}, {0, 0.03f, 0.2f},
                  10, 0.1f, kNone, {}},
        SweepCase{"SmallPickUpEdge", Kind::Box, {0.025f, 0.025f, 0.025f}, 1, {}, {}, {0.06f, 5, 0.055f},
                  {0.06f, 0, 0.055f}, 10, 0.05f, kNone, {}},
        SweepCase{"SphereHeadOn", Kind::Sphere, {0.5f, 0, 0}, 1, {1, 0, 0}, {}, {-3, 0, 0}, {1, 0, 0}, 10, 0.25f,
                  3.25f, {-1, 0, 0}},
        SweepCase{"SphereOffCentre", Kind::Sphere, {0.5f, 0, 0}, 1, {}, {}, {-3, 0.6f, 0.1f}, {3, 0.6f, 0.1f}, 10,
                  0.25f, kNone, {}},
        SweepCase{"SphereMissed", Kind::Sphere, {0.5f, 0, 0}, 1, {}, {}, {-3, 0.8f, 0}, {3, 0.8f, 0}, 10, 0.25f, kMiss,
                  {}},
        SweepCase{"SphereLeftBehind", Kind::Sphere, {0.5f, 0, 0}, 1, {}, {}, {0.45f, 0.45f, 0}, {1.45f, 1.45f, 0}, 10,
                  0.1f, kMiss, {}},
        SweepCase{"CapsuleSide", Kind::Capsule, {0.3f, 1.4f, 0}, 1, {}, {}, {-3, 0.2f, 0}, {0, 0.2f, 0}, 10, 0.2f,
                  2.5f, {-1, 0, 0}},
        SweepCase{"CapsuleCapFromAbove", Kind::Capsule, {0.3f, 1.4f, 0}, 1, {}, {}, {0, 5, 0}, {0, 0, 0}, 10, 0.2f,
                  3.8f, {0, 1, 0}},
        SweepCase{"CapsuleCapAslant", Kind::Capsule, {0.3f, 1.4f, 0}, 1, {}, {}, {-2, 3, 0.3f}, {0, 0.5f, 0}, 10,
                  0.1f, kNone, {}},
        SweepCase{"CapsuleAlongX", Kind::Capsule, {0.3f, 1.4f, 0}, 0, {}, {}, {-4, 0.1f, 0}, {0, 0.1f, 0}, 10, 0.2f,
                  kNone, {}},
        SweepCase{"TurnedCapsuleAlongZ", Kind::Capsule, {0.2f, 1, 0}, 2, {1, 1, 1}, {0, 0, 40}, {1, 4, 1.3f},
                  {1, 0, 1.3f}, 10, 0.2f, kNone, {}},
        SweepCase{"CapsuleMissed", Kind::Capsule, {0.3f, 1.4f, 0}, 1, {}, {}, {-3, 0, 0.6f}, {3, 0, 0.6f}, 10, 0.2f,
                  kMiss, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// Many shapes, turns and paths, drawn the same every run.
TEST(SphereSweepDrawnTest, MeetsEveryShapeWhereBulletDoes) {
    // A fixed seed, so a failing case number can be run again. Adding or removing a draw anywhere
    // in the loop changes the cases after it.
    std::mt19937 random(49);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> part(0.0f, 1.0f);
    auto point = [&](float reach) { return Vector3(unit(random), unit(random), unit(random)) * reach; };
    for (int i = 0; i < 3000; ++i) {
        // Takes the kinds in turn, 1000 of each. The axis is drawn for all three, though only
        // capsules use it.
        const Kind kind = static_cast<Kind>(i % 3);
        const Vector3 size(0.01f + part(random), 0.01f + part(random), 0.01f + part(random));
        const int axis = static_cast<int>(random() % 3);
        Placed s{MakeShape(kind, size, axis), point(2.0f),
                 Quaternion::Euler(unit(random) * 180.0f, unit(random) * 180.0f, unit(random) * 180.0f)};
        // Starts 4 from the shape's centre. The largest box reaches about 1.75 and the largest
        // sphere has a radius of 0.51, so no drawn path begins in contact.
        const Vector3 origin = s.position + point(1.0f).normalized() * 4.0f;
        // Aims near the centre rather than at it, so that the paths include off-centre hits,
        // grazes and misses.
        const Vector3 toward = s.position + point(1.2f);
        const float radius = 0.01f + 0.5f * part(random);
        SCOPED_TRACE("case " + std::to_string(i));
        // A length of 10 carries the sphere past the far side of the shape, so a miss is due to
        // the path and not to its end.
        ExpectLikeBullet(s, origin, (toward - origin).normalized(), 10.0f, radius);
        // The checks in the helper do not stop the loop, so it ends here, after the first failing
        // case, instead of repeating similar output thousands of times.
        if (::testing::Test::HasFailure()) break;
    }
}

// Through the physics world: scaled and turned colliders, a cast over all
// of them in order.
TEST(SphereSweepWorldTest, CastsOverScaledAndTurnedCollidersInOrder) {
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    auto* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({2, 0, 0});
    crate->transform().SetEulerAngles({0, 30, 0});
    crate->transform().SetLocalScale({2, 0.5f, 1});
    crate->AddComponent<BoxCollider>();
    auto* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({5, 0.2f, 0.1f});
    ball->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    ball->AddComponent<SphereCollider>();
    auto* post = GameObject::Create("Post");
    post->transform().SetPosition({8, 0, -0.2f});
    post->transform().SetEulerAngles({0, 0, 20});
    post->AddComponent<CapsuleCollider>();
    // No frame runs in this test, so the poses and scales set above are handed to the physics
    // world here, before the query.
    Physics::SyncTransforms();

    const Vector3 origin(-2, 0.1f, 0);
    const std::vector<RaycastHit> hits = Physics::SphereCastAll(origin, 0.2f, Vector3::right, 20.0f);
    // Guards the indexing below, which needs exactly three hits. The path runs along +x, so
    // nearest first means x = 2, then 5, then 8.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(&hits[0].collider->gameObject(), crate);
    EXPECT_EQ(&hits[1].collider->gameObject(), ball);
    EXPECT_EQ(&hits[2].collider->gameObject(), post);

    // Each as Bullet casts the same shape, scale taken into its size.
    const std::vector<Placed> shapes = [&] {
        // Filled by push_back because an initializer list would have to copy the move-only
        // elements.
        std::vector<Placed> v;
        // The sizes are the default colliders with the scale multiplied in: a unit cube scaled by
        // (2, 0.5, 1) has half extents (1, 0.25, 0.5), and a ball of radius 0.5 scaled by 0.5 has
        // radius 0.25.
        v.push_back({MakeShape(Kind::Box, {1, 0.25f, 0.5f}), crate->transform().position(),
                     crate->transform().rotation()});
        v.push_back({MakeShape(Kind::Sphere, {0.25f, 0, 0}), ball->transform().position(), Quaternion::identity});
        v.push_back({MakeShape(Kind::Capsule, {0.5f, 1, 0}), post->transform().position(),
                     post->transform().rotation()});
        return v;
    }();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Result bullet = BulletSweep(shapes[i], origin, Vector3::right, 20.0f, 0.2f);
        ASSERT_TRUE(bullet.hit) << i;
        // Wider than Bullet's gap of a millimetre, since the engine's hit comes from the exact
        // touch and Bullet's from just before it.
        EXPECT_NEAR(hits[i].distance, bullet.contact.distance, 2e-3f) << i;
        EXPECT_LE((hits[i].point - bullet.contact.point).magnitude(), 4e-3f) << i;
        EXPECT_GE(Vector3::Dot(hits[i].normal, bullet.contact.normal), 0.99f) << i;
    }
}

}  // namespace
