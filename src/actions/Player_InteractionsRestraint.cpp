// Actors seizing each other: holding one in a grip, forcing one that gets up
// back to the floor, handcuffing and cutting handcuffs, searching a body, and
// being electrocuted. Each acting actor's starter calls the receiver's
// counterpart in the same frame, so both clips start together.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Navigation.h"
#include "animation/Player_Properties.h"
#include "animation/Ragdoll.h"
#include "camera/Camera_Controller.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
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
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using S = PlayerActions;
using Sit = Obj_Properties_Class::SitType;
using Location = Manager::currentLocation;
using engine::Transform;
using engine::Vector3;


// An actor without a hotspot is in no room, so comparisons with a named room fail for him.
Location RoomOf(const Player_Properties* actor) {
  return actor && actor->currentHotspot ? actor->currentHotspot->location : Location::None;
}

// Looks through the idle actors recorded for each door and compares by identity, so the transform
// passed in must be the very one the doors store.
bool InAnyDoorFrame(const Manager* hub, const Transform* actor) {
  if (!hub || !actor) return false;
  for (const auto& door : hub->allDoorsList) {
    if (!door) continue;
    for (const auto& idle : door->doorProperties.idleActorsInDoorFrameArea)
      if (idle.get() == actor) return true;
  }
  return false;
}

// The closet doorway: one actor on its exit trigger, the other on its entry trigger.
bool AtClosetDoorway(const Player_Interactions& e, Transform* atExit, Transform* atEntry) {
  const Apartment_Manager* apartment = ApartmentOf(e);
  const Obj_Properties_Class* closet = apartment ? apartment->doorCloset.get() : nullptr;
  // The roles are not interchangeable. LockActorAction passes the holder as the one at the exit
  // and the held actor as the one at the entry; the reverse placing does not match.
  return closet && StandsAt(atExit, closet->doorProperties.triggerExit.get()) &&
         StandsAt(atEntry, closet->doorProperties.triggerEntry.get());
}

// The handcuff clip both actors play, by the cuffed actor's posture and identity.
A HandcuffAnimation(const Player_Interactions& e, Transform* cuffed) {
  const Player_Properties* target = PropertiesOf(cuffed);
  const Player_Interactions* targetExecutor = Player_Interactions::Of(cuffed);
  if (!target) return A::HandcuffingStanding_01;
  // Posture outranks identity: anyone lying down gets a floor clip before the actor's role is
  // looked at.
  if (LyingOnFloor(target)) {
    const Animation_Manager* catalogue = CatalogueOf(e);
    // Being electrocuted is read from the animation state. Without a catalogue or an executor the
    // unconscious clip is used.
    const bool electrocuted =
        catalogue && targetExecutor && InAnimState(*targetExecutor, catalogue->onTheFloor_Electrocuted_Idle, true);
    return electrocuted ? A::HandcuffingElectrocuted : A::HandcuffingUnconscious;
  }
  Manager* hub = HubOf(e);
  if (target->actor == Manager::Actors::Player) {
    const int total = hub && hub->storyPlayer ? FactTotal(hub->storyPlayer->handcuffedByCop) : 0;
    // Totals from 0 to 5 select clips 243 to 248, so a total of 2 gives 245. Above 5 he
    // cooperates, and a negative total is raised to 0 to keep the number inside the range.
    return total > 5 ? A::HandcuffingStanding_Cooperates : Anim(243 + std::max(total, 0));
  }
  if (target->actor == Manager::Actors::Wife)
    return hub && hub->storyWife && Holds(hub->storyWife->knowsSheIsInnocent)
               ? A::HandcuffingStanding_WifeKnowsSheIsInnocent
               : A::HandcuffingStanding_WifeDefault;
  return A::HandcuffingStanding_01;
}

// Adapts a method that takes no action to the signature the starter table expects.
void StopSearchActorStarter(Player_Interactions& e, const std::shared_ptr<PlayerAction>& /*action*/) {
  e.StopSearchActorAction();
}

void IsElectrocutedStarter(Player_Interactions& e, const std::shared_ptr<PlayerAction>& /*action*/) {
  e.IsElectrocutedAction();
}

}  // namespace

