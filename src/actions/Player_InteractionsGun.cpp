// The revolver: raising it at oneself or at another actor, the shot that lands
// at the fire event of the shooter's clip, the victim's side with its damage,
// its getting-shot clip and the blood of that clip's events.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Bone_Properties.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "narrative/ActorContent.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Player.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using S = PlayerActions;
using Bone = Bone_Properties::BoneType;
using engine::Transform;
using engine::Vector3;

// The choices below compare clips by number, in ranges and in pairs, so the enum value is needed
// as a plain int.
int AnimValue(A anim) { return static_cast<int>(anim); }

// The aimed target's bone: an actor aimed at as a whole is hit at its pelvis.
Transform* AimedBone(Transform* target) {
  // The pelvis replaces only the actor as a whole; a bone that was aimed at passes through
  // unchanged. An actor without a pelvis bone also keeps his own transform, so a non-null target
  // gives a non-null result.
  if (IsCharacter(target))
    if (const Player_Properties* actor = PropertiesOf(target); actor && actor->bonePelvis)
      return actor->bonePelvis.get();
  return target;
}

// Null when there is no hub or the officer has no properties, so the caller has to test the
// result.
Player_Properties* CopProperties(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub ? PropertiesOf(hub->actorCop.get()) : nullptr;
}

// An actor lying on the floor in the middle of getting up.
bool GettingUpFromFloor(const Player_Properties& victim, const Player_Interactions& victimExecutor) {
  // Both halves are needed. The posture alone also fits somebody lying still, and the stand-up
  // action alone also fits somebody rising from a seat.
  return victimExecutor.activeActionInteraction.activePlayerAction == S::StandingUp &&
         victim.currentPlayerState == PlayerStates::OnTheFloor;
}

std::string LogName(Transform* actor) { return ToolsActors::GetActorName(actor, ToolsObject::NameType::LogLine); }

// Used for the log line of a hit; a bone type without a word of its own reads NONE.
const char* BoneTypeCapitals(Bone type) {
  switch (type) {
    case Bone::Head: return "HEAD";
    case Bone::Neck: return "NECK";
    case Bone::Arm: return "ARM";
    case Bone::Leg: return "LEG";
    case Bone::Torso: return "TORSO";
    case Bone::Back: return "BACK";
    default: return "NONE";
  }
}

// Reached from FireGunAction when the target belongs to the shooter himself. A pass ends in one of
// three ways: the action is dropped for want of a spot, a walk to the spot is put in front of it,
// or the clip starts.
void AimAtHimself(Player_Interactions& e, const std::shared_ptr<PlayerAction>& action) {
  Manager* hub = HubOf(e);
  const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  const int shots = story ? FactTotal(story->shotSelf) : 0;
  // The earlier shots at himself choose the clip family: none gives 510, one gives 520, two or
  // more give 530. An empty or missing revolver takes the next number, so one earlier shot and no
  // bullets gives 521.
  const int base = shots == 0 ? 510 : shots == 1 ? 520 : 530;
  Obj_Properties_Class* revolver = ObjectOf(action->selectedObject.get());
  const bool loaded = revolver && revolver->gunVariables.currentBullets > 0;
  const A anim = Anim(loaded ? base : base + 1);

  Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  Floor_Reference_Manager* floors = apartment ? apartment->floorReferenceManager.get() : nullptr;
  // A non-null floors was reached through hub, so hub may be dereferenced in that branch without
  // another test.
  const std::vector<Transform*> spots =
      floors ? floors->GetClosestValidFloorReferenceByType(FloorRefType::Suicide, &e.transform(),
                                                           hub->allActiveSceneActors)
             : std::vector<Transform*>{};
  if (spots.empty() || !spots.front()) return DropForWantOfSpot(e, "FireGunAction");
  Transform* spot = spots.front();

  e.SetGoToMarkerForSelectedTarget(action, spot);
  AnimController* control = e.animController.get();
  if (!e.goToMarker->atDestination) {
    // This branch runs again if a later pass still finds him away from the spot; the test keeps an
    // intro that is already playing from being restarted.
    if (control && control->activeTorsoUniqueAnim != PlayerTorsoIntroActionAnims::Intro_SuicideNervous)
      control->StartTorsoUniqueAnimation(PlayerTorsoIntroActionAnims::Intro_SuicideNervous);
    // The walk goes in front of the gun action, which stays queued and is examined again from the
    // top of FireGunAction.
    e.QueueAtHead(ActionID::GoToAction, spot);
    return;
  }
  if (loaded && e.playerProperties) {
    // The line follows the same base as the clip, so voice and animation agree: 510 speaks the
    // Fail line, 520 Success_01 and 530 Success_02. An empty revolver gets no line.
    const ActorLineID line = base == 530   ? ActorLineID::Suicide_Success_02_Start
                             : base == 520 ? ActorLineID::Suicide_Success_01_Start
                                           : ActorLineID::Suicide_Fail_Start;
    e.playerProperties->PlayActorEmotionLine(line);
  }
  e.SetActiveAction(action);
  e.currentGunTarget = std::make_shared<Player_Interactions::GunTarget>();
  // The aim is his own root, not a bone. FireGunAnimEvent recognises this by comparing roots and
  // then takes his head as the place hit.
  e.currentGunTarget->targetObject = &e.transform();
  StartWith(e, e.activeAction, S::FireGunSelf, anim);
  // With no torso intro playing, for instance when he stood at the spot from the start, the
  // revolver is put in his hand here.
  if (control && control->activeTorsoUniqueAnim != PlayerTorsoIntroActionAnims::None)
    control->EndTorsoUniqueAnimation();
  else if (revolver)
    ToolsActors::SnapItemToHand(revolver, &e.transform());
}

}  // namespace

