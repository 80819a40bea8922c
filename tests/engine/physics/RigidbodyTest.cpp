/*
 * Runs rigid bodies in a small test world and checks where they end up after a given number of
 * frames. A fixture builds the runtime and the rooms, and its helper adds a box with a body. A
 * test then changes the body through its setters, forces or transform, advances the frames and
 * reads the pose and velocity back. Frames and physics steps are both 1/60 s, so frame counts read
 * as time: 60 frames are one second. The later tests join two bodies and check that the joint
 * holds them at their offset.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "physics/TwoRooms.h"

using namespace engine;
using namespace testrooms;

namespace {

// Members initialise in declaration order: the runtime first, then the step length, then the
// rooms. The comma expression behind the bool exists so that the setter runs between the other
// two.
class RigidbodyTest : public ::testing::Test {
protected:
    Runtime rt{{.fixedStep = 1.0f / 60.0f}};
    // One physics step per frame.
    bool stepped = (Time::SetFixedDeltaTime(1.0f / 60.0f), true);
    TwoRooms rooms = BuildTwoRooms();

    // The edges are 1 long, so a box lying flat on the floor has its centre at y = 0.5 and its top
    // at y = 1.
    Rigidbody* DropBox(const Vector3& at, int layer = kProps) {
        BoxCollider* box = MakeBox("Box", at, {1.0f, 1.0f, 1.0f}, layer);
        return box->gameObject().AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, ABoxDroppedOntoTheFloorComesToRest) {
    Rigidbody* body = DropBox({-2.0f, 3.0f, -1.0f});
    // Half a second: the box must still be in the air here, since the check for a speed below -1
    // would fail once it had landed.
    rt.RunFrames(30);
    EXPECT_LT(body->transform().position().y, 3.0f);
    EXPECT_LT(body->velocity().y, -1.0f) << "falling";
    rt.RunFrames(300);
    const Vector3 p = body->transform().position();
    EXPECT_NEAR(p.y, 0.5f, 0.01f);
    EXPECT_NEAR(p.x, -2.0f, 0.01f);
    EXPECT_NEAR(p.z, -1.0f, 0.01f);
    EXPECT_LT(Quaternion::Angle(body->transform().rotation(), Quaternion::identity), 1.0f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_TRUE(body->IsSleeping());
    // Its collider is where the body is.
    RaycastHit hit;
    // The mask limits the ray to props, so the floor cannot answer for a box whose collider was
    // left behind. The expected height is 0.5 + 0.5 = 1.
    ASSERT_TRUE(Physics::Raycast({-2.0f, 3.0f, -1.0f}, Vector3::down, hit, 5.0f, Bit(kProps)));
    EXPECT_NEAR(hit.point.y, 1.0f, 0.01f);
}

TEST_F(RigidbodyTest, IgnoredLayersFallThroughEachOther) {
    Physics::IgnoreLayerCollision(kProps, kFloor);
    Rigidbody* body = DropBox({-2.0f, 3.0f, -1.0f});
    rt.RunFrames(90);
    EXPECT_LT(body->transform().position().y, -1.0f);
    // Asked with the layers swapped: the setting belongs to the pair, not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kFloor, kProps));
}

// Gravity stays on in the kinematic and frozen cases, so that the flag under test is what holds
// the box up.
struct StillCase {
    const char* name;
    bool kinematic;
    bool gravity;
    RigidbodyConstraints constraints;
};

class RigidbodyStillTest : public RigidbodyTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(RigidbodyStillTest, BodyHoldsItsHeight) {
    Rigidbody* body = DropBox({-2.0f, 3.0f, -1.0f});
    body->SetIsKinematic(GetParam().kinematic);
    body->SetUseGravity(GetParam().gravity);
    body->SetConstraints(GetParam().constraints);
    rt.RunFrames(60);
    EXPECT_NEAR(body->transform().position().y, 3.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigidbodyStillTest,
    ::testing::Values(StillCase{"Kinematic", true, true, RigidbodyConstraints::None},
                      StillCase{"NoGravity", false, false, RigidbodyConstraints::None},
                      StillCase{"FrozenY", false, true, RigidbodyConstraints::FreezePositionY}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RigidbodyTest, ForcesChangeVelocityByMass) {
    Rigidbody* body = DropBox({-2.0f, 3.0f, -1.0f});
    // An impulse is divided by the mass, 2 / 2 = 1 m/s, while a velocity change ignores it and
    // gives the full 3 m/s.
    body->SetMass(2.0f);
    body->SetUseGravity(false);
    rt.RunFrames(1);
    body->AddForce({2.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    rt.RunFrames(1);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-3f);
    body->AddForce({0.0f, 0.0f, 3.0f}, ForceMode::VelocityChange);
    rt.RunFrames(1);
    EXPECT_NEAR(body->velocity().z, 3.0f, 1e-3f);
}

TEST_F(RigidbodyTest, MovingATransformTeleportsItsBody) {
    Rigidbody* body = DropBox({-2.0f, 3.0f, -1.0f});
    // Four seconds let the box settle first, so the move has to reach a body at rest. If the
    // simulation wrote its old pose back, x would return to -2.
    rt.RunFrames(240);
    body->transform().SetPosition({-3.0f, 0.5f, 1.0f});
    rt.RunFrames(2);
    EXPECT_NEAR(body->transform().position().x, -3.0f, 0.01f);
    EXPECT_NEAR(body->transform().position().z, 1.0f, 0.01f);
}

// Two bones: a pelvis and a thigh below it, joined at the hip.
struct Ragdoll {
    Rigidbody* pelvis;
    Rigidbody* thigh;
    void SetPhysical(bool on) {
        pelvis->SetIsKinematic(!on);
        thigh->SetIsKinematic(!on);
    }
    // Takes the same hip point from both bones to world space. The thigh sits 0.45 below the
    // pelvis and its anchor 0.25 above its own centre, so in pelvis space the hip is at -0.45 +
    // 0.25 = -0.2, and an intact joint gives a gap near 0.
    float HipGap() const {
        const Vector3 onThigh = thigh->transform().TransformPoint({0.0f, 0.25f, 0.0f});
        const Vector3 onPelvis = pelvis->transform().TransformPoint({0.0f, -0.2f, 0.0f});
        return Vector3::Distance(onThigh, onPelvis);
    }
};

Ragdoll MakeRagdoll() {
    auto* pelvisGo = GameObject::Create("Pelvis");
    pelvisGo->SetLayer(kProps);
    pelvisGo->transform().SetPosition({-2.0f, 1.5f, 0.0f});
    auto* pc = pelvisGo->AddComponent<CapsuleCollider>();
    pc->SetDirection(0);
    pc->SetRadius(0.15f);
    pc->SetHeight(0.6f);
    auto* thighGo = GameObject::Create("Thigh");
    thighGo->SetLayer(kProps);
    // Parent first: the position set next is local, which puts the thigh at 1.5 - 0.45 = 1.05 in
    // the world.
    thighGo->transform().SetParent(&pelvisGo->transform());
    thighGo->transform().SetLocalPosition({0.0f, -0.45f, 0.0f});
    auto* tc = thighGo->AddComponent<CapsuleCollider>();
    tc->SetRadius(0.1f);
    tc->SetHeight(0.5f);
    Ragdoll r{pelvisGo->AddComponent<Rigidbody>(), thighGo->AddComponent<Rigidbody>()};
    auto* hip = thighGo->AddComponent<CharacterJoint>();
    hip->SetConnectedBody(r.pelvis);
    hip->SetAnchor({0.0f, 0.25f, 0.0f});
    r.SetPhysical(false);
    return r;
}

TEST_F(RigidbodyTest, ARagdollFallsToTheFloorAndFollowsTheAnimationWhenOff) {
    Ragdoll doll = MakeRagdoll();
    rt.RunFrames(10);
    EXPECT_NEAR(doll.pelvis->transform().position().y, 1.5f, 1e-4f) << "kinematic bones hold the pose";

    doll.SetPhysical(true);
    rt.RunFrames(300);
    EXPECT_LT(doll.pelvis->transform().position().y, 0.4f);
    EXPECT_GT(doll.pelvis->transform().position().y, 0.1f) << "resting on the floor, not through it";
    EXPECT_LT(doll.thigh->transform().position().y, 0.4f);
    EXPECT_LT(doll.HipGap(), 0.03f);
    EXPECT_LT(doll.pelvis->velocity().magnitude(), 0.05f);

    // Back to the animated pose.
    doll.SetPhysical(false);
    // The bones are kinematic before they are posed, so the simulation does not pull them away
    // again. The thigh is posed locally, relative to the pelvis.
    doll.pelvis->transform().SetPosition({-2.0f, 1.5f, 0.0f});
    doll.pelvis->transform().SetRotation(Quaternion::identity);
    doll.thigh->transform().SetLocalPosition({0.0f, -0.45f, 0.0f});
    doll.thigh->transform().SetLocalRotation(Quaternion::identity);
    rt.RunFrames(3);
    EXPECT_NEAR(doll.pelvis->transform().position().y, 1.5f, 1e-4f);
    EXPECT_NEAR(doll.thigh->transform().position().y, 1.05f, 1e-4f);
    RaycastHit hit;
    // The pelvis capsule lies on its side, so its top is its radius above the centre: 1.5 + 0.15 =
    // 1.65.
    ASSERT_TRUE(Physics::Raycast({-2.0f, 3.0f, 0.0f}, Vector3::down, hit, 5.0f, Bit(kProps)));
    EXPECT_NEAR(hit.point.y, 1.65f, 1e-3f);
}

TEST_F(RigidbodyTest, AFixedJointHoldsTwoBodiesTogether) {
    Rigidbody* arm = DropBox({-2.0f, 2.0f, 0.0f});
    // The hand's near face is at -1.45 and the arm's at -1.5, so they start 0.05 apart and the
    // joint, not contact, has to carry the hand along.
    BoxCollider* handBox = MakeBox("Hand", {-1.3f, 2.0f, 0.0f}, {0.3f, 0.3f, 0.3f}, kProps);
    Rigidbody* hand = handBox->gameObject().AddComponent<Rigidbody>();
    hand->SetMass(2.0f);
    auto* wrist = handBox->gameObject().AddComponent<FixedJoint>();
    wrist->SetConnectedBody(arm);
    arm->AddForce({0.0f, 0.0f, 1.0f}, ForceMode::Impulse);
    rt.RunFrames(240);
    // Measured in the arm's own space, so falling and turning together do not count. The offset at
    // the start was -1.3 + 2 = 0.7.
    const Vector3 rel = arm->transform().InverseTransformPoint(hand->transform().position());
    EXPECT_NEAR(rel.x, 0.7f, 0.02f);
    EXPECT_NEAR(rel.y, 0.0f, 0.02f);
    EXPECT_NEAR(rel.z, 0.0f, 0.02f);
    EXPECT_LT(arm->transform().position().y, 1.0f) << "fell together";
}

}  // namespace
