// Head look: the fixed step picks what the actor deals with, after animation
// the head turns towards it within the neck's swing, blends between targets
// and nods while the actor talks to someone's face.
#include <algorithm>
#include <cmath>

#include "actions/Player_Interactions.h"
#include "animation/AnimMatchTarget.h"
#include "animation/AnimController.h"
#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "story/Story_Wife.h"
#include "world/Obj_Properties_Class.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// How long, on ikTime's clock, a candidate must stay unchanged before UpdateNewHeadTracking adopts
// it, so a target that flickers for a step or two never moves the head.
constexpr float kCandidateHold = 0.1f;
// Degrees off the torso's forward beyond which the head stops trying and faces straight ahead. The
// fade over behindAngle ends exactly here, so the swing reaches zero without a jump.
constexpr float kBehindLimit = 170.f;

float Smoothstep(float x) {
  x = engine::Mathf::Clamp01(x);
  return x * x * (3.f - 2.f * x);
}

// Null for a missing actor or one without Player_Properties; the caller then ends up with a target
// that has no transform, which means looking at nothing.
engine::Transform* HeadOf(const engine::Transform* actor) {
  const Player_Properties* body = actor ? actor->GetComponent<Player_Properties>() : nullptr;
  return body ? body->boneHead.get() : nullptr;
}

engine::Transform* SnapCentreOf(const engine::Transform* object) {
  const Obj_Properties_Class* o = object ? object->GetComponent<Obj_Properties_Class>() : nullptr;
  return o ? o->basicProperties.objSnapCenter.get() : nullptr;
}

bool IsDoor(const engine::Transform* object) {
  const Obj_Properties_Class* o = object ? object->GetComponent<Obj_Properties_Class>() : nullptr;
  return o && o->objectClass == Obj_Properties_Class::objectClassList::Door;
}

// Critically damped smoothing of a rotation, one spring per component.
Quaternion SmoothDampQuaternion(const Quaternion& current, Quaternion target, Quaternion& deriv, float smoothTime,
                                float dt) {
  // A paused clock gives a zero step, which a velocity-based spring cannot divide by.
  if (dt <= 0.f) return current;
  // q and -q are the same rotation, but the springs work on raw components. Flipping the sign
  // keeps them on the shorter way round.
  if (Quaternion::Dot(current, target) < 0.f) target = Quaternion(-target.x, -target.y, -target.z, -target.w);
  Quaternion out;
  for (int i = 0; i < 4; ++i)
    out[i] = engine::Mathf::SmoothDamp(current[i], target[i], deriv[i], smoothTime, engine::Mathf::Infinity, dt);
  // Springing the components separately leaves unit length, so the result must be normalised
  // before it is used as a rotation. The caller has to keep deriv between calls, as it holds the
  // springs' velocities.
  return out.normalized();
}

}  // namespace

// Goes by the object's name, case-sensitive and anywhere in it. The talking nod depends on this,
// so renaming a head bone without "Head" in it stops the nod.
bool HeadLookTarget::IsHead() const { return xf && xf->gameObject().name().find("Head") != std::string::npos; }

Vector3 HeadLookTarget::CalcDirection(const engine::Transform& headBone, const Vector3& currentDirection) const {
  if (!xf) return currentDirection;
  Vector3 d = xf->position() - headBone.position();
  // Flattened, a mark on the floor turns the head sideways without tipping it down.
  if (ignoreHeight) d.y = 0.f;
  // A target exactly at the bone has no direction; keeping the current one avoids normalising a
  // zero vector.
  return d.sqrMagnitude() > 0.f ? d.normalized() : currentDirection;
}

// Measures on the ground plane only, so a target straight above or below also counts as too close.
// An offset of 0.1 and 0.2 gives about 0.22 and is within; 0.2 and 0.2 gives about 0.28 and is
// not.
bool HeadLookTarget::HeadWithinXZ(const engine::Transform& headBone) const {
  if (!xf) return false;
  const Vector3 d = xf->position() - headBone.position();
  return std::hypot(d.x, d.z) < 0.25f;
}

