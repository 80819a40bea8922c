// The door block: its state machine, the animation that follows the actor
// who opens or closes it, the handle the hand reaches for, the open-angle
// limit, and the spatial questions actors and paths ask of it.
#include <cmath>
#include <string>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/ObjectAnimatorPaths.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "core/Utilities.h"
#include "engine/animation/Animator.h"
#include "engine/math/Rect.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorProperty.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Obj_Properties_Class.h"

namespace {

using Door = Obj_Properties_Class::doorPropertiesClass;
using DoorState = Obj_Properties_Class::DoorState;
using A = PlayerActionAnims;
using engine::Transform;
using engine::Vector3;

// Added to the thin side of a hinged door's rectangle in IsPosInsideDoorSafeArea, since the leaf's
// own thickness would hardly hold a standing actor.
constexpr float kHingedSafeAreaMargin = 0.15f;

// A missing transform is infinitely far away, so it loses any comparison against one that exists.
float Distance(const Transform* t, const Vector3& position) {
  return t ? Vector3::Distance(t->position(), position) : INFINITY;
}

// Actors are judged by their navigation pivot, which can differ from the transform's own position;
// the transform is used for objects without Player_Properties.
Vector3 PivotPosition(const Transform* actor) {
  const auto* properties = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
  if (properties) return properties->NavMeshPivotPosition();
  return actor ? actor->position() : Vector3::zero;
}

// The yaw read back from a rotation, in [0, 360).
float NormalisedYaw(float yaw) {
  float y = std::fmod(yaw, 360.0f);
  if (y < 0.0f) y += 360.0f;
  // A reading such as 359.995 becomes -0.005, so that YawIs accepts it as 0. Without this step a
  // door turned by a tiny rounding error would match none of the straight angles.
  if (y >= 360.0f - 0.01f) y -= 360.0f;
  return y;
}

// Does not wrap around, so the yaw has to come from NormalisedYaw.
bool YawIs(float yaw, float wanted) { return std::fabs(yaw - wanted) < 0.01f; }

// Tells which way the hand works the handle. None means the hand gets no handle target, as for
// sliding and breaking doors.
enum class Handle { None, Opening, Closing };

struct ActorDoorClip {
  DoorAnimation door;
  Handle handle;
};

// Several actor clips can share one door clip, for example the sliding ones for in and out. An
// actor clip that is not listed gives DoorAnimation::None, which PlayDoorAnimation ignores.
ActorDoorClip DoorClipOf(A anim) {
  switch (anim) {
    case A::DoorOpenWalkIn: return {DoorAnimation::OpenWalkIn, Handle::Opening};
    case A::DoorOpenWalkOut: return {DoorAnimation::OpenWalkOut, Handle::Opening};
    case A::DoorOpenIn:
    case A::Restart_ExitOfficeDream_Wife: return {DoorAnimation::OpenIn, Handle::Opening};
    case A::DoorOpenIn_Handcuffed: return {DoorAnimation::OpenIn_Handcuffed, Handle::Opening};
    case A::DoorCloseIn: return {DoorAnimation::CloseIn, Handle::Closing};
    case A::DoorCloseIn_Handcuffed: return {DoorAnimation::CloseIn_Handcuffed, Handle::Closing};
    case A::DoorOpenOut: return {DoorAnimation::OpenOut, Handle::Opening};
    case A::DoorOpenOut_Handcuffed: return {DoorAnimation::OpenOut_Handcuffed, Handle::Opening};
    case A::DoorCloseOut: return {DoorAnimation::CloseOut, Handle::Closing};
    case A::DoorCloseOut_Handcuffed: return {DoorAnimation::CloseOut_Handcuffed, Handle::Closing};
    case A::DoorSlideOpenIn:
    case A::DoorSlideOpenOut: return {DoorAnimation::SlidingOpen, Handle::None};
    case A::DoorSlideOpenIn_Handcuffed:
    case A::DoorSlideOpenOut_Handcuffed: return {DoorAnimation::SlidingOpen_Handcuffed, Handle::None};
    case A::DoorSlideCloseIn:
    case A::DoorSlideCloseOut: return {DoorAnimation::SlidingClose, Handle::None};
    case A::DoorSlideCloseIn_Handcuffed:
    case A::DoorSlideCloseOut_Handcuffed: return {DoorAnimation::SlidingClose_Handcuffed, Handle::None};
    case A::DoorBreakIntro: return {DoorAnimation::BreakCareful, Handle::None};
    case A::DoorBreakQuick:
    case A::DoorBreakQuick_Handcuffed: return {DoorAnimation::BreakQuick, Handle::None};
    default: return {DoorAnimation::None, Handle::None};
  }
}

void LogMissing(const Transform* door, const std::string& what) {
  Utilities::LogError((door ? door->gameObject().name() : std::string("Door")) + what);
}

}  // namespace

