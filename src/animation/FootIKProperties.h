#pragma once
// One foot of an actor's procedural IK: the effector it drives, the bone and
// references it follows, and the planting state the after-animation step keeps.
#include <memory>
#include <string>

#include "core/Manager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

namespace engine {
struct IKEffector;
class Transform;
}  // namespace engine
class AudioObject;

struct FootIKProperties {
  enum class Status { Disabled = 0, Free = 1, Planted = 2, FinalStep = 3, PlantedIdle = 4 };
  enum class TargetFootRef { FootBone = 0, GoToMarker = 1, Idle = 2 };
  enum class FootLockCombination { LeftFootDown = 0, RightFootForward = 1, RightFootDown = 2, LeftFootForward = 3 };

  Manager::Actors parentActor = Manager::Actors::None;
  // The animator curve that says how firmly the clip holds the foot down.
  std::string footWeightParameter;
  // The solver's foot effector (owned by the solver on the same model).
  engine::IKEffector* selectedEffector = nullptr;
  bool footIsPlanted = false;
  engine::Ref<engine::Transform> footIKTarget;
  engine::AvatarIKGoal avatarIKGoal = engine::AvatarIKGoal::LeftFoot;
  engine::Ref<engine::Transform> footBoneRef;
  engine::Ref<engine::Transform> goToMarkerFootIdleRef;
  engine::Ref<engine::Transform> actorFootIdleRef;
  std::shared_ptr<AudioObject> audioInstance;
  bool isBarefoot = false;
  TargetFootRef targetFootRef = TargetFootRef::Idle;
  float animationFootWeight = 0.f;
  float finalFootWeight = 0.f;
  int maskFootsteps = 0;
  Status status = Status::Free;
  float lastStatusChangeTime = -999.f;
  engine::Vector3 plantPosition;
  engine::Vector3 plantDirection;
  engine::Vector3 blendOffset;
  float derivWeight = 0.f;
  float lastInterruptTime = -999.f;
  float lastRestartTime = -999.f;
  engine::Vector3 savedDestinationPosition;
  engine::Quaternion savedDestinationRotation = engine::Quaternion::identity;

  // 0 a walking step, 1 a slide, any other value neither; the floor under the
  // foot names the surface. Played at the foot.
  void PlayFootStepAudio(int footstepType);
  // A new status; the blend offset's fade starts over from now.
  void SetStatus(Status s, float time) {
    status = s;
    lastStatusChangeTime = time;
  }
};

// A pose to carry points between world and local frames.
struct IkPose {
  engine::Vector3 Position;
  engine::Quaternion Rotation = engine::Quaternion::identity;
  engine::Vector3 ToLocal(const engine::Vector3& world) const {
    return engine::Quaternion::Inverse(Rotation) * (world - Position);
  }
  engine::Vector3 ToWorld(const engine::Vector3& local) const { return Position + Rotation * local; }
};