namespace ActionDispatch {

// The actions listed here can be started from an actor's queue. The counterparts of the receiving
// actor, such as IsLockedAction, have no row because the acting side calls them directly.
void AddRestraintRows(Tables& t) {
  t.StarterOf(ActionID::LockActorAction) = MemberStarter<&Player_Interactions::LockActorAction>;
  t.StarterOf(ActionID::ForceBackOnFloorAction) = MemberStarter<&Player_Interactions::ForceBackOnFloorAction>;
  t.StarterOf(ActionID::HandcuffAction) = MemberStarter<&Player_Interactions::HandcuffAction>;
  t.StarterOf(ActionID::HandcuffReleaseAction) = MemberStarter<&Player_Interactions::HandcuffReleaseAction>;
  t.StarterOf(ActionID::SearchActorAction) = MemberStarter<&Player_Interactions::SearchActorAction>;
  t.StarterOf(ActionID::StopSearchActorAction) = StopSearchActorStarter;
  t.StarterOf(ActionID::IsElectrocutedAction) = IsElectrocutedStarter;
}

}  // namespace ActionDispatch

// ---- locking

void Player_Interactions::LockActorAction(const std::shared_ptr<PlayerAction>& action) {
  // The grip is prepared in passes: link the two actors, have them face each other, then choose
  // one clip for both from the held actor's seat, the surroundings and his identity.
  Transform* target = action->selectedObject.get();
  Player_Properties* held = PropertiesOf(target);
  Player_Interactions* heldExecutor = Of(target);
  if (!held || !heldExecutor) {
    RemoveFirstActionFromQueue();
    Utilities::LogError("LockActorAction(" + gameObject().name() + ") ERROR: there is no actor to hold!");
    return;
  }
  // Both directions of the link are set together and outlast the passes. IsLockedAction later
  // reads currentLockParent as the other actor of its clip, and HandcuffAction recognises a
  // finished grip by currentLockedActor.
  if (!currentLockedActor) {
    currentLockedActor = target;
    heldExecutor->currentLockParent = &transform();
  }
  if (!faceEachOtherComplete) {
    QueueAtHead(ActionID::FaceEachOtherAction, target);
    return;
  }
  // The flag is used up here, so that the next grip has to go through facing again.
  faceEachOtherComplete = false;
  SetActiveAction(action);

  Manager* hub = HubOf(*this);
  const Apartment_Manager* apartment = ApartmentOf(*this);
  A anim = A::None;
  // Cleared for the table and the closet doorway, where the held actor is not moved to the
  // holder's standing trigger.
  bool snap = true;
  if (held->currentPlayerState == PlayerStates::SittingDown && heldExecutor->currentSitObject) {
    Obj_Properties_Class& seat = *heldExecutor->currentSitObject;
    switch (seat.sitProperties.type) {
      case Sit::Couch:
        // The side comes from the pivot the held actor occupies on the couch, not from where the
        // holder stands.
        anim = SeatSideIs(seat.GetActorCurrentSitPivotProperties(target), "TriggerRightSide")
                   ? A::LockActorSitCouchRight
                   : A::LockActorSitCouchLeft;
        break;
      case Sit::Table:
        anim = apartment && apartment->objChairTomas.get() == &seat ? A::LockActorSitTableRight
                                                                     : A::LockActorSitTableLeft;
        // The seat plays the same clip as the two actors, with the holder passed along, so the
        // chair moves with them.
        seat.sitProperties.PlayAnimation(anim, &transform());
        snap = false;
        break;
      default: anim = A::LockActorSitChair; break;
    }
  } else if (AtClosetDoorway(*this, &transform(), target)) {
    anim = ToolsActions::GetRandomAnimationFromSet(A::LockActorCloset_01);
    snap = false;
  } else {
    const Location heldRoom = RoomOf(held);
    const Location myRoom = RoomOf(playerProperties.get());
    // Any of three situations decides for the bed corner clip at once: the held actor is inside a
    // stripe area, the holder is in a door frame while the held actor is outside the kitchen, or
    // the held actor is in a door frame while the holder is in the kitchen.
    bool bedCorner = ToolsActors::IsPositionInsideBedroomStripeAreas(held->NavMeshPivotPosition(), 2) ||
                     (InAnyDoorFrame(hub, &transform()) && heldRoom != Location::Kitchen) ||
                     (InAnyDoorFrame(hub, target) && myRoom == Location::Kitchen);
    if (!bedCorner) {
      // Without a spot to handcuff at, the angle counts as in front.
      float angle = 0.0f;
      Floor_Reference_Manager* floors = FloorsOf(*this);
      Floor_Reference* spot =
          floors ? floors->GetHandcuffedFloorReferenceTrigger(&transform(), FloorRefHandcuffSelectionType::Handcuffing_All)
                 : nullptr;
      // The angle tells whether the handcuffing spot lies in front of the holder or behind him.
      if (spot && spot->refTrigger) angle = ToolsObject::GetFlatFacingAngle(&transform(), spot->refTrigger->position());
      const Obj_Properties_Class* bathroomDoor = apartment ? apartment->doorBathroom.get() : nullptr;
      // Applies when both are in the bathroom and the holder stands closer to its door than the
      // held actor does.
      const bool nearerBathroomDoor =
          bathroomDoor && heldRoom == Location::Bathroom && myRoom == Location::Bathroom &&
          Vector3::Distance(transform().position(), bathroomDoor->transform().position()) <
              Vector3::Distance(target->position(), bathroomDoor->transform().position());
      // A spot at 120 degrees is behind the holder and gives the bed corner clip, while one at 45
      // degrees does not. Exactly 90 on either side still counts as in front.
      bedCorner = angle < -90.0f || angle > 90.0f || nearerBathroomDoor || heldRoom == Location::Closet;
    }
    // The surroundings come before identity here. Outside the bed corner case the player has two
    // clips, chosen by whether the cop has handcuffed him before, and other actors get a random
    // standing one.
    if (bedCorner)
      anim = A::LockActorBedCorner;
    else if (held->actor == Manager::Actors::Player)
      anim = hub && hub->storyPlayer && Holds(hub->storyPlayer->handcuffedByCop) ? A::LockActorStanding_Player_02
                                                                                 : A::LockActorStanding_Player_01;
    else
      anim = ToolsActions::GetRandomAnimationFromSet(A::LockActorStanding_Random_01);
  }
  // Moves the held actor, not the holder, so that both bodies have the relative position the
  // paired clip starts from.
  if (snap && playerProperties->triggerStanding)
    ToolsActors::SnapActorToTransform(target, playerProperties->triggerStanding.get(), true);

  PlayActive(*this, S::IsLockingActor, anim);
  // The conversation is attached to the active action, which is why SetActiveAction has to run
  // earlier. The wife's intro needs her to be inside the apartment, the player's has no such
  // condition, and a held cop starts none.
  if (Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr) {
    if (held->actor == Manager::Actors::Wife && held->isInsideApartment->state)
      StartAnimationConversation(activeAction, dialogs->reactionLockedConversationIntro);
    else if (held->actor == Manager::Actors::Player)
      StartAnimationConversation(activeAction, dialogs->reactionTomasLockedConversationIntro);
  }
  heldExecutor->IsLockedAction(anim);
  // Pairing follows the start of the held actor's clip and makes him the follower of the holder's
  // transform.
  if (heldExecutor->animController)
    heldExecutor->animController->activeAnimationPairActor.DefineAnimPairForSlaveActor(&transform(), anim);
}

