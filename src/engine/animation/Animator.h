#pragma once
// The animator component: runs a controller's state machines for its object.
// Each frame's animation step (AnimatorService, or Update(dt) in tests):
//   1. the humanoid bones go back to their authored pose (clips carry no bone
//      tracks; the skeleton keeps its pose relative to the moving root);
//   2. the state machines advance; state behaviours and clip events are called;
//   3. the IK pass: OnAnimatorIK(layer) on the object's components for every
//      layer marked ikPass, then the animator's own IK goals are solved;
//   4. the motion step: OnAnimatorMove() on the object's components, which
//      read deltaPosition / deltaRotation / rootRotation; with applyRootMotion
//      the animator then moves the object itself.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class AnimatorUpdateMode { Normal, UnscaledTime };
enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

// What MatchTarget recorded; the game does the matching itself.
struct MatchTargetRequest {
  Vector3 position;
  Quaternion rotation;
  AvatarTarget target = AvatarTarget::Root;
  Vector3 positionWeight{1, 1, 1};
  float rotationWeight = 0.f;
  float startNormalizedTime = 0.f;
  float targetNormalizedTime = 1.f;
  int32_t stateHash = 0;  // base-layer state it was made in
};

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  static int32_t StringToHash(std::string_view name) { return AnimatorHash(name); }

  // Controller: assigned at run time too; parameters and states start over.
  void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
  // content/Animators/<name>.json (loaded once per runtime); false, logged, when missing or bad.
  bool SetRuntimeAnimatorController(const std::string& name);
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
    return machine_.controller();
  }

  // Parameters.
  void SetFloat(std::string_view name, float v) { machine_.SetFloat(name, v); }
  void SetFloat(int32_t id, float v) { machine_.SetFloat(id, v); }
  float GetFloat(std::string_view name) const { return machine_.GetFloat(name); }
  float GetFloat(int32_t id) const { return machine_.GetFloat(id); }
  void SetInteger(std::string_view name, int v) { machine_.SetInteger(name, v); }
  void SetInteger(int32_t id, int v) { machine_.SetInteger(id, v); }
  int GetInteger(std::string_view name) const { return machine_.GetInteger(name); }
  int GetInteger(int32_t id) const { return machine_.GetInteger(id); }
  void SetBool(std::string_view name, bool v) { machine_.SetBool(name, v); }
  void SetBool(int32_t id, bool v) { machine_.SetBool(id, v); }
  bool GetBool(std::string_view name) const { return machine_.GetBool(name); }
  bool GetBool(int32_t id) const { return machine_.GetBool(id); }
  void SetTrigger(std::string_view name) { machine_.SetTrigger(name); }
  void SetTrigger(int32_t id) { machine_.SetTrigger(id); }
  void ResetTrigger(std::string_view name) { machine_.ResetTrigger(name); }
  void ResetTrigger(int32_t id) { machine_.ResetTrigger(id); }
  bool HasParameter(std::string_view name) const { return machine_.HasParameter(name); }

  // Layers and states.
  int layerCount() const { return machine_.layerCount(); }
  std::string GetLayerName(int layer) const { return machine_.GetLayerName(layer); }
  int GetLayerIndex(std::string_view name) const { return machine_.GetLayerIndex(name); }
  float GetLayerWeight(int layer) const { return machine_.GetLayerWeight(layer); }
  void SetLayerWeight(int layer, float w) { machine_.SetLayerWeight(layer, w); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const { return machine_.GetCurrentStateInfo(layer); }
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const { return machine_.GetNextStateInfo(layer); }
  bool IsInTransition(int layer) const { return machine_.IsInTransition(layer); }
  AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const { return machine_.GetTransitionInfo(layer); }
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const { return machine_.GetCurrentClipInfo(layer); }
  std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const { return machine_.GetNextClipInfo(layer); }
  bool HasState(int layer, int32_t stateHash) const { return machine_.HasState(layer, stateHash); }

  // By full path ("Base Layer.Idle") or short name; layer -1: the first layer
  // holding it. Applied at the next animation step.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.f) {
    Play(AnimatorHash(state), layer, normalizedTime);
  }
  void Play(int32_t stateHash, int layer = -1, float normalizedTime = 0.f) {
    machine_.Play(stateHash, layer, normalizedTime);
  }
  void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0.f) {
    machine_.CrossFade(AnimatorHash(state), normalizedDuration, layer, normalizedOffset);
  }
  void CrossFade(int32_t stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0.f) {
    machine_.CrossFade(stateHash, normalizedDuration, layer, normalizedOffset);
  }
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedOffset = 0.f) {
    machine_.CrossFadeInFixedTime(AnimatorHash(state), seconds, layer, normalizedOffset);
  }
  void CrossFadeInFixedTime(int32_t stateHash, float seconds, int layer = -1, float normalizedOffset = 0.f) {
    machine_.CrossFadeInFixedTime(stateHash, seconds, layer, normalizedOffset);
  }

  float speed() const { return machine_.speed; }
  void SetSpeed(float s) { machine_.speed = s; }
  bool applyRootMotion = false;
  // Loaded by name at Awake when no controller was assigned (scene files set it).
  std::string controllerName;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Root motion of the last animation step, in world space.
  Vector3 deltaPosition() const { return deltaPosition_; }
  Quaternion deltaRotation() const { return deltaRotation_; }
  // Where the root would be with this step's motion applied.
  Vector3 rootPosition() const { return rootPosition_; }
  Quaternion rootRotation() const { return rootRotation_; }
  Vector3 velocity() const { return velocity_; }

  // Humanoid bones.
  void SetAvatar(std::shared_ptr<const Avatar> avatar);
  const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }
  // Null when the role's transform is not below this object.
  Transform* GetBoneTransform(HumanBodyBones bone);

  // The animator's own IK goals, solved after the IK pass; values stay until changed.
  void SetIKPosition(AvatarIKGoal goal, const Vector3& p) { goals_[Index(goal)].position = p; }
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& q) { goals_[Index(goal)].rotation = q; }
  void SetIKPositionWeight(AvatarIKGoal goal, float w) { goals_[Index(goal)].positionWeight = w; }
  void SetIKRotationWeight(AvatarIKGoal goal, float w) { goals_[Index(goal)].rotationWeight = w; }
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return goals_[Index(goal)].position; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return goals_[Index(goal)].rotation; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].rotationWeight; }
  void SetLookAtPosition(const Vector3& p) { lookAtPosition_ = p; }
  void SetLookAtWeight(float weight, float bodyWeight = 0.f, float headWeight = 1.f, float eyesWeight = 0.f,
                       float clampWeight = 0.5f);

  // Target matching is recorded and exposed; the game moves the object.
  void MatchTarget(const Vector3& position, const Quaternion& rotation, AvatarTarget target,
                   const Vector3& positionWeight, float rotationWeight, float startNormalizedTime,
                   float targetNormalizedTime = 1.f);
  // True from MatchTarget until the base layer leaves that state, passes the
  // target time, or InterruptMatchTarget.
  bool isMatchingTarget() const { return matching_; }
  void InterruptMatchTarget(bool completeMatch = true);
  const MatchTargetRequest& matchTargetRequest() const { return match_; }

  // State behaviours made for this animator from the controller's names.
  template <class T>
  T* GetBehaviour() const {
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.instance.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.instance.get())) out.push_back(t);
    return out;
  }

  // One whole animation step of dt seconds (the service calls it each frame).
  using Component::Update;
  void Update(float dt);

  AnimatorStateMachine& stateMachine() { return machine_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct BoundBehaviour {
    int layer = 0;
    int state = 0;
    std::unique_ptr<StateMachineBehaviour> instance;
    bool updates = true;  // overrides OnStateUpdate
  };
  struct Goal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.f;
    float rotationWeight = 0.f;
  };
  struct Bone {
    Ref<Transform> transform;
    Vector3 localPosition;
    Quaternion localRotation;
  };
  static size_t Index(AvatarIKGoal g) { return static_cast<size_t>(g); }
  void BindBehaviours();
  void BindBones();
  void Dispatch(const std::shared_ptr<const AnimatorController>& keepAlive);
  void SolveOwnIK();

  AnimatorStateMachine machine_;
  std::vector<BoundBehaviour> behaviours_;
  std::vector<AnimatorStateMachine::Callback> calls_;
  std::vector<Component*> components_;
  std::shared_ptr<const Avatar> avatar_;
  std::vector<Bone> bones_;  // by HumanBodyBones, empty until bound
  std::vector<size_t> boundBones_;  // the bones found on the skeleton
  bool bonesBound_ = false;
  Goal goals_[4];
  Vector3 lookAtPosition_;
  float lookAtWeight_ = 0.f, lookAtBody_ = 0.f, lookAtHead_ = 1.f, lookAtClamp_ = 0.5f;
  Vector3 headForwardLocal_ = Vector3::forward;
  Vector3 deltaPosition_;
  Quaternion deltaRotation_;
  Vector3 rootPosition_;
  Quaternion rootRotation_;
  Vector3 velocity_;
  MatchTargetRequest match_;
  bool matching_ = false;
};

}  // namespace engine
