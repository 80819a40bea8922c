#pragma once
// An actor's animation control, on every actor root: the only writer of the
// animator parameters that say what the actor does, the trigger that starts
// an action animation or a return to idle, mirroring and backward playback,
// and the five-state machine that follows an action animation from its start
// back to an idle, fed by the state entries the animator reports.
#include <cstdint>
#include <string>

#include "animation/AnimControllerTypes.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
class AnimMatchTarget;
class Animation_Manager;
class Manager;
class Player_Interactions;
class Player_Properties;
enum class PlayerActionAnims : int;
enum class PlayerActions : int;

class AnimController : public engine::Component {
 public:
  using AnimLayer = ::AnimLayer;
  using ControlMode = ::ControlMode;
  using ActionAnimationState = ::ActionAnimationState;
  using ReturnToIdleStates = ::ReturnToIdleStates;
  // What a state entry means for the action animation.
  enum class StateType { ToIdle = 0, ToAction = 1 };

  // The following (slave) actor of a paired animation: its master, the two
  // states and what the master plays. Set on the slave; once both stand in
  // their states the slave jumps to the master's time once and it clears.
  struct AnimationPairActor {
    engine::Ref<engine::Transform> parentActor;
    int32_t parentActorAnimPathHash = 0;
    int32_t targetChildAnimPathHash = 0;
    PlayerActionAnims parentActorActionAnim{};
    PlayerActions parentActorAction{};
    // By the master's animation row; an animation without a row clears it.
    void DefineAnimPairForSlaveActor(engine::Transform* masterActor, PlayerActionAnims masterActorActionAnim);
    // By the master's action: the dance.
    void DefineAnimPairForSlaveActor(engine::Transform* masterActor, PlayerActions masterActorTargetAction);
    // By the give and take states of both animations.
    void DefineAnimPair(engine::Transform* masterActor, PlayerActionAnims master, PlayerActionAnims slave);
    void Reset();

   private:
    // A pair over an existing one replaces it, with a warning.
    void ReplaceActivePair(engine::Transform* masterActor, const std::string& what);
  };

  // ---- fields
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Animator> anim;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Player_Interactions> playerInteractions;
  engine::Ref<AnimMatchTarget> animMatchTarget;
  engine::Ref<Manager> manager;
  // The state catalogue (the hub's, on the content-manager object).
  engine::Ref<Animation_Manager> animationManager;
  // The base layer's current and next states and the torso layer's current
  // one, captured every frame.
  engine::AnimatorStateInfo currentAnimBaseState;
  engine::AnimatorStateInfo nextAnimBaseState;
  int32_t currentAnimBaseStateHash = 0;
  int32_t nextAnimBaseStateHash = 0;
  engine::AnimatorStateInfo currentAnimTorsoState;
  // The last idle the trigger layer stood in when a trigger fired, the state
  // it was in (or heading to) then, and that layer.
  int32_t currentSetAnimIdleState = 0;
  int32_t triggerStateHash = 0;
  AnimLayer lastLayerIndexTrigger = AnimLayer::BaseLayer;
  // Backward playback: "MotionSpeed" falls from the start speed to its negative.
  bool useReverseAnimSpeed = false;
  float startAnimSpeed = 0.0f;
  float targetAnimSpeed = 0.0f;
  float reverseAnimSpeedMultiplier = 6.0f;
  ControlMode currentControlMode = ControlMode::None;
  // The layer of the last state entry, and where the action animation stands.
  AnimLayer actionAnimTargetLayer = AnimLayer::BaseLayer;
  ActionAnimationState actionAnimState = ActionAnimationState::AtIdle;
  AnimationPairActor activeAnimationPairActor;
  // The walking actor stands still against the actor it ran into.
  bool agentIsStuckOnActorWhileMoving = false;
  float stoppedAgentVelocityTreshold = 0.001f;
  engine::Vector3 _prevPosition;
  engine::Vector3 velocity;
  float yawSpeed = 0.0f;
  // The entry count and the last base-layer state when the last trigger fired.
  int setAnimatorTriggerActiveStateUniqueID = 0;
  int32_t setAnimatorTriggerActiveStateHash = 0;
  // Base-layer state entries so far, and the last one entered.
  int onStateEnterUniqueAnimID = 0;
  int32_t onStateEnterNewStateHash = 0;
  PlayerTorsoIntroActionAnims activeTorsoUniqueAnim = PlayerTorsoIntroActionAnims::None;
  engine::Ref<engine::Transform> activeTorsoUniqueAnimIKTarget;