// The held actor's side of the grip. It relies on currentLockParent having been set by
// LockActorAction. The navigation agent is switched off so that it does not steer the body while
// the clip moves it.
void Player_Interactions::IsLockedAction(PlayerActionAnims parentActionAnim) {
  ClearStandUpTriggers();
  if (playerProperties) playerProperties->SetNavMeshAgentState(Player_Properties::AgentState::Disabled);
  StartReceived(*this, ActionID::LockActorAction, currentLockParent.get(), nullptr, S::IsBeingLocked, parentActionAnim);
}

// ---- forcing an actor back to the floor

void Player_Interactions::ForceBackOnFloorAction(const std::shared_ptr<PlayerAction>& action) {
  // Forces a rising actor down with a clip that matches the way he was getting up. Both animators
  // receive the same targetID so that their clips fit together.
  Transform* target = action->selectedObject.get();
  Player_Properties* forced = PropertiesOf(target);
  Player_Interactions* forcedExecutor = Of(target);
  if (!forced || !forcedExecutor) {
    RemoveFirstActionFromQueue();
    Utilities::LogError("ForceBackOnFloorAction(" + gameObject().name() + ") ERROR: there is no actor to force!");
    return;
  }
  const Animation_Manager* catalogue = CatalogueOf(*this);
  // The member pointer selects which idle state of the catalogue to compare. Without a catalogue
  // every comparison is false, and the choice further down rests on the active clip alone.
  const auto inFloorIdle = [&](const Player_Interactions& x, int32_t Animation_Manager::*idle) {
    return catalogue && InAnimState(x, catalogue->*idle);
  };
  const auto onFloorIdle = [&](const Player_Interactions& x) {
    return inFloorIdle(x, &Animation_Manager::onTheFloor_Handcuffed_Idle) ||
           inFloorIdle(x, &Animation_Manager::onTheFloor_Electrocuted_Idle) ||
           inFloorIdle(x, &Animation_Manager::onTheFloor_Unconscious_Idle);
  };
  // These checks apply to the player forcing the cop, who may have changed state between the
  // queueing of this action and its start.
  if (IsPlayer() && forced->actor == Manager::Actors::Cop) {
    const int copAnim = static_cast<int>(forcedExecutor->activeActionInteraction.activeActionAnim);
    if (InRange(copAnim, 630, 633)) {
      Utilities::LogWarning("Cancel ForceBackOnFloor because I'm already doing it!");
      RemoveFirstActionFromQueue();
      return;
    }
    // A cop lying in one of the floor idles can be forced in any case. Otherwise he is rising or
    // already up, and the next checks tell which.
    if (!onFloorIdle(*forcedExecutor)) {
      // Having no active clip means that he has finished rising.
      bool offSpot = forcedExecutor->activeActionInteraction.activeActionAnim == A::None;
      if (const engine::GameObject* standing = engine::GameObject::Find("FloorRefPrefab_Electrocuted/Ref_Standing")) {
        // With the standing reference found, being more than five degrees off its alignment also
        // counts as up: 12 degrees cancels the force, 3 degrees does not. Without the reference
        // the clip test decides alone.
        const float angle = ToolsObject::GetFlatAlignAngle(target, &standing->transform());
        offSpot = offSpot || angle < -5.0f || angle > 5.0f;
      }
      if (offSpot) {
        // He is up already: there is nothing to force.
        if (currentBlockActionsActor) EndBlockActorActions(false);
        ClearGlobalActions();
        CancelActiveAction();
        return;
      }
    }
  }
  // The seat is passed along when there is one, so that standing up knows what the actor rises
  // from.
  if (playerProperties->currentPlayerState != PlayerStates::Standing) {
    QueueAtHead(ActionID::StandUpAction, currentSitObject ? &currentSitObject->transform() : nullptr);
    return;
  }
  // The action becomes active after the last early return, so a pass that merely queues something
  // never activates it.
  SetActiveAction(action);
  const engine::Animator* targetAnimator = forcedExecutor->animController ? forcedExecutor->animController->anim.get()
                                                                          : nullptr;
  // The fraction is cut off and 0 is replaced by 1: a motionState of 2.7 gives 2, and 0.4 gives 1.
  // A target without an animator also ends up at 1.
  int getUpState = targetAnimator ? static_cast<int>(targetAnimator->GetFloat("motionState")) : 0;
  if (getUpState == 0) getUpState = 1;

  // Has to be read before EndActiveAction below ends the get-up clip it names.
  const A getUp = forcedExecutor->activeActionInteraction.activeActionAnim;
  A anim = A::None;
  // Each kind of getting up is recognised either by the floor idle it starts from or by its own
  // clip, so the force works just before the rise as well as during it.
  if (inFloorIdle(*forcedExecutor, &Animation_Manager::onTheFloor_Handcuffed_Idle) || getUp == A::GetUpHandcuffed ||
      getUp == A::GetUpHandcuffed_Slow)
    anim = A::ForceBackOnFloor_GetUpHandcuffed;
  else if (inFloorIdle(*forcedExecutor, &Animation_Manager::onTheFloor_Electrocuted_Idle) ||
           getUp == A::GetUpElectrocuted_Cop || getUp == A::GetUpElectrocuted_Cop_Bleeding)
    anim = A::ForceBackOnFloor_GetUpElectrocuted;
  else if (inFloorIdle(*forcedExecutor, &Animation_Manager::onTheFloor_Unconscious_Idle) ||
           getUp == A::GetUpFast_Player || getUp == A::GetUpFast_Cop)
    anim = forced->actor == Manager::Actors::Cop ? A::ForceBackOnFloor_GetUpCutHandcuffs_Cop
                                                 : A::ForceBackOnFloor_GetUpCutHandcuffs_Player;
  else
    Utilities::LogError("ForceBackOnFloorAction(" + ToolsActors::GetActorName(target, ToolsObject::NameType::LogLine) +
                        ") ERROR: Unexpected animation: " + PlayerActionAnimsName(getUp));

  // The get-up ends first, so that the forced clip does not start on top of an action still
  // running.
  forcedExecutor->EndActiveAction();
  forcedExecutor->IsForcedBackOnFloorImmediately(getUpState, anim, &transform());
  // Set before PlayActive, so that the animator already holds the number when the clip starts.
  if (animController && animController->anim) animController->anim->SetInteger("targetID", getUpState);
  PlayActive(*this, S::ForcingActorBackOnFloor, anim);
}