// The audio object exists from the start, so a door can mark it with isDoor before any sound has
// been played.
Obj_Properties_Class::doorPropertiesClass::doorPropertiesClass() : audioInstance(std::make_shared<AudioObject>()) {}

// ---- set-up and reset

void Door::InitializeDoor(Transform* door, Manager* hub) {
  // Emptied first, so a second initialization does not collect the hashes twice. IsOpenIdle and
  // IsCloseIdle depend on these lists, and without them no movement would ever count as finished.
  idleOpenHashList.clear();
  idleCloseHashList.clear();
  for (std::string_view name : ObjectAnimatorPaths::DoorOpenIdles())
    idleOpenHashList.push_back(engine::Animator::StringToHash(name));
  for (std::string_view name : ObjectAnimatorPaths::DoorCloseIdles())
    idleCloseHashList.push_back(engine::Animator::StringToHash(name));
  rootPivot = door;

  if (!doorMoveTransform) LogMissing(door, " is missing a doorMoveTransform!");
  if (!doorCollider) LogMissing(door, " is missing a doorCollider!");
  // Automatic doors are not worked by hand and need no handle targets, so only the others are
  // reported.
  if (!isAutomatic &&
      (!handleEntryIKLeftHand || !handleEntryIKRightHand || !handleExitIKLeftHand || !handleExitIKRightHand))
    LogMissing(door, " is missing a the door handle IK!");

  triggersArray.clear();
  triggersArray.push_back(triggerEntry);
  triggersArray.push_back(triggerExit);
  // A fake door has its triggers and nothing more: it gets no animator here, and its authored
  // state is not applied.
  if (isFakeDoor) return;

  if (!isSlidingDoor && (!triggerSideStepEntry || !triggerSideStepExit)) LogMissing(door, " is missing a triggerSideStep!");
  if (!doorBaseCollider) LogMissing(door, " is missing a doorBaseCollider!");

  doorAnimator = doorMoveTransform ? doorMoveTransform->gameObject().GetComponent<engine::Animator>() : nullptr;
  if (!doorAnimator) {
    LogMissing(door, " is missing doorAnimator!");
    return;
  }
  // The authored state is asked at once, whichever of the two wakes first.
  if (!doorAnimator->runtimeAnimatorController() && !doorAnimator->controllerName.empty())
    doorAnimator->SetRuntimeAnimatorController(doorAnimator->controllerName);
  if (hub) hub->onAwakeAnimatedObjectList.push_back(&doorAnimator->gameObject());
  if (doorLockObject && doorLockObject->boltLockProperties.objAnimator &&
      !doorLockObject->boltLockProperties.objAnimator->gameObject().GetComponent<Obj_Anim_Interactions>())
    LogMissing(door, " is missing objAnimatorInteractions!");

  // The authored state is applied by a fast clip like any other request. The door therefore passes
  // through Closing or Opening and reaches Closed or Open only when DoorAnimationUpdate sees the
  // idle state. An authored Opening or Closing is reported as an error.
  if (doorState == DoorState::Closed) {
    InternalSetDoorState(PlayerActionParameter::Close, isSlidingDoor ? (isAutomatic ? DoorAnimation::ElevatorCloseFast
                                                                                    : DoorAnimation::SlidingCloseFast)
                                                                     : DoorAnimation::CloseFast,
                         nullptr, nullptr);
  } else if (doorState == DoorState::Open) {
    SetDoorState(PlayerActionParameter::Open, nullptr);
  } else {
    const Transform* parent = door ? door->parent() : nullptr;
    Utilities::LogError((parent ? parent->gameObject().name() : std::string("Door")) +
                        " Open/Close state is not defined!");
  }
}