  // ---- set-up
  // Binds the hub, the sibling components, the agent and the model's
  // animator, resets, and starts the entry count over.
  void InitializeAnimController();
  // At every actor set-up and level reset: nothing pending, no intro, no pair.
  void ResetAnimController();

  // ---- the parameter protocol
  // The per-frame bookkeeping: captured states, torso weight, idle hash,
  // backward playback, the paired animation, velocity and the stuck flag.
  void Update() override;
  // Writes the actor's posture, action, dialogue and body state parameters.
  void SetAnimStates();
  // Fires an action on the layer, or with a value a return to that idle.
  void SetAnimatorTrigger(AnimLayer selectedAnimLayer, ReturnToIdleStates returnToIdleState);
  // Whether the action animation plays mirrored.
  bool DefineMirrorAnimationValue();
  // Plays the base layer's animation backwards from where it is; the seat or
  // the container of the interrupted action goes back with it.
  void SetReverserAnimTrigger(PlayerActions interruptedActiveAction);
  // Records the trigger layer's state (and its idle) before a trigger.
  void SetAnimIdleState();
  // Forgets the recorded trigger state (an action was cancelled).
  void ResetAnimIdleStateCheck();
  // " / IsInTransition: ... / CURRENT: ... [/ NEXT: ...]" for a log line.
  std::string DebugAnimState(int layerIndex) const;
  // Sends the agent to the floor point under the pointer.
  void SetPlayerDestination();

  // ---- the action-animation machine
  // The animator's state entries and exits (reported by StateTriggers).
  void GetOnStateEnter(const engine::AnimatorStateInfo& stateInfo, int layerIndex);
  void GetOnStateExit(const engine::AnimatorStateInfo& stateInfo, int layerIndex);
  // One entry's step of the machine.
  void SetActionAnimState(const engine::AnimatorStateInfo& stateInfo, int targetLayer);
  // True once the action animation is back at an idle (consumed), and always
  // for a ragdoll.
  bool IsEndActionAnimIdleState();
  // Sends the actor back to that idle; None: the idle that fits it now.
  void SetAnimatorToForcedTargetIdleState(ReturnToIdleStates targetIdleState);
  ReturnToIdleStates GetCurrentIdleState();
  int32_t GetIdleHashFromReturnToIdleState(ReturnToIdleStates value) const;
  // Marks the running action as replaced.
  void SetAnimStateForced();

  // ---- used by the executor and the conversations
  // The base layer's current state is one of the catalogue's idles.
  bool IsBaseLayerInIdleState() const;
  // Plays an upper-body intro over whatever the body does, with an optional
  // target for the hand; a different running one is interrupted.
  void StartTorsoUniqueAnimation(PlayerTorsoIntroActionAnims selectedAnimation,
                                 engine::Transform* selectedTarget = nullptr);
  // Ends the running upper-body intro.
  void EndTorsoUniqueAnimation();
  // Ends a running target match early.
  void EndMatchTargetRequest(bool completed);
  // The slave of a paired animation keeps in step with its master.
  void SetTimeToPairedAnim();

  // ---- motion
  // What moves the actor now, decided at every motion step.
  ControlMode GetControlMode() const;
  // The motion step: decides the mode and moves the actor's root by it. Also
  // run by executor operations that must move the actor at once.
  void UpdateControlMode();

 private:
  bool IsRagdoll() const;
  bool WorldIsPaused() const;
  PlayerActions ActiveAction() const;
  PlayerActionAnims ActiveAnimation() const;
  // The state's catalogue name without its layer prefix.
  std::string ShortStateName(int32_t hash) const;
  std::string StateName(int32_t hash) const;
  std::string ActorName() const;
  void ReverseAnimSpeedUpdate();
  void UpdateAgentStuck();
};
