#pragma once
// An actor's animation control. For now the parts the hub and the
// conversations use: the animator, the action trigger, the idle tests and the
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
  enum class ReturnToIdleStates { None = 0 };

  // The following actor of a paired animation plays against its leader.
  struct AnimationPairActor {
    engine::Ref<engine::Transform> masterActor;
    PlayerActionAnims masterAnimation{};
    void DefineAnimPairForSlaveActor(engine::Transform* leader, PlayerActionAnims leaderAnimation);
  };

  engine::Ref<engine::Animator> anim;
  engine::Ref<Animation_Manager> animationManager;
  AnimationPairActor animationPairActor;

  // Fires the action trigger of the layer ("doAction" on the base layer).
  void SetAnimatorTrigger(AnimLayer layer, ReturnToIdleStates returnState);
  // The base layer stands in one of the animation manager's idle states.
  bool IsEndActionAnimIdleState() const;
  bool IsBaseLayerInIdleState() const;
  // Back to idle at once ("forceIdle").
  void SetAnimatorToForcedTargetIdleState(ReturnToIdleStates returnState);
};
