#pragma once
// An actor's animation control. For now the parts the hub, the conversations
// and the action executor use: the animator, the action trigger, the action
// animation's state, the idle tests, the forced return to idle and the
// binding of a following actor to a paired animation.
#include "engine/animation/Animator.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
class Animation_Manager;
enum class PlayerActionAnims : int;

class AnimController : public engine::Component {
 public:
  enum class AnimLayer { BaseLayer = 0, TorsoLayer = 1 };
  // The idle an actor returns to; None: the idle of its posture.
  enum class ReturnToIdleStates {
    None = 0,
    Main_Idle = 1,
    LayDownLeft_Idle = 7,
    LayDownRight_Idle = 8,
  };
  // Where the action animation stands: entered, back at idle (waiting to be
  // consumed), idle, replaced, forced back to idle.
  enum class ActionAnimationState { StartAction = 0, EndAction = 1, AtIdle = 2, Interrupted = 3, ForcedToIdle = 4 };

  // The following actor of a paired animation plays against its leader.
  struct AnimationPairActor {
    engine::Ref<engine::Transform> masterActor;
    PlayerActionAnims masterAnimation{};
    void DefineAnimPairForSlaveActor(engine::Transform* leader, PlayerActionAnims leaderAnimation);
  };

  engine::Ref<engine::Animator> anim;
  engine::Ref<Animation_Manager> animationManager;
  AnimationPairActor animationPairActor;
  ActionAnimationState actionAnimState = ActionAnimationState::AtIdle;

  // Finds the animator below the actor.
  void InitializeAnimController();
  // Back to no pending action animation.
  void ResetAnimController();
  // Forgets a pending end of the action animation.
  void ResetAnimIdleStateCheck();
  // Fires the action trigger of the layer ("doAction" on the base layer).
  void SetAnimatorTrigger(AnimLayer layer, ReturnToIdleStates returnState);
  // True once the action animation is back at idle (consumed), or at once for
  // a ragdoll.
  bool IsEndActionAnimIdleState();
  bool IsBaseLayerInIdleState() const;
  // Back to idle at once ("forceIdle").
  void SetAnimatorToForcedTargetIdleState(ReturnToIdleStates returnState);
  // Ends the upper-body animation of the torso layer.
  void EndTorsoUniqueAnimation();
  // Ends a running target match early.
  void EndMatchTargetRequest(bool completed);

  // State entries and exits the animator's StateTriggers report.
  void GetOnStateEnter(const engine::AnimatorStateInfo& stateInfo, int layerIndex);
  void GetOnStateExit(const engine::AnimatorStateInfo& stateInfo, int layerIndex);
  // Base-layer state entries so far, and the last one entered.
  int onStateEnterUniqueAnimID = 0;
  int32_t onStateEnterNewStateHash = 0;

 private:
  bool IsRagdoll() const;
  // The base layer's action trigger fired and its action state is not yet entered.
  bool actionEntryPending_ = false;
};
