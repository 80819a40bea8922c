// Turning to face something before acting on it: aligning with a pivot,
// looking at a point or an actor, two actors facing each other for a talk,
// and waiting for a busy actor. A turn is one animation on the spot under
// target matching; when it ends the heading is made exact.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "story/Story_Cop.h"
#include "world/Apartment_Manager.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using S = PlayerActions;
using Sit = Obj_Properties_Class::SitType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Strict on both sides, so 4.9 passes and 5 does not.
bool Within5(float angle) { return angle > -5.0f && angle < 5.0f; }

// An actor without properties is taken to be standing.
PlayerStates PostureOf(const Player_Interactions& e) {
  return e.playerProperties ? e.playerProperties->currentPlayerState : PlayerStates::Standing;
}

// Kneeling is left out on purpose of the test, which is why FaceEachOtherAction asks about OnKnees
// separately.
bool SitsLiesOrIsDown(PlayerStates posture) {
  return posture == PlayerStates::SittingDown || posture == PlayerStates::LayingDown ||
         posture == PlayerStates::OnTheFloor;
}

// The rest of the turn goes straight into the heading.
void TurnBy(Transform& actor, float degrees) {
  // Multiplying on the left turns about the world's up axis, so any tilt the actor has is carried
  // round and not altered.
  actor.SetRotation(Quaternion::AngleAxis(degrees, Vector3::up) * actor.rotation());
}

// Two conditions in sequence: the turn must have been flagged as ended, and the end clip must have
// reached idle. In fast time no clip was started, so the second is skipped.
void TurnEndUpdate(Player_Interactions& e) {
  if (!e.turnOnSpotEnd) return;
  if (FastTime() || (e.animController && e.animController->IsEndActionAnimIdleState())) e.TurnOnSpotComplete();
}

}  // namespace

namespace ActionDispatch {

// Looking and aligning share one update because both turn through TurnOnSpot and end by the same
// flag.
void AddFacingRows(Tables& t) {
  t.StarterOf(ActionID::FaceEachOtherAction) = MemberStarter<&Player_Interactions::FaceEachOtherAction>;
  t.StarterOf(ActionID::AlignToTargetAction) = MemberStarter<&Player_Interactions::AlignToTargetAction>;
  t.StarterOf(ActionID::LookAtPositionAction) = MemberStarter<&Player_Interactions::LookAtPositionAction>;
  t.StarterOf(ActionID::LookAtTargetInteraction) = MemberStarter<&Player_Interactions::LookAtTargetInteraction>;
  t.StarterOf(ActionID::LookAtTargetAction) = MemberStarter<&Player_Interactions::LookAtTargetAction>;
  t.StarterOf(ActionID::WaitForActorAction) = MemberStarter<&Player_Interactions::WaitForActorAction>;
  t.UpdateOf(S::LookingAtTarget) = TurnEndUpdate;
  t.UpdateOf(S::AligningToTarget) = TurnEndUpdate;
}

}  // namespace ActionDispatch

// The flag is cleared first, or TurnEndUpdate could finish this turn on the strength of the
// previous one. The point is stored because LookAtTargetEnd measures the remaining angle against
// it.
void Player_Interactions::TurnOnSpot(const engine::Vector3& selectedFacingPosition) {
  turnOnSpotEnd = false;
  originalLookAtPosition = selectedFacingPosition;
  targetTurn = ToolsObject::GetFlatFacingAngle(&transform(), selectedFacingPosition);
  // Callers turn an actor that is at least 5 degrees off, so zero is unexpected. It is logged, and
  // the turn still runs to its end.
  if (targetTurn == 0.0f)
    Utilities::LogError("TurnOnSpot(" + engine::ToString(selectedFacingPosition) + "): ERROR: Facing direction is ZERO!");
  // The turn is relative to the present heading: with targetTurn at 40, the goal is the current
  // rotation carried 40 degrees further about the up axis.
  targetRotation = Quaternion::AngleAxis(targetTurn, Vector3::up) * transform().rotation();
  // The marker is brought to the actor's own position and given the goal heading, so target
  // matching rotates the actor without moving it.
  if (Transform* marker = goToMarker->goToTransform.get())
    marker->SetPositionAndRotation(transform().position(), targetRotation);
  // Set before the trigger below, so the value is in place when the animator picks its turn.
  if (animController && animController->anim) animController->anim->SetFloat("turnDirection", targetTurn);
  RequestMatch(*this, transform().position(), targetRotation, 0.0f);
  if (!FastTime() && animController)
    animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}

void Player_Interactions::AlignToTargetAction(const std::shared_ptr<PlayerAction>& action) {
  const Transform* target = action->selectedObject.get();
  if (!target) {
    RemoveFirstActionFromQueue();
    return;
  }
  // A point one step ahead of the pivot stands for its heading. This is the pivot's own direction
  // when the actor stands on the pivot; from further off, the angle to the point differs from it,
  // so the walk to the pivot comes first.
  const Vector3 point = target->position() + target->forward();
  if (IsFacingTarget(point, 5.0f, -5.0f)) {
    RemoveFirstActionFromQueue();
    return;
  }
  // Kept for AlignToTargetEnd, which then needs neither the action nor the pivot, even if the
  // pivot has moved meanwhile.
  finalAlignToTarget = point;
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::AligningToTarget;
  TurnOnSpot(point);
}