// Clears what belongs to a movement in progress, and the broken mark. doorState, the lock and the
// animator are not touched, so the caller has to set those separately.
void Door::Reset() {
  currentDoorUser = nullptr;
  actorStartedDoorAnimation = false;
  activeActorsDodgingDoor.clear();
  isBroken = false;
  if (customDoorShadowBlocker) customDoorShadowBlocker->SetActive(false);
}

// ---- requests

void Door::SetDoorState(PlayerActionParameter parameter, SFX_Interactions* sfx) {
  // Picks the fast clip that fits the kind of door, for changes without an actor. Only a hinged
  // door has two opening directions, chosen by isMirrorOpen; its closing clip is the same for
  // both.
  DoorAnimation fast;
  if (parameter == PlayerActionParameter::Open) {
    fast = isSlidingDoor ? (isAutomatic ? DoorAnimation::ElevatorOpenFast : DoorAnimation::SlidingOpenFast)
                         : (isMirrorOpen ? DoorAnimation::OpenOutFast : DoorAnimation::OpenInFast);
  } else {
    fast = isSlidingDoor ? (isAutomatic ? DoorAnimation::ElevatorCloseFast : DoorAnimation::SlidingCloseFast)
                         : DoorAnimation::CloseFast;
  }
  InternalSetDoorState(parameter, fast, nullptr, sfx);
}

// Plays a clip and nothing else: doorState, the colliders and the listeners do not learn of it.
void Door::SetDoorState(DoorAnimation animation) { PlayDoorAnimation(nullptr, animation); }

void Door::SetDoorState(PlayerActionParameter parameter, DoorAnimation animation, SFX_Interactions* sfx) {
  InternalSetDoorState(parameter, animation, nullptr, sfx);
}

void Door::SetDoorState(PlayerActionParameter parameter, PlayerActionAnims actorAnimation, Transform* actor,
                        Obj_Properties_Class* /*doorObject*/, SFX_Interactions* sfx) {
  if (isFakeDoor) return;
  // Done first because it also sets the animator's Mirror value and the hand target. The actor is
  // then passed on, since PlayDoorAnimation resets Mirror when it gets no user.
  const DoorAnimation animation = SetDoorAnimationAndHandIKTarget(actor, actorAnimation);
  InternalSetDoorState(parameter, animation, actor, sfx);
}

// All changes of state that are requested go through here. doorState is set before the event is
// raised, so a listener that reads it sees the new value, and the clip starts last.
void Door::InternalSetDoorState(PlayerActionParameter parameter, DoorAnimation animation, Transform* user,
                                SFX_Interactions* /*sfx*/) {
  isSetupStateChange = IsFastAnimation(animation);
  // A fast clip is a set-up change with nobody at the door, and fake or automatic doors have no
  // user to follow. In these cases currentDoorUser keeps whatever it held.
  const bool storesUser = !isSetupStateChange && !isFakeDoor && !isAutomatic;
  switch (parameter) {
    case PlayerActionParameter::Close:
      if (storesUser) currentDoorUser = user;
      doorState = DoorState::Closing;
      DoorStateChanged.Raise(DoorState::Closing);
      SetPeepholeColliders(true);
      break;
    case PlayerActionParameter::Open:
    case PlayerActionParameter::Break:
      if (!isSetupStateChange) {
        if (!isFakeDoor && !isAutomatic) currentDoorUser = user;
        if (audioInstance) audioInstance->isDoor = true;
      }
      doorState = DoorState::Opening;
      DoorStateChanged.Raise(DoorState::Opening);
      SetPeepholeColliders(false);
      // The doorway is cleared as soon as the opening begins. A closing door is different: it
      // blocks the way only when EndDoorAnimation finds it shut, so an actor can still get through
      // while the leaf moves.
      SetDoorwayClosed(false);
      break;
    default: break;
  }
  PlayDoorAnimation(user, animation);
}

