// Hand reach in the animator's IK pass: the hands go onto the handle, switch,
// lock, radio or slot the running action deals with, by the clip's
// "IK_RightHand" curve. Every pass starts from nothing.
#include <cmath>

#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "engine/animation/Animator.h"
#include "engine/ik/FullBodyIKSolver.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "story/Story_Wife.h"
#include "world/Obj_Properties_Class.h"

namespace {

using A = PlayerActionAnims;
using engine::AvatarIKGoal;
using engine::Vector3;

// Gives null for an unset reference and for an object without the component alike, so callers have
// one test to make.
Obj_Properties_Class* ObjectOf(const engine::Ref<engine::Transform>& t) {
  return t ? t->GetComponent<Obj_Properties_Class>() : nullptr;
}

// Picking and dropping count whatever the animation. Dialogues and generic actions cover other
// things too, so there the animation must be one of those listed.
bool IsDropSlotKind(PlayerActions action, A anim) {
  switch (action) {
    case PlayerActions::PickingObject:
    case PlayerActions::DroppingObject:
      return true;
    case PlayerActions::InDialog:
      return anim == A::GetMug_DrinkWater_CouchLeft;
    case PlayerActions::GenericAction:
      return anim == A::DrinkWater_SitTable_DropSurface || anim == A::DrinkWater_SitTable_Inventory ||
             anim == A::DrinkWater_Sit_CouchLeft_DropSideTable || anim == A::DrinkWater_Sit_CouchLeft_PickDropSideTable ||
             anim == A::FillMug_Drink_DropOnSurface;
    default:
      return false;
  }
}

}  // namespace

Vector3 IKController::DropSurfaceHandPoint(const Vector3& centre, bool pickUpOrDrop) const {
  const Player_Interactions* interactions = playerInteractions.get();
  const A a = interactions ? interactions->activeActionInteraction.activeActionAnim : A::None;
  // At these side-table animations the hand goes straight above the centre, and the actor's
  // position and hand size play no part. The rule holds for picking up and dropping, not for
  // combining.
  if (pickUpOrDrop && (a == A::DrinkWater_Sit_CouchLeft_DropSideTable || a == A::DrinkWater_Sit_CouchLeft_PickDropSideTable ||
                       a == A::GetMug_DrinkWater_CouchLeft || a == A::PickUpObject_Couch_SideTable ||
                       a == A::Drop_SitCouch_SideTable))
    return centre + Vector3::up * 0.17f;
  // Approach the point from the actor's side, turned towards the right hand.
  Vector3 d = actorParent ? actorParent->position() - centre : Vector3::zero;
  // Flattened before it is normalised, so a height difference between actor and surface does not
  // shorten the sideways distance.
  d.y = 0.f;
  d = engine::Quaternion::AngleAxis(targetAngleFromPlayer, Vector3::up) * d.normalized();
  const Player_Properties* body = playerProperties.get();
  float r = extraHandDistance;
  // The wrist has to stop short of the object by the length from wrist to index knuckle plus a
  // margin: bones 0.09 apart give 0.04 + 0.09 = 0.13. If either bone is unset, the margin alone is
  // used.
  if (body && body->boneRightIndexProximal && body->boneRightHand)
    r += Vector3::Distance(body->boneRightIndexProximal->position(), body->boneRightHand->position());
  // Combining keeps the hand higher above the surface than picking up or dropping, by default 0.25
  // against 0.1.
  const float up = pickUpOrDrop ? handOffsetFromDropSurfacePickUp : handOffsetFromDropSurfaceCombine;
  return centre + d * r + Vector3::up * up;
}

