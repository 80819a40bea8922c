// The actor's per-frame step: hands, sight, the story pass, the body timers,
// the posture and the hand-over of an attack to the story script.
#include <array>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "audio/AudioObject.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/Task_Manager.h"
#include "story/Story_Cop.h"
#include "story/Story_Father.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace {

// The player's states in which a drug taking hold waits for the action to end.
constexpr std::array kDrugWaitStates = {
    PlayerActions::StandingUp,          PlayerActions::IsBeingBeatUp,     PlayerActions::IsBeingElectrocuted,
    PlayerActions::KnifeAttack,         PlayerActions::GettingShot,       PlayerActions::Handcuffing,
    PlayerActions::IsBeingHandcuffed,   PlayerActions::HandcuffReleasing, PlayerActions::IsBeingLocked,
    PlayerActions::StopSearchActor,     PlayerActions::FireGun,           PlayerActions::StopUseGun,
    PlayerActions::FireGunSelf,         PlayerActions::GettingOnKnees,    PlayerActions::ForcingActorBackOnFloor,
    PlayerActions::IsForcedBackOnFloor,
};

// The object must be a direct child of the hand. When no hand bone is set there is nothing to
// compare with, and an object that exists counts as held.
bool HeldBy(const engine::Ref<Obj_Properties_Class>& object, const engine::Ref<engine::Transform>& hand) {
  return object && (!hand || object->transform().parent() == hand.get());
}

}  // namespace

void Player_Properties::ResetGlobalProperties() {
  // The list is emptied before the records are made anew. Update, UpdateUnconsciousState and
  // ActorsInSight read several of these records without a null test, so this must have run before
  // the first frame.
  globalProperties.clear();
  // Fresh records each level start, in the order the story scripts expect.
  isElectrocuted = ActorProperty::Create("isElectrocuted", electrocutedTotal, globalProperties);
  isDruggedOut = ActorProperty::Create("isDruggedOut", globalProperties);
  isUnconscious = ActorProperty::Create("isUnconscious", globalProperties);
  isDead = ActorProperty::Create("isDead", globalProperties);
  isHandcuffed = ActorProperty::Create("isHandcuffed", globalProperties);
  isHandcuffedStanding = ActorProperty::Create("isHandcuffedStanding", globalProperties);
  // Like electrocution, this record starts with a total that Update counts down while its state is
  // set.
  isGettingDrugged = ActorProperty::Create("isGettingDrugged", gettingDruggedTotal, globalProperties);
  isBusy = ActorProperty::Create("isBusy", globalProperties);
  isInsideApartment = ActorProperty::Create("isInsideApartment", globalProperties);
  isStressed = ActorProperty::Create("isStressed", globalProperties);
  isStunned = ActorProperty::Create("isStunned", globalProperties);
  isShot = ActorProperty::Create("isShot", globalProperties);
  isShotArm = ActorProperty::Create("isShotArm", globalProperties);
  isShotLeg = ActorProperty::Create("isShotLeg", globalProperties);
  isStabbed = ActorProperty::Create("isStabbed", globalProperties);
  cantInterruptAction = ActorProperty::Create("cantInterruptAction", globalProperties);
  isInvisible = ActorProperty::Create("isInvisible", globalProperties);
  // Damage has to go back together with isDead. Left at maxDamage or above, it would make the next
  // Update of an active actor mark it dead again.
  damage = 0.0f;
}

void Player_Properties::HitLockedDoor(Obj_Properties_Class* door) {
  // The first door hit is kept; later hits are ignored until the field is empty again.
  if (!hitLockedDoor) hitLockedDoor = door;
}

void Player_Properties::UpdateUnconsciousState() {
  // Unconsciousness is derived from these four records and overwritten on each call, so a value
  // set directly on isUnconscious does not last. A drug still taking hold does not count yet.
  const bool out = isElectrocuted->state || isDruggedOut->state || isDead->state || isStunned->state;
  // Runs only on the change from awake to unconscious, so the confession flag is cleared once and
  // not on each frame she stays out.
  if (out && !isUnconscious->state && actor == Manager::Actors::Wife) {
    const Manager* hub = manager.get();
    if (hub && hub->storyWife && hub->storyWife->tomasConfessedToWife)
      hub->storyWife->tomasConfessedToWife->state = false;
  }
  isUnconscious->state = out;
}

