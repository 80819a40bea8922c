// What the actor's clips do to the world at their events, by state: blows,
// stabs, shots at oneself, handcuffs, books, spoons, the end of the day. The
// states of doors, containers and the generic clips keep their rows in their
// own files. A shot victim's clip and a floor stab's first event hand over to
// the victim's own handling.
#include "actions/ActionDispatch.h"
#include "actions/ClipEffectSupport.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "audio/Music_Interactions.h"
#include "camera/Camera_Controller.h"
#include "core/save/MusicStingEvent.h"
#include "engine/animation/Animator.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/BloodEmitter.h"
#include "world/Office_Manager.h"

namespace {

using namespace ExecutorQueries;
using namespace ClipEffects;
using S = PlayerActions;
using A = PlayerActionAnims;
using Damage = DamageType;
using Texture = Player_Properties::TextureState;

// Null when the hub or the apartment is missing. The callers test for it, since these events can
// also play in other scenes.
Apartment_Manager* Apartment(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub ? hub->apartmentManager.get() : nullptr;
}
Obj_Properties_Class* Revolver(const Player_Interactions& e) {
  const Apartment_Manager* apartment = Apartment(e);
  return apartment ? apartment->objRevolver.get() : nullptr;
}
// The revolver's flash and shot, or its click when empty.
void FireRevolver(const Player_Interactions& e) {
  // The shot is chosen for any bullet count other than zero. Without a revolver nothing plays.
  if (Obj_Properties_Class* revolver = Revolver(e)) revolver->FireGunFX(revolver->gunVariables.currentBullets != 0);
}
bool Censored(const Player_Interactions& e) {
  const Manager* hub = HubOf(e);
  return hub && hub->isCensored;
}
// The hub's player, whichever actor's clip is playing; use the executor's own playerProperties for
// the actor itself.
Player_Properties* PlayerProperties(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub ? hub->actorPlayerProperties.get() : nullptr;
}
void SetFact(const std::shared_ptr<ActorKnowledge>& fact, bool state) {
  if (fact) fact->state = state;
}

// ---- blows, stabs, electrocution, suffocation

void BeatenEvent(Player_Interactions& e, int) {
  // The event index is ignored, so each event of the clip counts as one blow. Two blows on the
  // floor add 2 damage and 6 to the stun total; two blows to a standing actor add 6 damage and
  // leave that total alone.
  Player_Properties* p = e.playerProperties.get();
  if (!p) return;
  // Uses the posture recorded before the hit, because the blow itself may already have changed the
  // current one.
  if (e.actorModeBeforeHit == PlayerStates::OnTheFloor) {
    p->damage += 1.0f;
    p->isStunned->total += 3.0f;
  } else {
    p->damage += 3.0f;
  }
  p->isStunned->state = true;
  const Manager* hub = HubOf(e);
  const Player_Properties* cop = hub ? hub->actorCopProperties.get() : nullptr;
  const bool copCuffed = cop && cop->isHandcuffed->state;
  // The head-butt needs both conditions: the victim is the player and the cop is cuffed. Any other
  // beating is IsBeatUp.
  p->currentAttackedResult = e.IsPlayer() && copCuffed ? Damage::IsHeadButted : Damage::IsBeatUp;
}

void StabbedEvent(Player_Interactions& e, int index) {
  Player_Properties* p = e.playerProperties.get();
  if (!p) return;
  // A missing knife is reported, but the wound below still counts.
  if (Obj_Properties_Class* knife = Secondary(e)) knife->SetBloodState(true);
  else Skipped(e, index);
  const Manager* hub = HubOf(e);
  // The cop lying on the floor, neither stabbed nor shot so far, takes 2.5 from this stab in place
  // of 3. Once either fact is set, the full 3 applies.
  const bool officerFirstStab = hub && Is(e, hub->actorCop) && p->currentPlayerState == PlayerStates::OnTheFloor &&
                                !p->isStabbed->state && !p->isShot->state;
  p->damage += officerFirstStab ? 2.5f : 3.0f;
  // Only a standing victim collapses as a ragdoll; one who already sits or lies keeps his clip.
  if (p->currentPlayerState == PlayerStates::Standing) p->isRagdoll = true;
  p->currentAttackedResult = Damage::IsStabbed;
}

void FlipActiveSwitch(Player_Interactions& e) {
  e.FlipSwitchAnimEvent(e.activeAction->selectedObject.get(), e.activeAction->extraParameter);
}

// Event 0 flips the switch in any scene. Event 1 matters only in the apartment and for the wife,
// where it records her fall.
void ElectrocutedEvent(Player_Interactions& e, int index) {
  if (index == 0) return FlipActiveSwitch(e);
  if (index != 1 || ToolsScenes::activeSceneType != SceneType::Apartment) return;
  const Manager* hub = HubOf(e);
  if (hub && Is(e, hub->actorWife) && hub->storyWife) SetFact(hub->storyWife->miraFallOnFloorFromElectrocution, true);
}

void UsingSwitchEvent(Player_Interactions& e, int index) {
  if (index == 0) FlipActiveSwitch(e);
}

void BackOnFloorEvent(Player_Interactions& e, int) {
  Player_Properties* p = e.playerProperties.get();
  if (!p) return;
  p->damage += 3.0f;
  // The same event serves several clips. It means suffocation only in the two get-up clips, and
  // there only with targetID at 1; without an animator it falls back to a beating.
  const int anim = AnimOf(e);
  const engine::Animator* animator = e.animController ? e.animController->anim.get() : nullptr;
  const bool getUp = anim == static_cast<int>(A::ForceBackOnFloor_GetUpCutHandcuffs_Cop) ||
                     anim == static_cast<int>(A::ForceBackOnFloor_GetUpElectrocuted);
  p->currentAttackedResult =
      getUp && animator && animator->GetInteger("targetID") == 1 ? Damage::IsSuffocated : Damage::IsBeatUp;
}

// The scene decides which clips count. Outside the office the damage goes to the one being
// suffocated; in the office it goes to the actor doing the suffocating.
void SuffocateEvent(Player_Interactions& e, int index) {
  Player_Properties* p = e.playerProperties.get();
  if (!p) return;
  const int anim = AnimOf(e);
  if (ToolsScenes::activeSceneType != SceneType::Office) {
    // Four clips are covered, the first and the three numbered right after it, so their enum
    // values must stay consecutive. Any event of these clips does the damage.
    if (InRange(anim, static_cast<int>(A::IsBeingSuffocated_01), static_cast<int>(A::IsBeingSuffocated_01) + 3)) {
      p->damage += 3.0f;
      p->currentAttackedResult = Damage::IsSuffocated;
    }
    return;
  }
  if (anim != static_cast<int>(A::IsSuffocatingActor_OfficeDream) &&
      anim != static_cast<int>(A::IsSuffocatingActor_OfficeReal))
    return;
  // In the office the order is event 0 for the books and event 1 for the shot that ends the
  // attack.
  if (index == 1) {
    p->damage += 3.0f;
    p->currentAttackedResult = Damage::IsShot;
  } else if (index == 0) {
    Manager* hub = HubOf(e);
    if (hub && hub->officeManager) hub->officeManager->PushAllBooks();
  }
}

void WifeStabbedEvent(Player_Interactions& e, int index) {
  Player_Properties* p = e.playerProperties.get();
  // One wound per clip: events after the first are ignored.
  if (index != 0 || !p) return;
  p->damage += 3.0f;
  p->currentAttackedResult = Damage::IsStabbed;
  if (Obj_Properties_Class* knife = Secondary(e)) knife->SetBloodState(true);
  else Skipped(e, index);
  Player_Properties* player = PlayerProperties(e);
  // Sets the wife's look and, for a number of 0 or more, the player's as well. The -1 of clip 04
  // leaves the player's texture unchanged, while clip 05 shows the same wound on her and also
  // gives the player texture 2.
  const auto textures = [&](Texture wife, int playerTexture) {
    p->SetActorTexture(wife);
    if (player && playerTexture >= 0) player->SetActorTexture(static_cast<Texture>(playerTexture));
  };
  switch (AnimOf(e)) {
    case static_cast<int>(A::KnifeAttack_Wife_02_Wife):
    case static_cast<int>(A::KnifeAttack_Wife_03_Wife): textures(Texture::Wife_Stabbed, 1); break;
    case static_cast<int>(A::KnifeAttack_Wife_04_Wife): textures(Texture::Wife_ThroatSlit, -1); break;
    case static_cast<int>(A::KnifeAttack_Wife_05_Wife): textures(Texture::Wife_ThroatSlit, 2); break;
    default: break;
  }
}

// ---- the knife attacker and the gun at his own head

bool PlayerFailingAttack(int anim) {
  // Matches the even clips from 200 to 214 and the three from 227 to 229, so 201 or 226 gives
  // false. These are raw enum values and have to be updated if the clip enum is renumbered.
  switch (anim) {
    case 200: case 202: case 204: case 206: case 208: case 210: case 212: case 214: case 227: case 228: case 229:
      return true;
    default: return false;
  }
}

// A victim lying unconscious got no receiver at the start; the floor stab's
// first event reaches it, once.
void HandOverStab(Player_Interactions& e, int anim) {
  // KnifeAttackEvent passes every first event that is not a failing player attack, so the filter
  // for floor stabs sits here.
  if (!InRange(anim, static_cast<int>(A::KnifeAttacked_Floor_01), static_cast<int>(A::KnifeAttacked_Floor_Kill)) ||
      !e.activeAction)
    return;
  engine::Transform* victim = e.activeAction->secondaryObject.get();
  Player_Interactions* victimExecutor = victim ? Player_Interactions::Of(victim) : nullptr;
  // A victim already playing this clip has been reached before, and a second hand-over would start
  // its stab again.
  if (!victimExecutor || static_cast<int>(victimExecutor->activeActionInteraction.activeActionAnim) == anim) return;
  // Ended with false, so the victim is let go without a cancel. The test comes first because
  // ending a block that does not exist logs an error.
  if (e.currentBlockActionsActor) e.EndBlockActorActions(false);
  // Attacker and victim share one clip number, which is why the attacker's own is passed on and
  // why the comparison above works.
  victimExecutor->IsKnifeAttackedAction(&e.transform(), e.activeAction->selectedObject.get(), static_cast<A>(anim));
}

// One handler for several roles: the cop's counter-shot, the player's failed attacks, stabs at
// oneself, and floor stabs on a lying victim. The clip number tells them apart and the index gives
// the moment within the clip.
void KnifeAttackEvent(Player_Interactions& e, int index) {
  Player_Properties* p = e.playerProperties.get();
  if (!p) return;
  Manager* hub = HubOf(e);
  const int anim = AnimOf(e);
  const bool player = e.IsPlayer();
  const bool selfStab = InRange(anim, static_cast<int>(A::KnifeAttack_Self_02), static_cast<int>(A::KnifeAttack_Self_04));
  // Handled apart, and it returns for every index, so the cop's events never reach the switch
  // below.
  if (anim == static_cast<int>(A::KnifeAttackFail_04_Cop)) {
    if (index == 0) {
      // The revolver has to be in the cop's hand at event 0, before event 1 fires it.
      if (Obj_Properties_Class* revolver = Revolver(e); revolver && hub) ToolsActors::SnapItemToHand(revolver, hub->actorCop.get());
    } else if (index == 1) {
      FireRevolver(e);
      // The wound goes to the hub's player, since the clip belongs to the cop.
      if (Player_Properties* shot = PlayerProperties(e)) {
        shot->SetActorTexture(Texture::Player_IsShot);
        shot->CreateBloodEmitter(Bone_Properties::BoneType::Torso, BloodEmitterType::Spurt, true);
      }
    }
    return;
  }
  // Shared by the first event and the censored one: the attack no longer counts as failed, and 3
  // damage is added to the actor himself.
  const auto woundSelf = [&] {
    if (Story_Player* story = PlayerStory(e)) SetFact(story->knifeAttackFail, false);
    p->damage += 3.0f;
  };
  switch (index) {
    case 0:
      if (!player || !PlayerFailingAttack(anim)) return HandOverStab(e, anim);
      woundSelf();
      if (selfStab) {
        p->currentAttackedResult = Damage::IsStabbed;
      } else if (anim == static_cast<int>(A::KnifeAttackFail_04_Player)) {
        // Records who fired and with what. The damage kind below is set even if the story or the
        // hub is missing.
        if (Story_Player* story = PlayerStory(e); story && hub)
          story->gunShot = std::make_shared<Manager::GunShot>(hub->actorCop.get(), Revolver(e) ? &Revolver(e)->transform() : nullptr);
        p->currentAttackedResult = Damage::IsShot;
      } else if (anim == static_cast<int>(A::KnifeAttackFail_07A_Player) ||
                 anim == static_cast<int>(A::KnifeAttackFail_07B_Player)) {
        // These two clips end in a ragdoll; the remaining failing clips count as a beating too,
        // but let the animation finish.
        p->isRagdoll = true;
        p->currentAttackedResult = Damage::IsBeatUp;
      } else {
        p->currentAttackedResult = Damage::IsBeatUp;
      }
      return;
    case 1:
      if (!selfStab) return;
      // The second event of a stab at oneself grants the fact and shows the wound, with a throat
      // cut for clip 03 and a body stab for the other two.
      Grant(e, &Story_Player::stabbedSelf);
      p->damage += 3.0f;
      p->SetActorTexture(anim == static_cast<int>(A::KnifeAttack_Self_03) ? Texture::Player_ThroatSlit
                                                                          : Texture::Player_StabSelf);
      return;
    case 2:
      if ((anim == static_cast<int>(A::KnifeAttackFail_02_Player) && player) ||
          anim == static_cast<int>(A::KnifeAttackFail_03_Player) || anim == static_cast<int>(A::KnifeAttackFail_04_Player) ||
          anim == static_cast<int>(A::KnifeAttackFail_05_Player) || anim == static_cast<int>(A::KnifeAttackFail_06_Player)) {
        if (Obj_Properties_Class* knife = Selected(e)) knife->SetBloodState(true);
        else Skipped(e, index);
      }
      return;
    case 3:
      // Used only for the player in a censored game; otherwise this event does nothing. It sets
      // damage, kind and fact, but no texture.
      if (!selfStab || !player || !Censored(e)) return;
      woundSelf();
      p->currentAttackedResult = Damage::IsStabbed;
      Grant(e, &Story_Player::stabbedSelf);
      return;
    default: return;
  }
}

// Censored, the shot at oneself is the fact and the end of the day alone.
bool CensoredShotSelf(Player_Interactions& e) {
  // A true result means the shot is fully dealt with. Callers must return on it, or the flash,
  // wound texture and music would still follow.
  if (!Censored(e)) return false;
  Grant(e, &Story_Player::shotSelf);
  EndDay(e, &Story_Player::restartShotHimself);
  return true;
}

// Event numbers differ by clip: a successful shot fires at 1 and ends the day at 2, while the
// failed one fires at 0, drops the gun at 1 and ends the day at 4.
void FireGunSelfEvent(Player_Interactions& e, int index) {
  Player_Properties* p = e.playerProperties.get();
  if (!p) return;
  switch (AnimOf(e)) {
    case static_cast<int>(A::Suicide_Success_01):
    case static_cast<int>(A::Suicide_Success_01_EmptyGun):
    case static_cast<int>(A::Suicide_Success_02):
      if (index == 1) {
        // Added before the censorship test, so the damage is the same in both versions of the
        // scene.
        p->damage += 3.0f;
        if (CensoredShotSelf(e)) return;
        FireRevolver(e);
        p->SetActorTexture(Texture::Player_SuicideSuccess);
        Grant(e, &Story_Player::shotSelf);
      } else if (index == 2) {
        EndDay(e, &Story_Player::restartShotHimself);
      }
      return;
    case static_cast<int>(A::Suicide_Fail):
      if (index == 1) {
        Obj_Properties_Class* revolver = Revolver(e);
        // The actor's walking marker is borrowed as a resting place for the dropped revolver;
        // without a gun or a marker the step is skipped.
        engine::Transform* marker = e.goToMarker ? e.goToMarker->goToTransform.get() : nullptr;
        if (!revolver || !marker) return Skipped(e, index);
        // Position and heading are copied before the marker moves. Only the turn about the
        // vertical axis is kept, so the gun ends up level however the hand held it.
        const engine::Vector3 at = revolver->transform().position();
        const float heading = revolver->transform().rotation().eulerAngles().y;
        // Directly below the hand at a fixed height: a gun at (2, 1.3, 5) puts the marker at (2,
        // 0.0116, 5).
        marker->SetPositionAndRotation({at.x, 0.0116f, at.z}, engine::Quaternion::Euler(0.0f, heading, 0.0f));
        revolver->UpdatePickUpParent(marker);
        // Parented first, because the position and rotation that follow are relative to the
        // parent. Zeroed, they place the gun exactly on the marker.
        revolver->transform().SetParent(marker, false);
        revolver->transform().SetLocalPosition({});
        revolver->transform().SetLocalRotation(engine::Quaternion::identity);
      } else if (index == 0) {
        p->damage += 3.0f;
        if (CensoredShotSelf(e)) return;
        p->PlayActorEmotionLine(ActorLineID::Suicide_Fail_End);
        p->SetActorTexture(Texture::Player_SuicideFail);
        FireRevolver(e);
        if (Manager* hub = HubOf(e); hub && hub->musicInteractions)
          hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::Player_Suicide_Fail);
        Grant(e, &Story_Player::shotSelf);
      } else if (index == 4) {
        EndDay(e, &Story_Player::restartShotHimself);
      }
      return;
    // In any other clip of this state each event fires the gun, whatever its index.
    default: FireRevolver(e); return;
  }
}

