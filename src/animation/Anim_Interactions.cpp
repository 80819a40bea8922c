/*
 * Receives the events placed in animation clips and passes them to the parts of the actor that act
 * on them. The constructor binds each event name to a method, which looks up the executor or the
 * body among the parents when the event fires. Some handlers simply forward the call, while others
 * first check the situation and may drop the event or add a side effect, such as returning a
 * spoon, shaking the controller or queuing a spoken line. The animator's motion step takes the
 * same route to the animation controller.
 */
#include "animation/Anim_Interactions.h"

#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "audio/AudioObjecType.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "audio/TrackID.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "narrative/DisplayDialogLine.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/TalkIDSet.h"
#include "narrative/ActorContent.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

// The strings are the link to the clips: an event reaches its handler only under exactly this
// name. Each handler reads either the integer or the string parameter, so the clip has to fill the
// matching one.
Anim_Interactions::Anim_Interactions() {
  OnAnimationEvent("AnimEvent", [this](const engine::AnimationEvent& e) { AnimEvent(e.intParameter); });
  OnAnimationEvent("AnimEventIntro", [this](const engine::AnimationEvent& e) { AnimEventIntro(e.intParameter); });
  OnAnimationEvent("FireGun", [this](const engine::AnimationEvent&) { FireGun(); });
  OnAnimationEvent("SnapToActorRoot", [this](const engine::AnimationEvent&) { SnapToActorRoot(); });
  OnAnimationEvent("FootCombination", [this](const engine::AnimationEvent& e) { FootCombination(e.intParameter); });
  OnAnimationEvent("TriggerAnimParameter",
                   [this](const engine::AnimationEvent& e) { TriggerAnimParameter(e.stringParameter); });
  OnAnimationEvent("TriggerRagdoll", [this](const engine::AnimationEvent&) { TriggerRagdoll(); });
  OnAnimationEvent("PlaySfx", [this](const engine::AnimationEvent& e) { PlaySfx(e.stringParameter); });
  OnAnimationEvent("PlayDoorSfx", [this](const engine::AnimationEvent& e) { PlayDoorSfx(e.intParameter); });
  OnAnimationEvent("FootstepAudio", [this](const engine::AnimationEvent& e) { FootstepAudio(e.intParameter); });
  OnAnimationEvent("PlayActorEmotion",
                   [this](const engine::AnimationEvent& e) { PlayActorEmotion(e.stringParameter); });
  OnAnimationEvent("SnapToHand", [this](const engine::AnimationEvent&) { SnapToHand(); });
  OnAnimationEvent("PlaceInInventory", [this](const engine::AnimationEvent&) { PlaceInInventory(); });
  OnAnimationEvent("DropObject", [this](const engine::AnimationEvent&) { DropObject(); });
}

// The executor is looked up at the moment of the event. Without one among the parents the event is
// ignored.
void Anim_Interactions::SnapToHand() {
  if (auto* executor = gameObject().GetComponentInParent<Player_Interactions>()) executor->SnapSelectedObjectToHand();
}

// This goes to the body and not to the executor, unlike the other object events.
void Anim_Interactions::PlaceInInventory() {
  if (Player_Properties* body = Body()) body->PlaceItemInInventory();
}

void Anim_Interactions::DropObject() {
  if (auto* executor = gameObject().GetComponentInParent<Player_Interactions>()) executor->DropObjectImmediately();
}

void Anim_Interactions::SnapToActorRoot() {
  // Expects an action to be running, since the object to snap is the one that action has selected.
  if (auto* executor = gameObject().GetComponentInParent<Player_Interactions>())
    executor->SnapSelectedObjectToActorRoot(executor->activeAction->selectedObject.get());
}

// Searched anew at each call and null when no parent has one, so callers test the result before
// using it.
Player_Properties* Anim_Interactions::Body() { return gameObject().GetComponentInParent<Player_Properties>(); }