namespace ActionDispatch {

// Only the shooter's side gets a row here. The victim's side, IsShotAction, is called directly by
// FireGunInteraction and FireGunAnimEvent.
void AddGunRows(Tables& t) {
  t.StarterOf(ActionID::FireGunAction) = MemberStarter<&Player_Interactions::FireGunAction>;
}

}  // namespace ActionDispatch

// Works through the conditions for a shot one by one. An unmet condition that can be mended puts
// the mending action at the head of the queue and returns, and the next pass tests everything
// again. Conditions that cannot be mended remove the action, so it does not come round again.
void Player_Interactions::FireGunAction(const std::shared_ptr<PlayerAction>& action) {
  // Handcuffs stop only the player here; another actor who is handcuffed passes this test.
  if (IsPlayer() && Handcuffed(*this)) {
    ClearGlobalActions();
    Think(*this, ActorLineID::actionCantUseGun);
    return;
  }
  const PlayerStates posture = playerProperties ? playerProperties->currentPlayerState : PlayerStates::Standing;
  // The gun is raised on foot, so these four postures need a stand-up first. The seat goes along
  // as the target, or null when he is not on one.
  if (posture == PlayerStates::SittingDown || posture == PlayerStates::LayingDown ||
      posture == PlayerStates::OnTheFloor || posture == PlayerStates::OnKnees) {
    QueueAtHead(ActionID::StandUpAction, currentSitObject ? &currentSitObject->transform() : nullptr);
    return;
  }
  if (activeActionInteraction.activePlayerAction == S::GoingTo) {
    QueueAtHead(ActionID::StopGoToAction, nullptr);
    return;
  }
  Transform* target = action->secondaryObject.get();
  if (!target) {
    RemoveFirstActionFromQueue();
    Utilities::LogError("FireGunAction(" + gameObject().name() + ") ERROR: nothing to aim at!");
    return;
  }
  // Roots are compared, so any bone of his own body counts as aiming at himself.
  if (&target->root() == &transform().root()) return AimAtHimself(*this, action);

  Transform* victim = &target->root();
  Player_Properties* victimProperties = PropertiesOf(victim);
  Player_Interactions* victimExecutor = Of(victim);
  if (!victimProperties || !victimExecutor) {
    RemoveFirstActionFromQueue();
    Utilities::LogError("FireGunAction(" + gameObject().name() + ") ERROR: " + victim->gameObject().name() +
                        " is not an actor!");
    return;
  }
  // Taken from the target as it was chosen. FireGunInteraction works out its own hit bone again,
  // because it may move the aim.
  const Bone_Properties::BoneObject hitBone = Bone_Properties::Of(AimedBone(target));
  // A victim on the floor has to be walked up to first. A victim in any other posture is shot from
  // where the shooter stands and only needs to be faced.
  if (victimProperties->currentPlayerState == PlayerStates::OnTheFloor) {
    SetGoToMarkerForSelectedTarget(action, victim);
    if (!goToMarker->atDestination) {
      QueueAtHead(ActionID::GoToAction, victim);
      return;
    }
    if (!GettingUpFromFloor(*victimProperties, *victimExecutor)) {
      Manager* hub = HubOf(*this);
      // The fact is granted before FireGunInteraction, which reads the total of the same fact to
      // choose between the 01 and 02 clips. Swapping the two calls could change which shot gets
      // which clip.
      if (victimProperties->actor == Manager::Actors::Cop &&
          (hitBone.boneType == Bone::Head || hitBone.boneType == Bone::Torso) && hub && hub->storyPlayer)
        Grant(*this, hub->storyPlayer->shotCop);
      FireGunInteraction(action, victim);
      return;
    }
    // The officer is caught while getting up. If he already carries damage, the shooter gives up
    // with a busy reaction; otherwise, like any other victim, he is forced back down first and the
    // shot is tried again.
    if (victimProperties->actor == Manager::Actors::Cop && victimProperties->damage > 0.0f) {
      RemoveFirstActionFromQueue();
      ReactAtHead(*this, A::Reaction_ActorBusy);
      return;
    }
    QueueAtHead(ActionID::ForceBackOnFloorAction, victim);
    return;
  }
  // The block is set once, although turning towards the victim brings further passes through here.
  // FireGunAnimEvent lifts it when the shot goes off.
  if (!currentBlockActionsActor) BeginBlockActorActions(action, victim);
  if (IsFacingTarget(victim, 5.0f, -5.0f))
    FireGunInteraction(action, victim);
  else
    QueueAtHead(ActionID::LookAtTargetAction, victim);
}

