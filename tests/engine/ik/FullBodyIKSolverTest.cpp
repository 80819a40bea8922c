/*
 * Poses a small biped built in code and checks where its hands, feet and head end up after whole
 * runtime frames. The fixture joins an Animator, which supplies the authored pose, to a solver,
 * which bends the limbs towards effector goals. A test sets goals on the solver, runs a frame and
 * reads bone transforms, so the results also depend on the order of animation, LateUpdate and
 * solving.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ik/FullBodyIKSolver.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {
namespace {

// The position is set after parenting, so it is an offset from the parent. Nothing in the skeleton
// is rotated, so world positions at rest are plain sums of these offsets.
Transform* Bone(const char* name, Transform* parent, Vector3 local) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetParent(parent, false);
  o->transform().SetLocalPosition(local);
  return &o->transform();
}

// Sets an effector in LateUpdate, as the game's foot planting does.
class LateSetter : public Component {
 public:
  void LateUpdate() override {
    // Does nothing until a test hands it a solver.
    if (!ik) return;
    ik->solver.leftFootEffector.position = goal;
    ik->solver.leftFootEffector.positionWeight = 1.f;
  }
  FullBodyIKSolver* ik = nullptr;
  Vector3 goal;
};

class FullBodyIKSolverTest : public ::testing::Test {
 protected:
  // The order matters: the bones must exist before the references are detected, and the references
  // must be filled before the solver gets them.
  void SetUp() override {
    GameObject* actor = GameObject::Create("Actor");
    Transform* root = &actor->transform();
    Transform* hips = Bone("Hips", root, {0, 1, 0});
    for (float side : {-1.f, 1.f}) {
      const bool left = side < 0;
      Transform* thigh = Bone(left ? "LeftUpperLeg" : "RightUpperLeg", hips, {0.1f * side, 0, 0});
      // The small z offsets put the knee in front of the leg's line and the elbow behind the
      // arm's. A perfectly straight limb would give no plane to bend in.
      Transform* calf = Bone(left ? "LeftLowerLeg" : "RightLowerLeg", thigh, {0, -0.45f, 0.02f});
      Bone(left ? "LeftFoot" : "RightFoot", calf, {0, -0.45f, 0});
      Transform* upper = Bone(left ? "LeftUpperArm" : "RightUpperArm", hips, {0.2f * side, 0.5f, 0});
      Transform* fore = Bone(left ? "LeftLowerArm" : "RightLowerArm", upper, {0, -0.3f, -0.02f});
      Bone(left ? "LeftHand" : "RightHand", fore, {0, -0.3f, 0});
    }
    Bone("Spine", hips, {0, 0.2f, 0});
    Bone("Head", hips, {0, 0.7f, 0});
    animator = actor->AddComponent<Animator>();
    LogCapture quiet;  // the fixture's state behaviour is not registered in this test
    ASSERT_TRUE(animator->SetRuntimeAnimatorController("TestActor"));
    ik = actor->AddComponent<FullBodyIKSolver>();
    BipedReferences refs;
    ASSERT_TRUE(BipedReferences::AutoDetectReferences(*root, refs));
    ASSERT_TRUE(refs.isFilled());
    ik->SetReferences(refs);
    hand = refs.rightHand.get();
    shoulder = refs.rightUpperArm.get();
    // Right hand at rest: x 0.2, y 1 + 0.5 - 0.3 - 0.3 = 0.9, z -0.02.
    restHand = hand->position();
  }
  // Built with the fixture, so it already exists when SetUp creates the first object.
  Runtime rt{{.contentDir = GAME_TEST_FIXTURES "/animation", .fixedStep = 0.02f}};
  Animator* animator = nullptr;
  FullBodyIKSolver* ik = nullptr;
  Transform *hand = nullptr, *shoulder = nullptr;
  Vector3 restHand;
};

TEST_F(FullBodyIKSolverTest, HandReachesByWeightAndStraightensTowardsFarTargets) {
  const Vector3 reachable{0.45f, 1.4f, 0.3f};
  // Half weight ends midway between rest and target, at (0.325, 1.15, 0.14). Weight 0 comes last,
  // after two reaches, so it passes only if each frame starts from the authored pose and not from
  // the last solved one.
  const struct {
    Vector3 target;
    float weight;
    Vector3 expected;
  } cases[] = {
      {reachable, 1.f, reachable},
      {reachable, 0.5f, Vector3::Lerp(Vector3{0.2f, 0.9f, -0.02f}, reachable, 0.5f)},
      {reachable, 0.f, Vector3{0.2f, 0.9f, -0.02f}},
  };
  ASSERT_LT((restHand - Vector3{0.2f, 0.9f, -0.02f}).magnitude(), 1e-5f);
  for (const auto& c : cases) {
    ik->solver.rightHandEffector.position = c.target;
    ik->solver.rightHandEffector.positionWeight = c.weight;
    rt.RunFrames(1);
    EXPECT_LT((hand->position() - c.expected).magnitude(), 1e-3f) << c.weight;
  }

  // Beyond reach: the arm points straight at the target.
  const Vector3 far{2.f, 1.5f, 2.f};
  ik->solver.rightHandEffector.position = far;
  ik->solver.rightHandEffector.positionWeight = 1.f;
  rt.RunFrames(1);
  const Vector3 toFar = (far - shoulder->position()).normalized();
  EXPECT_NEAR(Vector3::Dot((hand->position() - shoulder->position()).normalized(), toFar), 1.f, 1e-4f);
  // The target is about 2.7 away, but the arm is only 0.3007 + 0.3 long; the tolerance takes in
  // the slant of the upper bone.
  EXPECT_NEAR((hand->position() - shoulder->position()).magnitude(), 0.6f, 2e-3f);
}

TEST_F(FullBodyIKSolverTest, TargetTransformBendGoalAndDisabling) {
  GameObject* target = GameObject::Create("Target");
  target->transform().SetPosition({0.3f, 1.5f, 0.35f});
  GameObject* pole = GameObject::Create("Pole");
  pole->transform().SetPosition({1.f, 1.3f, 0.f});
  // The effector's own position is not set here; the target's transform supplies the goal. It lies
  // about 0.36 from the shoulder, so the elbow has to bend.
  ik->solver.rightHandEffector.target = &target->transform();
  ik->solver.rightHandEffector.positionWeight = 1.f;
  ik->solver.rightArmBend.bendGoal = &pole->transform();
  ik->solver.rightArmBend.weight = 1.f;
  rt.RunFrames(1);
  EXPECT_LT((hand->position() - target->transform().position()).magnitude(), 1e-3f);
  Transform* elbow = animator->GetBoneTransform(HumanBodyBones::RightLowerArm);
  // At rest the elbow shares the shoulder's x, so an offset towards positive x comes from the
  // pole.
  EXPECT_GT(elbow->position().x, shoulder->position().x + 0.05f) << "the elbow bends towards the pole";

  // Target and weights stay set, so only the disabled component can account for the hand going
  // back.
  ik->SetEnabled(false);
  rt.RunFrames(1);
  EXPECT_LT((hand->position() - restHand).magnitude(), 1e-5f) << "disabled: the authored pose stays";
}

TEST_F(FullBodyIKSolverTest, EffectorsSetInLateUpdateAreSolvedThatFrame) {
  LateSetter* setter = GameObject::Create("Setter")->AddComponent<LateSetter>();
  setter->ik = ik;
  setter->goal = {-0.15f, 0.2f, 0.25f};
  // The goal appears during this frame's LateUpdate, so the foot reaches it only if solving comes
  // afterwards. It is about 0.84 from the hip, within the leg's 0.9.
  rt.RunFrames(1);
  Transform* foot = animator->GetBoneTransform(HumanBodyBones::LeftFoot);
  EXPECT_LT((foot->position() - setter->goal).magnitude(), 1e-3f);
}

TEST_F(FullBodyIKSolverTest, LookAtTurnsTheHeadTowardsTheTarget) {
  LookAtIK* look = ik->gameObject().AddComponent<LookAtIK>();
  BipedReferences refs;
  ASSERT_TRUE(BipedReferences::AutoDetectReferences(ik->transform(), refs));
  look->SetReferences(refs);
  Transform* head = refs.head.get();
  // 45 degrees to the side at head height. With no body weight and no clamp, the head alone makes
  // the whole turn.
  look->solver.IKPosition = head->position() + Vector3{3, 0, 3};
  look->solver.IKPositionWeight = 1.f;
  look->solver.bodyWeight = 0.f;
  look->solver.clampWeight = 0.f;
  rt.RunFrames(1);
  EXPECT_NEAR(Vector3::Angle(head->rotation() * look->solver.headForwardLocal, Vector3{1, 0, 1}), 0.f, 0.1f);
  look->solver.IKPositionWeight = 0.5f;
  rt.RunFrames(1);
  // Half of 45 degrees, measured from straight ahead. A turn that started from the last frame's
  // head would stay at 45.
  EXPECT_NEAR(Vector3::Angle(head->rotation() * look->solver.headForwardLocal, Vector3::forward), 22.5f, 0.1f);
}

}  // namespace
}  // namespace engine
