/*
 * Carries one match at a time, held in matchTargetRequest, from request to finish.
 * RequestMatchTarget fills the record, MatchTargetUpdate waits each frame for the awaited
 * animation state, and SetOfficialMatchTargetValuesAndMakeItActive then works out the time
 * available. From there MatchTargetMovementUpdate drives the transform until EndMatchTargetRequest
 * snaps the actor, clears the record and tells the executor. Two flags keep the order:
 * activeMatchTargetRequest opens the wait, and activeMatchingTarget hands over from waiting to
 * moving. When the time scale is above 1, the whole path collapses into a snap.
 */
#include "animation/AnimMatchTarget.h"

#include <cmath>
#include <string>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/DebugLines.h"
#include "engine/time/Time.h"

namespace {

// Strictly above 1: normal speed and slow motion both take the animated path.
bool FastTime() { return engine::Time::timeScale() > 1.0f; }

// In these two states the actor only rotates. The movement then leaves the position alone, and the
// easing looks at the turn angle instead of the walking step.
bool TurnsOnTheSpot(PlayerActions state) {
  return state == PlayerActions::LookingAtTarget || state == PlayerActions::AligningToTarget;
}

}  // namespace

// ---- the request record

void AnimMatchTarget::MatchTargetRequest::SetEaseType(const Player_Interactions* interactions) {
  // Linear is the fallback for every case not picked out below, including a missing executor.
  targetEaseType = EaseType::Linear;
  if (!interactions) return;
  const PlayerInteraction& active = interactions->activeActionInteraction;
  if (TurnsOnTheSpot(active.activePlayerAction)) {
    const engine::Animator* animator =
        interactions->animController ? interactions->animController->anim.get() : nullptr;
    // Without an animator the turn counts as 0, which keeps the easing linear.
    const float turn = animator ? animator->GetFloat("turnDirection") : 0.0f;
    // The bounds are inclusive and work in both directions: a turn of 90 stays linear, while 135
    // or -180 eases out.
    if (turn >= 112.5f || turn <= -112.5f) targetEaseType = EaseType::EaseOut;
  } else if (active.activePlayerAction == PlayerActions::GoingTo) {
    if (active.activeGoToActionStep == GoToActionSteps::StoppingAgent)
      targetEaseType = EaseType::EaseOut;
    else if (active.activeGoToActionStep == GoToActionSteps::Start &&
             active.activeActionAnim == PlayerActionAnims::TurnToWalk)
      targetEaseType = EaseType::EaseIn;
  }
}

// Zeroing interpolationDuration matters beyond this record: PredictTransform reads a zero duration
// as finished, so after a match it answers with the kept end position.
void AnimMatchTarget::MatchTargetRequest::Clear() {
  activeMatchTargetRequest = false;
  activeMatchingTarget = false;
  requestDuringTransition = false;
  requestMatchTargetStateId = 0;
  requestMatchTargetAnimStateHash = 0;
  targetStateUniqueID = 0;
  targetAnimStateHash = 0;
  getLatestActorPosition = false;
  deltaDegrees = 0.0f;
  currentLerpTime = 0.0f;
  interpolationDuration = 0.0f;
  targetEaseType = EaseType::None;
}

// ---- set-up and requests

void AnimMatchTarget::InitializeAnimMatchTarget() {
  manager = Manager::FindHub();
  animController = gameObject().GetComponent<AnimController>();
  playerProperties = gameObject().GetComponent<Player_Properties>();
  playerInteractions = gameObject().GetComponent<Player_Interactions>();
}

