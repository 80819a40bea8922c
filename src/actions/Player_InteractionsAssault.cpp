// The violent actions of one actor on another: beating up, the knife (on the
// officer, the wife, the father or oneself), suffocating a lying actor, the
// office suffocation and passing out. Damage, blood and the end of the day
// land at the events of the clips.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "audio/Music_Interactions.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/save/MusicStingEvent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Numbers.h"
#include "engine/navigation/NavMesh.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/Office_Manager.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using S = PlayerActions;
using Sit = Obj_Properties_Class::SitType;
using engine::Transform;
using engine::Vector3;


// Returns null when there is no hub or no player story. Code that reads totals through it then
// counts zero, and code that grants facts skips the grant.
Story_Player* PlayerStory(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub ? hub->storyPlayer.get() : nullptr;
}

Dialog_Manager* Dialogs(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub ? hub->dialogManager.get() : nullptr;
}

void PlaySting(const Player_Interactions& e, MusicStingEvent sting) {
  if (Manager* hub = HubOf(e); hub && hub->musicInteractions) hub->musicInteractions->PlayOneShotMusicStingEvent(sting);
}

// Accepts null, so the victim's executor can be passed in as readily as the attacker's own.
void EndIntro(const Player_Interactions* e) {
  if (e && e->animController) e->animController->EndTorsoUniqueAnimation();
}

// Called with the victim as the slave: his controller is given the attacker's transform and the
// attacker's clip id, so the pair is defined on the victim's side.
void PairWith(Player_Interactions* slave, Transform* master, A anim) {
  if (slave && slave->animController)
    slave->animController->activeAnimationPairActor.DefineAnimPairForSlaveActor(master, anim);
}

// The beating's clip by where the victim is and whether the attacker is cuffed.
A BeatUpAnimation(Player_Interactions& e, Transform* victim) {
  const Player_Properties* target = PropertiesOf(victim);
  Player_Interactions* targetExecutor = Player_Interactions::Of(victim);
  const bool cuffed = Handcuffed(e);
  Manager* hub = HubOf(e);
  const Apartment_Manager* apartment = ApartmentOf(e);
  const PlayerStates posture = target->currentPlayerState;
  if (posture == PlayerStates::SittingDown || posture == PlayerStates::LayingDown) {
    Obj_Properties_Class* seat = targetExecutor ? targetExecutor->currentSitObject.get() : nullptr;
    // The seat is looked up on the victim's executor. With no executor or no seat the type counts
    // as None, which ends in A::None rather than in a standing clip.
    switch (seat ? seat->sitProperties.type : Sit::None) {
      case Sit::Table:
        if (cuffed) return A::BeatUpSitTable_Handcuffed;
        // An uncuffed attacker has one clip for the apartment's objChairMira and another for every
        // other table seat. When he is cuffed the chair makes no difference.
        return apartment && apartment->objChairMira.get() == seat ? A::BeatUpSitTable : A::BeatUpSitTable_Right;
      case Sit::Couch: {
        const bool right = SeatSideIs(seat->GetActorCurrentSitPivotProperties(victim), "TriggerRightSide");
        // Four consecutive ids, with the side counting two and the cuffs one: 2132 for the other
        // side and free, 2133 for that side and cuffed, 2134 for the right side and free, 2135 for
        // the right side and cuffed.
        return Anim(2132 + (right ? 2 : 0) + (cuffed ? 1 : 0));
      }
      case Sit::Chair: return cuffed ? A::BeatUpSitChair_Handcuffed : A::BeatUpSitChair;
      default: return A::None;
    }
  }
  if (posture == PlayerStates::OnTheFloor) return ToolsActions::GetRandomAnimationFromSet(A::BeatUpOnTheFloor_Kick_01);
  const Obj_Properties_Class* closet = apartment ? apartment->doorCloset.get() : nullptr;
  // The closet clips need the hub's player at the entry trigger and the hub's officer at the exit
  // trigger, both at once. The test does not look at which of them is the attacker.
  if (closet && hub && StandsAt(hub->actorPlayer.get(), closet->doorProperties.triggerEntry.get()) &&
      StandsAt(hub->actorCop.get(), closet->doorProperties.triggerExit.get()))
    return cuffed ? A::BeatUpCloset_Handcuffed : A::BeatUpCloset;
  // Reached just for the standing clips, since all the cases above have returned. The attacker's
  // torso animation is ended before one of them is picked.
  EndIntro(&e);
  if (cuffed) return A::BeatUpStanding_Handcuffed;
  if (target->actor == Manager::Actors::Wife) return A::BeatUpStanding_Fast;
  if (target->actor == Manager::Actors::Player) {
    const Player_Properties* wife = hub ? PropertiesOf(hub->actorWife.get()) : nullptr;
    const bool confessing = hub && hub->storyCop && hub->storyCop->WaitForTomasToConfessStory->isStarted;
    // The player gets the normal clip while the wife is unconscious or the officer's wait for a
    // confession has started. Otherwise he gets the fast one, like the wife.
    return (wife && wife->isUnconscious->state) || confessing ? A::BeatUpStanding : A::BeatUpStanding_Fast;
  }
  return A::BeatUpStanding;
}

