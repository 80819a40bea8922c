#include "animation/Anim_Interactions.h"

#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "engine/objects/GameObject.h"

Anim_Interactions::Anim_Interactions() {
  OnAnimationEvent("AnimEvent", [this](const engine::AnimationEvent& e) { AnimEvent(e.intParameter); });
}

void Anim_Interactions::AnimEvent(int index) {
  if (auto* executor = gameObject().GetComponentInParent<Player_Interactions>()) executor->TriggerAnimEvent(index);
}

void Anim_Interactions::OnAnimatorMove() {
  if (!animController_) animController_ = gameObject().GetComponentInParent<AnimController>();
  if (animController_) animController_->UpdateControlMode();
}
