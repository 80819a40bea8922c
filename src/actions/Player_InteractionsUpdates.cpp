// The per-frame updates of the active states. Most wait until the action's
// animation is back at idle and then end the action; some time it, poll
// another actor, a door or a sound, or apply an effect that belongs to the end.
#include <cmath>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/ActorConversation.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/NarrativeNames.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace {

using ExecutorQueries::Holds;
using S = PlayerActions;
using A = PlayerActionAnims;

// The executor's own manager wins; the lookup is the fallback. The result can still be null, which
// is why the callers test it before touching a story object.
Manager* Hub(const Player_Interactions& e) { return e.manager ? e.manager.get() : Manager::FindHub(); }

// An actor without an animation controller counts as not back at idle, so the updates that wait on
// this keep the action active for it.
bool BackAtIdle(Player_Interactions& e) { return e.animController && e.animController->IsEndActionAnimIdleState(); }

// The clip as a plain number, because the end effects below match many clips by number rather than
// by enumerator.
int AnimOf(const Player_Interactions& e) { return static_cast<int>(e.activeActionInteraction.activeActionAnim); }

// Null for a null actor as well as for an object without the component, so callers need one test
// for both.
Player_Properties* PropertiesOf(engine::Transform* actor) {
  return actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
}

// None stands in when the properties are missing. A comparison with Cop or Wife then fails by
// itself, and a successful one proves that playerProperties is set.
Manager::Actors ActorOf(const Player_Interactions& e) {
  return e.playerProperties ? e.playerProperties->actor : Manager::Actors::None;
}

// Story properties are optional here: a missing one is skipped and the rest of the effect still
// runs.
void SetProperty(const std::shared_ptr<ActorProperty>& property, bool state) {
  if (property) property->state = state;
}

// The plain row, for states whose end has no effect of its own. It also shows the pattern the
// longer rows extend: test for idle, apply effects, end.
void EndsBackAtIdle(Player_Interactions& e) {
  if (BackAtIdle(e)) e.EndActiveAction();
}

// ---- the rows

void FacingEachOtherUpdate(Player_Interactions& e) {
  engine::Transform* other = e.activeAction->selectedObject.get();
  Player_Interactions* otherExecutor = Player_Interactions::Of(other);
  const Player_Properties* otherProperties = PropertiesOf(other);
  // With no partner, or one that lacks either component, there is nobody to face. The action ends
  // and faceEachOtherComplete stays as it was, unlike on the two other ways out.
  if (!other || !otherExecutor || !otherProperties) {
    e.EndActiveAction();
    return;
  }
  if (otherProperties->currentPlayerState != PlayerStates::Standing) {
    // Sitting, lying, kneeling or on the floor: he cannot turn round.
    e.faceEachOtherComplete = true;
    // The flag is raised although no angle was tested, so this counts as completed just as a real
    // turn does.
    e.EndActiveAction();
    return;
  }
  // The head bone gives the better aim point when the rig has one. Both vectors lose their height
  // below, so a taller or shorter partner does not change the angle.
  const engine::Transform* lookAt = otherProperties->boneHead ? otherProperties->boneHead.get() : other;
  engine::Vector3 toOther = lookAt->position() - e.transform().position();
  toOther.y = 0.0f;
  engine::Vector3 forward = e.transform().forward();
  forward.y = 0.0f;
  const float angle = engine::Vector3::SignedAngle(forward, toOther, engine::Vector3::up);
  // The tolerance is five degrees to either side, limits included: a partner at -4 degrees counts
  // as faced, one at 7 does not.
  const bool facing = angle >= -5.0f && angle <= 5.0f;
  const bool otherIdle = otherExecutor->activeActionInteraction.activePlayerAction == S::Idle;
  // The request goes in front of the partner's other queued actions, and only while he is idle, so
  // whatever he is busy with is not disturbed.
  if (!facing && otherIdle) otherExecutor->QueueAtHead(ActionID::LookAtTargetAction, &e.transform());
  // Layer 0 is the one tested for a blend. A missing controller or animator counts as not
  // blending, so it cannot hold the action open.
  const auto inTransition = [](const Player_Interactions& x) {
    return x.animController && x.animController->anim && x.animController->anim->IsInTransition(0);
  };
  // All conditions must hold in the same update: neither actor is blending, the angle fits and the
  // partner is idle. Otherwise the state simply runs on and is tested again.
  if (!inTransition(e) && !inTransition(*otherExecutor) && facing && otherIdle) {
    e.faceEachOtherComplete = true;
    e.EndActiveAction();
  }
}