// The failed attack on the officer, by how often it failed: 1 to 6 in steps of
// two from 200, from the seventh one of the last two at random.
A FailedKnifeAnimation(int total) {
  if (total <= 0) return A::None;
  // A total of 1 gives 200, 3 gives 204 and 6 gives 210. The odd ids in between belong to the
  // victim: KnifeAttackAction adds one to this result for his clip, so the ids of both actors must
  // stay next to each other.
  if (total <= 6) return Anim(200 + 2 * (total - 1));
  return engine::Random::Range(0, 2) == 0 ? A::KnifeAttackFail_07A_Player : A::KnifeAttackFail_07B_Player;
}

A KnifeOnCopAnimation(const Player_Properties& cop, int stabbedCopTotal) {
  if (!LyingOnFloor(&cop)) return A::KnifeAttack_Standing_Handcuffed;
  // A lying officer who is already stabbed or shot gets the killing clip whatever the total says,
  // so this test has to come before the switch.
  if (cop.isStabbed->state || cop.isShot->state) return A::KnifeAttack_Floor_Kill;
  switch (stabbedCopTotal) {
    case 1: return A::KnifeAttack_Floor_01;
    case 2: return A::KnifeAttack_Floor_02;
    case 3: return A::KnifeAttack_Floor_03;
    // Takes in every other total, so four or more attacks and also a total of 0 use the fourth
    // clip.
    default: return A::KnifeAttack_Floor_04;
  }
}

A KnifeOnWifeAnimation(int stabbedMiraTotal) {
  switch (stabbedMiraTotal) {
    case 0: return A::None;
    case 1: return A::KnifeAttack_Wife_02_Player;
    case 2: return A::KnifeAttack_Wife_03_Player;
    case 3: return A::KnifeAttack_Wife_04_Player;
    default: return stabbedMiraTotal > 3 ? A::KnifeAttack_Wife_05_Player : A::None;
  }
}

// Clamps the total to 0 to 3, which keeps the ids built from it inside a run of four clips. A
// total of 5 gives step 3; a missing story gives step 0.
int SuffocationStep(const Player_Interactions& e) {
  const Story_Player* story = PlayerStory(e);
  return std::min(std::max(story ? FactTotal(story->restartSuffocated) : 0, 0), 3);
}

}  // namespace

namespace ActionDispatch {

// Ties each id to the method that starts it. The received halves, such as IsBeatUpAction, have no
// row here because the attacker's method calls them directly.
void AddAssaultRows(Tables& t) {
  t.StarterOf(ActionID::BeatUpAction) = MemberStarter<&Player_Interactions::BeatUpAction>;
  t.StarterOf(ActionID::KnifeAttackAction) = MemberStarter<&Player_Interactions::KnifeAttackAction>;
  t.StarterOf(ActionID::SuffocateActorAction) = MemberStarter<&Player_Interactions::SuffocateActorAction>;
  t.StarterOf(ActionID::SuffocateOfficeAction) = MemberStarter<&Player_Interactions::SuffocateOfficeAction>;
  t.StarterOf(ActionID::PassOutAction) = MemberStarter<&Player_Interactions::PassOutAction>;
}

}  // namespace ActionDispatch

