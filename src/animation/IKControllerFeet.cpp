// Foot planting: the fixed step turns the clips' foot curves into planting
// requests; after animation each foot's machine pins its effector to the
// floor while the walk holds it still, steers the last step onto the
// destination and fades every jump away.
#include <algorithm>
#include <cmath>
#include <limits>

#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Animation_Manager.h"
#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "core/ToolsScenes.h"
#include "core/World_Interactions.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/ik/FullBodyIKSolver.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "story/Story_Player.h"

namespace {

using Status = FootIKProperties::Status;
using TargetFootRef = FootIKProperties::TargetFootRef;
using engine::Vector3;

// Machine epsilon, the threshold above which a blend or a duration counts as more than zero.
constexpr float kSmallest = std::numeric_limits<float>::epsilon();
// The final step waits this long after the player changed his mind mid-walk.
constexpr float kInterruptHold = 0.32f;
// A foot this near its idle goal on the floor plane settles where it stands instead of sliding
// onto the goal.
constexpr float kSettleDistance = 0.065f;
// For this long after a story restart, a foot that is not walking skips the machine and follows
// its idle reference.
constexpr float kRestartWindow = 0.2f;
// Below this effector weight a foot that is not walking leaves the machine.
constexpr float kMachineMinWeight = 0.03f;

// Height is left out because planting fixes x and z, while y keeps coming from the animated bone.
float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A null clip means the layer had none. The mirrored flag decides which side's clip data is read
// for a foot.
struct ClipAt {
  const engine::AnimationClip* clip = nullptr;
  float time = 0.f;
  bool mirrored = false;
};

// The layer's first clip and the time into it.
ClipAt FirstClip(const std::vector<engine::AnimatorClipInfo>& clips, float seconds, bool mirrored) {
  ClipAt c;
  if (!clips.empty()) c.clip = clips.front().clip;
  c.time = seconds;
  c.mirrored = mirrored;
  return c;
}

}  // namespace

bool IKController::CalcWantFootIK() const {
  const Player_Interactions* interactions = playerInteractions.get();
  if (!interactions || interactions->currentLockParent) return false;
  const PlayerActions action = interactions->activeActionInteraction.activePlayerAction;
  return action == PlayerActions::Idle || action == PlayerActions::GoingTo;
}

