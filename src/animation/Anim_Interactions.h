#pragma once
// The animation events of an actor's model, relayed to the actor. For now the
// action clips' indexed events, which reach the executor, and the motion
// step, which the actor's animation control turns into movement.
#include "engine/animation/AnimationEvent.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class AnimController;

class Anim_Interactions : public engine::Component, public engine::AnimationEventReceiver {
 public:
  Anim_Interactions();
  // The actor's executor takes the event of that index.
  void AnimEvent(int index);
  void OnAnimatorMove() override;

 private:
  engine::Ref<AnimController> animController_;
};