// Returning an empty target and breaking out of the switch are different answers: an empty return
// means look at nothing, while a break goes on to the dialog partner at the end. Keep that in mind
// when adding a case.
HeadLookTarget IKController::CalcHeadLookTarget() const {
  const Player_Properties* body = playerProperties.get();
  const Player_Interactions* interactions = playerInteractions.get();
  if (!body || !interactions || !body->currentActorContent || !body->currentActorContent->isActive || !enableHeadIK)
    return {};
  if ((body->isUnconscious && body->isUnconscious->state) || body->currentPlayerState == PlayerStates::OnTheFloor)
    return {};
  if (body->actor == Manager::Actors::Wife && interactions->activeSitDownCouchStressed &&
      body->currentPlayerStateDetail == PlayerStateDetails::SittingDownCouch)
    return {};
  const PlayerInteraction& active = interactions->activeActionInteraction;
  const PlayerAction& action = *interactions->activeAction;
  engine::Transform* selected = action.selectedObject.get();
  const Player_Properties* player = manager ? manager->actorPlayerProperties.get() : nullptr;
  using A = PlayerActionAnims;
  switch (active.activePlayerAction) {
    case PlayerActions::GoingTo: {
      const AnimController* control = actorParent ? actorParent->GetComponent<AnimController>() : nullptr;
      const AnimMatchTarget* matcher = control ? control->animMatchTarget.get() : nullptr;
      if (!matcher) return {};
      // Looks at the destination only in the middle of the walk. With an interpolationDuration of
      // 2 that is from 0.2 to 1.8, and only while at least 0.5 of the path remains, so the head is
      // released before arrival.
      const auto& m = matcher->matchTargetRequest;
      if (m.currentLerpTime < 0.2f || m.currentLerpTime > 0.9f * m.interpolationDuration ||
          interactions->remainingPathDistanceToGoToTransform < 0.5f)
        return {};
      return {interactions->goToMarker ? interactions->goToMarker->goToTransform : engine::Ref<engine::Transform>(), true};
    }
    case PlayerActions::Waiting:
      if (!selected) return {};
      // Doors are deliberately answered with no target; other objects are looked at through their
      // snap centre, which may be null.
      if (selected->gameObject().tag() == "Object") return IsDoor(selected) ? HeadLookTarget{} : HeadLookTarget{SnapCentreOf(selected)};
      if (selected->gameObject().tag() == "Character") return {HeadOf(selected)};
      return {selected};
    case PlayerActions::UsingSwitch:
      return {SnapCentreOf(selected)};
    case PlayerActions::GenericAction:
      switch (active.activeActionAnim) {
        case A::Reaction_WifeSaysHi_DoorFrame_01: case A::Reaction_WifeSaysHi_DoorFrame_02:
        case A::Reaction_WifeSaysHi_DoorFrame_03: case A::Reaction_WifeSaysHi_DoorFrame_04:
        case A::Reaction_WifeSaysHi_DoorFrame_05: case A::Reaction_WifeSaysHi_Default_01:
        case A::Reaction_WifeSaysHi_Default_02: case A::Reaction_WifeSaysHi_Default_03:
        case A::Reaction_WifeSaysHi_Default_04: case A::Reaction_WifeSaysHi_Default_05:
          return {player ? player->boneHead.get() : nullptr};
        default:
          break;
      }
      break;
    case PlayerActions::AligningToTarget:
    case PlayerActions::SayingLine:
      // An actor that has selected itself, or nothing, falls through to the dialog partner.
      if (selected && selected != actorParent.get()) {
        const std::string& tag = selected->gameObject().tag();
        if (tag == "Floor") {
          const Story_Wife* wife = manager ? manager->storyWife.get() : nullptr;
          if (body->actor == Manager::Actors::Wife && wife && wife->proveRestartMode && wife->proveRestartMode->state)
            return {player ? player->boneHead.get() : nullptr};
          const engine::Transform* head = body->boneHead.get();
          // Distance is taken on the ground from the head, or from the actor's root when there is
          // no head bone. A floor point nearer than 0.5 is dropped, since looking at it would mean
          // staring at one's own feet.
          Vector3 d = selected->position() - (head ? head->position() : actorParent->position());
          d.y = 0.f;
          return d.magnitude() < 0.5f ? HeadLookTarget{} : HeadLookTarget{selected, true};
        }
        if (tag == "Character") return {HeadOf(selected)};
        if (tag == "Object") return {SnapCentreOf(selected)};
        if (tag == "Trigger") return {};
        return {selected};
      }
      break;
    default:
      break;
  }
  const ActorConversation* talk = interactions->currentConversation.get();
  const Dialog_Interactions* dialog = talk ? talk->currentDialogInteractions.get() : nullptr;
  const bool observing = active.activePlayerAction == PlayerActions::StartObservePickUpObject ||
                         active.activePlayerAction == PlayerActions::DescribePickUpObject;
  if (dialog && !observing && interactions->currentDialogPartner && !dialog->isAnimatedScript &&
      !dialog->triggerDefaultTalkToAnimation)
    return {HeadOf(interactions->currentDialogPartner.get())};
  return {};
}