void AnimMatchTarget::RequestMatchTarget(const PlayerInteraction& activeActionInteraction,
                                         const engine::Vector3& selectedPos, const engine::Quaternion& selectedRotation,
                                         float deltaDegrees) {
  // A request may arrive before the set-up has run, so the references are found on demand.
  if (!animController) InitializeAnimMatchTarget();
  const std::string root = transform().root().gameObject().name();
  // An overlap is only logged. The new request still replaces the running one below.
  if (matchTargetRequest.activeMatchTargetRequest)
    Utilities::LogError("MatchTargetRequest(" + root + ") ERROR: There is already a matchTarget in progress!");

  // A fresh record is built so that nothing from an earlier match, such as its target state hash
  // or elapsed time, carries over.
  MatchTargetRequest request;
  request.startPos = transform().position();
  request.startRotation = transform().rotation();
  request.endPos = selectedPos;
  request.endRotation = selectedRotation;
  request.deltaDegrees = deltaDegrees;
  request.interpolationDuration = 1.0f;
  request.defaultNormalizedExitTime = 0.7f;
  // The entry count serves as a baseline: if it is 41 now, MatchTargetUpdate does not start the
  // movement before it has reached 42.
  if (animController) request.requestMatchTargetStateId = animController->onStateEnterUniqueAnimID;
  if (const engine::Animator* animator = animController ? animController->anim.get() : nullptr) {
    request.requestDuringTransition = animator->IsInTransition(0);
    // During a cross-fade the incoming state is the one recorded, since the current one is already
    // on its way out.
    request.requestMatchTargetAnimStateHash = request.requestDuringTransition
                                                  ? animator->GetNextAnimatorStateInfo(0).fullPathHash
                                                  : animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
  }
  // Stored before the fast-time branch because EndMatchTargetRequest takes the end pose from the
  // member, not from the local copy.
  matchTargetRequest = request;

  if (FastTime()) {
    const PlayerAction* action = playerInteractions ? playerInteractions->activeAction.get() : nullptr;
    engine::Debug::Log("RequestMatchTarget(" + root +
                       ") Timescale is fast so skipping MatchTarget and Snapping player to destination. | " +
                       ActionIDName(action ? action->actionName : ActionID::None) + " (" +
                       PlayerActionAnimsName(activeActionInteraction.activeActionAnim) + " [" +
                       GoToActionStepsName(activeActionInteraction.activeGoToActionStep) + "])");
    ToolsActors::SnapActorToPointWithRotation(&transform(), selectedPos, selectedRotation, true);
    EndMatchTargetRequest(true);
    return;
  }
  // Raised last, and only on the animated path. From here on Update watches for the state to be
  // entered.
  matchTargetRequest.activeMatchTargetRequest = true;
}

void AnimMatchTarget::EndMatchTargetRequest(bool completeMatch) {
  MatchTargetRequest& request = matchTargetRequest;
  request.currentLerpTime = request.interpolationDuration;
  if (completeMatch) {
    ToolsActors::SnapActorToPointWithRotation(&transform(), request.endPos, request.endRotation, false);
  } else if (IKController* ik = playerProperties ? playerProperties->ikController.get() : nullptr) {
    ik->ForceFootIKToIdlePos();
  }
  // Cleared before the executor hears of it: its answer may ask for the next match.
  request.Clear();
  // Must stay the last step: the executor may have stored a new request by the time this returns,
  // so the record no longer belongs to the match that ended.
  if (playerInteractions) playerInteractions->MatchTargetEnd(completeMatch);
}

// ---- waiting for the triggered state

void AnimMatchTarget::Update() { MatchTargetUpdate(); }

void AnimMatchTarget::MatchTargetUpdate() {
  MatchTargetRequest& request = matchTargetRequest;
  if (!request.activeMatchTargetRequest) return;
  // Time can speed up after the request was made. The match is then completed at once, whether it
  // was still waiting or already moving.
  if (FastTime()) {
    EndMatchTargetRequest(true);
    return;
  }
  // Once the movement runs, MatchTargetMovementUpdate owns the record and there is nothing left to
  // wait for.
  if (request.activeMatchingTarget || !animController) return;
  const engine::Animator* animator = animController->anim.get();
  if (!animator) return;
  // No new state has been entered since the request. Without this test, a target state that was
  // already playing would start the match too early.
  if (animController->onStateEnterUniqueAnimID <= request.requestMatchTargetStateId) return;
  // A request made in the middle of a cross-fade waits until the base layer has settled, so the
  // old blend is not taken for the new one.
  if (request.requestDuringTransition && animator->IsInTransition(0)) return;
  // The next state counts too, so the movement can begin while the cross-fade into the target is
  // still running.
  if (request.targetAnimStateHash == animator->GetCurrentAnimatorStateInfo(0).fullPathHash ||
      request.targetAnimStateHash == animator->GetNextAnimatorStateInfo(0).fullPathHash)
    SetOfficialMatchTargetValuesAndMakeItActive();
}

