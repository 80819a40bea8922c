#include "animation/AnimController.h"

#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "engine/objects/GameObject.h"

void AnimController::AnimationPairActor::DefineAnimPairForSlaveActor(engine::Transform* leader,
                                                                    PlayerActionAnims leaderAnimation) {
  masterActor = leader;
  masterAnimation = leaderAnimation;
}

void AnimController::InitializeAnimController() {
  if (!anim) anim = gameObject().GetComponentInChildren<engine::Animator>();
  actionAnimState = ActionAnimationState::AtIdle;
  onStateEnterUniqueAnimID = 0;
  onStateEnterNewStateHash = 0;
}

void AnimController::ResetAnimController() {
  actionAnimState = ActionAnimationState::AtIdle;
  actionEntryPending_ = false;
}

void AnimController::ResetAnimIdleStateCheck() {
  actionEntryPending_ = false;
  if (actionAnimState == ActionAnimationState::EndAction) actionAnimState = ActionAnimationState::AtIdle;
}

void AnimController::SetAnimatorTrigger(AnimLayer layer, ReturnToIdleStates) {
  if (layer == AnimLayer::BaseLayer) {
    if (actionAnimState == ActionAnimationState::ForcedToIdle) actionAnimState = ActionAnimationState::Interrupted;
    actionEntryPending_ = true;
  }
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

bool AnimController::IsRagdoll() const {
  const auto* properties = gameObject().GetComponent<Player_Properties>();
  return properties && properties->isRagdoll;
}

bool AnimController::IsEndActionAnimIdleState() {
  if (IsRagdoll()) return true;
  if (!anim) {
    // Nothing plays an action animation: a started action is over at once.
    actionEntryPending_ = false;
    actionAnimState = ActionAnimationState::AtIdle;
    return true;
  }
  // The base layer's entries into an action state and back to idle, read from
  // the animator: a triggered action is entered once the layer leaves its idle,
  // and has ended once it rests in an idle state again.
  const bool restsInIdle = !anim->IsInTransition(0) && IsBaseLayerInIdleState();
  if (actionEntryPending_ && !restsInIdle) {
    actionEntryPending_ = false;
    if (actionAnimState == ActionAnimationState::AtIdle || actionAnimState == ActionAnimationState::Interrupted)
      actionAnimState = ActionAnimationState::StartAction;
  } else if (actionAnimState == ActionAnimationState::StartAction && restsInIdle) {
    actionAnimState = ActionAnimationState::EndAction;
  }
  if (actionAnimState != ActionAnimationState::EndAction) return false;
  actionAnimState = ActionAnimationState::AtIdle;
  return true;
}

void AnimController::SetAnimatorToForcedTargetIdleState(ReturnToIdleStates) {
  actionAnimState = ActionAnimationState::ForcedToIdle;
  if (anim) anim->SetTrigger("forceIdle");
}

void AnimController::EndMatchTargetRequest(bool completed) {
  if (anim && anim->isMatchingTarget()) anim->InterruptMatchTarget(completed);
}

void AnimController::EndTorsoUniqueAnimation() {
  if (anim) anim->SetTrigger("doReturnToIdleTorso");
}

void AnimController::GetOnStateEnter(const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
  if (layerIndex != 0) return;
  ++onStateEnterUniqueAnimID;
  onStateEnterNewStateHash = stateInfo.fullPathHash;
}

void AnimController::GetOnStateExit(const engine::AnimatorStateInfo&, int) {}