// ---- beating up

void Player_Interactions::BeatUpAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* victim = action->selectedObject.get();
  Player_Properties* target = PropertiesOf(victim);
  Player_Interactions* targetExecutor = Of(victim);
  if (!target || !targetExecutor || target->isDead->state) {
    RemoveFirstActionFromQueue();
    return;
  }
  if (!MarkerReachedOrWalkThere(action, victim)) return;
  if (!currentBlockActionsActor) BeginBlockActorActions(action, victim);
  // A victim who is getting up off the floor is first forced back down. The clip GetUpFast_Player
  // is the exception: during it the beating goes on.
  if (LyingOnFloor(target) && GettingUp(targetExecutor) &&
      targetExecutor->activeActionInteraction.activeActionAnim != A::GetUpFast_Player) {
    QueueAtHead(ActionID::ForceBackOnFloorAction, victim);
    return;
  }
  if (!faceEachOtherComplete) {
    QueueAtHead(ActionID::FaceEachOtherAction, victim);
    return;
  }
  // The flag is used up here so that the next attack has to face its victim anew. It is cleared
  // before the closet check, so if the closet must be opened first, the facing is done once more
  // afterwards.
  faceEachOtherComplete = false;
  if (OpenShutClosetFirst(*this, target)) return;
  const A anim = BeatUpAnimation(*this, victim);
  // The block taken during the approach is released just before the clips start.
  if (currentBlockActionsActor) EndBlockActorActions(false);
  // One clip id is chosen once and handed to the victim, to the pairing and to the attacker.
  // Choosing it separately for each could give different clips, because one branch picks at
  // random.
  targetExecutor->IsBeatUpAction(anim, &transform(), false);
  PairWith(targetExecutor, &transform(), anim);
  StartWith(*this, action, S::BeatingUpActor, anim);
}

void Player_Interactions::IsBeatUpAction(PlayerActionAnims parentActionAnim, engine::Transform* selectedActor,
                                         bool /*isAttackerHandcuffed*/) {
  if (!playerProperties) return;
  // The posture is stored before StartReceived, so that it is the one from before the hit.
  actorModeBeforeHit = playerProperties->currentPlayerState;
  const int anim = static_cast<int>(parentActionAnim);
  // For these clips the table seat has an animation of its own and plays it along with the victim.
  if (InRange(anim, 2136, 2138) && currentSitObject && currentSitObject->sitProperties.type == Sit::Table)
    currentSitObject->sitProperties.PlayAnimation(parentActionAnim, &transform());
  if (playerProperties->currentPlayerState == PlayerStates::Standing) EndIntro(this);
  StartReceived(*this, ActionID::BeatUpAction, selectedActor, nullptr, S::IsBeingBeatUp, parentActionAnim);
}

// ---- the knife