// ---- handcuffs, objects in hand, books, spoons, cameras

void HandcuffingEvent(Player_Interactions& e, int index) {
  // Needs both the cuffs, as the selected object, and the actor to be cuffed, as the secondary
  // one. If either is missing, the event is reported and nothing is attached.
  Obj_Properties_Class* cuffs = Selected(e);
  Player_Properties* cuffed = PropertiesOf(e.activeAction->secondaryObject.get());
  if (!cuffs || !cuffed) return Skipped(e, index);
  cuffs->SnapHandcuffsToActorHands(cuffed);
}

void HandcuffReleasingEvent(Player_Interactions& e, int index) {
  Player_Properties* cuffed = PropertiesOf(e.activeAction->secondaryObject.get());
  // The cuffs are taken from the wearer and not from the action, whose selected object plays no
  // part here. An actor wearing none is reported as skipped.
  if (!cuffed || !cuffed->currentHandcuffs) return Skipped(e, index);
  cuffed->currentHandcuffs->CutHandcuffsFromActorHands(cuffed);
}

void ObservePickUpEvent(Player_Interactions& e, int) {
  // Presents open at any event of the clip; every other object is merely looked at.
  if (Obj_Properties_Class* object = Selected(e); object && object->baseDescription.objectID == ObjectID::Present)
    object->SetOpenPresent();
}