void Anim_Interactions::AnimEvent(int index) {
  auto* executor = gameObject().GetComponentInParent<Player_Interactions>();
  if (!executor) return;
  // The wife made to stop eating puts the spoon she holds back by her plate first.
  Player_Properties* body = Body();
  // Kept once found. As long as it is null, the next event searches again.
  if (!animController_) animController_ = gameObject().GetComponentInParent<AnimController>();
  const Manager* hub = body ? body->manager.get() : nullptr;
  const Animation_Manager* states = hub ? hub->animationManager.get() : nullptr;
  // The animator sits on this very object, while the executor, body and controller are searched
  // for upwards.
  const auto* animator = GetComponent<engine::Animator>();
  // All of this must hold together: she was forced to idle, sits at the table and the base layer's
  // current state is the one that lays the spoon down. A cross-fade still leading into that state
  // does not count yet.
  if (body && body->actor == Manager::Actors::Wife && animController_ && states && animator &&
      animController_->actionAnimState == ActionAnimationState::ForcedToIdle &&
      body->currentPlayerStateDetail == PlayerStateDetails::SittingDownTable &&
      animator->GetCurrentAnimatorStateInfo(0).fullPathHash == states->eatingMeal_End_SpoonToTable) {
    const Obj_Properties_Class* seat = executor->currentSitObject.get();
    // The place for the spoon belongs to the seat. Without a seat or a slot the spoon stays in her
    // hand.
    engine::Transform* slot = seat ? seat->sitProperties.spoonTrigger.get() : nullptr;
    // The loop goes over pointers to the hand references, so the hand that holds the spoon can be
    // emptied in place. The held object is read out first because it is still needed after that.
    for (engine::Ref<Obj_Properties_Class>* hand : {&body->handRightSnappedObject, &body->handLeftSnappedObject}) {
      Obj_Properties_Class* held = hand->get();
      if (!held || !slot || held->baseDescription.objectID != ObjectID::Spoon) continue;
      *hand = nullptr;
      held->UpdatePickUpParent(slot);
      // One spoon per event: the right hand is tried first and the left only if the right holds
      // none.
      break;
    }
  }
  // Reached with or without a spoon, and after it has been moved, so the executor's reaction
  // already finds the hand empty.
  executor->TriggerAnimEvent(index);
}

void Anim_Interactions::AnimEventIntro(int index) {
  if (auto* executor = gameObject().GetComponentInParent<Player_Interactions>()) executor->TriggerIntroAnimEvent(index);
}

void Anim_Interactions::FireGun() {
  auto* executor = gameObject().GetComponentInParent<Player_Interactions>();
  if (!executor) return;
  // The gun is whatever the running action has selected, so this event belongs in clips played by
  // an action.
  engine::Transform* gun = executor->activeAction->selectedObject.get();
  if (!gun) {
    Utilities::LogError("FireGun(): Missing selectedObject (revolver)!");
    return;
  }
  // With no current target a default one is passed and the shot still goes ahead. The target is
  // copied, so a change to the executor's own during the call does not affect this shot.
  const Player_Interactions::GunTarget aim = executor->currentGunTarget ? *executor->currentGunTarget
                                                                         : Player_Interactions::GunTarget{};
  executor->FireGunAnimEvent(aim, gun);
}

void Anim_Interactions::PlayDoorSfx(int track) {
  const auto* executor = gameObject().GetComponentInParent<Player_Interactions>();
  // The door is the object the running action uses. If there is no action or the object is not a
  // door, the event makes no sound.
  const engine::Transform* used = executor && executor->activeAction ? executor->activeAction->selectedObject.get() : nullptr;
  Obj_Properties_Class* door = used ? used->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
  if (!door || door->objectClass != Obj_Properties_Class::objectClassList::Door) return;
  const Player_Properties* body = Body();
  Manager* hub = body ? body->manager.get() : nullptr;
  const Player_Properties* player = hub ? hub->actorPlayerProperties.get() : nullptr;
  // The clip's integer is taken directly as a TrackID, so renumbering that enumeration changes
  // what existing clips play.
  const TrackID sound = static_cast<TrackID>(track);
  const bool breaking = sound == TrackID::DoorBreak;
  // The breaking sound comes from the player's position instead of the door's. Every other track,
  // or a break with no player known, sounds from the door.
  engine::GameObject* source = breaking && player ? &player->gameObject() : &door->gameObject();
  if (SFX_Interactions* sfx = SFX_Interactions::FromHub())
    door->doorProperties.audioInstance =
        sfx->PlayObjectWorldEventInstance(door->doorProperties.audioObjectEventPath, sound, source);
  // What follows is the player's reaction to the break, and it applies only in the kitchen. The
  // player was reached through the hub, so past this point the hub is not null.
  if (!breaking || !player || !player->currentHotspot ||
      player->currentHotspot->location != Manager::currentLocation::Kitchen)
    return;
  // The knowledge and the spoken line are independent: either can happen when the parts for the
  // other are missing.
  if (hub->knowledgeInteractions && hub->storyPlayer)
    hub->knowledgeInteractions->GetKnowledge(hub->storyPlayer->sawCopBreakingIn);
  if (player->currentActorContent)
    ToolsActions::AddAction(*player->currentActorContent, ActionID::SayLineAction, ActorLineID::reactCopBreakDoor);
}

