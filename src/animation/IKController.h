#pragma once
// An actor's procedural inverse kinematics, on its model: feet planted on the
// floor while the walk holds them still and steered onto the destination at
// the last step, hands onto what the action reaches for, the head turned
// towards what the actor deals with. Enabled and disabled by the hub.
#include <cstdint>
#include <memory>

#include "animation/FootIKProperties.h"
#include "core/Manager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class FullBodyIKSolver;
class Transform;
}  // namespace engine
class Player_Interactions;
class Player_Properties;

// What the head looks at: a transform, maybe on the floor plane only.
struct HeadLookTarget {
  engine::Ref<engine::Transform> xf;
  bool ignoreHeight = false;

  bool IsNone() const { return !xf; }
  bool IsValid() const { return static_cast<bool>(xf); }
  bool IsEqual(const HeadLookTarget& o) const { return xf.get() == o.xf.get() && ignoreHeight == o.ignoreHeight; }
  // Another actor's head.
  bool IsHead() const;
  // From the head bone to the target, normalised; the head's own direction without one.
  engine::Vector3 CalcDirection(const engine::Transform& headBone, const engine::Vector3& currentDirection) const;
  bool HeadWithinXZ(const engine::Transform& headBone) const;
};

class IKController : public engine::Component {
 public:
  // ---- references
  engine::Ref<Manager> manager;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Transform> actorParent;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Vector3 offsetPosition;
  engine::Vector3 offsetRotation;
  engine::Ref<engine::FullBodyIKSolver> fullBodyIK;
  bool enableHeadIK = false;
  bool enableHandIK = false;
  bool enableFootIK = false;
  FootIKProperties leftFootIK;
  FootIKProperties rightFootIK;
  struct IKTargets {
    engine::Ref<engine::Transform> leftFoot, rightFoot, head, rightHand;
  };
  IKTargets actorIKTargets;

  // ---- hands
  engine::Vector3 IKTargetPos;
  engine::Quaternion handRotation = engine::Quaternion::identity;
  engine::Ref<engine::Transform> handIKTarget;
  float handOffsetFromDropSurfacePickUp = 0.1f;
  float handOffsetFromDropSurfaceCombine = 0.25f;
  float targetAngleFromPlayer = -60.f;
  float extraHandDistance = 0.04f;

  // ---- feet
  bool useNewFootIK = true;
  bool debugDisableNewFootIK = false;
  bool experimentalFinalStep = false;
  bool drawFootPlantingGizmo = true;
  bool footIkWhileLocked = false;
  float maxPlantOffset = 0.36f;
  float weightBlendTime = 0.2f;
  float blendoutTime = 0.2f;
  float predictionSeconds = 0.f;
  float maxLegExtensionMulti = 1.01f;
  engine::Vector3 localSoleUp{1, 0, 0};
  engine::Vector3 localToeFwd{0, 1, 0};
  // Base-layer stopping states entered and not yet left, and the last one's
  // full-path hash (kept by the stopping state behaviour).
  int stopCount = 0;
  int32_t stopHash = 0;
  bool IsStopping() const { return stopCount > 0; }
  float ikTime = 0.f;
  float finalLeftFootWeight = 0.f;
  float finalRightFootWeight = 0.f;

  // ---- head
  bool useNewHeadTracking = true;
  float maxHeadSwing = 50.f;
  float behindAngle = 90.f;
  float headlookSmoothingSeconds = 0.25f;
  float headTrackingBlendoutDuration = 0.65f;
  float talkingNodDegrees = 30.f;
  float talkingNodFrequency = 2.65f;
  float talkingNodBlendDuration = 0.5f;
  float talkingTimeVariationIntensity = 0.75f;
  float talkingTimeVariationFrequency = 0.5f;
  HeadLookTarget candidateTarget;
  float candidateTime = -999.f;
  HeadLookTarget htTarget;
  engine::Vector3 htForward{0, 0, 1};
  engine::Vector3 prevForward{0, 0, 1};
  engine::Quaternion htSmoothDelta = engine::Quaternion::identity;
  engine::Quaternion htSmoothDeriv{0, 0, 0, 0};
  float htLastTargetChangeTime = -999.f;
  float nodWeight = 0.f;
  float nodWeightBlendSpeed = 0.f;
  float headLookDeltaDegrees = 0.f;
  // The target the last fixed step chose.
  HeadLookTarget headLookTarget;
  // The head bone's canonical frame is its rotation times this fix-up.
  static engine::Quaternion LocalHeadFixup();

  // Once, by the actor set-up, after the bones are known.
  void InitializeIKController();
  // Both feet at their idle references at once.
  void ForceFootIKToIdlePos();

  void FixedUpdate() override;
  void LateUpdate() override;
  void OnAnimatorIK(int layerIndex) override;

  // ---- the foot steps (IKControllerFeet.cpp)
  void FootIKTracking_FixedUpdate();
  void FootIKTracking_LateUpdate();
  // No lock parent, and the action is Idle or GoingTo.
  bool CalcWantFootIK() const;
  // The last step is steered onto the go-to marker's foot references.
  bool CalcGoToMarkerFlag() const;
  void FootManager(FootIKProperties& foot, bool apply, float weight, bool goToMarker);
  void SetFootIKValues(FootIKProperties& foot, FootIKProperties::TargetFootRef ref, float weight);
  void ForceToIdle(FootIKProperties& foot);
  void DoUpdateNewFootIK(FootIKProperties& foot);

  // ---- hands and head (IKControllerHands.cpp, IKControllerHead.cpp)
  void HandIKUpdate();
  // Where a hand goes to put down or take an object at centre P.
  engine::Vector3 DropSurfaceHandPoint(const engine::Vector3& centre, bool pickUpOrDrop) const;
  HeadLookTarget CalcHeadLookTarget() const;
  void UpdateNewHeadTracking(const HeadLookTarget& candidate);

 private:
  bool IsMirroredState(int32_t hash) const;
  // The reach point of the running action, taken on its first frame.
  bool latchedHandTarget_ = false;
  engine::Vector3 handLatchedPoint_;
};