// Besides ending the action, this clears what sitting left behind: the stressed couch flag that
// GenericEndEffects raises, and the stand-up triggers.
void StandingUpUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  e.activeSitDownCouchStressed = false;
  e.ClearStandUpTriggers();
  e.EndActiveAction();
  Manager* hub = Hub(e);
  // A wounded officer who gets up in the apartment is marked as passing out; any damage above zero
  // is enough. The damage is read without a null test because ActorOf returns Cop only when
  // playerProperties exists.
  if (ToolsScenes::activeSceneType == SceneType::Apartment && ActorOf(e) == Manager::Actors::Cop &&
      e.playerProperties->damage > 0.0f && hub && hub->storyCop)
    SetProperty(hub->storyCop->isPassingOutFromWounds, true);
}

// This row watches and does not end: it reports a dialogue whose participants have fallen out of
// step, and leaves the state active in every case.
void InDialogUpdate(Player_Interactions& e) {
  const std::string name = e.gameObject().name();
  const ActorConversation* conversation = e.currentConversation.get();
  if (!conversation) {
    Utilities::LogError("UpdatePlayerActions(" + name + ") InDialog but currentConversation is NULL!");
    return;
  }
  // Animation conversations are exempt from the check on the participants' states.
  if (conversation->isAnimationConversation) return;
  Manager* hub = Hub(e);
  // One participant who is the hub's actorCopWife exempts the whole conversation, not just that
  // actor.
  for (const auto& actor : conversation->dialogActors)
    if (hub && actor && actor.get() == hub->actorCopWife.get()) return;
  // Entry 0 is reported as the owner and entry 1 as the joiner. A list with one entry has only its
  // owner checked, and an entry without an executor passes silently.
  const auto check = [&](std::size_t index, const std::string& text) {
    if (conversation->dialogActors.size() <= index) return;
    engine::Transform* actor = conversation->dialogActors[index].get();
    const Player_Interactions* executor = Player_Interactions::Of(actor);
    if (executor && executor->activeActionInteraction.activePlayerAction != S::InDialog)
      Utilities::LogError(text + actor->gameObject().name() + " is NOT InDialog!");
  };
  check(0, "UpdatePlayerActions(" + name + ") InDialog but dialogOwner ");
  check(1, "UpdatePlayerActions(" + name + ")InDialog but dialogJoiner ");
}

void BeatenUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  // From 3 damage upwards the global actions are dropped before the action ends; at 2.9 they are
  // kept.
  if (e.playerProperties && e.playerProperties->damage >= 3.0f) e.ClearGlobalActions();
  e.EndActiveAction();
}

// Serves both stabbed states directly, and the failed knife attack through KnifeAttackUpdate. The
// state and clip are read before EndActiveAction, since they belong to the action that is being
// closed.
void StabbedUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  if (e.activeActionInteraction.activePlayerAction == S::IsBeingStabbedWife && e.playerProperties) {
    // Three of the wife's clips have a closing line of their own; after any other clip she ends
    // without one.
    switch (e.activeActionInteraction.activeActionAnim) {
      case A::KnifeAttack_Wife_04_Wife: e.playerProperties->PlayActorEmotionLine(ActorLineID::knifeAttack_Wife_04_End); break;
      case A::KnifeAttack_Wife_03_Wife: e.playerProperties->PlayActorEmotionLine(ActorLineID::knifeAttack_Wife_03_End); break;
      case A::KnifeAttack_Wife_02_Wife: e.playerProperties->PlayActorEmotionLine(ActorLineID::knifeAttack_Wife_02_End); break;
      default: break;
    }
  }
  // The table sends KnifeAttack to KnifeAttackUpdate, so this state arrives here only with the
  // clip KnifeAttackFail_01_Cop.
  if (e.activeActionInteraction.activePlayerAction == S::KnifeAttack) {
    // The failed attack on the officer.
    if (Manager* hub = Hub(e); hub && hub->storyCop && hub->storyCop->tomasTriedToStabCop)
      hub->storyCop->tomasTriedToStabCop->state = true;
  }
  e.EndActiveAction();
}