void Anim_Interactions::FootstepAudio(int footstep) {
  Player_Properties* body = Body();
  IKController* ik = body ? body->ikController.get() : nullptr;
  // Only 0 to 3 are valid, and anything else is dropped before the arithmetic below.
  if (!ik || footstep < 0 || footstep > 3) return;
  // Even numbers are the left foot and odd ones the right, while 2 and 3 pass 1 instead of 0. So 0
  // is left with 0, and 3 is right with 1.
  FootIKProperties& foot = footstep % 2 == 0 ? ik->leftFootIK : ik->rightFootIK;
  foot.PlayFootStepAudio(footstep >= 2 ? 1 : 0);
}

void Anim_Interactions::PlayActorEmotion(const std::string& key) {
  Player_Properties* body = Body();
  if (!body) return;
  const auto* executor = gameObject().GetComponentInParent<Player_Interactions>();
  // A cop who is passing out makes no emotion sounds, even if the clip asks for them.
  if (executor && body->actor == Manager::Actors::Cop &&
      executor->activeActionInteraction.activePlayerAction == PlayerActions::PassingOut)
    return;
  // A voiced intro line that is on display takes precedence, so the emotion does not talk over it.
  // A line without audio does not block it.
  if (const Dialog_Interactions* dialog = executor ? executor->dialogInteractions.get() : nullptr;
      dialog && dialog->activeIntroDialogLine && dialog->activeDisplayDialogLine &&
      dialog->activeDisplayDialogLine->isEnabled && dialog->activeDisplayDialogLine->usesAudio)
    return;
  // The key is resolved for this particular actor, so one clip can serve several. A result of None
  // plays nothing.
  const ActorLineID line = ToolsDialog::GetSharedActorLineIDFromString(body->actor, key, false);
  if (line != ActorLineID::None) body->PlayActorEmotionLine(line);
}

// The same value goes to this animator and to that of the actor being held, which keeps the feet
// of the pair in the same state.
void Anim_Interactions::FootCombination(int feetState) {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetInteger("FeetState", feetState);
  const auto* executor = gameObject().GetComponentInParent<Player_Interactions>();
  if (!executor || !executor->currentLockedActor) return;
  if (auto* held = executor->currentLockedActor->gameObject().GetComponentInChildren<engine::Animator>())
    held->SetInteger("FeetState", feetState);
}

// Only ever switches the parameter on; a clip cannot use this event to switch it off.
void Anim_Interactions::TriggerAnimParameter(const std::string& parameterName) {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(parameterName, true);
}

void Anim_Interactions::TriggerRagdoll() {
  // An actor without a ragdoll ignores the event.
  if (Player_Properties* body = Body(); body && body->ragdoll) body->ragdoll->TriggerRagdollAction();
}

void Anim_Interactions::PlaySfx(const std::string& eventName) {
  if (!animController_) animController_ = gameObject().GetComponentInParent<AnimController>();
  // When the clip plays backwards its events would sound at the wrong moments, so they are
  // skipped. If no controller is found, the sound is played.
  if (animController_ && animController_->useReverseAnimSpeed) return;
  const Player_Properties* body = Body();
  Manager* hub = body ? body->manager.get() : nullptr;
  const OneShotEvent event = ToolsAudio::GetOneShotEventFromString(eventName);
  if (event == OneShotEvent::None) return;
  // This comes before the door test below, so the controller shakes even when the sound is then
  // left out.
  if (event == OneShotEvent::BangOnDoorSingle && hub && hub->inputManager)
    hub->inputManager->VibrateController(Kestrune::Vibration::VibrationEventType::Door_Bang);
  // In the apartment nobody buzzes or bangs once the front door is no longer closed. In other
  // scenes, or with no front door known, the sound plays regardless.
  if ((event == OneShotEvent::DoorBuzzerNormal || event == OneShotEvent::BangOnDoorSingle) &&
      ToolsScenes::activeSceneType == SceneType::Apartment && hub && hub->apartmentManager &&
      hub->apartmentManager->doorFront &&
      hub->apartmentManager->doorFront->doorProperties.doorState != Obj_Properties_Class::DoorState::Closed)
    return;
  if (SFX_Interactions* sfx = SFX_Interactions::FromHub())
    sfx->PlayOneShotWorldEventInstance(event, body ? &body->gameObject() : &gameObject(), AudioObjecType::SfxWorld);
}

// No motion is applied here: the step is left entirely to the controller, and without one nothing
// happens.
void Anim_Interactions::OnAnimatorMove() {
  if (!animController_) animController_ = gameObject().GetComponentInParent<AnimController>();
  if (animController_) animController_->UpdateControlMode();
}