// The angle is measured afresh: if the clip covered 87 of 90 degrees, the missing 3 are added here
// and the heading is exact.
void Player_Interactions::AlignToTargetEnd() {
  TurnBy(transform(), ToolsObject::GetFlatFacingAngle(&transform(), finalAlignToTarget));
  EndActiveAction();
}

// Cutting the turn short snaps the actor to the final heading instead of leaving it halfway.
void Player_Interactions::StopAlignToTarget() { AlignToTargetEnd(); }

// An actor not on its feet can't play the turn, and one within 5 degrees has no need of it; both
// drop the action.
void Player_Interactions::LookAtPositionAction(const std::shared_ptr<PlayerAction>& action) {
  if (!OnFeet(PostureOf(*this)) || IsFacingTarget(action->selectedPosition, 5.0f, -5.0f)) {
    RemoveFirstActionFromQueue();
    return;
  }
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::LookingAtTarget;
  TurnOnSpot(action->selectedPosition);
}

void Player_Interactions::LookAtTargetInteraction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  if (!OnFeet(PostureOf(*this)) || !target || IsFacingTarget(target, 5.0f, -5.0f)) {
    RemoveFirstActionFromQueue();
    return;
  }
  // This action is not removed here. Once the turn is done it runs again, finds the target faced
  // and then drops itself.
  QueueAtHead(ActionID::LookAtTargetAction, target);
}

void Player_Interactions::LookAtTargetAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  const bool onFeet = OnFeet(PostureOf(*this));
  // Walking has to stop before a turn on the spot can begin; this action waits behind the stop.
  if (onFeet && activeActionInteraction.activePlayerAction == S::GoingTo) {
    QueueAtHead(ActionID::StopGoToAction, nullptr);
    return;
  }
  // An actor busy at a container leaves it first, unless that container is the very thing to look
  // at.
  if (currentPlayerIdle == PlayerActionIdles::UsingContainer && currentPlayerIdleObject.get() != target) {
    if (ActorContent* content = Content())
      ToolsActions::AddAction(*content, ActionID::UseContainerAction, PlayerActionParameter::Exit,
                              currentPlayerIdleObject.get(), ActionAddType::Start);
    return;
  }
  if (onFeet && target && !IsFacingTarget(target, 5.0f, -5.0f)) {
    SetActiveAction(action);
    activeActionInteraction.activePlayerAction = S::LookingAtTarget;
    // The look-at point is fixed at the start. If the target walks on during the turn, the actor
    // still ends up facing the original point.
    TurnOnSpot(ToolsObject::GetLookAtTargetStaticPos(&transform(), target));
    return;
  }
  RemoveFirstActionFromQueue();
}

// The heading is corrected whatever is left, but more than 5 degrees means the clip missed its
// goal and is logged. Fast time is exempt: no clip played, so the whole turn is still left at this
// point.
void Player_Interactions::LookAtTargetEnd() {
  const float remaining = ToolsObject::GetFlatFacingAngle(&transform(), originalLookAtPosition);
  if (!FastTime() && !Within5(remaining))
    Utilities::LogError("LookAtTargetEnd(" + gameObject().name() + ") ERROR: Facing angle is higher than 5! facingAngle: " +
                        engine::Numbers::ToText(remaining));
  TurnBy(transform(), remaining);
  EndActiveAction();
}