void Player_Interactions::KnifeAttackAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* knifeTransform = action->selectedObject.get();
  Transform* victim = action->secondaryObject.get();
  if (Handcuffed(*this)) {
    // The attack is removed before the reaction goes to the head of the queue. The other way
    // round, the removal would take the reaction and leave the attack.
    RemoveFirstActionFromQueue();
    ReactAtHead(*this, A::Reaction_CantDoItRightNowSet, victim);
    return;
  }
  if (!victim) {
    RemoveFirstActionFromQueue();
    Utilities::LogError("KnifeAttackAction(" + gameObject().name() + ") ERROR: there is nobody to attack!");
    return;
  }
  // The roots are compared, so a victim given as a child transform of the attacker still counts as
  // himself.
  const bool himself = &victim->root() == &transform().root();
  Transform* targetPoint = victim;
  if (himself) {
    Manager* hub = HubOf(*this);
    Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
    Floor_Reference_Manager* floors = apartment ? apartment->floorReferenceManager.get() : nullptr;
    // Stabbing himself needs a free floor spot of its own. The first one in the list becomes the
    // target to walk to, and without one the action is dropped.
    const std::vector<Transform*> spots =
        floors ? floors->GetClosestValidFloorReferenceByType(FloorRefType::StabSelf, &transform(),
                                                             hub->allActiveSceneActors)
               : std::vector<Transform*>{};
    if (spots.empty() || !spots.front()) return DropForWantOfSpot(*this, "KnifeAttackAction");
    targetPoint = spots.front();
  } else if (playerProperties) {
    // Set on an attack against somebody else before the walk begins, so it already holds during
    // the approach.
    playerProperties->cantInterruptAction->state = true;
  }
  SetGoToMarkerForSelectedTarget(action, targetPoint);
  if (!goToMarker->atDestination) {
    QueueAtHead(ActionID::GoToAction, targetPoint);
    return;
  }
  Player_Properties* target = PropertiesOf(victim);
  Player_Interactions* targetExecutor = Of(victim);
  // A dead victim is not stabbed: the attack is replaced by a single thought about the victim.
  if (!himself && target && target->isDead->state) {
    RemoveFirstActionFromQueue();
    if (ActorContent* content = Content())
      ToolsActions::AddAction(*content, ActionID::SaySingleThoughtAction, victim, ActorLineID::stabWifeUnconscious,
                              ActionAddType::Start);
    return;
  }
  if (!himself && LyingOnFloor(target) && GettingUp(targetExecutor)) {
    // An officer who is wounded and getting up is left alone and the attack is given up. Anyone
    // else getting up is forced back down, and the attack stays queued behind that.
    if (target->actor == Manager::Actors::Cop && target->damage > 0.0f) {
      RemoveFirstActionFromQueue();
      ReactAtHead(*this, A::Reaction_ActorBusy);
    } else {
      QueueAtHead(ActionID::ForceBackOnFloorAction, victim);
    }
    return;
  }
  if (playerProperties && playerProperties->currentPlayerState == PlayerStates::OnKnees) {
    QueueAtHead(ActionID::StandUpAction, nullptr);
    return;
  }
  Story_Player* story = PlayerStory(*this);
  Obj_Properties_Class* knife = ObjectOf(knifeTransform);
  A anim = A::None;
  if (himself) {
    currentAttackObject = knife;
    static constexpr ActorLineID kLines[] = {ActorLineID::stabSelf_01, ActorLineID::stabSelf_02,
                                            ActorLineID::stabSelf_03, ActorLineID::stabSelf_04};
    // The total is limited to 0 to 3 and picks both the clip and the spoken line. With a total of
    // 2 the clip is 228 and the line stabSelf_03. The fact is read here, not granted.
    const int step = std::min(std::max(story ? FactTotal(story->stabbedSelf) : 0, 0), 3);
    anim = Anim(226 + step);
    if (playerProperties) playerProperties->PlayActorEmotionLine(kLines[step]);
    StartWith(*this, action, S::KnifeAttack, anim);
    // Leaves before the facing check and the victim's clip, which need a second actor.
    return;
  }
  if (!target || !targetExecutor) {
    RemoveFirstActionFromQueue();
    Utilities::LogError("KnifeAttackAction(" + gameObject().name() + ") ERROR: " + victim->gameObject().name() +
                        " is not an actor!");
    return;
  }
  if (!faceEachOtherComplete) {
    QueueAtHead(ActionID::FaceEachOtherAction, victim);
    return;
  }
  faceEachOtherComplete = false;
  const bool onCop = target->actor == Manager::Actors::Cop;
  // The officer awake and free wins the fight.
  const bool fails = IsPlayer() && onCop && !target->isUnconscious->state && !target->isHandcuffed->state;
  if (fails && story && story->knifeAttackFail) {
    // Granted before the total is read below, so the choice of the clip sees the total with this
    // failure granted.
    Grant(*this, story->knifeAttackFail);
    story->knifeAttackFail->state = true;
  }
  currentAttackObject = knife;
  if (fails) {
    if (currentBlockActionsActor) EndBlockActorActions(false);
    EndIntro(this);
    anim = FailedKnifeAnimation(story ? FactTotal(story->knifeAttackFail) : 0);
    EndIntro(targetExecutor);
    // The officer plays the id after the attacker's, for example 201 to the attacker's 200. None
    // is passed on unchanged, because adding one to it would name some other clip.
    StartReceived(*targetExecutor, ActionID::KnifeAttackAction, &transform(), knifeTransform, S::KnifeAttack,
                  anim == A::None ? A::None : Anim(static_cast<int>(anim) + 1));
  } else {
    // Only the player's attacks are entered in the story. This has to happen before the clips are
    // chosen: the totals are read just below, and the wife's side reads stabbedMira again in
    // IsKnifeAttackedAction.
    if (IsPlayer() && story) {
      switch (target->actor) {
        case Manager::Actors::Wife:
          Grant(*this, story->stabbedMira);
          if (Manager* hub = HubOf(*this); hub && hub->storyWife) Grant(*this, hub->storyWife->isStabbedByTomas);
          break;
        case Manager::Actors::Cop: Grant(*this, story->stabbedCop); break;
        case Manager::Actors::Father: Grant(*this, story->stabbedViktor); break;
        default: break;
      }
    }
    if (onCop) {
      anim = KnifeOnCopAnimation(*target, story ? FactTotal(story->stabbedCop) : 0);
    } else {
      if (story && story->targetKnifeAttackWaypoint) targetExecutor->ActivateFloorReference(story->targetKnifeAttackWaypoint.get());
      PlaySting(*this, MusicStingEvent::Player_KnifeAttack_Wife_Set);
      anim = KnifeOnWifeAnimation(story ? FactTotal(story->stabbedMira) : 0);
    }
    if (!target->isUnconscious->state) {
      // An unconscious victim is reached by the clip's event instead.
      if (currentBlockActionsActor) EndBlockActorActions(false);
      targetExecutor->IsKnifeAttackedAction(&transform(), knifeTransform, anim);
    }
  }
  StartWith(*this, action, S::KnifeAttack, anim);
}