// The forced actor's side. The number comes from the caller and is not read again here, which
// keeps it equal on both animators. It is set before the clip starts, as on the other side.
void Player_Interactions::IsForcedBackOnFloorImmediately(int currentGetUpState, PlayerActionAnims targetActionAnim,
                                                         engine::Transform* targetActor) {
  if (animController && animController->anim) animController->anim->SetInteger("targetID", currentGetUpState);
  StartReceived(*this, ActionID::ForceBackOnFloorAction, targetActor, nullptr, S::IsForcedBackOnFloor,
                targetActionAnim);
}

// ---- handcuffing

void Player_Interactions::HandcuffAction(const std::shared_ptr<PlayerAction>& action) {
  // For this action the secondary object is the actor and the selected object is the handcuffs.
  // Each pass queues at most one missing step, and the order of the tests sets the order of
  // events: approach, grip, spot, alignment, clip.
  Transform* target = action->secondaryObject.get();
  Player_Properties* cuffed = PropertiesOf(target);
  Player_Interactions* cuffedExecutor = Of(target);
  if (!cuffed || !cuffedExecutor) {
    RemoveFirstActionFromQueue();
    Utilities::LogError("HandcuffAction(" + gameObject().name() + ") ERROR: there is no actor to handcuff!");
    return;
  }
  // Removes the action before thinking the line, so the refused handcuffing is not tried again.
  const auto refuse = [&](ActorLineID line) {
    RemoveFirstActionFromQueue();
    Think(*this, line);
  };
  if (cuffed->isHandcuffed->state) return refuse(ActorLineID::actionAlreadyHandcuffed);
  if (Handcuffed(*this)) return refuse(ActorLineID::actionCutHandcuffsFirst);
  // A limp or drugged actor needs no handcuffs. This is tested before any walking, so the refusal
  // comes at once.
  if ((cuffed->ragdoll && cuffed->ragdoll->isActive) || cuffed->isRagdoll || cuffed->isDruggedOut->state)
    return refuse(ActorLineID::actionNoNeedForHandcuffs);
  // When the player tries this on a busy cop, the attempt is replaced by a line addressed to the
  // cop.
  if (IsPlayer() && cuffed->actor == Manager::Actors::Cop && cuffed->isBusy->state) {
    RemoveFirstActionFromQueue();
    if (ActorContent* content = Content())
      ToolsActions::AddAction(*content, ActionID::SayLineAction, target, ActorLineID::copHandcuffActor,
                              ActionAddType::Start);
    return;
  }
  // The handcuffing stays queued behind a short wait, so this test repeats until the target can be
  // interrupted.
  if (cuffed->cantInterruptAction->state) {
    if (ActorContent* content = Content()) ToolsActions::AddAction(*content, ActionID::WaitAction, 1.0f, ActionAddType::Start);
    return;
  }
  if (OpenShutClosetFirst(*this, cuffed)) return;
  // While the grip holds, the walk to the target is skipped. Without that exception, walking to
  // the floor spot later on would make the next pass send the actor back to the target.
  const bool holdsTarget = currentLockedActor.get() == target;
  SetGoToMarkerForSelectedTarget(action, target);
  if (!goToMarker->atDestination && !holdsTarget) {
    QueueAtHead(ActionID::GoToAction, target);
    return;
  }
  // An actor who lies still is handcuffed where he is. Facing him is enough, with no grip and no
  // floor spot.
  if (LyingOnFloor(cuffed) && !GettingUp(cuffedExecutor)) {
    if (IsFacingTarget(target, 5.0f, -5.0f))
      HandcuffActionImmediately(action);
    else
      QueueAtHead(ActionID::LookAtTargetAction, target);
    return;
  }
  // He is on the floor but rising. Forcing him back leads a later pass into the branch above.
  if (LyingOnFloor(cuffed)) {
    QueueAtHead(ActionID::ForceBackOnFloorAction, target);
    return;
  }
  // A standing target has to be held first. LockActorAction records him in currentLockedActor,
  // which makes holdsTarget true on the next pass.
  if (!holdsTarget) {
    QueueAtHead(ActionID::LockActorAction, target);
    return;
  }
  Manager* hub = HubOf(*this);
  // True when the cop handcuffs the wife, his introduction to her has started and the player is
  // hidden in the closet. It changes which floor spots may be chosen.
  const bool wifeInterrogation = playerProperties->actor == Manager::Actors::Cop &&
                                 cuffed->actor == Manager::Actors::Wife && hub && hub->storyCop &&
                                 hub->storyCop->IntroductionToMiraStory->isStarted && hub->storyPlayer &&
                                 Holds(hub->storyPlayer->hiddenInCloset);
  Floor_Reference_Manager* floors = FloorsOf(*this);
  Floor_Reference* spot = floors ? floors->GetHandcuffedFloorReferenceTrigger(
                                       &transform(), wifeInterrogation
                                                         ? FloorRefHandcuffSelectionType::Handcuffing_WifeInterrogation
                                                         : FloorRefHandcuffSelectionType::Handcuffing_All)
                                 : nullptr;
  Transform* trigger = spot ? spot->refTrigger.get() : nullptr;
  if (!trigger) return DropForWantOfSpot(*this, "HandcuffAction");
  // Points the shared marker at the floor spot, replacing the one set for the target above. The
  // arrival flag read next therefore belongs to the spot.
  SetGoToMarkerForSelectedTarget(action, trigger);
  if (!goToMarker->atDestination) {
    QueueAtHead(ActionID::GoToAction, trigger);
    return;
  }
  const float angle = ToolsObject::GetFlatAlignAngle(&transform(), trigger);
  engine::Debug::Log("HandcuffAction(" + gameObject().name() + "): CHECK ALIGN AlignAngle: " +
                 engine::Numbers::ToText(angle) + " / actorPosition: " + F4(transform().position()));
  // Compared to the hundredth: a turn of five degrees reads 4.99998 in floats.
  if (const float rounded = Rounded(angle); !(rounded > -5.0f && rounded < 5.0f)) {
    QueueAtHead(ActionID::AlignToTargetAction, trigger);
    return;
  }
  // Removes the small offset left by the tolerance. The grip then ends, the spot is activated and
  // its surroundings are cleared, all before the handcuffing clips start from that position.
  ToolsActors::SnapActorToTransform(&transform(), trigger, true);
  StopLockActorAction(false);
  // The floor spot belongs to the actor being handcuffed, so his executor activates it and clears
  // the others out of the way.
  cuffedExecutor->ActivateFloorReference(spot);
  cuffedExecutor->RemoveActorsInFloorReferenceWay(&transform());
  HandcuffActionImmediately(action);
}