// Must run once per animated pose: it reads the head's rotation as the animation left it and
// writes the turned one back, so a second call on the same pose would add the look on top of
// itself. The ht fields carry target, direction and spring state from one call to the next.
void IKController::UpdateNewHeadTracking(const HeadLookTarget& candidate) {
  const Player_Properties* body = playerProperties.get();
  engine::Transform* head = body ? body->boneHead.get() : nullptr;
  if (!head) return;
  // The fixup turns the bone's own axes into ones whose forward is the way the face points. It is
  // undone again when the rotation is written.
  const Quaternion base = head->rotation() * LocalHeadFixup();
  const Vector3 h = base * Vector3::forward;

  // 1. a new target must hold for a moment before the head follows it
  HeadLookTarget chosen = htTarget;
  // Any change of candidate restarts the wait, and so does losing it, because an empty candidate
  // is held like any other. A target dropped below for being too close has already waited, so it
  // is taken up again as soon as it is far enough away.
  if (!candidate.IsEqual(candidateTarget)) {
    candidateTarget = candidate;
    candidateTime = ikTime;
  } else if (!candidate.IsEqual(htTarget) && ikTime - candidateTime >= kCandidateHold) {
    chosen = candidate;
  }
  // 2. too close to turn to
  if (chosen.IsValid() && chosen.HeadWithinXZ(*head)) chosen = {};
  if (!chosen.IsEqual(htTarget)) {
    // Starts the blend from the direction last used, not from the old target, so a change in
    // mid-blend continues from where the look was.
    prevForward = htForward;
    htLastTargetChangeTime = ikTime;
    htTarget = chosen;
  }

  // 3. within the neck's swing of the torso's forward
  Vector3 direction = h;
  // Without a target the direction stays the animated one, and the blend below leads the look back
  // to the animation.
  if (htTarget.IsValid()) {
    direction = htTarget.CalcDirection(*head, h);
    const engine::Transform* spine = body->boneSpine.get();
    const Vector3 f = spine ? (spine->rotation() * LocalHeadFixup()) * Vector3::forward : h;
    float a = Vector3::Angle(f, direction);
    Vector3 axis = Vector3::Cross(f, direction);
    // The cross product vanishes when the two directions are parallel or opposite. Any unit axis
    // will do then, as the angle is close to zero or is set to zero.
    if (axis.sqrMagnitude() < 1e-10f) axis = Vector3::up;
    // With maxHeadSwing 60 and behindAngle 40, a target at 100 degrees gives 60, one at 150 is
    // halfway through the fade and gives 30, and one at 170 gives 0. A behindAngle of zero never
    // reaches the division, because angles above the limit are caught first.
    if (a > kBehindLimit)
      a = 0.f;
    else if (a >= maxHeadSwing)
      a = a <= kBehindLimit - behindAngle
              ? maxHeadSwing
              : engine::Mathf::Lerp(maxHeadSwing, 0.f, Smoothstep((a - (kBehindLimit - behindAngle)) / behindAngle));
    direction = Quaternion::AngleAxis(a, axis.normalized()) * f;
  }

  // 4. blend from the last target's direction
  const float b = std::max(0.f, (ikTime - htLastTargetChangeTime) / headTrackingBlendoutDuration);
  if (b < 1.f) {
    // Eases out: half of the blend time already covers three quarters of the way.
    const float k = 1.f - (1.f - b) * (1.f - b);
    const Vector3 mixed = Vector3::Lerp(prevForward, direction, k);
    // Opposite directions can cancel to zero in the mix; the unblended direction is kept then.
    if (mixed.sqrMagnitude() > 0.f) direction = mixed.normalized();
  }
  htForward = direction;

  // 5. the turn, smoothed in the head's own frame
  const Quaternion turn = Quaternion::FromToRotation(h, direction);
  // Re-expresses the world-space turn so that base * local equals turn * base. Smoothing it in
  // this frame keeps the body's own movement out of the spring.
  const Quaternion local = Quaternion::Inverse(base) * turn * base;
  htSmoothDelta =
      SmoothDampQuaternion(htSmoothDelta, local, htSmoothDeriv, headlookSmoothingSeconds, engine::Time::deltaTime());
  float degrees = 0.f;
  Vector3 axis;
  htSmoothDelta.ToAngleAxis(degrees, axis);
  // Angles past a half turn are the same rotation the other way round: 350 becomes -10 and is
  // reported as 10.
  if (degrees > 180.f) degrees -= 360.f;
  if (degrees < 0.f) degrees = -degrees;
  headLookDeltaDegrees = degrees < 0.01f ? 0.f : degrees;
  Quaternion rotation = base * htSmoothDelta;

  // 6. the talking nod
  const Player_Interactions* interactions = playerInteractions.get();
  const ActorConversation* talk = interactions ? interactions->currentConversation.get() : nullptr;
  const Dialog_Interactions* dialog = talk ? talk->currentDialogInteractions.get() : nullptr;
  const bool nod = htTarget.IsHead() && dialog && dialog->activeDisplayDialogLine && dialog->allowIKHeadNodding &&
                   body && dialog->currentTalkingActor == body->actor;
  nodWeight = engine::Mathf::SmoothDamp(nodWeight, nod ? 1.f : 0.f, nodWeightBlendSpeed, talkingNodBlendDuration,
                                        engine::Mathf::Infinity, engine::Time::deltaTime());
  const bool nodding = nodWeight > 0.01f;
  if (nodding) {
    // Each seed picks its own row of noise, so the wife and the cop do not nod in step.
    const float seed = body->actor == Manager::Actors::Wife ? 0.35f : body->actor == Manager::Actors::Cop ? 0.65f : 0.f;
    // A second noise row, one unit away, shifts the time at which the nod's noise is read,
    // forwards above 0.5 and backwards below it. This makes the rhythm uneven.
    const float v = engine::Mathf::Clamp01(engine::Mathf::PerlinNoise(seed + 1.f, ikTime * talkingTimeVariationFrequency));
    const float n = engine::Mathf::Clamp01(engine::Mathf::PerlinNoise(
        seed, talkingNodFrequency *
                  (ikTime + talkingTimeVariationIntensity / talkingTimeVariationFrequency * (2.f * v - 1.f))));
    rotation = rotation * Quaternion::AngleAxis(nodWeight * talkingNodDegrees * n, Vector3::right);
  } else if (!nod) {
    nodWeight = 0.f;
  }

  // 7. written only while the look or the nod has something to say
  if (nodding || b < 1.f || htTarget.IsValid()) head->SetRotation(rotation * Quaternion::Inverse(LocalHeadFixup()));
}