// Clears both hands, then tries the cases in order of priority: a talk's shoulder grab, handcuffs,
// the running action, a drop slot. Some cases drive the full-body solver's effectors and others
// the animator's own hand goals, which is why both sets are cleared first. A hand that no case
// claims stays at zero weight and follows the clip.
void IKController::HandIKUpdate() {
  engine::Animator* animator = anim.get();
  const Player_Properties* body = playerProperties.get();
  Player_Interactions* interactions = playerInteractions.get();
  if (!animator || !body || !interactions || !body->currentActorContent || !body->currentActorContent->isActive ||
      !enableHandIK)
    return;
  for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
    animator->SetIKPositionWeight(goal, 0.f);
    animator->SetIKRotationWeight(goal, 0.f);
  }
  IKTargetPos = Vector3::zero;
  engine::IKEffector* rightHand = fullBodyIK ? &fullBodyIK->solver.rightHandEffector : nullptr;
  engine::IKEffector* leftHand = fullBodyIK ? &fullBodyIK->solver.leftHandEffector : nullptr;
  for (engine::IKEffector* e : {rightHand, leftHand}) {
    if (!e) continue;
    e->target = nullptr;
    e->positionWeight = e->rotationWeight = 0.f;
  }
  // One curve drives whichever hand is chosen, the left one included.
  const float weight = animator->GetFloat("IK_RightHand");
  // A missing effector or target leaves the hand at the zero weight set above. Rotation follows
  // the target for the shoulder grab alone; the other callers steer position.
  auto reachTarget = [&](engine::IKEffector* e, engine::Transform* target, bool withRotation) {
    if (!e || !target) return;
    e->target = target;
    e->positionWeight = weight;
    if (withRotation) e->rotationWeight = weight;
  };
  // Places the hand through the animator's own IK goal instead of the solver, as the handcuffs and
  // the bolt lock do.
  auto ownGoal = [&](AvatarIKGoal goal, const Vector3& at) {
    animator->SetIKPosition(goal, at);
    animator->SetIKPositionWeight(goal, weight);
  };
  const PlayerInteraction& active = interactions->activeActionInteraction;
  const PlayerAction& action = *interactions->activeAction;
  const bool mirror = animator->GetBool("Mirror");

  // 1. the shoulder grab of a talk's intro
  const AnimController* control = actorParent ? actorParent->GetComponent<AnimController>() : nullptr;
  if (control && control->activeTorsoUniqueAnim == PlayerTorsoIntroActionAnims::Intro_TalkShoulderGrab) {
    reachTarget(rightHand, control->activeTorsoUniqueAnimIKTarget.get(), true);
    // Dropped here so that a latched action running after the grab takes a fresh point.
    latchedHandTarget_ = false;
    return;
  }
  // 2. freeing a handcuffed actor: both hands on the cuffs
  if (active.activePlayerAction == PlayerActions::HandcuffReleasing && active.activeActionAnim != A::None &&
      active.activeActionAnim != A::HandcuffReleaseSelfStanding && active.activeActionAnim != A::HandcuffReleaseSelfFloor) {
    const Player_Properties* other = action.secondaryObject ? action.secondaryObject->GetComponent<Player_Properties>() : nullptr;
    // If the other actor is no longer cuffed, control falls through. The switch below has no case
    // for this action and it is no drop-slot kind, so both hands stay with the clip.
    if (other && other->isHandcuffed && other->isHandcuffed->state && other->currentHandcuffs) {
      const Obj_Properties_Class& cuffs = *other->currentHandcuffs;
      // The left hand needs its own snap point and is skipped without one, while the right hand
      // goes to the cuffs themselves.
      if (const engine::Transform* leftTarget = cuffs.pickUpProperties.boneHandLeftSnapOffset.get())
        ownGoal(AvatarIKGoal::LeftHand, leftTarget->position());
      ownGoal(AvatarIKGoal::RightHand, cuffs.transform().position());
      latchedHandTarget_ = false;
      return;
    }
  }
  // 3. by the action
  bool latch = false;
  Vector3 latchPoint;
  switch (active.activePlayerAction) {
    case PlayerActions::UsingSwitch:
      if (Obj_Properties_Class* s = ObjectOf(action.selectedObject))
        reachTarget(mirror ? leftHand : rightHand, s->switchProperties.handIKTarget.get(), false);
      break;
    case PlayerActions::UsingDoor:
      if (Obj_Properties_Class* door = ObjectOf(action.selectedObject); door && door->doorProperties.activeHandleIK) {
        auto& d = door->doorProperties;
        // The mirrored clip swaps the hands, so each effector takes the handle point made for the
        // other side.
        if (mirror && active.activeActionAnim == A::DoorCloseIn_Handcuffed) {
          reachTarget(leftHand, d.handleExitIKRightHand.get(), false);
          reachTarget(rightHand, d.handleExitIKLeftHand.get(), false);
        } else {
          // The hand is told by which handle point is active: a match with either left-hand point
          // picks the left hand, and any other point the right.
          const bool leftHanded = d.activeHandleIK.get() == d.handleEntryIKLeftHand.get() ||
                                  d.activeHandleIK.get() == d.handleExitIKLeftHand.get();
          reachTarget(leftHanded ? leftHand : rightHand, d.activeHandleIK.get(), false);
        }
      }
      break;
    case PlayerActions::UsingBoltLock:
      if (Obj_Properties_Class* lock = ObjectOf(action.selectedObject); lock && lock->basicProperties.objSnapCenter) {
        const Obj_Properties_Class* door = lock->boltLockProperties.parentDoorProperties.get();
        // A door that uses a key puts the left hand on the lock, otherwise it is the right. A lock
        // without a parent door counts as having no key.
        const bool key = door && door->doorProperties.usesKey;
        ownGoal(key ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand, lock->basicProperties.objSnapCenter->position());
      }
      break;
    case PlayerActions::GenericAction: {
      const A a = active.activeActionAnim;
      Obj_Properties_Class* selected = ObjectOf(action.selectedObject);
      Obj_Properties_Class* secondary = ObjectOf(action.secondaryObject);
      // The cases here only propose a point. Whether it is used depends on the latch below, which
      // may already hold an earlier one.
      if (a == A::UseRadio && selected && selected->basicProperties.objSnapCenter) {
        latch = true;
        latchPoint = selected->basicProperties.objSnapCenter->position();
      } else if ((a == A::UsePillsStandingDropSurface || a == A::StirMugWaterStandingDropSurface ||
                  a == A::SwapMugWaterStandingDropSurface || a == A::WaterPlant) &&
                 secondary && secondary->basicProperties.objSnapCenter) {
        latch = true;
        // Passing false selects the greater combining height and leaves out the side-table rule.
        latchPoint = DropSurfaceHandPoint(secondary->basicProperties.objSnapCenter->position(), false);
      } else if ((a == A::UseKnifeSwitch_01 || a == A::UseKnifeSwitch_02) && secondary &&
                 secondary->switchProperties.handIKTarget) {
        latch = true;
        latchPoint = secondary->switchProperties.handIKTarget->position();
      }
      break;
    }
    default:
      break;
  }
  if (latch) {
    // Latched on the first frame: the hand does not chase a moving point.
    if (!latchedHandTarget_) handLatchedPoint_ = latchPoint;
    // The point is held while successive passes ask for a latch. Reaching the reset below, or
    // leaving through the shoulder grab or the handcuffs, releases it, and the next request takes
    // a new point.
    latchedHandTarget_ = true;
    IKTargetPos = handLatchedPoint_;
    if (rightHand) {
      // The effector's target was cleared at the start of the pass, so the position written here
      // is what steers the hand.
      rightHand->position = IKTargetPos;
      rightHand->positionWeight = weight;
    }
    return;
  }
  latchedHandTarget_ = false;

  // 4. reaching into a drop slot
  if (!IsDropSlotKind(active.activePlayerAction, active.activeActionAnim)) return;
  Obj_Properties_Class* object = nullptr;
  // In a dialogue the object is the glass held by the wife's story; in the other actions it is the
  // selected object.
  if (active.activePlayerAction == PlayerActions::InDialog) {
    const Story_Wife* wife = manager ? manager->storyWife.get() : nullptr;
    object = wife ? wife->selectedGlassWaterObj.get() : nullptr;
  } else {
    object = ObjectOf(action.selectedObject);
  }
  engine::Transform* slot = interactions->selectedDropSlot.get();
  if (!object || !slot || !rightHand) return;
  // An object whose parent type is ActorUI, or a slot tagged as belonging to an actor, is not
  // reached for, and the hand keeps its zero weight.
  if (object->pickUpProperties.currentParentType == Obj_Properties_Class::PickUpParent::ActorUI) return;
  if (slot->gameObject().tag() == "Slot_Actor") return;
  const ObjectID id = object->baseDescription.objectID;
  // For a spoon or a candle the hand goes to the slot itself. For other objects it goes to the
  // point beside and above the slot, at the pick-up height.
  rightHand->position =
      id == ObjectID::Spoon || id == ObjectID::Candle ? slot->position() : DropSurfaceHandPoint(slot->position(), true);
  rightHand->positionWeight = weight;
}
