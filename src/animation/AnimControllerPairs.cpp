// Two-actor animations played in step, and the upper-body intros played over
// whatever the body does.
#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/AnimationStatePaths.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "core/Utilities.h"
#include "engine/animation/AnimationHash.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorProperty.h"

namespace {

std::string NameOf(const engine::Transform* actor) { return actor ? actor->gameObject().name() : std::string("null"); }

// Returns 0 when no give/get row carries the animation, and DefineAnimPair relies on that 0 to
// cancel the pairing. The first matching row wins.
int32_t GiveGetStateHash(PlayerActionAnims anim) {
  for (const AnimationStatePaths::AnimationState& row : AnimationStatePaths::GiveGetStates())
    if (row.anim == anim) return engine::AnimatorHash(row.state);
  return 0;
}

}  // namespace

// ---- the pair record

void AnimController::AnimationPairActor::Reset() {
  // A null parentActor is what marks the record as free: ReplaceActivePair and SetTimeToPairedAnim
  // both test it before they read the other fields.
  parentActor = nullptr;
  parentActorAnimPathHash = 0;
  targetChildAnimPathHash = 0;
  parentActorActionAnim = PlayerActionAnims::None;
  parentActorAction = PlayerActions::Idle;
}

// Each way of defining a pair calls this first, so the record holds one pair at a time and a new
// request beats a pending one. With no pair pending it does nothing.
void AnimController::AnimationPairActor::ReplaceActivePair(engine::Transform* masterActor, const std::string& what) {
  if (!parentActor) return;
  Utilities::LogWarning("SetPaired(" + NameOf(masterActor) + "/" + what +
                        "). ERROR: There is already an ACTIVE pair (" + PlayerActionsName(parentActorAction) + " /" +
                        PlayerActionAnimsName(parentActorActionAnim) + ") with " + NameOf(parentActor.get()) +
                        "! Cancelling OLD pair.");
  // Must come after the warning, which still reads the old pair's action, animation and actor.
  Reset();
}

void AnimController::AnimationPairActor::DefineAnimPairForSlaveActor(engine::Transform* masterActor,
                                                                    PlayerActionAnims masterActorActionAnim) {
  ReplaceActivePair(masterActor, PlayerActionAnimsName(masterActorActionAnim));
  parentActor = masterActor;
  parentActorActionAnim = masterActorActionAnim;
  // The row is keyed by the master's animation and names both states, so the caller does not have
  // to supply the slave's animation.
  const AnimationStatePaths::AnimationPair* row = AnimationStatePaths::FindAnimationPair(masterActorActionAnim);
  if (!row) {
    // A failed lookup empties the record again, so SetTimeToPairedAnim never waits on a pair
    // without state hashes.
    Reset();
    Utilities::LogError("DefineAnimPairForSlaveActor(" + NameOf(masterActor) +
                        ") but no HASH was found! Cancelling pairing");
    return;
  }
  parentActorAnimPathHash = engine::AnimatorHash(row->masterState);
  targetChildAnimPathHash = engine::AnimatorHash(row->slaveState);
}

// Pairs by action instead of by animation. DancingStart is the one action accepted here; any other
// cancels the pairing and logs an error.
void AnimController::AnimationPairActor::DefineAnimPairForSlaveActor(engine::Transform* masterActor,
                                                                    PlayerActions masterActorTargetAction) {
  ReplaceActivePair(masterActor, PlayerActionsName(masterActorTargetAction));
  parentActor = masterActor;
  parentActorAction = masterActorTargetAction;
  if (masterActorTargetAction != PlayerActions::DancingStart) {
    Reset();
    Utilities::LogError("DefineAnimPairForSlaveActor(" + NameOf(masterActor) +
                        ") but no HASH was found! Cancelling pairing");
    return;
  }
  const AnimationStatePaths::AnimationPair dance = AnimationStatePaths::DancePair();
  parentActorAnimPathHash = engine::AnimatorHash(dance.masterState);
  targetChildAnimPathHash = engine::AnimatorHash(dance.slaveState);
}

// Here master and slave animations are chosen separately, and each is looked up on its own in the
// give/get states. Both must be found: if either hash is 0 the whole pair is dropped.
void AnimController::AnimationPairActor::DefineAnimPair(engine::Transform* masterActor, PlayerActionAnims master,
                                                        PlayerActionAnims slave) {
  ReplaceActivePair(masterActor, PlayerActionAnimsName(master));
  parentActor = masterActor;
  parentActorActionAnim = master;
  parentActorAnimPathHash = GiveGetStateHash(master);
  targetChildAnimPathHash = GiveGetStateHash(slave);
  if (parentActorAnimPathHash == 0 || targetChildAnimPathHash == 0) {
    Reset();
    Utilities::LogError("GetPlayerActionAnimPathHash(" + NameOf(masterActor) +
                        ") but no HASH was found! Cancelling pairing");
  }
}