void ElectrocutedUpdate(Player_Interactions& e) {
  // Runs on every update of the state, ahead of the idle test, so it also works while the clip is
  // still playing.
  e.SpeedUpTimePlayerImmediateRestartUpdate();
  if (!BackAtIdle(e)) return;
  Manager* hub = Hub(e);
  if (e.IsPlayer()) {
    const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
    // The player's time skip is queued unless a restart is already under way. A missing story or
    // property counts as not restarting, so the skip is queued then too.
    if (!(story && story->isRestarting && story->isRestarting->state))
      e.QueueAtHead(ActionID::SpeedUpTimeAction, nullptr);
  }
  e.EndActiveAction();
}

void WaitingUpdate(Player_Interactions& e) {
  // The remaining time is kept in the action itself and used up here. With 1.0 left and steps of
  // 0.4 it goes 0.6, 0.2, -0.2 and ends on the third update; a time of zero or less ends on the
  // first.
  e.activeAction->selectedTime -= World_Interactions::worldDeltaTime;
  if (e.activeAction->selectedTime <= 0.0f) e.EndActiveAction();
}

void KnifeAttackUpdate(Player_Interactions& e) {
  // The failed attack on the officer plays as a clip of this same state, so it is told apart by
  // the clip and finished by the stabbed row.
  if (e.activeActionInteraction.activeActionAnim == A::KnifeAttackFail_01_Cop) return StabbedUpdate(e);
  if (!BackAtIdle(e)) return;
  Manager* hub = Hub(e);
  // The knowledge is granted when the clip is over, and only to the player, for the self-inflicted
  // clip.
  if (e.activeActionInteraction.activeActionAnim == A::KnifeAttack_Self_01 && e.IsPlayer() && hub && hub->storyPlayer &&
      hub->storyPlayer->stabbedSelf && hub->knowledgeInteractions)
    hub->knowledgeInteractions->GetKnowledge(hub->storyPlayer->stabbedSelf);
  // The target is let go and the actor may be interrupted again before the action ends, so
  // whatever follows does not inherit the attack's lock.
  e.currentAttackObject = nullptr;
  if (e.playerProperties) e.playerProperties->cantInterruptAction->state = false;
  e.EndActiveAction();
}

// Ends the action first and then corrects the pose for one case: the handcuffed officer with a
// floor reference and at least 3 damage. Everyone else is finished after EndActiveAction.
void ShotUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  e.EndActiveAction();
  const Player_Properties* properties = e.playerProperties.get();
  if (ActorOf(e) != Manager::Actors::Cop || !properties || !properties->isHandcuffed->state ||
      !properties->activeActorFloorRef || properties->damage < 3.0f || !e.animController || !e.animController->anim)
    return;
  const engine::Animator& animator = *e.animController->anim;
  const char* idle = "Handcuffed_OnTheFloor_Idle";
  // The next state is tested as well as the current one, so a blend that is still heading into the
  // handcuffed floor idle is caught too.
  if (animator.GetCurrentAnimatorStateInfo(0).IsName(idle) || animator.GetNextAnimatorStateInfo(0).IsName(idle))
    e.animController->SetAnimatorToForcedTargetIdleState(AnimController::ReturnToIdleStates::None);
}

void LockingUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  // The captive becomes a child of the captor and is placed half a unit along the captor's local z
  // axis with no rotation of his own, so he moves and turns with him. His control mode is updated
  // after the move, once the new parent is set.
  if (engine::Transform* locked = e.currentLockedActor.get()) {
    locked->SetParent(&e.transform(), false);
    locked->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.5f));
    locked->SetLocalRotation(engine::Quaternion::identity);
    if (Player_Interactions* held = Player_Interactions::Of(locked); held && held->animController)
      held->animController->UpdateControlMode();
  }
  e.EndActiveAction();
}

// The captive's side of locking. Nothing is moved here; the position is logged for tracing before
// the action ends.
void LockedUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  const engine::Vector3 p = e.transform().position();
  char position[96];
  std::snprintf(position, sizeof position, "(%.4f, %.4f, %.4f)", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  engine::Debug::Log("IsLockedUpdate(" + e.gameObject().name() +
                     ") End of IsLockedAction() / actorPosition: " + position);
  e.EndActiveAction();
}

// Shared by the one who releases and the one who is released. Each part tests for itself whether
// it applies: the block is lifted by whoever holds one, and the stand-up is for the player.
void HandcuffReleaseUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  if (e.currentBlockActionsActor) e.EndBlockActorActions(false);
  const Player_Properties* properties = e.playerProperties.get();
  // A player freed on the floor gets up by himself, provided he is conscious. The request is
  // queued before this action ends.
  if (e.IsPlayer() && properties && properties->currentPlayerState == PlayerStates::OnTheFloor &&
      !properties->isUnconscious->state)
    e.QueueAtHead(ActionID::StandUpAction, nullptr);
  e.EndActiveAction();
}