// Fixes the aim, chooses the shooter's clip from the victim's posture and the bone, lets the
// victim react where that is due now, and starts the clip. Bullet and hit are settled later, in
// FireGunAnimEvent.
void Player_Interactions::FireGunInteraction(const std::shared_ptr<PlayerAction>& newAction,
                                             engine::Transform* targetActor) {
  SetActiveAction(newAction);
  // A reference into the active action, so the change of secondaryObject below is what
  // FireGunAnimEvent later reads from activeAction.
  PlayerAction& action = *activeAction;
  Player_Properties* victim = PropertiesOf(targetActor);
  Player_Interactions* victimExecutor = Of(targetActor);
  currentGunTarget = std::make_shared<GunTarget>();
  // A standing victim is aimed at in the spine whichever bone was chosen. This must come before
  // the gun target and hitBone are filled, since both take the new aim.
  if (victim && victim->currentPlayerState == PlayerStates::Standing && victim->boneSpine)
    action.secondaryObject = victim->boneSpine.get();
  currentGunTarget->targetObject = action.secondaryObject;
  currentGunTarget->targetPos = action.selectedPosition;
  const Bone_Properties::BoneObject hitBone = Bone_Properties::Of(AimedBone(action.secondaryObject.get()));

  Manager* hub = HubOf(*this);
  const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  A anim = A::None;
  if (victim && victim->currentPlayerState == PlayerStates::OnTheFloor) {
    // Only the player can get the 01 clips, and only while the shotCop total is 0 or 1. From 2 on,
    // and for other actors, it is the 02 clips.
    const bool firstShots = IsPlayer() && story && FactTotal(story->shotCop) < 2;
    // The head clip is the starting value. Arm, leg and torso replace it, while neck, back or no
    // bone type keep it.
    anim = firstShots ? A::FireGun_OnTheFloor_Head_01 : A::FireGun_OnTheFloor_Head_02;
    switch (hitBone.boneType) {
      case Bone::Arm: anim = A::FireGun_OnTheFloor_Arm; break;
      case Bone::Leg: anim = A::FireGun_OnTheFloor_Leg; break;
      case Bone::Torso: anim = firstShots ? A::FireGun_OnTheFloor_Torso_01 : A::FireGun_OnTheFloor_Torso_02; break;
      default: break;
    }
  } else {
    const Vector3 bone = hitBone.bone ? hitBone.bone->position() : Vector3::zero;
    // Exactly 1.0 still counts as close: a bone 0.8 away on the flat gives the close clip, one 1.2
    // away the far clip.
    const bool close = Vector3::Distance(Flat(playerProperties->NavMeshPivotPosition()), Flat(bone)) <= 1.0f;
    if (IsPlayer())
      anim = close ? A::FireGun_Standing_Close : A::FireGun_Standing_Far;
    else
      anim = close ? A::FireGun_Standing_Cop_Close : A::FireGun_Standing_Cop_Far;
  }
  const Animation_Manager* catalogue = CatalogueOf(*this);
  // The victim reacts already as the gun is raised if he is in the handcuffed floor idle,
  // conscious or standing. His received action then carries the FireGunAction id, which keeps the
  // fire event from hitting him a second time.
  if (victim && victimExecutor &&
      ((catalogue && InAnimState(*victimExecutor, catalogue->onTheFloor_Handcuffed_Idle)) ||
       !victim->isUnconscious->state || victim->currentPlayerState == PlayerStates::Standing)) {
    // A victim lying unconscious is hit only by the fire event.
    victimExecutor->IsShotAction(Manager::GunShot(&transform(), action.selectedObject.get()), hitBone, anim);
  }
  PlayActive(*this, S::FireGun, anim);
}