void PassingOutEvent(Player_Interactions& e, int index) {
  if (!e.IsPlayer() || !e.playerProperties) return;
  // Event 0 ends the day in any posture. Event 1 does so only if the player is standing at that
  // moment.
  if (index == 0 || (index == 1 && e.playerProperties->currentPlayerState == PlayerStates::Standing))
    EndDay(e, &Story_Player::restartDrugged);
}

void BookEvent(Player_Interactions& e, Obj_Properties_Class::BookAnimation animation) {
  // Moves the wife's book in the apartment, whatever object the reading action names.
  const Apartment_Manager* apartment = Apartment(e);
  if (apartment && apartment->objBookWife) apartment->objBookWife->TriggerBookAnim(animation);
}

void StopEatingEvent(Player_Interactions& e, int index) {
  Obj_Properties_Class* spoon = Selected(e);
  // The spoon's place belongs to the seat, so an actor who no longer has a sit object cannot lay
  // it down and the event is skipped.
  engine::Transform* place = e.currentSitObject ? e.currentSitObject->sitProperties.spoonTrigger.get() : nullptr;
  if (!spoon || !place) return Skipped(e, index);
  spoon->UpdatePickUpParent(place);
}

void KneelingEvent(Player_Interactions& e, int) {
  // Kneeling changes the view only as part of a search, and only for the player.
  if (e.currentPlayerIdle != PlayerActionIdles::SearchingActor || !e.IsPlayer()) return;
  Manager* hub = HubOf(e);
  Camera_Controller* camera = hub ? hub->cameraController.get() : nullptr;
  if (!camera) return;
  // The target is set before the camera is switched on, so its first view is already of the actor
  // being searched.
  camera->searchActorCamTargetActor = e.currentPlayerIdleObject;
  camera->EnableSelectedCam(camera->searchActorCam.get());
}