int Player_Properties::AgentPriorityManager() const {
  const auto* executor = GetComponent<Player_Interactions>();
  // The block is tested before stress, so a stressed actor taking part in one gets 40 and not 50.
  if (executor && (executor->currentBlockActionsActor || executor->currentBlockActionsBlocker)) return 40;
  if (isStressed->state) return 50;
  return 60;
}

float Player_Properties::SetAgentRadius() const {
  // Standing wins over the other cases, so a held actor that stands still gets the stationary
  // radius. The method only returns the radius; applying it is left to the caller.
  if (currentPlayerState == PlayerStates::Standing) return stationaryAgentRadius;
  const auto* executor = GetComponent<Player_Interactions>();
  if (!executor) return defaultAgentRadius;
  // A dialog returns before the test for being held, so inside one only a running action animation
  // selects the animation radius.
  if (executor->activeActionInteraction.activePlayerAction == PlayerActions::InDialog) {
    const bool animating =
        executor->animController && executor->animController->actionAnimState == ActionAnimationState::StartAction;
    return animating ? animAgentRadius : defaultAgentRadius;
  }
  const bool held = executor->currentBlockActionsBlocker || executor->currentLockedActor || executor->currentLockParent;
  return held ? animAgentRadius : defaultAgentRadius;
}

void Player_Properties::IsAttackedUpdate() {
  // A fatal hit ends the stun and puts the actor back to idle before the story script receives the
  // result.
  if (damage >= maxDamage) {
    isStunned->state = false;
    if (auto* executor = GetComponent<Player_Interactions>()) executor->ResetPlayerActionIdle();
  }
  // These records are set before DoAttackedResult is called, so the story script already finds
  // them up to date.
  if (currentAttackedResult == DamageType::IsShot) isShot->state = true;
  if (currentAttackedResult == DamageType::IsStabbed) isStabbed->state = true;
  const DamageType result = currentAttackedResult;
  Manager* hub = manager.get();
  if (hub) {
    switch (actor) {
      case Manager::Actors::Player:
        if (hub->storyPlayer) hub->storyPlayer->DoAttackedResult(result);
        break;
      case Manager::Actors::Wife:
        if (hub->storyWife) hub->storyWife->DoAttackedResult(result);
        break;
      case Manager::Actors::Cop:
        if (hub->storyCop) hub->storyCop->DoAttackedResult(result);
        break;
      case Manager::Actors::Father:
        if (hub->storyFather) hub->storyFather->DoAttackedResult(result);
        break;
      default:
        break;
    }
  }
  // Cleared even when no hub or story script took the result, because step 12 would otherwise hand
  // over the same attack on the next frame.
  currentAttackedResult = DamageType::None;
}