// The victim's half of the attack. The attacker's clip is the default and is replaced where the
// victim's own state calls for another.
void Player_Interactions::IsKnifeAttackedAction(engine::Transform* selectedActor, engine::Transform* selectedKnife,
                                                PlayerActionAnims parentActorAnim) {
  if (!playerProperties) return;
  Player_Properties& me = *playerProperties;
  // A ragdoll plays no clip. The stab is merely recorded as the attack result and no received
  // action is started.
  if (me.isRagdoll || (me.ragdoll && me.ragdoll->isActive)) {
    me.currentAttackedResult = DamageType::IsStabbed;
    return;
  }
  if (me.actor == Manager::Actors::Wife) {
    const Story_Player* story = PlayerStory(*this);
    // The wife's clip follows the same total as the attacker's and so matches it: at 2 he plays
    // KnifeAttack_Wife_03_Player and she KnifeAttack_Wife_03_Wife. From 4 on the last pair
    // repeats.
    const int total = story ? FactTotal(story->stabbedMira) : 0;
    Dialog_Manager* dialogs = Dialogs(*this);
    A anim = A::None;
    std::shared_ptr<actorDialog> conversation;
    if (total == 1) {
      anim = A::KnifeAttack_Wife_02_Wife;
      if (dialogs) conversation = dialogs->knifeAttack_Wife_02;
    } else if (total == 2) {
      anim = A::KnifeAttack_Wife_03_Wife;
      if (dialogs) conversation = dialogs->knifeAttack_Wife_03;
    } else if (total == 3) {
      anim = A::KnifeAttack_Wife_04_Wife;
      if (dialogs) conversation = dialogs->knifeAttack_Wife_04;
    } else if (total >= 4) {
      anim = A::KnifeAttack_Wife_05_Wife;
      if (dialogs) conversation = dialogs->knifeAttack_Wife_05;
    }
    StartReceived(*this, ActionID::KnifeAttackAction, selectedActor, selectedKnife, S::IsBeingStabbedWife, anim);
    // The conversation is attached to activeAction, so it has to come after the received action
    // has been started.
    if (conversation) StartAnimationConversation(activeAction, conversation);
    return;
  }
  A anim = parentActorAnim;
  // The idle state a lying victim is in decides the clip, and the first match wins. If none
  // matches, or there is no catalogue, the attacker's clip stays.
  if (LyingOnFloor(&me)) {
    const Animation_Manager* catalogue = CatalogueOf(*this);
    if (catalogue && InAnimState(*this, catalogue->onTheFloor_Handcuffed_Unconscious_Idle))
      anim = A::KnifeAttacked_Floor_Handcuffed_Unconscious;
    else if (catalogue && InAnimState(*this, catalogue->onTheFloor_Unconscious_Idle))
      anim = A::KnifeAttacked_Floor_Unconscious;
    else if (catalogue && InAnimState(*this, catalogue->onTheFloor_Electrocuted_Idle))
      anim = A::KnifeAttacked_Floor_Electrocuted;
  }
  // The clips in this range bring a pool of blood at the torso and no spoken line. With any other
  // clip the victim speaks, and damage taken earlier selects the line.
  if (InRange(static_cast<int>(anim), 230, 232))
    me.CreateBloodEmitter(Bone_Properties::BoneType::Torso, BloodEmitterType::Pool, true);
  else
    me.PlayActorEmotionLine(me.damage > 0.0f ? ActorLineID::afraidBeingShot03 : ActorLineID::afraidBeingShot01);
  StartReceived(*this, ActionID::KnifeAttackAction, selectedActor, selectedKnife, S::IsBeingStabbed, anim);
}