void MakeLoveEvent(Player_Interactions& e, int index) {
  // The conversation starts at event 0 and the day ends at event 1.
  if (index == 1) return EndDay(e, &Story_Player::restartLieWife);
  if (index != 0) return;
  Manager* hub = HubOf(e);
  if (hub && hub->dialogManager) e.StartAnimationConversation(e.activeAction, hub->dialogManager->makeLoveConversation);
}

// Many dialog clips share this state, so the clip number is looked at first and the index only
// within the clips that have several events.
void InDialogEvent(Player_Interactions& e, int index) {
  Manager* hub = HubOf(e);
  const int anim = AnimOf(e);
  switch (anim) {
    case static_cast<int>(A::GiveObjectSuccess):
    case static_cast<int>(A::GiveObjectMugSuccess): {
      // The giver's right hand is emptied before the object moves, so the two actors do not both
      // hold it. This happens even if the hand-over below is skipped.
      if (e.playerProperties) e.playerProperties->handRightSnappedObject = nullptr;
      // The object comes from the running conversation and not from the active action.
      const Dialog_Interactions* talk =
          e.currentConversation ? e.currentConversation->currentDialogInteractions.get() : nullptr;
      Obj_Properties_Class* given = talk ? ObjectOf(talk->currentAnimationObject.get()) : nullptr;
      if (!given || !e.currentDialogPartner) return Skipped(e, index);
      ToolsActors::SnapItemToHand(given, e.currentDialogPartner.get());
      return;
    }
    case static_cast<int>(A::NadiaCallsCop_Listen):
    case static_cast<int>(A::NadiaCallsCop_StopCop):
      // Event 0 puts the phone in the cop's hand; event 1 puts away what this actor holds.
      if (index == 1 && e.playerProperties) {
        e.playerProperties->PlaceItemInInventory();
      } else if (index == 0) {
        const Apartment_Manager* apartment = Apartment(e);
        if (apartment && apartment->objPhoneCop && hub)
          ToolsActors::SnapItemToHand(apartment->objPhoneCop.get(), 0, hub->actorCop.get());
      }
      return;
    case static_cast<int>(A::WifeSequence_WhatDoWeDoNow_Player): EndDay(e, &Story_Player::restartRedeemedAll); return;
    default:
      // Applies to every water clip in the range, at any event index. The glass is the one chosen
      // in the wife's story, so without it there is nothing to drink from.
      if (InRange(anim, static_cast<int>(A::GetMug_DrinkWater_Standing), static_cast<int>(A::GetMug_DrinkWater_CouchRight)) &&
          hub && hub->storyWife) {
        Obj_Properties_Class* glass = hub->storyWife->selectedGlassWaterObj.get();
        if (!glass) return Skipped(e, index);
        e.DrinkGlassOfWater(&glass->transform(), e.activeActionInteraction.activePlayerAction);
      }
      return;
  }
}

}  // namespace