// The shared last step for lying and standing targets. It checks neither position nor facing, so
// the caller must have settled both.
void Player_Interactions::HandcuffActionImmediately(const std::shared_ptr<PlayerAction>& newAction) {
  if (currentBlockActionsActor) EndBlockActorActions(false);
  Transform* target = newAction->secondaryObject.get();
  // Chosen before the other side starts, because IsHandcuffedAction grants the very fact the
  // player's clip number is read from. With a total of 1, both sides have to read 244 before that
  // fact changes.
  const A anim = HandcuffAnimation(*this, target);
  if (Player_Interactions* cuffed = Of(target)) cuffed->IsHandcuffedAction(newAction->selectedObject.get(), &transform());
  SetActiveAction(newAction);
  PlayActive(*this, S::Handcuffing, anim);
}

void Player_Interactions::IsHandcuffedAction(engine::Transform* selectedHandcuffs, engine::Transform* parentActor) {
  // Worked out before the grant below, for the same reason as on the acting side. Both calls use
  // the same rules on the same actor, so they agree on the clip.
  const A anim = HandcuffAnimation(*this, &transform());
  if (IsPlayer())
    if (Manager* hub = HubOf(*this); hub && hub->storyPlayer) Grant(*this, hub->storyPlayer->handcuffedByCop);
  // Marks the clip in progress as interrupted before the received one takes its place.
  if (animController) animController->actionAnimState = AnimController::ActionAnimationState::Interrupted;
  StartReceived(*this, ActionID::HandcuffAction, parentActor, selectedHandcuffs, S::IsBeingHandcuffed, anim);
}