// The peephole can be used only at a door that is closing or closed. When switching on, its main
// collider is enabled explicitly before the general call.
void Door::SetPeepholeColliders(bool enabled) {
  Obj_Properties_Class* peephole = peepholeObject.get();
  if (!peephole) return;
  if (!enabled) {
    peephole->SetCollidersState(false);
    return;
  }
  if (peephole->basicProperties.mainCollider) peephole->basicProperties.mainCollider->SetEnabled(true);
  peephole->SetCollidersState(true);
}

// The collider and the navigation obstacle change together. If only one did, paths would lead into
// a shut door or avoid an open one.
void Door::SetDoorwayClosed(bool closed) {
  if (!doorBaseCollider || isFakeDoor) return;
  doorBaseCollider->SetEnabled(closed);
  if (auto* obstacle = doorBaseCollider->GetComponent<engine::NavMeshObstacle>()) obstacle->SetEnabled(closed);
}

void Door::PlayDoorAnimation(Transform* user, DoorAnimation animation) {
  if (animation == DoorAnimation::None || !doorAnimator) return;
  engine::Animator& animator = *doorAnimator;
  if (!user) animator.SetBool("Mirror", false);
  // An animator trigger stays set until a transition uses it up. Both are cleared, so that an
  // earlier request the animator has not yet taken cannot start a second movement after this one.
  animator.ResetTrigger("doAction");
  animator.ResetTrigger("doActionFast");
  animator.SetInteger("DoorAnim", static_cast<int>(animation));
  animator.SetTrigger(IsFastAnimation(animation) ? "doActionFast" : "doAction");
}

DoorAnimation Door::SetDoorAnimationAndHandIKTarget(Transform* user, PlayerActionAnims actorAnimation) {
  // Cleared first, so sliding and breaking clips, or a call without a user, do not leave the hand
  // reaching for the handle of an earlier action.
  activeHandleIK = nullptr;
  const ActorDoorClip clip = DoorClipOf(actorAnimation);
  AnimController* anim = user ? user->gameObject().GetComponent<AnimController>() : nullptr;
  const bool mirror = anim && anim->DefineMirrorAnimationValue();
  if (doorAnimator) doorAnimator->SetBool("Mirror", mirror);
  if (clip.handle == Handle::None || !user) return clip.door;
  // The second half matters when both triggers are missing: the closest trigger is then null and
  // would equal the null entry trigger.
  const bool entry = GetClosestDoorTriggerToPos(user->position()) == triggerEntry.get() && triggerEntry;
  if (entry) {
    // Unmirrored clips open with the left hand and close with the right, and mirrored ones swap
    // hands. An actor on the entry side normally gets the entry handle, but the handcuffed
    // close-in uses the right target of the exit handle, mirrored or not.
    if (clip.handle == Handle::Opening)
      activeHandleIK = mirror ? handleEntryIKRightHand : handleEntryIKLeftHand;
    else if (actorAnimation == A::DoorCloseIn_Handcuffed)
      activeHandleIK = handleExitIKRightHand;
    else
      activeHandleIK = mirror ? handleEntryIKLeftHand : handleEntryIKRightHand;
  } else if (clip.handle == Handle::Opening) {
    activeHandleIK = mirror ? handleExitIKRightHand : handleExitIKLeftHand;
  } else {
    activeHandleIK = mirror ? handleExitIKLeftHand : handleExitIKRightHand;
  }
  return clip.door;
}

// The list decides two things: which trigger the animator gets, and whether a change counts as
// set-up without a user. A new fast clip that is not added here would be treated as an ordinary
// actor-driven one.
bool Door::IsFastAnimation(DoorAnimation animation) {
  switch (animation) {
    case DoorAnimation::OpenInFast:
    case DoorAnimation::OpenOutFast:
    case DoorAnimation::CloseFast:
    case DoorAnimation::SlidingOpenFast:
    case DoorAnimation::SlidingCloseFast:
    case DoorAnimation::ElevatorOpenFast:
    case DoorAnimation::ElevatorCloseFast: return true;
    default: return false;
  }
}

