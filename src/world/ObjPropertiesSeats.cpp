// Seats: who sits where, the free seat nearest an actor, and the seat's own
// animator, which plays in step with the actor sitting down or standing up.
#include <limits>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "world/Obj_Properties_Class.h"

// Finds a seat by its occupant or by distance, and drives the seat's animator. The lookups return
// pointers into sitPivotList, or null. PlayAnimation starts a clip and remembers the user, whose
// clip time SitAnimationUpdate then copies to the seat. SetReverseAnimTrigger drops the user, and
// the same update ramps the seat's speed to its opposite instead. ResetAnimation ends both modes
// and goes back to Idle.
Obj_Properties_Class::sitPivotProperties* Obj_Properties_Class::GetActorCurrentSitPivotProperties(engine::Transform* actor) {
  if (!actor) return nullptr;
  for (sitPivotProperties& seat : sitProperties.sitPivotList)
    if (seat.currentUser.get() == actor) return &seat;
  return nullptr;
}

Obj_Properties_Class::sitPivotProperties* Obj_Properties_Class::GetClosestAvailableSitPivotProperties(
    engine::Transform* actor) {
  if (!actor) return nullptr;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const std::vector<engine::Ref<engine::Transform>> none;
  const auto& actors = hub ? hub->allActiveSceneActors : none;
  const auto* properties = actor->gameObject().GetComponent<Player_Properties>();
  // Distances start at the actor's nav mesh pivot when it has Player_Properties, otherwise at its
  // own position.
  const engine::Vector3 from = properties ? properties->NavMeshPivotPosition() : actor->position();
  sitPivotProperties* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (sitPivotProperties& seat : sitProperties.sitPivotList) {
    if (!seat.objPivot || seat.currentUser) continue;
    // An unclaimed seat is still passed over when the search reports someone at its pivot.
    if (ToolsActors::FindActorsAtSelectedPos(actor, actors, seat.objPivot->position())) continue;
    // Squared distances sort like real ones: seats 2 and 3 away compare as 4 and 9. On a tie the
    // earlier seat stays.
    const float distance = (seat.objPivot->position() - from).sqrMagnitude();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &seat;
    }
  }
  return best;
}

void Obj_Properties_Class::sitPropertiesClass::PlayAnimation(PlayerActionAnims clip, engine::Transform* user) {
  if (!objAnimator) return;
  objAnimator->SetInteger("PlayerActionAnim", static_cast<int>(clip));
  objAnimator->SetTrigger("doAction");
  currentAnimationUser = user;
}

void Obj_Properties_Class::sitPropertiesClass::SetReverseAnimTrigger(float multiplier) {
  if (!objAnimator) return;
  const engine::AnimatorStateInfo state = objAnimator->GetCurrentAnimatorStateInfo(0);
  reverseSpeed_ = state.speed * state.speedMultiplier;
  // From speed 1 the target is -1. With a multiplier of 5 and updates of 0.1 seconds the speed
  // drops 0.5 each time, reaching -1 after about four.
  targetSpeed_ = -reverseSpeed_;
  reverseAnimSpeedMultiplier = multiplier;
  useReverseAnimSpeed = true;
  // The seat runs on its own speed now, not the user's clip.
  currentAnimationUser = nullptr;
}

void Obj_Properties_Class::sitPropertiesClass::ResetAnimation() {
  // Cleared before the animator test, so a seat without an animator is released too.
  useReverseAnimSpeed = false;
  currentAnimationUser = nullptr;
  if (!objAnimator) return;
  objAnimator->SetSpeed(1.0f);
  objAnimator->ResetTrigger("doAction");
  objAnimator->Play("Idle", 0, 0.0f);
}

void Obj_Properties_Class::sitPropertiesClass::SitAnimationUpdate(float worldDeltaTime) {
  if (!objAnimator) return;
  if (useReverseAnimSpeed) {
    reverseSpeed_ -= worldDeltaTime * reverseAnimSpeedMultiplier;
    if (reverseSpeed_ <= targetSpeed_) {
      reverseSpeed_ = targetSpeed_;
      useReverseAnimSpeed = false;
    }
    objAnimator->SetSpeed(reverseSpeed_);
    // The ramp and the copying of the user's time never run in the same update.
    return;
  }
  engine::Transform* user = currentAnimationUser.get();
  if (!user) return;
  const auto* interactions = user->gameObject().GetComponent<Player_Interactions>();
  // Once the actor's action is over, the seat lets go and its animator runs on alone.
  if (!interactions || interactions->activeActionInteraction.activePlayerAction == PlayerActions::Idle) {
    currentAnimationUser = nullptr;
    return;
  }
  const auto* controller = user->gameObject().GetComponent<AnimController>();
  const engine::Animator* actorAnimator = controller ? controller->anim.get() : nullptr;
  // Forcing a state during a transition would cut the blend short, so the seat waits it out.
  if (!actorAnimator || objAnimator->IsInTransition(0)) return;
  const float userTime = actorAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  objAnimator->Play(objAnimator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, userTime);
}