// ---- keeping the slave in step

void AnimController::SetTimeToPairedAnim() {
  // Runs on the slave's controller and works once per pair. Each early return leaves the pair
  // pending, so a later call can try again; once both actors are in their expected states, the
  // slave jumps to the master's time and the pair is cleared.
  AnimationPairActor& pair = activeAnimationPairActor;
  if (!anim || !pair.parentActor) return;
  engine::GameObject& masterObject = pair.parentActor->gameObject();
  const auto* masterControl = masterObject.GetComponent<AnimController>();
  const auto* masterExecutor = masterObject.GetComponent<Player_Interactions>();
  const engine::Animator* masterAnimator = masterControl ? masterControl->anim.get() : nullptr;
  if (!masterAnimator || !masterExecutor) return;
  // The master plays nothing yet: its action has not started.
  if (masterExecutor->activeActionInteraction.activePlayerAction == PlayerActions::Idle) return;
  const engine::AnimatorStateInfo master = masterAnimator->GetCurrentAnimatorStateInfo(0);
  // The times are comparable only while both actors play the two halves of this pair, so the
  // master's state is checked here and the slave's just below.
  if (master.fullPathHash != pair.parentActorAnimPathHash) return;
  const engine::AnimatorStateInfo slave = anim->GetCurrentAnimatorStateInfo(0);
  if (slave.fullPathHash != pair.targetChildAnimPathHash) return;
  engine::Debug::Log("SetTimeToPairedAnim(" + gameObject().name() + " : " + StateName(slave.fullPathHash) +
                     ") Current anim (" + PlayerActionAnimsName(ActiveAnimation()) + ") with normalized time (" +
                     engine::Numbers::ToText(slave.normalizedTime) + ") will match parent (" + masterObject.name() +
                     ") anim (" + PlayerActionAnimsName(masterExecutor->activeActionInteraction.activeActionAnim) +
                     ") with time (" + engine::Numbers::ToText(master.normalizedTime) + ")");
  // Restarts the slave's state at the master's point. With the master at 0.30 and the slave at
  // 0.05, the slave continues from 0.30.
  anim->Play(pair.targetChildAnimPathHash, 0, master.normalizedTime);
  // Clearing the pair makes this a single correction. If it stayed, each further call would
  // restart the slave's state again.
  pair.Reset();
}

// ---- upper-body intros

void AnimController::StartTorsoUniqueAnimation(PlayerTorsoIntroActionAnims selectedAnimation,
                                               engine::Transform* selectedTarget) {
  // Only a different intro counts as an interruption: the request is compared with the number the
  // animator currently holds, so asking again for the same intro skips this block.
  if (activeTorsoUniqueAnim != PlayerTorsoIntroActionAnims::None && anim &&
      static_cast<int>(selectedAnimation) != anim->GetInteger("PlayerIntroActionAnims")) {
    engine::Debug::Log("StartTorsoUniqueAnimation(" + ActorName() + "): Interrupting Torso Animation " +
                       PlayerTorsoIntroActionAnimsName(activeTorsoUniqueAnim) + ".");
    anim->ResetTrigger("stopActionIntro");
  }
  // Recorded before the animator check, so the intro counts as active, and EndTorsoUniqueAnimation
  // can close it, even for an actor without an animator.
  activeTorsoUniqueAnim = selectedAnimation;
  activeTorsoUniqueAnimIKTarget = selectedTarget;
  if (!anim) return;
  anim->SetInteger("PlayerIntroActionAnims", static_cast<int>(selectedAnimation));
  anim->SetTrigger("doActionIntro");
}

// Ending with no intro active leaves the animator untouched and logs an error, except for a
// handcuffed actor, for whom the call is accepted silently.
void AnimController::EndTorsoUniqueAnimation() {
  if (activeTorsoUniqueAnim == PlayerTorsoIntroActionAnims::None) {
    const bool handcuffed = playerProperties && playerProperties->isHandcuffed && playerProperties->isHandcuffed->state;
    if (!handcuffed)
      Utilities::LogError("EndTorsoUniqueAnimation(" + ActorName() + "): But no Torso animation is active!");
    return;
  }
  activeTorsoUniqueAnim = PlayerTorsoIntroActionAnims::None;
  activeTorsoUniqueAnimIKTarget = nullptr;
  if (!anim) return;
  // Undoes what StartTorsoUniqueAnimation set: a start trigger not yet consumed is withdrawn so it
  // cannot fire after the stop, and the selection goes back to 0.
  anim->ResetTrigger("doActionIntro");
  anim->SetInteger("PlayerIntroActionAnims", 0);
  anim->SetTrigger("stopActionIntro");
}