// Runs on the victim's executor. It adds the damage, picks the getting-shot clip to match posture,
// condition, bone and the shooter's clip, and starts it as a received action. The blood follows in
// GettingShotAnimEvent.
void Player_Interactions::IsShotAction(const Manager::GunShot& gunShot, const Bone_Properties::BoneObject& hitBone,
                                       PlayerActionAnims parentActorAnim) {
  if (!playerProperties) return;
  Player_Properties& me = *playerProperties;
  const bool shotHimself = IsPlayer() && gunShot.shooter.get() == &transform();
  const bool standingUp = activeActionInteraction.activePlayerAction == S::StandingUp;
  const bool fatal = hitBone.boneType == Bone::Head || hitBone.boneType == Bone::Torso;
  // Damage adds up, and GettingShotAnimEvent treats 3.0 as the limit. Only the officer on the
  // floor, electrocuted or handcuffed and hit outside head and torso, takes 2.5: his first such
  // shot stays below the limit, a second makes 5.0 and passes it.
  if (fatal || shotHimself || me.actor == Manager::Actors::Wife || standingUp)
    me.damage += 3.0f;
  else if (me.actor == Manager::Actors::Cop && me.currentPlayerState == PlayerStates::OnTheFloor &&
           (me.isElectrocuted->state || me.isHandcuffed->state))
    me.damage += 2.5f;
  else
    me.damage += 3.0f;
  // Kept on the victim because some clips ask for the bone only at their event, after this call is
  // over.
  me.hitBone = hitBone.bone;

  // Somebody shot while getting up goes limp at once. No received action is started, so none of
  // the clip choice below applies.
  if (standingUp) {
    me.isRagdoll = true;
    return;
  }
  // The Wife's running action is left alone here; for the others it is put back in the queue and
  // cancelled.
  if (me.actor != Manager::Actors::Wife) {
    AddActiveActionToStart();
    CancelActiveAction();
  }
  if (IsPlayer())
    if (Manager* hub = HubOf(*this); hub && hub->storyPlayer)
      hub->storyPlayer->gunShot = std::make_shared<Manager::GunShot>(gunShot);

  A anim = A::None;
  const Animation_Manager* catalogue = CatalogueOf(*this);
  const bool unconscious = me.isUnconscious->state;
  // The first match wins. Standing comes before all floor cases, and an unconscious or
  // electrocuted victim gets a clip that ignores the bone. Only the remaining cases choose by bone
  // type.
  if (me.currentPlayerState == PlayerStates::Standing) {
    anim = me.isHandcuffed->state ? A::IsShot_Standing_Handcuffed : A::IsShot_Standing_03;
  } else if (me.currentPlayerStateDetail == PlayerStateDetails::OnTheFloorDefault && unconscious) {
    anim = me.isHandcuffed->state ? A::IsShot_OnTheFloor_Handcuffed_Unconscious : A::IsShot_OnTheFloor_Unconscious;
  } else if (me.currentPlayerStateDetail == PlayerStateDetails::OnTheFloorElectrocuted) {
    anim = A::IsShot_OnTheFloor_Electrocuted;
  } else {
    const int parent = AnimValue(parentActorAnim);
    switch (hitBone.boneType) {
      case Bone::Head:
        // Head and torso clips come in pairs, and the shooter's clip number picks the half: 544
        // gives Head_01 and 545 gives Head_02, as 546 and 547 do for the torso. Any other number
        // leaves the clip at None.
        if (parent == 545) anim = A::IsShot_OnTheFloor_Handcuffed_Head_02;
        if (parent == 544) anim = A::IsShot_OnTheFloor_Handcuffed_Head_01;
        break;
      case Bone::Arm:
        me.isShotArm->state = true;
        anim = A::IsShot_OnTheFloor_Handcuffed_Arm;
        break;
      case Bone::Leg:
        me.isShotLeg->state = true;
        anim = A::IsShot_OnTheFloor_Handcuffed_Leg;
        break;
      case Bone::Torso:
        if (parent == 547) anim = A::IsShot_OnTheFloor_Handcuffed_Torso_02;
        if (parent == 546) anim = A::IsShot_OnTheFloor_Handcuffed_Torso_01;
        break;
      default: break;
    }
    const Player_Properties* cop = CopProperties(*this);
    // No fear is voiced by an unconscious victim, nor by anyone once the officer has an
    // electrocution on record. Without an officer that second condition does not apply.
    if (!unconscious && !(cop && cop->isElectrocuted->total != 0.0f)) {
      const ActorLineID line = fatal              ? ActorLineID::afraidBeingShotDead
                               : me.damage > 2.5f ? ActorLineID::afraidBeingShot03
                                                  : ActorLineID::afraidBeingShot02;
      me.PlayActorEmotionLine(line);
    }
  }
  StartReceived(*this, ActionID::FireGunAction, gunShot.shooter.get(), gunShot.weapon.get(), S::GettingShot, anim);
  const bool silentIdle =
      catalogue && (InAnimState(*this, catalogue->onTheFloor_Handcuffed_Unconscious_Idle) ||
                    InAnimState(*this, catalogue->onTheFloor_Electrocuted_Idle) ||
                    InAnimState(*this, catalogue->onTheFloor_Unconscious_Idle));
  if (unconscious || silentIdle) {
    // That clip raises no events of its own.
    GettingShotAnimEvent(0);
    GettingShotAnimEvent(1);
  }
}