// Every way of giving up must raise faceEachOtherComplete through done, so that code watching the
// flag isn't left waiting for a turn that will not come.
void Player_Interactions::FaceEachOtherAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  const auto done = [this] {
    RemoveFirstActionFromQueue();
    faceEachOtherComplete = true;
  };
  // Comparing the root catches a target that is a child part of this same actor, not just the
  // actor itself.
  if (!target || &target->root() == &transform()) {
    done();
    Utilities::LogError("FaceEachOtherAction(): Face target is SELF! Aborting action.");
    return;
  }
  faceEachOtherComplete = false;
  const PlayerStates mine = PostureOf(*this);
  const Player_Properties* other = PropertiesOf(target);
  const PlayerStates theirs = other ? other->currentPlayerState : PlayerStates::Standing;
  // A kneeling actor can't turn, and two who both sit, lie or are down stay as they are. These
  // count as done at once.
  if (mine == PlayerStates::OnKnees || (SitsLiesOrIsDown(mine) && SitsLiesOrIsDown(theirs))) return done();

  // A seated partner is faced from the place belonging to the seat, so the pivot's heading is used
  // and not the direction to the partner. With no pivot, or once aligned, this side is done.
  if (theirs == PlayerStates::SittingDown) {
    const Player_Interactions* otherExecutor = Of(target);
    Obj_Properties_Class* seat = otherExecutor ? otherExecutor->currentSitObject.get() : nullptr;
    const auto* pivot = seat ? seat->GetActorCurrentSitPivotProperties(target) : nullptr;
    Transform* standAt = pivot ? pivot->goToActorPivot.get() : nullptr;
    if (standAt && !Within5(ToolsObject::GetFlatAlignAngle(&transform(), standAt))) {
      QueueAtHead(ActionID::AlignToTargetAction, standAt);
      return;
    }
    return done();
  }

  const Vector3 lookAt = ToolsObject::GetLookAtTargetStaticPos(&transform(), target);
  // An actor that sits or lies while the other stands skips the turn and goes straight to the
  // waiting state below.
  if (!Within5(ToolsObject::GetFlatFacingAngle(&transform(), lookAt)) && !SitsLiesOrIsDown(mine) &&
      mine != PlayerStates::OnKnees) {
    // The turn is put in front and this action stays queued; its next run finds the angle within
    // limits and goes on.
    if (ActorContent* content = Content())
      ToolsActions::AddAction(*content, ActionID::LookAtPositionAction, lookAt, ActionAddType::Start);
    return;
  }
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::FacingEachOther;
}

void Player_Interactions::FaceEachOtherComplete() {
  faceEachOtherComplete = true;
  EndActiveAction();
}

// The state is set before a clip is chosen, so the actor waits even if there is no fitting
// animation.
void Player_Interactions::WaitForActorAction(const std::shared_ptr<PlayerAction>& action) {
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::WaitForActor;
  const Player_Interactions* awaited = Of(action->selectedObject.get());
  const A anim = GetWaitAnimation(*action);
  // Without a clip, or while the awaited actor is being beaten up, the current pose is kept and no
  // trigger is sent.
  if (anim == A::None || (awaited && awaited->activeActionInteraction.activePlayerAction == S::IsBeingBeatUp)) return;
  activeActionInteraction.activeActionAnim = anim;
  if (animController)
    animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}

PlayerActionAnims Player_Interactions::GetWaitAnimation(const PlayerAction& newAction) {
  Transform* other = newAction.selectedObject.get();
  const Player_Interactions* otherExecutor = IsCharacter(other) ? Of(other) : nullptr;
  // None for a target that isn't a character or isn't seated; the couch and table cases compare
  // against it.
  const Sit otherSeat = otherExecutor && otherExecutor->currentSitObject ? otherExecutor->currentSitObject->sitProperties.type
                                                                         : Sit::None;
  const Player_Properties* me = playerProperties.get();
  if (!me) return A::None;
  // Seated without a seat object falls past this block and gets None from the posture test below.
  if (me->currentPlayerState == PlayerStates::SittingDown && currentSitObject) {
    switch (currentSitObject->sitProperties.type) {
      case Sit::Chair: return A::WaitForActor_SitChair;
      case Sit::Couch: {
        // The side matters when both sit on a couch; otherwise the actor waits facing forward. On
        // the right-hand trigger the clip is the Right one, which has the other sitting to the
        // left.
        if (otherSeat != Sit::Couch) return A::WaitForActor_SitCouch_Front;
        const auto* pivot = currentSitObject->GetActorCurrentSitPivotProperties(&transform());
        const bool right = SeatSideIs(pivot, "TriggerRightSide");
        return right ? A::WaitForActor_SitCouch_Right_LeftSitting : A::WaitForActor_SitCouch_Left_RightSitting;
      }
      case Sit::Table: {
        if (otherSeat == Sit::Table) return A::WaitForActor_SitTable_Front;
        const Manager* hub = HubOf(*this);
        const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
        // Tested in the Apartment scene alone. With the other not at the table, sitting on
        // objChairMira gives the Right clip and any other table seat the Left one.
        const bool wifesChair = ToolsScenes::activeSceneType == SceneType::Apartment && apartment &&
                                apartment->objChairMira && apartment->objChairMira == currentSitObject;
        return wifesChair ? A::WaitForActor_SitTable_Right : A::WaitForActor_SitTable_Left;
      }
      default: return A::None;
    }
  }
  if (me->currentPlayerState != PlayerStates::Standing) return A::None;
  switch (me->actor) {
    case Manager::Actors::Wife: return A::WaitForActor_Standing_Wife;
    case Manager::Actors::Cop: {
      const Manager* hub = HubOf(*this);
      const Story_Cop* story = hub ? hub->storyCop.get() : nullptr;
      // Once copIsRedeemed is set, the cop waits with the player's clip. A missing story or flag
      // keeps his own.
      return story && story->copIsRedeemed && story->copIsRedeemed->state ? A::WaitForActor_Standing_Player
                                                                          : A::WaitForActor_Standing_Cop;
    }
    default: return A::WaitForActor_Standing_Player;
  }
}