bool Door::IsOpenIdle(int32_t hash) const {
  for (int32_t h : idleOpenHashList)
    if (h == hash) return true;
  return false;
}

bool Door::IsCloseIdle(int32_t hash) const {
  for (int32_t h : idleCloseHashList)
    if (h == hash) return true;
  return false;
}

// ---- per frame

void Door::DoorAnimationUpdate() {
  // Each frame it first ties the door's clip to the user's clip and then checks whether the
  // movement has reached its idle state. Only the second part is needed for doors that nobody is
  // working.
  if (!doorAnimator) return;
  engine::Animator& animator = *doorAnimator;
  const engine::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
  const int32_t hash = current.fullPathHash;
  Transform* user = currentDoorUser.get();
  const Player_Interactions* executor = user ? user->gameObject().GetComponent<Player_Interactions>() : nullptr;
  // A door at rest is not replayed. The wife's restart clip is left out as well, so there the door
  // opens at its own speed.
  if (executor && executor->activeActionInteraction.activeActionAnim != A::Restart_ExitOfficeDream_Wife &&
      !IsOpenIdle(hash) && !IsCloseIdle(hash)) {
    const AnimController* anim = executor->animController.get();
    const engine::Animator* userAnimator = anim ? anim->anim.get() : nullptr;
    if (executor->activeActionInteraction.activePlayerAction == PlayerActions::UsingDoor && anim &&
        anim->actionAnimState == ActionAnimationState::StartAction && userAnimator) {
      // Remembers that the user's clip has begun. When that clip ends before the door does, the
      // flag keeps the branch below from throwing the door back to its first frame.
      actorStartedDoorAnimation = true;
      const engine::AnimatorStateInfo userState = userAnimator->IsInTransition(0)
                                                      ? userAnimator->GetNextAnimatorStateInfo(0)
                                                      : userAnimator->GetCurrentAnimatorStateInfo(0);
      // Sets the door to the fraction the user has reached: 0.4 of the actor's clip puts the door
      // at 0.4 of its own, however long each is. This keeps the hand and the handle together.
      animator.Play(hash, 0, userState.normalizedTime);
    } else if (!actorStartedDoorAnimation &&
               executor->activeActionInteraction.activePlayerAction == PlayerActions::UsingDoor) {
      // Held until the user's clip begins; a user whose door use already
      // ended never begins it, and the door runs on by itself.
      animator.Play(hash, 0, 0.0f);
    }
  }
  if (animator.IsInTransition(0)) return;
  // The idle state has to fit the direction. Right after an opening request the animator may still
  // be in the closed idle, which must not end the movement at once.
  if ((doorState == DoorState::Opening && IsOpenIdle(hash)) || (doorState == DoorState::Closing && IsCloseIdle(hash)))
    EndDoorAnimation(hash);
}

// The user and the dodging list are released in any case, so actors who stepped aside can be asked
// again at the next movement. The state changes only if the idle state matches the direction.
void Door::EndDoorAnimation(int32_t idleHash) {
  currentDoorUser = nullptr;
  actorStartedDoorAnimation = false;
  activeActorsDodgingDoor.clear();
  if (doorState == DoorState::Closing && IsCloseIdle(idleHash)) {
    doorState = DoorState::Closed;
    DoorStateChanged.Raise(DoorState::Closed);
    // Only now do the collider and the navigation obstacle shut the doorway, since the leaf has
    // finished moving.
    SetDoorwayClosed(true);
    if (customDoorShadowBlocker) customDoorShadowBlocker->SetActive(true);
  } else if (doorState == DoorState::Opening && IsOpenIdle(idleHash)) {
    doorState = DoorState::Open;
    DoorStateChanged.Raise(DoorState::Open);
    if (customDoorShadowBlocker) customDoorShadowBlocker->SetActive(false);
  }
}

