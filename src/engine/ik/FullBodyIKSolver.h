#pragma once
// A full-body biped helper over the humanoid bones: hand and foot effectors
// (position and rotation with weights, an optional target transform that
// replaces the values), each limb solved by the analytic two-bone solve with
// an optional bend goal, after LateUpdate on the values set that frame. A
// weight of 0 leaves the animated pose untouched. Enabled and disabled as a
// unit with the component. LookAtIK turns the spine and head towards a point.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class Animator;
class Transform;

struct BipedReferences {
  Ref<Transform> root, pelvis;
  Ref<Transform> leftThigh, leftCalf, leftFoot, rightThigh, rightCalf, rightFoot;
  Ref<Transform> leftUpperArm, leftForearm, leftHand, rightUpperArm, rightForearm, rightHand;
  Ref<Transform> head;
  std::vector<Ref<Transform>> spine;

  // Every limb bone and the pelvis are set.
  bool isFilled() const;
  // From the humanoid bones of the animator on `root` (or below it); false when none is found.
  static bool AutoDetectReferences(Transform& root, BipedReferences& out);
};

struct IKEffector {
  Vector3 position;
  Quaternion rotation = Quaternion::identity;
  float positionWeight = 0.f;
  float rotationWeight = 0.f;
  Ref<Transform> target;  // when set, its position and rotation are used
  Ref<Transform> bone;    // the limb's end bone, set from the references
};

struct IKBendGoal {
  Ref<Transform> bendGoal;
  float weight = 0.f;
};

// How much a limb chain drags the body after its effector. The analytic
// solve moves no body and so always acts as pull 0; the value is kept for the
// callers that set it.
struct IKChain {
  float pull = 1.f;
};

struct IKSolverFullBodyBiped {
  IKEffector leftHandEffector, rightHandEffector, leftFootEffector, rightFootEffector;
  IKBendGoal leftArmBend, rightArmBend, leftLegBend, rightLegBend;
  IKChain leftArmChain, rightArmChain, leftLegChain, rightLegChain;
  float IKPositionWeight = 1.f;  // master weight over every effector
  int iterations = 2;            // kept for authored settings; the analytic solve needs one pass
  // Restore the animated pose before each solve. The animator writes every
  // bone each frame, so the solve never needs it and acts as if it were off.
  bool fixTransforms = true;
};

// Our engine's full-body solver over a biped's limbs.
class FullBodyIKSolver : public Component {
 public:
  BipedReferences references;
  IKSolverFullBodyBiped solver;

  // Takes the references and puts each effector at its bone, weights 0.
  void SetReferences(const BipedReferences& refs);
  // Legs, then arms.
  void Solve();

  void OnEnable() override;
  void OnDisable() override;
};

struct IKSolverLookAt {
  Vector3 IKPosition;
  Ref<Transform> target;  // when set, its position is used
  float IKPositionWeight = 0.f;
  float bodyWeight = 0.5f;
  float headWeight = 1.f;
  float clampWeight = 0.5f;
  Ref<Transform> head;
  std::vector<Ref<Transform>> spine;
  Vector3 headForwardLocal = Vector3::forward;  // the head's forward in its own frame
};

class LookAtIK : public Component {
 public:
  IKSolverLookAt solver;
  // Head and spine from the references; the head's forward is the root's forward now.
  void SetReferences(const BipedReferences& refs);
  void Solve();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