bool IKController::CalcGoToMarkerFlag() const {
  // Either foot planted on its idle reference rules the marker out for both, so the last step is
  // not redirected while that plant lasts.
  for (const FootIKProperties* foot : {&leftFootIK, &rightFootIK})
    if (foot->footIsPlanted && foot->targetFootRef == TargetFootRef::Idle) return false;
  const Player_Interactions* interactions = playerInteractions.get();
  if (!interactions) return false;
  const PlayerInteraction& active = interactions->activeActionInteraction;
  using A = PlayerActionAnims;
  switch (active.activePlayerAction) {
    case PlayerActions::LookingAtTarget:
    case PlayerActions::AligningToTarget:
      return true;
    case PlayerActions::StandingUp:
      return active.activeActionAnim == A::StandUpLayingLeft || active.activeActionAnim == A::StandUpLayingRight;
    case PlayerActions::GoingTo:
      if (active.activeGoToActionStep == GoToActionSteps::StoppingAgent ||
          active.activeGoToActionStep == GoToActionSteps::EndGoTo)
        return true;
      // MoveAgent and the other remaining steps answer no here. From this point the step is Start,
      // where just the side steps and the turns on the spot count.
      if (active.activeGoToActionStep != GoToActionSteps::Start) return false;
      switch (active.activeActionAnim) {
        case A::SideStepAndTurn:
        case A::SideStepAndTurn_LockActor:
        case A::SideStepAndTurn_IsLocked:
        case A::GoToTurnOnSpot:
        case A::GoToTurnOnSpot_LockActor:
        case A::GoToTurnOnSpot_IsLocked:
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

// Records the request for a foot. The effector is touched only while foot IK is disabled, and then
// its weight drops to zero.
void IKController::SetFootIKValues(FootIKProperties& foot, TargetFootRef ref, float weight) {
  foot.targetFootRef = ref;
  foot.finalFootWeight = weight;
  if (enableFootIK && useNewFootIK) return;  // the machine owns the effector
  if (!enableFootIK && foot.selectedEffector) foot.selectedEffector->positionWeight = 0.f;
}

// The curve's size is the weight and its sign picks the reference: -0.8 plants on the foot bone
// with weight 0.8, while 0.8 plants on the marker or the idle reference. Reference and weight are
// taken at the moment of planting; afterwards animationFootWeight alone follows the curve.
void IKController::FootManager(FootIKProperties& foot, bool apply, float weight, bool goToMarker) {
  foot.animationFootWeight = weight;
  // ±0.1 itself keeps either state.
  if (foot.footIsPlanted) {
    if (weight > -0.1f && weight < 0.1f) {
      foot.footIsPlanted = false;
      SetFootIKValues(foot, TargetFootRef::FootBone, 0.f);
    }
    // The foot stays marked as planted but falls back to its bone at zero weight. A new reference
    // is chosen once the curve has lifted the foot and planted it again.
    if (!apply) SetFootIKValues(foot, TargetFootRef::FootBone, 0.f);
    return;
  }
  if (weight <= 0.1f && weight >= -0.1f) return;
  foot.footIsPlanted = true;
  if (!apply) {
    SetFootIKValues(foot, TargetFootRef::FootBone, 0.f);
    return;
  }
  const TargetFootRef ref =
      weight < 0.f ? TargetFootRef::FootBone : (goToMarker ? TargetFootRef::GoToMarker : TargetFootRef::Idle);
  SetFootIKValues(foot, ref, std::fabs(weight));
}

void IKController::FootIKTracking_FixedUpdate() {
  engine::Animator* animator = anim.get();
  if (!animator) return;
  const Animation_Manager* catalogue = manager ? manager->animationManager.get() : nullptr;
  const int32_t current = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
  // These idle states count as both feet fully down, so neither the curves nor the mirroring are
  // read.
  if (catalogue && catalogue->allWeigthedIdleStates.Contains(current)) {
    finalLeftFootWeight = finalRightFootWeight = 1.f;
  } else {
    const float left = animator->GetFloat(leftFootIK.footWeightParameter);
    const float right = animator->GetFloat(rightFootIK.footWeightParameter);
    const bool mirrored = IsMirroredState(current);
    // A mirrored state plays the left foot's curve on the right foot. Curves of left 1 and right 0
    // therefore become left 0 and right 1.
    finalLeftFootWeight = mirrored ? right : left;
    finalRightFootWeight = mirrored ? left : right;
  }
  const Player_Properties* body = playerProperties.get();
  const bool contentActive = body && body->currentActorContent && body->currentActorContent->isActive;
  const bool apply = contentActive && enableFootIK && engine::Time::timeScale() <= 1.f && CalcWantFootIK();
  // Worked out once before either FootManager call, because the first call can change the planted
  // flag this test reads and the feet would then get different answers.
  const bool goToMarker = CalcGoToMarkerFlag();
  FootManager(leftFootIK, apply, finalLeftFootWeight, goToMarker);
  FootManager(rightFootIK, apply, finalRightFootWeight, goToMarker);
}

void IKController::FootIKTracking_LateUpdate() {
  const World_Interactions* world = manager ? manager->worldInteractions.get() : nullptr;
  if ((world && world->worldIsPaused) || !enableFootIK) return;
  // Both feet share this clock, so it advances once, ahead of both. It stands still while the
  // world is paused or foot IK is off, and the fades and holds measured against it then go on
  // where they stopped.
  ikTime += engine::Time::deltaTime();
  DoUpdateNewFootIK(leftFootIK);
  DoUpdateNewFootIK(rightFootIK);
}

// Runs one foot for a frame: gather inputs, choose status and plant point, write the effector.
// Until the last line effector->position still holds the previous output. A status change can thus
// store the gap between the old output and the new point in blendOffset, and step 10 lets that gap
// fade instead of showing a jump.
void IKController::DoUpdateNewFootIK(FootIKProperties& foot) {
  engine::IKEffector* effector = foot.selectedEffector;
  engine::Transform* bone = foot.footBoneRef.get();
  engine::Animator* animator = anim.get();
  const engine::Transform* idleRef = foot.actorFootIdleRef.get();
  if (!effector || !bone || !animator || !idleRef) return;
  // The side is told by address, so the caller must pass the controller's own record and not a
  // copy.
  const bool left = &foot == &leftFootIK;
  const float t = ikTime;
  const Vector3 B = bone->position();
  Animation_Manager* catalogue = manager ? manager->animationManager.get() : nullptr;
  const Player_Properties* body = playerProperties.get();
  const Player_Interactions* interactions = playerInteractions.get();
  const PlayerInteraction* active = interactions ? &interactions->activeActionInteraction : nullptr;
  const PlayerActions action = active ? active->activePlayerAction : PlayerActions::Idle;

  // 1. inputs
  const engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
  const engine::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
  const bool mirrored = IsMirroredState(current.fullPathHash);
  // A next hash of zero is taken as no transition.
  const bool nextMirrored = next.fullPathHash != 0 && IsMirroredState(next.fullPathHash);
  const PlayerStates posture = body ? body->currentPlayerState : PlayerStates::Standing;
  const bool calm = (posture == PlayerStates::Standing || posture == PlayerStates::Moving) &&
                    (action == PlayerActions::Idle ||
                     (action == PlayerActions::Paused && interactions->currentPlayerActionAtPausedState == PlayerActions::Idle));
  const bool locked = interactions && interactions->currentLockParent;
  const Story_Player* story = manager ? manager->storyPlayer.get() : nullptr;
  // Stamped again in each frame the restart lasts, so the window runs from its end.
  if (story && story->isRestarting && story->isRestarting->state) foot.lastRestartTime = t;
  const bool restartWindow = t - foot.lastRestartTime < kRestartWindow;
  const ClipAt currentClip = FirstClip(animator->GetCurrentAnimatorClipInfo(0), 0.f, mirrored);
  const ClipAt nextClip = FirstClip(animator->GetNextAnimatorClipInfo(0), 0.f, nextMirrored);
  // Walking covers the start and moving steps of a go-to. Once the agent is stopping this turns
  // false, the goal weight in step 11 becomes zero, and the machine carries the foot on until the
  // weight has faded.
  bool walking = ToolsScenes::activeSceneType != SceneType::Office && engine::Time::timeScale() < 1.01f &&
                 action == PlayerActions::GoingTo &&
                 (active->activeGoToActionStep == GoToActionSteps::Start ||
                  active->activeGoToActionStep == GoToActionSteps::MoveAgent);
  if (walking && body && body->actor == Manager::Actors::Wife) {
    // The wife's wide turns on the spot are no walk: her feet turn with the clip.
    for (const ClipAt* c : {&currentClip, &nextClip})
      if (c->clip && (c->clip->name == "TurnSpot_Right_180" || c->clip->name == "TurnSpot_Left_180")) walking = false;
  }

  // 2. clip data: the foot's side swaps in a mirrored clip
  ClipAt cur = currentClip, nxt = nextClip;
  // The current clip wraps round: normalised time 2.25 in a clip of length 1.2 gives 0.25 * 1.2 =
  // 0.3. The next clip is capped at its end instead, so 1.1 reads as its full length.
  if (cur.clip) cur.time = engine::Mathf::Repeat(current.normalizedTime, 1.f) * cur.clip->length;
  if (nxt.clip) nxt.time = std::min(next.normalizedTime, 1.f) * nxt.clip->length;
  ExtractedAnimationData* data = catalogue ? &catalogue->extractedAnimData : nullptr;
  const ExtractedAnimationClipData* curData = data ? data->GetDataFor(cur.clip) : nullptr;
  const ExtractedAnimationClipData* nextData = data ? data->GetDataFor(nxt.clip) : nullptr;
  const bool curSide = cur.mirrored ? !left : left;
  const bool nextSide = nxt.mirrored ? !left : left;
  // During a transition one of the two clips is enough to hold the foot still.
  const bool stationary = (curData && curData->IsStationaryAt(curSide, cur.time)) ||
                          (nxt.clip && nextData && nextData->IsStationaryAt(nextSide, nxt.time));

  // 3. how far the last step of a stop has gone
  const bool stopIntoNext = stopCount >= 1 && next.fullPathHash != 0 && next.fullPathHash == stopHash;
  const ExtractedAnimationClipData* stepData = stopIntoNext ? nextData : curData;
  const float stepTime = stopIntoNext ? nxt.time : cur.time;
  const bool stepSide = stopIntoNext ? nextSide : curSide;
  float blend = IsStopping() && stepData ? stepData->CalcLastStepBlendAmount(stepSide, stepTime) : 0.f;

  // 4. idle flags
  const int32_t idleHash = catalogue ? catalogue->idleState : 0;
  // The hash is tested for zero first because idleHash is also zero without a catalogue, and the
  // two would match.
  const bool nextIsIdle = calm && next.fullPathHash != 0 && next.fullPathHash == idleHash;
  const bool currentNotIdle = calm && current.fullPathHash != idleHash;

  // 5. settling and stepping
  const AnimController* control = actorParent ? actorParent->GetComponent<AnimController>() : nullptr;
  const AnimMatchTarget* matcher = control ? control->animMatchTarget.get() : nullptr;
  const AnimMatchTarget::MatchTargetRequest* match =
      matcher && matcher->matchTargetRequest.activeMatchTargetRequest ? &matcher->matchTargetRequest : nullptr;
  // A foot settled at nearly full weight stays settled while the actor is calm, even though the
  // current state is not the idle one.
  const bool keepSettled =
      currentNotIdle && effector->positionWeight > 0.97f && foot.status == Status::PlantedIdle;
  // A match request that is still moving the actor puts settling off until its interpolation time
  // has run out.
  bool settle = !locked && (nextIsIdle || keepSettled) &&
                (!match || match->currentLerpTime >= match->interpolationDuration);
  bool step;
  // Counts the inner 98 percent of a match: with a duration of 0.5, from just above 0.005 to just
  // below 0.495. The result serves the interruption test in step 6.
  if (match && match->interpolationDuration > kSmallest && match->currentLerpTime > 0.01f * match->interpolationDuration &&
      match->currentLerpTime < 0.99f * match->interpolationDuration)
    step = true;
  else
    step = blend > kSmallest || foot.status == Status::FinalStep || foot.status == Status::Planted;

  // 6. the player heading off again mid-stop
  if (step && body && interactions && body->actor == Manager::Actors::Player && interactions->globalActions.size() > 1 &&
      interactions->globalActions.front() &&
      (interactions->globalActions.front()->actionName == ActionID::GoToAction ||
       interactions->globalActions.front()->actionName == ActionID::GoToWaypointAction)) {
    // Renewed in each frame the condition holds, so the kInterruptHold wait runs from the last of
    // them.
    foot.lastInterruptTime = t;
    if (foot.status == Status::FinalStep || foot.status == Status::PlantedIdle) {
      foot.SetStatus(Status::Free, t);
      // Free outputs the bone plus the offset. With the effector at x 1.0 and the bone at 0.7 the
      // offset is 0.3, and 0.7 + 0.3 starts the fade where the foot already was.
      foot.blendOffset = effector->position - B;
    }
    settle = false;
    blend = 0.f;
  }

  // 7. the final step
  const bool finalStep = !locked && blend > kSmallest && t - foot.lastInterruptTime >= kInterruptHold;
  const Vector3 idleToe = idleRef->rotation() * localToeFwd;

  // 8. the machine, 9. or the feet follow their idle references
  if (walking || (!restartWindow && effector->positionWeight >= kMachineMinWeight)) {
    if (settle) {
      // A settled foot keeps its plant while the idle toe direction stays within about 87 degrees
      // of the planted one. A wider turn of the actor plants it afresh.
      const bool holds = foot.status == Status::PlantedIdle && Vector3::Dot(foot.plantDirection, idleToe) >= 0.05f;
      if (!holds) {
        // A foot coming out of the final step settles on the destination it was steered to; from
        // other statuses it goes to the idle reference.
        const Vector3 goal = foot.status == Status::FinalStep ? foot.savedDestinationPosition : idleRef->position();
        // At 0.05 from the goal the foot stays put and its offset is zero. At 0.2 it takes the
        // goal and the 0.2 gap becomes the offset to fade.
        const Vector3 point = HorizontalDistance(effector->position, goal) <= kSettleDistance ? effector->position : goal;
        foot.SetStatus(Status::PlantedIdle, t);
        foot.plantPosition = point;
        foot.plantDirection = idleToe;
        foot.blendOffset = effector->position - point;
      }
    } else if (finalStep) {
      // Smoothstep, for a soft start and end: a blend of 0.25 gives 0.0625 * 2.5, about 0.16, and
      // 0.5 stays 0.5.
      const float s = blend * blend * (3.f - 2.f * blend);
      if (foot.status != Status::FinalStep) {
        Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::identity;
        const engine::Transform* markerFoot = foot.goToMarkerFootIdleRef.get();
        // The destination is worked out on entering the step and then kept, so a marker that moves
        // later does not drag the foot. A running match supplies both position and rotation;
        // otherwise the position comes from the marker foot's parent and the rotation from the
        // idle reference's parent.
        if (match) {
          position = match->endPos;
          rotation = match->endRotation;
        } else {
          if (markerFoot && markerFoot->parent()) position = markerFoot->parent()->position();
          if (idleRef->parent()) rotation = idleRef->parent()->rotation();
        }
        // Turns the marker foot's local offset into the destination's frame. Position (2, 0, 3)
        // without rotation and a local offset of (0.1, 0, 0) give (2.1, 0, 3).
        foot.savedDestinationPosition = position + rotation * (markerFoot ? markerFoot->localPosition() : Vector3::zero);
        foot.savedDestinationRotation = rotation;
        foot.SetStatus(Status::FinalStep, t);
        // Measured against this frame's blended point rather than the destination, because that
        // blend is what gets output below.
        foot.blendOffset = effector->position - Vector3::Lerp(B, foot.savedDestinationPosition, s);
      }
      // Blended from the live bone each frame: at s = 0 the foot follows the animation, at s = 1
      // it stands on the destination.
      foot.plantPosition = Vector3::Lerp(B, foot.savedDestinationPosition, s);
      foot.plantDirection = idleToe;
    } else {
      switch (foot.status) {
        case Status::Disabled:
          foot.plantPosition = B;
          // Written without a new change time or offset, so a fade that is already running goes on
          // undisturbed.
          foot.status = stationary ? Status::Planted : Status::Free;
          break;
        case Status::Free:
          // The wait after an interruption applies here too, so the foot stays free while the
          // actor sets off again.
          if (stationary && t - foot.lastInterruptTime >= kInterruptHold) {
            foot.SetStatus(Status::Planted, t);
            foot.plantPosition = B;
            foot.plantDirection = bone->rotation() * localToeFwd;
            foot.blendOffset = effector->position - B;
          }
          break;
        case Status::Planted:
          // The plant breaks when the clips release the foot, or when the bone has moved
          // maxPlantOffset away on the floor plane. The second limit bounds how far a foot can
          // trail the body.
          if (!stationary || HorizontalDistance(B, foot.plantPosition) >= maxPlantOffset) {
            foot.SetStatus(Status::Free, t);
            foot.blendOffset = effector->position - B;
          }
          break;
        case Status::FinalStep:
        case Status::PlantedIdle:
          // Neither settling nor the final step applies any longer. The foot keeps its plant point
          // for now, and the Planted case decides in the next frame whether to let it go.
          foot.status = Status::Planted;
          break;
      }
    }
  } else {
    // The gap to the idle reference is stored on the first disabled frame only; taking it again
    // each frame would keep it from fading.
    if (foot.status != Status::Disabled) {
      foot.SetStatus(Status::Disabled, t);
      foot.blendOffset = effector->position - idleRef->position();
    }
    foot.plantPosition = idleRef->position();
    foot.plantDirection = idleToe;
  }

  // 10. the output: only the horizontal is planted, and the leg is never overstretched
  const float fade = 1.f - std::min(1.f, (t - foot.lastStatusChangeTime) / blendoutTime);
  Vector3 out = (foot.status == Status::Free ? B : foot.plantPosition) + foot.blendOffset * (fade * fade * fade * fade);
  out.y = B.y;
  const engine::Transform* knee = bone->parent();
  const engine::Transform* hip = knee ? knee->parent() : nullptr;
  if (hip) {
    // The limit comes from the animated pose: lower and upper leg of 0.45 each allow 0.9 * 1.01 =
    // 0.909. A point further out is pulled back along the line from the hip, which can shift its
    // height as well.
    const float reach =
        maxLegExtensionMulti * (Vector3::Distance(B, knee->position()) + Vector3::Distance(knee->position(), hip->position()));
    const Vector3 fromHip = out - hip->position();
    if (fromHip.magnitude() > reach) out = hip->position() + fromHip.normalized() * reach;
  }

  // 11. the effector
  const float goalWeight = walking ? (debugDisableNewFootIK ? 0.f : 1.f) : 0.f;
  // The damped weight is also an input, since step 8 of the next frame compares it with the
  // minimum. derivWeight carries the speed of the change between frames.
  effector->positionWeight = engine::Mathf::SmoothDamp(effector->positionWeight, goalWeight, foot.derivWeight,
                                                       weightBlendTime, engine::Mathf::Infinity, engine::Time::deltaTime());
  effector->target = nullptr;
  effector->position = out;
}