void WaitForActorUpdate(Player_Interactions& e) {
  engine::Transform* awaited = e.activeAction->selectedObject.get();
  Player_Properties* properties = PropertiesOf(awaited);
  Player_Interactions* executor = Player_Interactions::Of(awaited);
  // The wait goes on while the other actor cannot be interrupted or is blocked by someone. If he
  // is gone or lacks a component there is nothing to wait for, and the action ends.
  if (properties && executor &&
      (!ToolsActors::CanActionBeInterrupted(*properties, *executor) || executor->currentBlockActionsBlocker))
    return;
  // The waiting pose is not left to run out: the animator is forced to idle in the same update
  // that ends the action.
  if (e.animController) e.animController->SetAnimatorToForcedTargetIdleState(AnimController::ReturnToIdleStates::None);
  e.EndActiveAction();
}

// Open and Closed are the resting states; any other door state counts as moving. A missing target
// or one that is no object counts as resting, so the wait cannot hang on it.
bool DoorRests(const Player_Interactions& e) {
  engine::Transform* doorObject = e.activeAction->selectedObject.get();
  const auto* door = doorObject ? doorObject->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
  using Door = Obj_Properties_Class::DoorState;
  return !door || door->doorProperties.doorState == Door::Closed || door->doorProperties.doorState == Door::Open;
}

void WaitForDoorToMoveUpdate(Player_Interactions& e) {
  if (DoorRests(e)) e.EndActiveAction();
}

void PlayAudioUpdate(Player_Interactions& e) {
  const AudioObject* sound = e.playAudioActionEventInstance.get();
  // A paused sound keeps the action alive whatever its playback state says; the action ends once
  // the sound is both unpaused and stopped, or when there is no sound instance.
  if (!sound || (!sound->IsPaused() && sound->PlaybackState() == engine::audio::PlaybackState::Stopped))
    e.EndActiveAction();
}

void PickUpUpdate(Player_Interactions& e) {
  engine::Transform* objectTransform = e.activeAction->selectedObject.get();
  const auto* object = objectTransform ? objectTransform->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
  // Tested before the idle check, so losing the object cancels the action in the middle of the
  // clip. The officer is exempt, and an object already in this actor's own inventory is the normal
  // success.
  if (object && ActorOf(e) != Manager::Actors::Cop &&
      object->pickUpProperties.currentParentType == Obj_Properties_Class::PickUpParent::ActorUI &&
      object->pickUpProperties.objParentContainer &&
      object->pickUpProperties.objParentContainer.get() != &e.transform()) {
    // Someone else took it meanwhile.
    e.CancelActiveAction();
    // The cancel has closed the action, so the normal end below must not run as well.
    return;
  }
  if (!BackAtIdle(e)) return;
  e.selectedDropSlot = nullptr;
  e.EndActiveAction();
}

void DroppingUpdate(Player_Interactions& e) {
  // DropObjectEnd ends the action itself, so there is no EndActiveAction here.
  if (BackAtIdle(e)) e.DropObjectEnd();
}

void GunUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  // Firing keeps the gun target when it ends; putting the gun away also replaces the target and
  // resets the idle.
  if (e.activeActionInteraction.activePlayerAction == S::StopUseGun) e.UseGunExit();
  e.EndActiveAction();
}

void DanceUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  // Other dancers are finished once the action has ended. For the wife the story flags follow
  // after that: the dance is marked complete and her readiness is withdrawn.
  const bool wife = ActorOf(e) == Manager::Actors::Wife;
  e.EndActiveAction();
  Manager* hub = Hub(e);
  if (!wife || !hub || !hub->storyWife) return;
  SetProperty(hub->storyWife->readyToStartDancing, false);
  if (hub->storyWife->danceWithTomasComplete) hub->storyWife->danceWithTomasComplete->state = true;
}

void BackOnFloorUpdate(Player_Interactions& e) {
  // Of the clips these two states may play, just the handcuffed get-up is ended from here; with
  // another clip the state stays active even at idle.
  if (e.activeActionInteraction.activeActionAnim == A::ForceBackOnFloor_GetUpHandcuffed && BackAtIdle(e))
    e.EndActiveAction();
}