// Needs a controller with an animator, both of which MatchTargetUpdate has checked. It fixes the
// duration once; later changes to the animation do not alter it.
void AnimMatchTarget::SetOfficialMatchTargetValuesAndMakeItActive() {
  MatchTargetRequest& request = matchTargetRequest;
  engine::Animator& animator = *animController->anim;
  Animation_Manager* catalogue = animController->animationManager.get();
  const auto name = [catalogue](int32_t hash) {
    return catalogue ? catalogue->GetAnimStateNameFromHash(hash) : std::to_string(hash);
  };
  const std::string actor = gameObject().name();
  const bool inTransition = animator.IsInTransition(0);
  engine::Debug::Log("START MatchTarget(" + actor + "):  current ANIM: " +
                     name(animator.GetCurrentAnimatorStateInfo(0).fullPathHash) + " next ANIM: " +
                     name(animator.GetNextAnimatorStateInfo(0).fullPathHash) +
                     " InTransition: " + (inTransition ? "True" : "False") +
                     " AnimID = " + std::to_string(animController->onStateEnterUniqueAnimID));

  // In a cross-fade the incoming state supplies the time and length, because the movement has to
  // fit that animation.
  const engine::AnimatorStateInfo state =
      inTransition ? animator.GetNextAnimatorStateInfo(0) : animator.GetCurrentAnimatorStateInfo(0);
  const float t = state.normalizedTime;
  // The walk cycles loop: a match over one of them lasts a second.
  const bool walkRun = catalogue && (state.fullPathHash == catalogue->walkRunState ||
                                     state.fullPathHash == catalogue->walkRun_LockActor_State ||
                                     state.fullPathHash == catalogue->walkRun_LockedActor_State);
  const float length = walkRun ? 1.0f : state.length;
  const AnimationStateCatalog* record = catalogue ? catalogue->GetAnimStateCatalogFromHash(state.fullPathHash) : nullptr;
  // A catalogued exit time of 0 counts as not set and gives way to the request's default of 0.7.
  const float exitTime =
      record && record->transitionExitTime != 0.0f ? record->transitionExitTime : request.defaultNormalizedExitTime;

  // The time left until the exit point: a state of 2 seconds at 0.1 with an exit at 0.7 leaves 2 *
  // 0.6 = 1.2 seconds.
  float duration = length * (exitTime - t);
  // Too little time would make the actor jump, so the match stretches to the end of the state.
  // With 2 seconds, an exit at 0.7 and the state at 0.65, 0.1 seconds becomes 0.7. A state already
  // past its end still gives zero or less, and the first movement step then snaps.
  if (duration <= 0.2f) {
    const float toEnd = length * (1.0f - t);
    Utilities::LogWarning("START MatchTarget(" + actor + "): remainingInterpolationDuration is < 0 (" +
                          engine::Numbers::ToText(duration) + "). Changing it to the END of anim (" +
                          engine::Numbers::ToText(toEnd) + "). ANIM: " + name(state.fullPathHash));
    duration = toEnd;
  }
  // NaN fails every comparison, so it slips through the test above. Left in, it would also keep
  // the movement's end test false for good, and the match would never finish.
  if (std::isnan(duration)) {
    Utilities::LogError("SetOfficialMatchTargetValuesAndMakeItActive(): Interpolation value is INVALID!");
    duration = 1.0f;
  } else if (duration > 5.0f) {
    // A long duration is reported but kept as it is.
    Utilities::LogError("SetOfficialMatchTargetValuesAndMakeItActive(): Interpolation is too high: " +
                        engine::Numbers::ToText(duration));
  }
  request.interpolationDuration = duration;
  request.currentLerpTime = 0.0f;
  request.startPos = transform().position();
  request.startRotation = transform().rotation();
  request.clipToReadRotationFrom = catalogue ? catalogue->extractedAnimData.PickClip(animator) : nullptr;
  // Set after the duration, poses and clip are in place, since this flag lets the movement start
  // reading them.
  request.activeMatchingTarget = true;
}

// ---- the movement