void Door::CancelDoorAction(PlayerActionAnims cancelledAnimation, Obj_Properties_Class* /*doorObject*/,
                            SFX_Interactions* sfx) {
  if (audioInstance) ToolsAudio::StopAudioEvent(*audioInstance, false);
  if (isSlidingDoor) return;
  // A quick break that has already broken the door is not undone; the leaf is left to finish its
  // opening.
  if ((cancelledAnimation == A::DoorBreakQuick || cancelledAnimation == A::DoorBreakQuick_Handcuffed) && isBroken &&
      doorState == DoorState::Opening)
    return;
  const float angle = InternalGetCurrentDoorAngle();
  // A door barely ajar is snapped shut, and one at its limit or beyond counts as open. With a
  // limit of 90, an angle of 0.5 closes, 90 opens, and 45 leaves the door's state as it is.
  if (angle <= 1.0f) {
    InternalSetDoorState(PlayerActionParameter::Close, DoorAnimation::CloseFast, nullptr, sfx);
    return;
  }
  const float limit = openAngleLimit != 0.0f ? openAngleLimit : doorMaximumOpenAngle;
  if (angle >= limit) SetDoorState(PlayerActionParameter::Open, sfx);
}

// Gives an opening angle that is positive whichever way the leaf swings: a reading of 90 stays 90,
// and 270 becomes 360 - 270 = 90. This works only while doors open no further than 120 degrees.
// Without a leaf the result is 0, which reads as closed.
float Door::InternalGetCurrentDoorAngle() const {
  const Transform* leaf = doorMoveTransform && doorMoveTransform->childCount() > 0 ? doorMoveTransform->GetChild(0) : nullptr;
  if (!leaf) return 0.0f;
  const float reading = leaf->localEulerAngles().z;
  return reading > 120.0f ? 360.0f - reading : reading;
}

// A limit of 0 means no limit. The comparison uses the positive angle, but the value written back
// needs its sign: with a limit of 60 and a mirrored leaf at 280, the angle is 80 and the leaf is
// set to -60.
void Door::LimitDoorAngle() {
  if (openAngleLimit == 0.0f || InternalGetCurrentDoorAngle() <= openAngleLimit) return;
  Transform* leaf = doorMoveTransform && doorMoveTransform->childCount() > 0 ? doorMoveTransform->GetChild(0) : nullptr;
  if (!leaf) return;
  Vector3 euler = leaf->localEulerAngles();
  euler.z = isMirrorOpen ? -openAngleLimit : openAngleLimit;
  leaf->SetLocalEulerAngles(euler);
}

// ---- locks

void Door::LockDoor(ObjectTriggerMode mode, SFX_Interactions* sfx) {
  isLocked = true;
  // The bolt's argument has the opposite sense of isLocked: false throws the bolt here, and true
  // draws it back in UnlockDoor.
  if (doorLockObject) doorLockObject->boltLockProperties.SetBoltLock(false, mode, sfx);
}

void Door::UnlockDoor(ObjectTriggerMode mode, SFX_Interactions* sfx) {
  isLocked = false;
  if (doorLockObject) doorLockObject->boltLockProperties.SetBoltLock(true, mode, sfx);
}

// Removes the lock without moving the bolt object. The broken mark is what CancelDoorAction asks
// for, so it has to be set before a quick break can be cancelled without closing the door.
void Door::BreakDoor() {
  isBroken = true;
  isLocked = false;
}

// A door may be turned round in mid-movement: one that is closing can be opened, and one that is
// opening can be closed. Asking for the direction it already has is refused.
bool Door::DoorStateIsValid(PlayerActionParameter parameter) const {
  switch (parameter) {
    case PlayerActionParameter::Close: return doorState == DoorState::Opening || doorState == DoorState::Open;
    case PlayerActionParameter::Open:
    case PlayerActionParameter::Break: return doorState == DoorState::Closing || doorState == DoorState::Closed;
    default: return false;
  }
}

// ---- where things are

Transform* Door::GetClosestDoorTriggerToPos(const Vector3& position) const {
  // The comparison is strict, so at equal distance the exit trigger is chosen. With both triggers
  // missing the result is null.
  return Distance(triggerEntry.get(), position) < Distance(triggerExit.get(), position) ? triggerEntry.get()
                                                                                         : triggerExit.get();
}

// The side is decided by the triggers, not by the handles themselves, and the answer is that
// side's right-hand target.
Transform* Door::GetClosestDoorHandle(const Vector3& position) const {
  return Distance(triggerEntry.get(), position) < Distance(triggerExit.get(), position) ? handleEntryIKRightHand.get()
                                                                                         : handleExitIKRightHand.get();
}

