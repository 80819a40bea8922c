#include "animation/AnimController.h"

#include "animation/Animation_Manager.h"

void AnimController::AnimationPairActor::DefineAnimPairForSlaveActor(engine::Transform* leader,
                                                                    PlayerActionAnims leaderAnimation) {
  masterActor = leader;
  masterAnimation = leaderAnimation;
}

void AnimController::SetAnimatorTrigger(AnimLayer layer, ReturnToIdleStates) {
  if (!anim) return;
  anim->SetTrigger(layer == AnimLayer::BaseLayer ? "doAction" : "doActionTorso");
}

bool AnimController::IsBaseLayerInIdleState() const {
  if (!anim || !animationManager) return false;
  const auto state = anim->GetCurrentAnimatorStateInfo(0);
  for (const auto& name : animationManager->idleStates)
    if (state.IsName(name)) return true;
  return false;
}

bool AnimController::IsEndActionAnimIdleState() const { return IsBaseLayerInIdleState(); }

void AnimController::SetAnimatorToForcedTargetIdleState(ReturnToIdleStates) {
  if (anim) anim->SetTrigger("forceIdle");
}