// ---- suffocation

void Player_Interactions::SuffocateActorAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* victim = action->selectedObject.get();
  Player_Properties* target = PropertiesOf(victim);
  Player_Interactions* targetExecutor = Of(victim);
  // An unconscious victim is refused unless he is also stunned.
  if (!target || !targetExecutor || (target->isUnconscious->state && !target->isStunned->state)) {
    RemoveFirstActionFromQueue();
    return;
  }
  if (currentOnKneesActor) {
    QueueAtHead(ActionID::StandUpAction, nullptr);
    return;
  }
  if (!MarkerReachedOrWalkThere(action, victim)) return;
  // A victim who is getting up while handcuffed passes this test and is forced back down further
  // below. Uncuffed, he is beaten up instead.
  if (!LyingOnFloor(target) || (GettingUp(targetExecutor) && !target->isHandcuffed->state)) {
    // Not lying there: he is beaten up instead.
    RemoveFirstActionFromQueue();
    QueueAtHead(ActionID::BeatUpAction, victim);
    return;
  }
  Manager* hub = HubOf(*this);
  Transform* talkTrigger =
      hub ? ToolsActors::GetActorClosestFloorRefTalkTrigger(&transform(), victim, hub->allActiveSceneActors) : nullptr;
  // The attacker must be turned to within the tolerance of the talk trigger next to the victim.
  // When no trigger is found this step is skipped.
  if (talkTrigger && !AlignedWithin5(*this, talkTrigger)) {
    QueueAtHead(ActionID::AlignToTargetAction, talkTrigger);
    return;
  }
  // Beyond this point the victim is handcuffed, on the floor and not getting up. In any other
  // state he is sent through ForceBackOnFloorAction first and the checks start over.
  if (!target->isHandcuffed->state || GettingUp(targetExecutor)) {
    QueueAtHead(ActionID::ForceBackOnFloorAction, victim);
    return;
  }
  if (currentBlockActionsActor) EndBlockActorActions(false);
  if (playerProperties) playerProperties->PlayActorEmotionLine(ActorLineID::copSuffocatesHusband);
  PlaySting(*this, MusicStingEvent::Cop_Interrogates_Both_SuffocatesPlayer_Set);
  // The attacker's clips start at 690 and the victim's at 700, with the same step added to both.
  // At step 2 they play 692 and 702, so the two runs must keep the same order and length.
  StartWith(*this, action, S::SuffocateActor, Anim(690 + SuffocationStep(*this)));
  targetExecutor->IsBeingSuffocatedAction(&transform());
}