bool Door::IsActorInsideDoorMoveArea(const Transform* actor) const {
  if (!actor) return false;
  const Vector3 position = PivotPosition(actor);
  // An open sliding door has no moving leaf to avoid, so only the frame rectangle below is tested
  // for it.
  if (!(isSlidingDoor && doorState == DoorState::Open) && doorMoveTransform && doorCollider) {
    const float radius = doorCollider->size.get().x;
    const Vector3 v = position - doorMoveTransform->position();
    // Within the leaf's width of the pivot, the swept sector alone gives the answer, and the frame
    // rectangle is not asked. It is used only for positions further away.
    if (v.magnitude() <= radius) {
      const Vector3 down = -doorMoveTransform->up();
      float a = Vector3::Angle(down, v);
      // Angle has no sign, so the cross product supplies the side. With a maximum of 90 an actor
      // at 30 degrees stands in the way of a normal door and one at -30 does not; for a mirrored
      // door it is the reverse.
      if (Vector3::Cross(down, v).y < 0.0f) a = -a;
      const float m = isMirrorOpen ? -doorMaximumOpenAngle : doorMaximumOpenAngle;
      return isMirrorOpen ? (m <= a && a <= 0.0f) : (0.0f <= a && a <= m);
    }
  }
  return IsPosInsideDoorSafeArea(position);
}

// Builds a rectangle on the floor around the door frame and tests the position against it. The
// floor's z takes the place of the rectangle's y, and height above the floor plays no part.
bool Door::IsPosInsideDoorSafeArea(const Vector3& position) const {
  if (!rootPivot || !doorCollider || !doorMoveTransform) return false;
  const float yaw = NormalisedYaw(rootPivot->eulerAngles().y);
  // Any yaw other than 0 or 180 counts as sideways, which swaps the door's long and thin sides
  // between x and z.
  const bool sideOn = !YawIs(yaw, 0.0f) && !YawIs(yaw, 180.0f);
  const Vector3 size = doorCollider->size;
  const Transform* frame = doorMoveTransform->parent();
  const Vector3 p = frame ? frame->position() : doorMoveTransform->position();
  const Vector3 r = rootPivot->position();
  float width = 0.0f;
  float height = 0.0f;
  float x = 0.0f;
  float z = 0.0f;
  if (!isSlidingDoor) {
    // For a leaf of 1 by 0.1 at yaw 90, the width is 1 and the height 0.25. Both are then negated,
    // so the area runs from p.x to p.x - 1 and reaches 0.125 to each side of p.z.
    width = sideOn ? size.x : size.z + kHingedSafeAreaMargin;
    height = sideOn ? size.z + kHingedSafeAreaMargin : size.x;
  } else {
    width = sideOn ? size.z : size.x + doorSafeAreaExtraWidth;
    height = sideOn ? size.x + doorSafeAreaExtraWidth : size.z;
  }
  if (YawIs(yaw, 90.0f)) {
    width = -width;
    height = -height;
  } else if (YawIs(yaw, 180.0f)) {
    width = -width;
  }
  if (!isSlidingDoor) {
    x = sideOn ? p.x : p.x - width / 2.0f;
    z = sideOn ? p.z - height / 2.0f : p.z;
  } else if (isAutomatic) {
    // An automatic door is measured from the root pivot instead of the frame. Its area begins at
    // the pivot when the frame's local yaw is 0 and otherwise starts one width before it; in z it
    // is centred.
    const float parentYaw = NormalisedYaw(frame ? frame->localEulerAngles().y : 0.0f);
    x = YawIs(parentYaw, 0.0f) ? r.x : r.x - width;
    z = r.z - height / 2.0f;
  } else {
    x = p.x - (width - doorSafeAreaPositionOffset);
    z = p.z;
  }
  // Width and height can be negative after the turns above, so Contains is told to accept a
  // reversed rectangle.
  return engine::Rect(x, z, width, height).Contains(Vector3(position.x, position.z, 0.0f), true);
}