// ---- releasing handcuffs

void Player_Interactions::HandcuffReleaseAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->secondaryObject.get();
  Player_Properties* released = PropertiesOf(target);
  Player_Interactions* releasedExecutor = Of(target);
  // Either the handcuffs object or the handcuffed state is enough to go on. With neither there is
  // nothing to release, and the action ends without a message.
  if (!released || !releasedExecutor || (!released->currentHandcuffs && !released->isHandcuffed->state)) {
    RemoveFirstActionFromQueue();
    return;
  }
  const PlayerStates posture = playerProperties->currentPlayerState;
  // Kneeling is left first in both cases, whether the actor frees himself or somebody else.
  if (posture == PlayerStates::OnKnees) {
    QueueAtHead(ActionID::StandUpAction, nullptr);
    return;
  }
  // Roots are compared because the target may be a child transform of the actor.
  const bool itself = &target->root() == &transform().root();
  // A handcuffed actor can free himself but nobody else.
  if (!itself && Handcuffed(*this)) {
    RemoveFirstActionFromQueue();
    Think(*this, ActorLineID::actionCutHandcuffsFirst);
    return;
  }
  A anim = A::None;
  if (itself) {
    // Freeing himself works on his feet or on the floor, and any other posture has to be left
    // first.
    if (!OnFeet(posture) && posture != PlayerStates::OnTheFloor) {
      QueueAtHead(ActionID::StandUpAction, currentSitObject ? &currentSitObject->transform() : nullptr);
      return;
    }
    // The clip is played on the spot, so a walk in progress is stopped before it.
    if (activeActionInteraction.activePlayerAction == S::GoingTo) {
      QueueAtHead(ActionID::StopGoToAction, nullptr);
      return;
    }
    anim = posture == PlayerStates::OnTheFloor ? A::HandcuffReleaseSelfFloor : A::HandcuffReleaseSelfStanding;
  } else {
    // False means that the actor is not at the marker yet; this pass ends and the release is tried
    // again.
    if (!MarkerReachedOrWalkThere(action, target)) return;
    if (!IsFacingTarget(target, 5.0f, -5.0f)) {
      QueueAtHead(ActionID::LookAtTargetAction, target);
      return;
    }
    // A rising actor who still counts as lying is forced back first, so that a floor clip fits
    // him. One who no longer lies is treated as standing.
    if (GettingUp(releasedExecutor)) {
      if (LyingOnFloor(released)) {
        QueueAtHead(ActionID::ForceBackOnFloorAction, target);
        return;
      }
      anim = A::HandcuffReleaseOtherStanding;
    } else if (LyingOnFloor(released)) {
      anim = released->isUnconscious->state ? A::HandcuffReleaseOtherFloorUnconscious : A::HandcuffReleaseOtherFloor;
    } else {
      anim = A::HandcuffReleaseOtherStanding;
    }
    // Called just for another actor. Somebody freeing himself has no counterpart, and one clip
    // covers the whole action.
    releasedExecutor->IsHandcuffReleased(anim, &transform());
  }
  SetActiveAction(action);
  PlayActive(*this, S::HandcuffReleasing, anim);
}