// The generic states' end effects, by animation.
void GenericEndEffects(Player_Interactions& e) {
  Manager* hub = Hub(e);
  const int anim = AnimOf(e);
  const S state = e.activeActionInteraction.activePlayerAction;
  // When the player has sat down on a bed, the story step for falling asleep is put at the start
  // of the queue, so it comes before anything already waiting.
  if (state == S::SittingDown && e.IsPlayer() && e.currentSitObject &&
      e.currentSitObject->sitProperties.type == Obj_Properties_Class::SitType::Bed && hub && hub->storyPlayer)
    if (ActorContent* content = e.Content())
      ToolsActions::AddAction(*content, ActionID::UpdatePlayerStoryAction, nullptr,
                              hub->storyPlayer->FallAsleepStory->title, ActionAddType::Start);
  // These clips are done with the slot chosen for them, so it is cleared and a later action does
  // not reuse it.
  if (anim == 371 || anim == 372 || anim == 376 || anim == 377 || anim == 411) e.selectedDropSlot = nullptr;
  if (anim == static_cast<int>(A::Reaction_MakeWifeDeathAccidental_Handcuffed_Wife) && hub && hub->storyWife) {
    SetProperty(hub->storyWife->isShot, true);
    if (hub->storyWife->isKilledByCop) hub->storyWife->isKilledByCop->state = true;
  }
  switch (anim) {
    case 1020:
    case 1021:
    case 1022: {
      // The player's first sparks: he remarks on them unless someone was electrocuted already.
      const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
      const bool nobodyElectrocuted = story && !Holds(story->electrocutedHimself) && !Holds(story->electrocutedCop) &&
                                      !Holds(story->electrocutedWife);
      // The total must be exactly 1: on the second use it is 2 and nothing is said. Without a
      // story object the remark is skipped as well.
      if (story && story->usedSwitchOnce && story->usedSwitchOnce->total == 1 && nobodyElectrocuted)
        if (ActorContent* content = e.Content())
          ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, ActorLineID::reactSwitchSparks);
      break;
    }
    case 1030:
      if (hub && hub->storyWife) SetProperty(hub->storyWife->useBedroomLightSwitchSparks, true);
      break;
    case 1010:
      if (hub && hub->storyCop) SetProperty(hub->storyCop->useLightSwitch, true);
      break;
    case 183:
      // The same flag is raised by sitting down with clip 183 and by the generic clips 2581 and
      // 2582. It is lowered by 2586 and 2587, and in any case by StandingUpUpdate.
      if (state == S::SittingDown) e.activeSitDownCouchStressed = true;
      break;
    case 2581:
    case 2582:
      if (state == S::GenericAction) e.activeSitDownCouchStressed = true;
      break;
    case 2586:
    case 2587: e.activeSitDownCouchStressed = false; break;
    case 2550: {
      Utilities::LogWarning("GenericAction(" + e.gameObject().name() +
                            ") Reaction_GetUp_Electrocuted_WifeHelp_Wife: snapping to the player's standing trigger");
      const Player_Properties* player = hub ? hub->actorPlayerProperties.get() : nullptr;
      // Without the player's standing trigger the warning is still logged, but the actor stays
      // where the clip left her.
      if (player && player->triggerStanding) {
        e.transform().SetPositionAndRotation(player->triggerStanding->position(), player->triggerStanding->rotation());
      }
      break;
    }
    default: break;
  }
}

void GenericUpdate(Player_Interactions& e) {
  if (!BackAtIdle(e)) return;
  const int anim = AnimOf(e);
  // The effects need the active clip and state, so they run before EndActiveAction. The three
  // excluded clips skip the effects but still go through the rest of the ending.
  if (anim != 2201 && anim != 2203 && anim != 2204) GenericEndEffects(e);
  if (e.activeActionInteraction.activePlayerAction == S::GenericAction)
    if (engine::Transform* second = e.activeAction->secondaryObject.get())
      if (auto* object = second->gameObject().GetComponent<Obj_Properties_Class>();
          object && object->objectClass == Obj_Properties_Class::objectClassList::PickUp)
        object->pickUpProperties.pickUpActionUser = nullptr;
  e.EndActiveAction();
}

}  // namespace