// The moment the shot goes off: it lifts the victim's block, spends the bullet, finds what was hit
// and passes the hit to the victim. The gun's effects and the baby's cry follow whatever the
// result, even with an empty gun.
void Player_Interactions::FireGunAnimEvent(const GunTarget& aim, engine::Transform* currentGun) {
  if (currentBlockActionsActor) EndBlockActorActions(false);
  Obj_Properties_Class* gun = ObjectOf(currentGun);
  // Read before the bullet is spent, because FireGunFX needs the state at the trigger. With one
  // bullet left the count drops to 0 while loaded stays true.
  const bool loaded = gun && gun->gunVariables.currentBullets > 0;
  std::optional<BulletHit> hit;
  Transform* target = aim.targetObject.get();
  // Makes a hit on the bone itself, without a ray. A bone that has no collider ends up as no hit
  // below.
  const auto boneHit = [](Transform* bone) -> std::optional<BulletHit> {
    if (!bone) return std::nullopt;
    return BulletHit(bone->position(), bone->gameObject().GetComponent<engine::Collider>());
  };
  if (loaded) {
    --gun->gunVariables.currentBullets;
    if (IsPlayer()) {
      // The player's shot has three ways to land: on his own head when he aims at himself,
      // straight on the aimed bone when its owner is in sight, and otherwise along a ray from the
      // muzzle to the aimed position.
      const bool atHimself = target && &target->root() == &transform().root();
      bool boneInSight = false;
      if (!atHimself && target && target->gameObject().CompareTag("Bone"))
        for (const auto& seen : playerProperties->actorsInSight)
          if (seen && seen.get() == &target->root()) boneInSight = true;
      if (atHimself)
        hit = boneHit(playerProperties->boneHead.get());
      else if (boneInSight)
        hit = boneHit(target);
      else if (gun->gunVariables.fireTransform)
        hit = ToolsActors::GunRaycast(gun->gunVariables.fireTransform->position(), aim.targetPos);
    } else if (IsCharacter(target)) {
      // For other actors the bullet needs no ray. A target aimed at as a whole is hit in the head
      // here, unlike AimedBone, which takes the pelvis.
      const Player_Properties* aimed = PropertiesOf(target);
      hit = boneHit(aimed ? aimed->boneHead.get() : nullptr);
    } else {
      hit = boneHit(target);
    }
  }

  engine::Collider* collider = hit ? hit->hitCollider.get() : nullptr;
  if (!collider) {
    engine::Debug::Log("HIT NULL");
  } else if (collider->gameObject().CompareTag("Object")) {
    Utilities::LogError("You can only shoot ACTORS!");
  } else if (collider->gameObject().CompareTag("Bone")) {
    Transform* victim = &collider->transform().root();
    const Bone_Properties::BoneObject bone = Bone_Properties::Of(&collider->transform());
    engine::Debug::Log(LogName(victim) + " SHOT by " + LogName(&transform()) + " in the " +
                       BoneTypeCapitals(bone.boneType) + ".");
    Manager* hub = HubOf(*this);
    const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
    const bool firstSelfShot =
        IsPlayer() && victim == &transform().root() && !(story && FactTotal(story->restartShotHimself) > 0);
    const Player_Properties* victimProperties = PropertiesOf(victim);
    Player_Interactions* victimExecutor = Of(victim);
    // Hits a victim who is not standing and has not reacted yet. IsShotAction leaves its victim
    // with a FireGunAction as active action, so one already hit from FireGunInteraction is passed
    // over and takes the damage once.
    if (!firstSelfShot && victimProperties && victimExecutor &&
        victimProperties->currentPlayerState != PlayerStates::Standing &&
        victimExecutor->activeAction->actionName != ActionID::FireGunAction)
      victimExecutor->IsShotAction(Manager::GunShot(&transform(), currentGun),
                                   Bone_Properties::Of(AimedBone(activeAction->secondaryObject.get())),
                                   activeActionInteraction.activeActionAnim);
  }
  if (gun) gun->FireGunFX(loaded);
  if (Apartment_Manager* apartment = ApartmentOf(*this)) apartment->StartBabyCry();
}