void Player_Interactions::IsBeingSuffocatedAction(engine::Transform* parentActor) {
  StartReceived(*this, ActionID::SuffocateActorAction, parentActor, nullptr, S::SuffocateActor,
                Anim(700 + SuffocationStep(*this)));
}

void Player_Interactions::SuffocateOfficeAction(const std::shared_ptr<PlayerAction>& action) {
  ResetPlayerActionIdle();
  const Story_Player* story = PlayerStory(*this);
  // One fact decides between the real and the dream version of the clip and the conversation.
  // IsSuffocateOffice reads the same fact again for the victim, so both sides agree.
  const bool lived = story && Holds(story->livedOfficeFlashback);
  const A anim = lived ? A::IsSuffocatingActor_OfficeReal : A::IsSuffocatingActor_OfficeDream;
  StartWith(*this, action, S::SuffocateActor, anim);
  if (Dialog_Manager* dialogs = Dialogs(*this))
    StartAnimationConversation(activeAction,
                               lived ? dialogs->useRevolverConversation_Real : dialogs->useRevolverConversation_Dream);
  // The victim is taken from activeAction, so this has to follow StartWith. He is paired with the
  // attacker before his own clip begins.
  Transform* victim = activeAction->secondaryObject.get();
  Player_Interactions* victimExecutor = Of(victim);
  PairWith(victimExecutor, &transform(), anim);
  if (victimExecutor) victimExecutor->IsSuffocateOffice(&transform());
  Manager* hub = HubOf(*this);
  const Office_Manager* office = hub ? hub->officeManager.get() : nullptr;
  // The chair has its own animator and is tipped over by a trigger, separately from the clips of
  // the two actors.
  if (office && office->objChairTomas && office->objChairTomas->sitProperties.objAnimator)
    office->objChairTomas->sitProperties.objAnimator->SetTrigger("fallDown");
}

void Player_Interactions::IsSuffocateOffice(engine::Transform* masterActor) {
  const Story_Player* story = PlayerStory(*this);
  const A anim =
      story && Holds(story->livedOfficeFlashback) ? A::IsBeingSuffocated_OfficeReal : A::IsBeingSuffocated_OfficeDream;
  // The victim may have no action running, since he is pulled in by the attacker and not by his
  // own queue. He then gets a fresh one; otherwise the current action is reused and pointed at the
  // attacker.
  if (activeAction->actionName == ActionID::None) activeAction = std::make_shared<PlayerAction>(ActionID::SuffocateOfficeAction);
  activeAction->selectedObject = masterActor;
  activeAction->isActive = true;
  if (currentSitObject) currentSitObject->sitProperties.PlayAnimation(anim, &transform());
  ClearStandUpTriggers();
  PlayActive(*this, S::SuffocateActor, anim);
}

// ---- passing out