namespace ActionDispatch {

// Binds each state to its update. Several states share one row, and such a row tells them apart by
// the active state or clip; a new state needs a binding here to get one of these updates.
void AddUpdateRows(Tables& t) {
  t.UpdateOf(S::FacingEachOther) = FacingEachOtherUpdate;
  t.UpdateOf(S::StandingUp) = StandingUpUpdate;
  for (S state :
       {S::GoingToLocked, S::SittingDown, S::PassingOut, S::OpeningContainer, S::ClosingContainer, S::UsingSwitch,
        S::UsingBoltLock, S::StartReading, S::StartEating, S::GenericAction, S::UsingKeyLock, S::MakeLove})
    t.UpdateOf(state) = GenericUpdate;
  t.UpdateOf(S::InDialog) = InDialogUpdate;
  for (S state : {S::StoppingGoTo, S::BeatingUpActor, S::Handcuffing, S::IsBeingHandcuffed, S::UsingDoor,
                  S::GettingOnKnees, S::SuffocateActor})
    t.UpdateOf(state) = EndsBackAtIdle;
  t.UpdateOf(S::IsBeingBeatUp) = BeatenUpdate;
  t.UpdateOf(S::IsBeingStabbed) = StabbedUpdate;
  t.UpdateOf(S::IsBeingStabbedWife) = StabbedUpdate;
  t.UpdateOf(S::IsBeingElectrocuted) = ElectrocutedUpdate;
  t.UpdateOf(S::Waiting) = WaitingUpdate;
  t.UpdateOf(S::KnifeAttack) = KnifeAttackUpdate;
  t.UpdateOf(S::GettingShot) = ShotUpdate;
  t.UpdateOf(S::HandcuffReleasing) = HandcuffReleaseUpdate;
  t.UpdateOf(S::IsBeingHandcuffReleased) = HandcuffReleaseUpdate;
  t.UpdateOf(S::WaitForActor) = WaitForActorUpdate;
  t.UpdateOf(S::IsLockingActor) = LockingUpdate;
  t.UpdateOf(S::IsBeingLocked) = LockedUpdate;
  t.UpdateOf(S::PlayingAudio) = PlayAudioUpdate;
  t.UpdateOf(S::PickingObject) = PickUpUpdate;
  t.UpdateOf(S::DroppingObject) = DroppingUpdate;
  t.UpdateOf(S::FireGun) = GunUpdate;
  t.UpdateOf(S::StopUseGun) = GunUpdate;
  t.UpdateOf(S::FireGunSelf) = GunUpdate;
  t.UpdateOf(S::DancingStartPartner) = DanceUpdate;
  t.UpdateOf(S::DancingStart) = DanceUpdate;
  t.UpdateOf(S::WaitForDoorToMove) = WaitForDoorToMoveUpdate;
  t.UpdateOf(S::ForcingActorBackOnFloor) = BackOnFloorUpdate;
  t.UpdateOf(S::IsForcedBackOnFloor) = BackOnFloorUpdate;
}

}  // namespace ActionDispatch

// The common end of a drop: the block on the other actor is lifted and the slot cleared while the
// action is still active, and the action is closed last.
void Player_Interactions::DropObjectEnd() {
  if (currentBlockActionsActor) EndBlockActorActions(false);
  selectedDropSlot = nullptr;
  EndActiveAction();
}

void Player_Interactions::UseGunExit() {
  // A fresh target replaces the old one instead of null, so later code can go on reading
  // currentGunTarget without a test.
  currentGunTarget = std::make_shared<GunTarget>();
  ResetPlayerActionIdle();
}

// Turns the running gun action into StopUseGun in place rather than queuing a new one. GunUpdate
// then sees that state, calls UseGunExit and ends the action once the animator is at idle.
void Player_Interactions::StopUsingGunAction() {
  if (playerProperties) playerProperties->StopActorEmotionLine();
  // A reference, so the assignment below changes the active interaction itself. Both failed
  // suicide clips become the one for lowering the gun from oneself; any other clip is kept.
  PlayerActionAnims& anim = activeActionInteraction.activeActionAnim;
  if (anim == PlayerActionAnims::Suicide_Fail || anim == PlayerActionAnims::Suicide_Fail_EmptyGun)
    anim = PlayerActionAnims::StopUseGun_Self;
  activeActionInteraction.activePlayerAction = S::StopUseGun;
  // The trigger comes after the state and clip are changed, so the animator is set for the new
  // action and not the old one.
  if (animController)
    animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, AnimController::ReturnToIdleStates::None);
}