void Player_Properties::Update() {
  // 1. An object that left a hand sends the rest of the hands' objects to the inventory.
  if ((handRightSnappedObject && !HeldBy(handRightSnappedObject, boneRightHand)) ||
      (handLeftSnappedObject && !HeldBy(handLeftSnappedObject, boneLeftHand)))
    PlaceItemInInventory();

  // 2. Sight, then the story pass of an active actor.
  ActorsInSight();
  // An actor without active content gets only the hand check and sight. Its timers, damage and
  // pending attack stand still until the content is active again.
  if (!currentActorContent || !currentActorContent->isActive) return;
  Manager* hub = manager.get();
  if (!hub) {
    // The frame goes on without a hub, so the later steps test hub before they use it.
    Utilities::LogError(currentActorContent->name + " has NULL Manager!");
  } else if (Task_Manager* tasks = hub->taskManager.get()) {
    tasks->ManageExpireActorPropertyList(expiredActorPropertyList);
    tasks->ManageActorTriggerList(*currentActorContent, hub);
  }

  // 3. Emotion, face, and the player's room tone following his room.
  UpdateCurrentEmotionalState();
  UpdatePlayerExpression();
  if (actor == Manager::Actors::Player && currentRoomTone && currentHotspot)
    currentRoomTone->eventInstance.setParameterByName("CurrentLocation",
                                                      static_cast<float>(currentHotspot->location));

  Player_Interactions* executor = GetComponent<Player_Interactions>();
  // An actor without an executor counts as Idle, which is not among the states a drug waits for.
  const PlayerActions state = executor ? executor->activeActionInteraction.activePlayerAction : PlayerActions::Idle;
  const float delta = World_Interactions::worldDeltaTime;

  // 4. The room follows the actor while it moves, animates or falls.
  const bool animating = executor && executor->animController &&
                         executor->animController->actionAnimState == ActionAnimationState::StartAction;
  // An actor that does none of these keeps its last room, which saves the lookup.
  if (currentPlayerState == PlayerStates::Moving || animating || isRagdoll) DefineActorHotspot();

  // 5. and 6.
  UpdateUnconsciousState();
  // The isDead test lets this run once per death. The second refresh makes isUnconscious true in
  // this same frame, since the first one ran before isDead was set.
  if (damage >= maxDamage && !isDead->state) {
    isDead->state = true;
    if (executor) executor->ClearGlobalActions();
    UpdateUnconsciousState();
  }

  // 7. The drug takes hold when its total runs out, once the player's action allows it.
  if (isGettingDrugged->state && !isDruggedOut->state) {
    // Clamped at zero: with 0.01 left and a step of 0.016 the total becomes 0, not negative.
    isGettingDrugged->total = std::max(0.0f, isGettingDrugged->total - delta);
    if (isGettingDrugged->total <= 0.0f && actor == Manager::Actors::Player && hub && hub->storyPlayer &&
        hub->storyPlayer->playerIsDruggedOut) {
      const bool waits = std::find(kDrugWaitStates.begin(), kDrugWaitStates.end(), state) != kDrugWaitStates.end();
      // While the action makes it wait, the total stays at 0 and the test repeats each frame, so
      // the drug takes hold on the first frame outside the listed states. What is set is the
      // story's record, not this actor's isDruggedOut.
      if (!waits) hub->storyPlayer->playerIsDruggedOut->state = true;
    }
  }

  // 8. Electrocution wears off; the total stays spent for the rest of the loop.
  if (actor != Manager::Actors::Wife && isElectrocuted->state && isElectrocuted->total > 0.0f) {
    isElectrocuted->total = std::max(0.0f, isElectrocuted->total - delta);
    // An electrocution cut short keeps its remainder: after 3 of 10 seconds, 7 are left for the
    // next one. At 0 the outer test fails, so a later electrocution is not ended by this step.
    if (isElectrocuted->total <= 0.0f) {
      isElectrocuted->state = false;
      UpdateUnconsciousState();
      Utilities::LogWarning("Done being electrocuted!");
    }
  }

  // 9. The stun wears off, or ends with death.
  if (isStunned->state) {
    isStunned->total = std::max(0.0f, isStunned->total - delta);
    // A stun whose total is already 0 ends on this frame. On death the refresh keeps the actor
    // unconscious, because isDead counts there as well.
    if (isStunned->total <= 0.0f || isDead->state) {
      isStunned->state = false;
      UpdateUnconsciousState();
    }
  }

  // 10.
  DefinePlayerCurrentMode();

  if (actorAgent) actorAgent->avoidancePriority = AgentPriorityManager();

  // 11. A look through the peephole ends once its door no longer stands shut.
  if (executor && executor->currentPlayerIdle == PlayerActionIdles::UsingStaticObject && executor->currentPlayerIdleObject) {
    // Door stays null unless the object in use is a peephole with a parent door, so the use of
    // other static objects is not cancelled here.
    const auto* used = executor->currentPlayerIdleObject->gameObject().GetComponent<Obj_Properties_Class>();
    const Obj_Properties_Class* door =
        used && used->usableType == Obj_Properties_Class::usableTypeList::Peephole ? used->peepHoleProperties.parentDoorObject.get()
                                                                                : nullptr;
    // A stop already at the front of the queue holds back a further cancel, which would otherwise
    // be sent on each frame until the actor has left the peephole.
    const bool stopping =
        !executor->globalActions.empty() && executor->globalActions.front()->actionName == ActionID::StopUseStaticObjectAction;
    using DoorState = Obj_Properties_Class::DoorState;
    if (door && door->doorProperties.doorState != DoorState::Closed &&
        door->doorProperties.doorState != DoorState::ForceClosed && !stopping)
      executor->CancelActivePlayerActionIdle(IdleTaskCancelType::LineUp);
  }

  // 12. An attack waits until the actor's action may be cut.
  if (currentAttackedResult != DamageType::None && executor) {
    const ActionID active = executor->activeAction ? executor->activeAction->actionName : ActionID::None;
    const bool attacking = active == ActionID::ForceBackOnFloorAction || active == ActionID::FireGunAction ||
                           active == ActionID::BeatUpAction || active == ActionID::KnifeAttackAction;
    // The four attacking actions give way without asking CanActionBeInterrupted. If neither side
    // of the test holds, currentAttackedResult is left as it is and the attack is tried again next
    // frame.
    if (attacking || ToolsActors::CanActionBeInterrupted(*this, *executor)) IsAttackedUpdate();
  }
}