void Player_Interactions::PassOutAction(const std::shared_ptr<PlayerAction>& action) {
  if (!playerProperties) return;
  const PlayerStates posture = playerProperties->currentPlayerState;
  if (posture == PlayerStates::OnKnees || posture == PlayerStates::SittingDown) {
    // The seat is passed along if there is one; somebody kneeling without a seat stands up with no
    // target.
    QueueAtHead(ActionID::StandUpAction, currentSitObject ? &currentSitObject->transform() : nullptr);
    return;
  }
  Manager* hub = HubOf(*this);
  if (playerProperties->actor == Manager::Actors::Wife && posture == PlayerStates::Standing) {
    Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
    Floor_Reference_Manager* floors = apartment ? apartment->floorReferenceManager.get() : nullptr;
    Floor_Reference* spot =
        floors ? floors->GetHandcuffedFloorReferenceTrigger(&transform(), FloorRefHandcuffSelectionType::PassOut)
               : nullptr;
    if (spot && spot->refStanding) {
      // Without a spot she passes out where she stands, as the player does.
      Transform* standing = spot->refStanding.get();
      if (!MarkerReachedOrWalkThere(action, standing)) return;
      const float angle = ToolsObject::GetFlatAlignAngle(&transform(), standing);
      engine::Debug::Log("PassOutAction(" + gameObject().name() + "): CHECK ALIGN AlignAngle: " +
                         engine::Numbers::ToText(angle) + " / actorPosition: " + F4(transform().position()));
      // The limits themselves do not count as aligned: a rounded angle of 4 goes on, while 5 or -5
      // queues a turn first.
      if (const float rounded = Rounded(angle); !(rounded > -5.0f && rounded < 5.0f)) {
        QueueAtHead(ActionID::AlignToTargetAction, standing);
        return;
      }
      ActivateFloorReference(spot);
      PassOutImmediately(action);
      return;
    }
  }
  // The player falls where he stands, so the position of triggerStanding is tested first. If it is
  // off the nav mesh or taken by another actor, he turns towards the closest valid floor position.
  // If there is none, he passes out all the same.
  if (IsPlayer() && posture == PlayerStates::Standing && playerProperties->triggerStanding) {
    const Vector3 where = playerProperties->triggerStanding->position();
    const bool offMesh = !ToolsActors::IsPosInsideNavMesh(where);
    const bool occupied =
        hub && ToolsActors::FindActorsAtSelectedPos(&transform(), hub->allActiveSceneActors, where) != nullptr;
    if (offMesh || occupied) {
      const auto facing = ToolsActors::GetClosestFacingPos(
          &transform(), ToolsActors::GetActorClosestValidFloorPositions(&transform(), transform().position()));
      if (facing) {
        if (ActorContent* content = Content())
          ToolsActions::AddAction(*content, ActionID::LookAtPositionAction, *facing, ActionAddType::Start);
        return;
      }
    }
  }
  PassOutImmediately(action);
}

// Sets the drugged state and adds 3 damage before any clip is chosen. It must therefore run once
// per passing out, which is why PassOutAction calls it after its preparations and not during them.
void Player_Interactions::PassOutImmediately(const std::shared_ptr<PlayerAction>& newAction) {
  if (!playerProperties) return;
  Player_Properties& me = *playerProperties;
  me.isDruggedOut->state = true;
  me.damage += 3.0f;
  if (me.currentPlayerState == PlayerStates::LayingDown) {
    // Lying in bed he simply sleeps on: no clip.
    RemoveFirstActionFromQueue();
    // With no clip there are no clip events to end the day, so it is ended right here, for the
    // player alone.
    if (IsPlayer())
      if (Story_Player* story = PlayerStory(*this)) story->EndDayResult(story->restartDrugged);
    return;
  }
  const bool cop = me.actor == Manager::Actors::Cop;
  const bool cuffed = me.isHandcuffed->state;
  A anim = A::None;
  // On his feet, the officer has clips of blood loss and everybody else the plain ones, each in a
  // cuffed and an uncuffed form. A posture that is neither on the feet nor on the floor leaves the
  // clip at None.
  if (OnFeet(me.currentPlayerState)) {
    if (cop)
      anim = cuffed ? A::PassingOut_StandingHandcuffed_BloodLoss : A::PassingOut_Standing_BloodLoss;
    else
      anim = cuffed ? A::PassingOut_StandingHandcuffed : A::PassingOut_Standing;
  } else if (me.currentPlayerState == PlayerStates::OnTheFloor) {
    const Animation_Manager* catalogue = CatalogueOf(*this);
    if (!cop)
      anim = ToolsActions::GetRandomAnimationFromSet(A::PassingOut_OnTheFloor_01);
    else if (cuffed)
      anim = A::Getup_Handcuffed_PassOut;
    else if (catalogue && InAnimState(*this, catalogue->onTheFloor_Electrocuted_Idle))
      anim = A::GetUp_Electrocuted_PassOut;
    else
      anim = A::GetUp_CutHandcuffs_PassOut;
  }
  StartWith(*this, newAction, S::PassingOut, anim);
  // Only the officer has a conversation while passing out. It needs the activeAction of the clip,
  // so it comes after StartWith.
  if (cop)
    if (Dialog_Manager* dialogs = Dialogs(*this))
      StartAnimationConversation(activeAction, dialogs->passOutFromWoundConversation);
}