void Door::UpdateActorsInDoorSafeArea(Manager* hub) {
  // The list is built anew on each call and is emptied even without a hub, so no actor who has
  // left stays in it. Only actors standing still are entered, not those walking through.
  idleActorsInDoorFrameArea.clear();
  if (!hub) return;
  for (const auto& actor : hub->allActiveSceneActors) {
    const auto* properties = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
    if (!properties || properties->currentPlayerState != PlayerStates::Standing) continue;
    if (IsPosInsideDoorSafeArea(properties->NavMeshPivotPosition())) idleActorsInDoorFrameArea.push_back(actor);
  }
}

Transform* Door::GetClosestValidPosOutsideDoorMoveArea(Transform* actor, Transform* doorUser) const {
  // At a sliding door the actor is sent to the side away from the user: if the user is nearer to
  // the exit, the entry trigger is given, and otherwise the exit trigger.
  if (isSlidingDoor) {
    const Vector3 user = doorUser ? doorUser->position() : Vector3::zero;
    return Distance(triggerExit.get(), user) < Distance(triggerEntry.get(), user) ? triggerEntry.get()
                                                                                  : triggerExit.get();
  }
  if (doorState != DoorState::Closing) return triggerSideStepEntry.get();
  // Both are in the way of a closing door. If the actor is nearer than the user to the door or its
  // leaf, say 0.6 against 1, the actor goes through to the exit trigger; otherwise a side step on
  // the entry side is enough.
  if (doorUser && actor && IsActorInsideDoorMoveArea(doorUser)) {
    const Vector3 a = actor->position();
    const Vector3 u = doorUser->position();
    const bool nearerToDoor = Distance(rootPivot.get(), a) < Distance(rootPivot.get(), u);
    const bool nearerToLeaf = Distance(doorMoveTransform.get(), a) < Distance(doorMoveTransform.get(), u);
    return nearerToDoor || nearerToLeaf ? triggerExit.get() : triggerSideStepEntry.get();
  }
  // The user is clear of the door or unknown, so only the actor's own position counts: from inside
  // the frame the way out is the exit side step, from elsewhere the entry one.
  return actor && IsPosInsideDoorSafeArea(PivotPosition(actor)) ? triggerSideStepExit.get()
                                                                 : triggerSideStepEntry.get();
}

// ---- on the object component

void Obj_Properties_Class::MakeActorsDodgeMovingDoorArea() {
  doorPropertiesClass& door = doorProperties;
  if (door.isFakeDoor || door.isAutomatic || !manager) return;
  for (const auto& actorRef : manager->allActiveSceneActors) {
    Transform* actor = actorRef.get();
    // The one who is moving the door must not be told to dodge it.
    if (!actor || actor == door.currentDoorUser.get()) continue;
    Player_Interactions* executor = Player_Interactions::Of(actor);
    Player_Properties* properties = actor->gameObject().GetComponent<Player_Properties>();
    if (!executor || !properties || !properties->currentActorContent) continue;
    // Actors locked to a parent or blocked by another actor are passed over, as are those who
    // neither stand nor move. They can still be picked on a later call if that changes.
    if (executor->currentLockParent || executor->currentBlockActionsActor) continue;
    bool dodging = false;
    for (const auto& d : door.activeActorsDodgingDoor) dodging = dodging || d.get() == actor;
    if (dodging) continue;
    const PlayerStates posture = properties->currentPlayerState;
    if (posture != PlayerStates::Standing && posture != PlayerStates::Moving) continue;
    if (!door.IsActorInsideDoorMoveArea(actor)) continue;
    // Requires the fact to exist and be true, so an actor whose whereabouts are not recorded is
    // not asked to dodge.
    if (!properties->isInsideApartment || !properties->isInsideApartment->state) continue;
    ToolsActions::AddAction(*properties->currentActorContent, ActionID::DodgeDoorAction, &transform(),
                            door.currentDoorUser.get(), ActionAddType::QueueCurrentActive);
    // Keeps the same actor from getting a second dodge action during this movement.
    // EndDoorAnimation and Reset empty the list.
    door.activeActorsDodgingDoor.push_back(actor);
  }
}
