/*
 * Applies inverse kinematics to a humanoid's bones. References are found through the animator and
 * handed to the two components, which build their starting state from them. While enabled, each
 * component is registered with IKService, which calls its Solve once per pass. Solve reads the
 * weights and targets set by then and passes plain goals to the limb and look-at functions, which
 * do the geometry.
 */
#include "engine/ik/FullBodyIKSolver.h"

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ik/IKService.h"
#include "engine/ik/LimbSolver.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {

// Root, head and spine are not required, since the limb solve does not use them.
bool BipedReferences::isFilled() const {
  return pelvis && leftThigh && leftCalf && leftFoot && rightThigh && rightCalf && rightFoot && leftUpperArm &&
         leftForearm && leftHand && rightUpperArm && rightForearm && rightHand;
}

bool BipedReferences::AutoDetectReferences(Transform& root, BipedReferences& out) {
  Animator* animator = root.GetComponent<Animator>();
  if (!animator) animator = root.GetComponentInChildren<Animator>(true);
  if (!animator) return false;
  auto bone = [&](HumanBodyBones b) { return Ref<Transform>(animator->GetBoneTransform(b)); };
  // Clears bones left from an earlier detection. When no animator is found, the function returns
  // before this and leaves out as it was.
  out = BipedReferences{};
  out.root = &root;
  out.pelvis = bone(HumanBodyBones::Hips);
  out.leftThigh = bone(HumanBodyBones::LeftUpperLeg);
  out.leftCalf = bone(HumanBodyBones::LeftLowerLeg);
  out.leftFoot = bone(HumanBodyBones::LeftFoot);
  out.rightThigh = bone(HumanBodyBones::RightUpperLeg);
  out.rightCalf = bone(HumanBodyBones::RightLowerLeg);
  out.rightFoot = bone(HumanBodyBones::RightFoot);
  out.leftUpperArm = bone(HumanBodyBones::LeftUpperArm);
  out.leftForearm = bone(HumanBodyBones::LeftLowerArm);
  out.leftHand = bone(HumanBodyBones::LeftHand);
  out.rightUpperArm = bone(HumanBodyBones::RightUpperArm);
  out.rightForearm = bone(HumanBodyBones::RightLowerArm);
  out.rightHand = bone(HumanBodyBones::RightHand);
  out.head = bone(HumanBodyBones::Head);
  // Kept in order from the hips upwards; bones the rig lacks are skipped.
  for (HumanBodyBones s : {HumanBodyBones::Spine, HumanBodyBones::Chest, HumanBodyBones::UpperChest})
    if (Transform* t = animator->GetBoneTransform(s)) out.spine.push_back(t);
  // True means an animator was found, not that the limbs are complete; isFilled answers that.
  return true;
}

void FullBodyIKSolver::SetReferences(const BipedReferences& refs) {
  references = refs;
  auto init = [](IKEffector& e, const Ref<Transform>& bone) {
    e.bone = bone;
    // Zero weights leave the pose alone until a caller raises them. Starting the goal at the
    // bone's present pose means a weight raised before a goal is set pulls towards that pose, not
    // towards the origin.
    e.positionWeight = e.rotationWeight = 0.f;
    if (Transform* t = bone.get()) {
      e.position = t->position();
      e.rotation = t->rotation();
    }
  };
  init(solver.leftHandEffector, refs.leftHand);
  init(solver.rightHandEffector, refs.rightHand);
  init(solver.leftFootEffector, refs.leftFoot);
  init(solver.rightFootEffector, refs.rightFoot);
}

void FullBodyIKSolver::Solve() {
  const float master = solver.IKPositionWeight;
  if (master <= 0.f) return;
  auto limb = [&](const Ref<Transform>& a, const Ref<Transform>& b, const Ref<Transform>& c, const IKEffector& e,
                  const IKBendGoal& bend) {
    Transform *ta = a.get(), *tb = b.get(), *tc = c.get();
    // A limb with a missing bone is skipped, and the others are still solved.
    if (!ta || !tb || !tc) return;
    LimbGoal g;
    const Transform* target = e.target.get();
    g.position = target ? target->position() : e.position;
    g.rotation = target ? target->rotation() : e.rotation;
    // The master weight scales each effector: 0.5 under a master of 0.8 acts as 0.4. The bend
    // goal's weight is passed on unscaled.
    g.positionWeight = e.positionWeight * master;
    g.rotationWeight = e.rotationWeight * master;
    // Declared outside the block below because g.bendGoal points to it until SolveLimb returns.
    Vector3 pole;
    if (const Transform* goal = bend.bendGoal.get()) {
      pole = goal->position();
      g.bendGoal = &pole;
      g.bendGoalWeight = bend.weight;
    }
    SolveLimb(*ta, *tb, *tc, g);
  };
  const BipedReferences& r = references;
  limb(r.leftThigh, r.leftCalf, r.leftFoot, solver.leftFootEffector, solver.leftLegBend);
  limb(r.rightThigh, r.rightCalf, r.rightFoot, solver.rightFootEffector, solver.rightLegBend);
  limb(r.leftUpperArm, r.leftForearm, r.leftHand, solver.leftHandEffector, solver.leftArmBend);
  limb(r.rightUpperArm, r.rightForearm, r.rightHand, solver.rightHandEffector, solver.rightArmBend);
}

// The service holds a plain pointer, so OnDisable has to take it out before the component goes
// away.
void FullBodyIKSolver::OnEnable() { Runtime::Current().GetService<IKService>().Register(this); }
void FullBodyIKSolver::OnDisable() {
  // Looks the runtime and service up without requiring them; if either is absent, there is nothing
  // to leave.
  if (Runtime* rt = Runtime::CurrentOrNull())
    if (auto* s = rt->FindService<IKService>()) s->Unregister(this);
}

void LookAtIK::SetReferences(const BipedReferences& refs) {
  solver.head = refs.head;
  solver.spine = refs.spine;
  if (Transform* head = refs.head.get()) {
    const Transform* root = refs.root.get();
    const Vector3 forward = root ? root->forward() : transform().forward();
    // Turns the world-space forward into the head bone's own frame, so it follows the head later
    // whatever way the bone's axes lie. Call this while the head faces the same way as the root,
    // or the difference becomes a lasting offset. Without a head the earlier value stays.
    solver.headForwardLocal = Quaternion::Inverse(head->rotation()) * forward;
  }
}

void LookAtIK::Solve() {
  Transform* head = solver.head.get();
  if (!head || solver.IKPositionWeight <= 0.f) return;
  // Collects only the bones that still resolve, so SolveLookAt gets no null entries; an empty
  // spine is passed on as it is.
  std::vector<Transform*> spine;
  for (const auto& s : solver.spine)
    if (Transform* t = s.get()) spine.push_back(t);
  // Read on each solve, so a moving target is followed; the fixed point serves when none is set.
  const Vector3 target = solver.target ? solver.target->position() : solver.IKPosition;
  SolveLookAt(spine, *head, solver.headForwardLocal, target, solver.IKPositionWeight, solver.bodyWeight,
              solver.headWeight, solver.clampWeight);
}

void LookAtIK::OnEnable() { Runtime::Current().GetService<IKService>().Register(this); }
void LookAtIK::OnDisable() {
  if (Runtime* rt = Runtime::CurrentOrNull())
    if (auto* s = rt->FindService<IKService>()) s->Unregister(this);
}

}  // namespace engine