// The released actor plays the clip the releaser chose, so posture is judged once and the two
// cannot differ.
void Player_Interactions::IsHandcuffReleased(PlayerActionAnims releaserAnim, engine::Transform* releaser) {
  StartReceived(*this, ActionID::HandcuffReleaseAction, releaser, nullptr, S::IsBeingHandcuffReleased, releaserAnim);
}

// If the handcuffs are still on, the animator is put into an idle state before the action ends, so
// the actor does not stay in the interrupted clip.
void Player_Interactions::CancelHandcuffReleased() {
  if (Handcuffed(*this) && animController)
    animController->SetAnimatorToForcedTargetIdleState(AnimController::ReturnToIdleStates::None);
  EndActiveAction();
}

// ---- searching a body

void Player_Interactions::SearchActorAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  if (!PropertiesOf(target)) {
    RemoveFirstActionFromQueue();
    Utilities::LogError("SearchActorAction(" + gameObject().name() + ") ERROR: there is no actor to search!");
    return;
  }
  if (!MarkerReachedOrWalkThere(action, target)) return;
  // The tolerance is wider than for handcuffing: at 20 degrees off the search goes ahead, whereas
  // HandcuffAction would turn the actor first.
  if (!IsFacingTarget(target, 25.0f, -25.0f)) {
    QueueAtHead(ActionID::LookAtTargetAction, target);
    return;
  }
  if (currentBlockActionsActor) EndBlockActorActions(false);
  // True means that the actor should kneel for this target. The search waits behind that action
  // and is checked again afterwards.
  if (GetOnTheKneesToTalk(target, nullptr)) {
    QueueAtHead(ActionID::GetOnKneesAction, target);
    return;
  }
  SetActiveAction(action);
  // These two fields carry the search after the action has ended, until StopSearchActorAction
  // resets the idle.
  currentPlayerIdle = PlayerActionIdles::SearchingActor;
  currentPlayerIdleObject = target;
  if (IsPlayer())
    if (Manager* hub = HubOf(*this); hub && hub->cameraController) {
      // The target is set before the camera is switched on, so the camera does not start with an
      // earlier one. This concerns the player alone; other actors leave the view as it is.
      hub->cameraController->searchActorCamTargetActor = target;
      if (hub->cameraController->searchActorCam)
        hub->cameraController->EnableSelectedCam(hub->cameraController->searchActorCam.get());
    }
  // The search goes on as the idle task; the action itself is over.
  EndActiveAction();
}