// Empties the vessel whoever drinks, but grants the story fact only when the drinker is the wife.
// An object that is no vessel with properties is ignored.
void Player_Interactions::DrinkGlassOfWater(engine::Transform* selectedObject, PlayerActions /*activePlayerAction*/) {
  Obj_Properties_Class* vessel = ObjectOf(selectedObject);
  if (!vessel) return;
  vessel->mugVariables.UpdateMugContentState(Obj_Properties_Class::mugStates::Empty);
  Manager* hub = HubOf(*this);
  if (hub && ClipEffects::Is(*this, hub->actorWife) && hub->storyWife)
    ClipEffects::Grant(*this, hub->storyWife->drankGlassOfWater);
  // Tested before the pills are taken out below. The one who drinks is marked as drugged, and the
  // vessel then loses its pills so that a refill does not drug again.
  if (!vessel->mugVariables.hasSleepingPills) return;
  if (playerProperties) playerProperties->isGettingDrugged->state = true;
  vessel->UpdateMugPillsState(false);
}

namespace ActionDispatch {

// Maps each state to the function that receives its clip events, with the event index as second
// argument. The handlers reach the active action and clip through the executor, so a row has to
// fit every clip its state can play.
void AddClipEffectRows(Tables& t) {
  t.AnimEventOf(S::IsBeingBeatUp) = BeatenEvent;
  t.AnimEventOf(S::IsBeingStabbed) = StabbedEvent;
  t.AnimEventOf(S::IsBeingElectrocuted) = ElectrocutedEvent;
  t.AnimEventOf(S::UsingSwitch) = UsingSwitchEvent;
  t.AnimEventOf(S::Handcuffing) = HandcuffingEvent;
  t.AnimEventOf(S::HandcuffReleasing) = HandcuffReleasingEvent;
  t.AnimEventOf(S::StartObservePickUpObject) = ObservePickUpEvent;
  t.AnimEventOf(S::PassingOut) = PassingOutEvent;
  // Opening and closing the book share one helper; these small wrappers fix the animation and drop
  // the index.
  t.AnimEventOf(S::StartReading) = [](Player_Interactions& e, int) { BookEvent(e, Obj_Properties_Class::BookAnimation::Open); };
  t.AnimEventOf(S::StopReading) = [](Player_Interactions& e, int) { BookEvent(e, Obj_Properties_Class::BookAnimation::Close); };
  t.AnimEventOf(S::StopEating) = StopEatingEvent;
  t.AnimEventOf(S::GettingOnKnees) = KneelingEvent;
  // Both sides of this struggle use the same handler, which adds its damage to the actor whose
  // clip raised the event.
  t.AnimEventOf(S::ForcingActorBackOnFloor) = BackOnFloorEvent;
  t.AnimEventOf(S::IsForcedBackOnFloor) = BackOnFloorEvent;
  t.AnimEventOf(S::MakeLove) = MakeLoveEvent;
  t.AnimEventOf(S::InDialog) = InDialogEvent;
  t.AnimEventOf(S::GettingShot) = [](Player_Interactions& e, int index) { e.GettingShotAnimEvent(index); };
  t.AnimEventOf(S::KnifeAttack) = KnifeAttackEvent;
  t.AnimEventOf(S::FireGunSelf) = FireGunSelfEvent;
  t.AnimEventOf(S::IsBeingStabbedWife) = WifeStabbedEvent;
  t.AnimEventOf(S::SuffocateActor) = SuffocateEvent;
}

}  // namespace ActionDispatch