void AnimMatchTarget::MatchTargetMovementUpdate(engine::Transform& actor) {
  MatchTargetRequest& request = matchTargetRequest;
  // Until the triggered state plays the actor stands where it is.
  if (!request.activeMatchTargetRequest || !request.activeMatchingTarget) return;
  const PlayerActions state =
      playerInteractions ? playerInteractions->activeActionInteraction.activePlayerAction : PlayerActions::Idle;
  // A missing executor counts as idle, so the position is moved as well.
  const bool movePosition = !TurnsOnTheSpot(state);
  const engine::Animator* animator = animController ? animController->anim.get() : nullptr;
  Animation_Manager* catalogue = animController ? animController->animationManager.get() : nullptr;
  // Leaving an idle, the feet still stand: the body waits for them.
  if (movePosition && animator && catalogue && animator->IsInTransition(0) &&
      catalogue->allIdleStates.Contains(animator->GetCurrentAnimatorStateInfo(0).fullPathHash))
    return;

  const World_Interactions* world = manager ? manager->worldInteractions.get() : nullptr;
  // The waits above return before this line, so they use up none of the duration. A paused world
  // holds the clock too; with no world at all it runs.
  if (!world || !world->worldIsPaused) request.currentLerpTime += engine::Time::deltaTime();
  // The millisecond of slack absorbs rounding in the summed frame times.
  if (request.currentLerpTime >= request.interpolationDuration - 0.001f) {
    // Snapped onto the target.
    EndMatchTargetRequest(true);
    return;
  }
  // The actor may have shifted since the match became active, for instance while leaving an idle.
  // The start pose is therefore taken again, once, at the first step that really moves.
  if (!request.getLatestActorPosition) {
    request.startPos = actor.position();
    request.startRotation = actor.rotation();
    request.getLatestActorPosition = true;
  }
  const float amount =
      request.interpolationDuration == 0.0f ? 1.0f : request.currentLerpTime / request.interpolationDuration;
  if (movePosition) {
    engine::Vector3 position = engine::Vector3::Lerp(request.startPos, request.endPos, amount);
    // The path is kept at height 0 whatever the two poses say. Only the closing snap is given the
    // end pose with its own height.
    position.y = 0.0f;
    actor.SetPosition(position);
  }
  ExtractedAnimationData* clips = catalogue ? &catalogue->extractedAnimData : nullptr;
  // Rotation follows the clip rather than the clock. Without a catalogue, an empty set of clips is
  // asked with no clip, which gives the same fallback as a clip that was not found.
  const float turned = clips ? clips->GetNormalizedRotation(request.clipToReadRotationFrom, amount)
                             : ExtractedAnimationData{}.GetNormalizedRotation(nullptr, amount);
  // An explicit angle preserves the size of the turn: with 270 degrees and turned at 0.5 the actor
  // stands 135 degrees from its start, whereas a blend knows only the two end rotations. Zero or a
  // negative delta uses the blend.
  if (request.deltaDegrees > 0.0f)
    actor.SetRotation(engine::Quaternion::AngleAxis(turned * request.deltaDegrees, engine::Vector3::up) *
                      request.startRotation);
  else
    actor.SetRotation(engine::Quaternion::Slerp(request.startRotation, request.endRotation, turned));
  // Debug aid: green marks the start pose and red the target, each half a unit long along its
  // facing.
  engine::Debug::DrawLine(request.startPos, request.startPos + request.startRotation * engine::Vector3::forward * 0.5f,
                          engine::Color::green);
  engine::Debug::DrawLine(request.endPos, request.endPos + request.endRotation * engine::Vector3::forward * 0.5f,
                          engine::Color::red);
}

// Only reads the request, so it can be asked at any time without disturbing the match.
std::pair<engine::Vector3, engine::Quaternion> AnimMatchTarget::PredictTransform(float predictionSeconds) {
  const MatchTargetRequest& request = matchTargetRequest;
  const float time = request.currentLerpTime + predictionSeconds;
  // Clamped, so a look beyond the end gives the target itself and not a point past it.
  const float amount =
      request.interpolationDuration == 0.0f ? 1.0f : engine::Mathf::Clamp01(time / request.interpolationDuration);
  float eased = amount;
  // Halfway through, easing out has covered 0.875 of the distance and easing in 0.25. Only the
  // position is eased; the rotation below takes the plain amount because the clip's curve shapes
  // it.
  if (request.targetEaseType == EaseType::EaseOut) eased = easeOutCubic(amount);
  else if (request.targetEaseType == EaseType::EaseIn) eased = easeInQuad(amount);
  Animation_Manager* catalogue = animController ? animController->animationManager.get() : nullptr;
  ExtractedAnimationData none;
  ExtractedAnimationData& clips = catalogue ? catalogue->extractedAnimData : none;
  const float turned = clips.GetNormalizedRotation(request.clipToReadRotationFrom, amount);
  return {engine::Vector3::Lerp(request.startPos, request.endPos, eased),
          engine::Quaternion::Slerp(request.startRotation, request.endRotation, turned)};
}