// Undoes what SearchActorAction set up. The camera and the mouse state are restored for the
// player, while standing up and resetting the idle apply to whichever actor was searching.
void Player_Interactions::StopSearchActorAction() {
  EndActiveAction();
  if (IsPlayer()) {
    Manager* hub = HubOf(*this);
    if (hub && hub->cameraController && hub->cameraController->mainCam)
      hub->cameraController->EnableSelectedCam(hub->cameraController->mainCam.get());
    if (playerNavigation) {
      playerNavigation->DragSelectedObjectResetPosition();
      playerNavigation->ResetMouseClick();
    }
  }
  // An actor who knelt for the search has to get up again; one who searched without kneeling skips
  // this.
  if (currentOnKneesActor) QueueAtHead(ActionID::StandUpAction, nullptr);
  ResetPlayerActionIdle();
}

// ---- electrocution

void Player_Interactions::IsElectrocutedAction() {
  // Serves both as a queued action and as a direct call on the victim. The switch records the
  // consequences and picks the clip for each actor, and the shared part after it starts that clip.
  if (!playerProperties) return;
  Manager* hub = HubOf(*this);
  if (Floor_Reference_Manager* floors = FloorsOf(*this); floors && floors->electrocutedFloorReference)
    ActivateFloorReference(floors->electrocutedFloorReference.get());
  // The content's actor takes precedence, and the properties supply the role when there is no
  // content.
  const Manager::Actors who = Content() ? Content()->actor : playerProperties->actor;
  A anim = A::None;
  switch (who) {
    case Manager::Actors::Cop:
      if (hub && hub->storyPlayer) Grant(*this, hub->storyPlayer->electrocutedCop);
      playerProperties->PlayActorEmotionLine(ActorLineID::actorMaleShockPain);
      anim = A::Electrocuted_Cop;
      break;
    case Manager::Actors::Wife:
      if (hub && hub->storyPlayer) Grant(*this, hub->storyPlayer->electrocutedWife);
      // The damage adds up, so two shocks raise it by 6.
      playerProperties->damage += 3.0f;
      anim = A::Electrocuted_Wife;
      break;
    case Manager::Actors::Player:
      // The player's shock also affects the wife's story: from here on she suspects that he is
      // home.
      if (hub && hub->storyWife && hub->storyWife->suspectsTomasIsHome) hub->storyWife->suspectsTomasIsHome->state = true;
      if (hub && hub->storyPlayer) Grant(*this, hub->storyPlayer->electrocutedHimself);
      anim = A::Electrocuted_Player;
      break;
    default: break;
  }
  playerProperties->currentPlayerStateDetail = PlayerStateDetails::OnTheFloorElectrocuted;
  // If this action is already active, its clip just has to play. On a direct call another action
  // is active, and StartReceived has to set this one up first.
  if (activeAction->actionName == ActionID::IsElectrocutedAction) {
    PlayActive(*this, S::IsBeingElectrocuted, anim);
  } else {
    StartReceived(*this, ActionID::IsElectrocutedAction, nullptr, nullptr, S::IsBeingElectrocuted, anim);
  }
  // Set for each actor who gets this far, including one for whom the switch has no clip.
  playerProperties->isElectrocuted->state = true;
}