// State 0 is the impact with texture, first blood and cry; state 1 is the outcome. Other values do
// nothing. It is called by clip events, or directly from IsShotAction for the silent cases.
void Player_Interactions::GettingShotAnimEvent(int state) {
  if (!playerProperties) return;
  Player_Properties& me = *playerProperties;
  const int anim = AnimValue(activeActionInteraction.activeActionAnim);
  const bool shotClip = InRange(anim, 1200, 1212);
  if (state == 0) {
    // The texture is set whatever the clip is; only the blood below depends on a getting-shot
    // clip.
    me.SetIsShotTexture();
    if (!shotClip) return;
    switch (anim) {
      case 1204:
      case 1205: me.CreateBloodEmitter(Bone::Head, BloodEmitterType::Spurt, true); break;
      case 1208:
        me.CreateBloodEmitter(Bone::Leg, BloodEmitterType::Pool, true);
        // Cried out only below the limit: a first shot of 2.5 is heard, while after a second, at
        // 5.0, the victim is silent.
        if (me.damage < 3.0f) me.PlayActorEmotionLine(ActorLineID::reactBeingShotLeg);
        break;
      case 1209:
        me.CreateBloodEmitter(Bone::Arm, BloodEmitterType::Pool, true);
        if (me.damage < 3.0f) me.PlayActorEmotionLine(ActorLineID::reactBeingShotArm);
        break;
      case 1210:
      case 1211:
      case 1212: {
        // These clips do not settle the body part by their number, so it comes from the bone that
        // IsShotAction stored.
        const Bone part = Bone_Properties::Of(me.hitBone.get()).boneType;
        me.CreateBloodEmitter(part, BloodEmitterType::Spurt, true);
        me.CreateBloodEmitter(part, BloodEmitterType::Pool, true);
        break;
      }
      default: me.CreateBloodEmitter(Bone::Torso, BloodEmitterType::Spurt, true); break;
    }
    return;
  }
  if (state != 1) return;
  // Recorded before the damage test, so a victim who survives is marked as shot too.
  me.currentAttackedResult = DamageType::IsShot;
  if (me.damage < 3.0f) return;
  // On their feet they collapse as a ragdoll; in other postures the clip carries on.
  if (me.currentPlayerState == PlayerStates::Standing || me.currentPlayerState == PlayerStates::Moving)
    me.isRagdoll = true;
  // Pools for torso and head wait for the outcome. Arm and leg clips already got theirs at state
  // 0.
  if (anim == 1206 || anim == 1207) me.CreateBloodEmitter(Bone::Torso, BloodEmitterType::Pool, true);
  if (anim == 1204 || anim == 1205) me.CreateBloodEmitter(Bone::Head, BloodEmitterType::Pool, true);
}
