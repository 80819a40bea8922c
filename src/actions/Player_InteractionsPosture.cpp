// Standing up, kneeling and sitting down: the stand-up chosen by what the
// actor leaves (or the sit-down played backwards when it is caught in it),
// the walk to and alignment with a seat, the sit-down by the seat's kind and
// the seat the actor takes or gives back.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "audio/Music_Interactions.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/save/MusicStingEvent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorProperty.h"
#include "narrative/ToolsTasks.h"
#include "story/Story_Cop.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using S = PlayerActions;
using Sit = Obj_Properties_Class::SitType;
using engine::Transform;

// An actor without playerProperties counts as being on its feet. The stand-up starters rely on
// this: they drop the action here, before any line that dereferences playerProperties.
bool OnItsFeet(const Player_Interactions& e) {
  return !e.playerProperties || OnFeet(e.playerProperties->currentPlayerState);
}

// Reads the pivot this actor already occupies on currentSitObject, so the seat has to be taken
// before the answer means anything. SitDownInteraction therefore calls SetCurrentSitObject ahead
// of SitDownOnSeat.
bool SeatIsRightSide(Player_Interactions& e) {
  Obj_Properties_Class* seat = e.currentSitObject.get();
  const auto* pivot = seat ? seat->GetActorCurrentSitPivotProperties(&e.transform()) : nullptr;
  return SeatSideIs(pivot, "TriggerRightSide");
}

// Compares by identity, not by seat type. The test that objChairTomas is set keeps an actor
// without a seat from matching an apartment without that chair, as two null pointers would compare
// equal.
bool IsPlayersChair(const Player_Interactions& e) {
  const Apartment_Manager* apartment = ApartmentOf(e);
  return apartment && apartment->objChairTomas && apartment->objChairTomas == e.currentSitObject;
}

// The limits are exclusive: 4.9 degrees off the pivot passes, 5.0 does not and sends the caller to
// an align step.
bool Aligned(Player_Interactions& e, const Transform* pivot) {
  const float angle = ToolsObject::GetFlatAlignAngle(&e.transform(), pivot);
  return angle > -5.0f && angle < 5.0f;
}

// Fired last, once activePlayerAction and activeActionAnim hold the new values, so the animator
// never gets the trigger while they still describe the previous action.
void FireBaseTrigger(Player_Interactions& e) {
  if (e.animController)
    e.animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer,
                                         AnimController::ReturnToIdleStates::None);
}

// The common way to start a posture change: the action becomes active, state and animation are
// recorded, then the trigger goes out. Keep the trigger at the end.
void Activate(Player_Interactions& e, const std::shared_ptr<PlayerAction>& action, S state, A anim) {
  e.SetActiveAction(action);
  e.activeActionInteraction.activePlayerAction = state;
  e.activeActionInteraction.activeActionAnim = anim;
  FireBaseTrigger(e);
}

// Without actor content there is no queue to add to, and the reaction is silently skipped.
void QueueReaction(Player_Interactions& e, A reactionSet, ActionAddType addType) {
  if (ActorContent* content = e.Content())
    ToolsActions::AddAction(*content, ActionID::ReactionAction, reactionSet, addType);
}

// The officer is in the apartment and awake: the table's stand-ups hurry.
bool OfficerAround(const Player_Interactions& e) {
  // Without a hub or story the answer is false. A missing cop properties object counts as awake,
  // so with copInsideApartment set the result is still true.
  const Manager* hub = HubOf(e);
  const Story_Cop* story = hub ? hub->storyCop.get() : nullptr;
  const Player_Properties* cop = hub ? hub->actorCopProperties.get() : nullptr;
  const bool inside = story && story->copInsideApartment && story->copInsideApartment->state;
  return inside && !(cop && cop->isUnconscious->state);
}

// Handcuffs are tested before electrocution, so an actor who is both gets the handcuffed variant.
// It dereferences playerProperties untested, so the caller must have it.
A GetUpFromFloor(Player_Interactions& e) {
  const Player_Properties& me = *e.playerProperties;
  const bool cop = me.actor == Manager::Actors::Cop;
  if (me.isHandcuffed->state) return cop ? A::GetUpHandcuffed : A::GetUpHandcuffed_Slow;
  if (!me.isElectrocuted->state) return cop ? A::GetUpFast_Cop : A::GetUpFast_Player;
  // The bleeding variant starts at a damage of exactly 1.0; 0.9 still gets the plain one.
  // StandUpAction diverts a cop with any damage above 0 to PassOutAction, so a damaged cop gets
  // here through a direct call of StandUpImmediately.
  if (cop) return me.damage >= 1.0f ? A::GetUpElectrocuted_Cop_Bleeding : A::GetUpElectrocuted_Cop;
  // The wife helps him up when she is with him in the bedroom.
  Manager* hub = HubOf(e);
  const Player_Properties* wife = hub ? hub->actorWifeProperties.get() : nullptr;
  const Story_Wife* story = hub ? hub->storyWife.get() : nullptr;
  const bool helped = wife && story && wife->currentActorContent && wife->currentHotspot &&
                      wife->currentHotspot->location == Manager::currentLocation::Bedroom &&
                      ToolsTasks::IsStoryInProgress(story->TomasElectrocutedStory, *wife->currentActorContent);
  if (!helped) return A::GetUp_Electrocuted_Player;
  // Her controller is given his transform and the same animation that is returned for him, so the
  // pair is defined before Activate fires his trigger.
  if (auto* control = wife->gameObject().GetComponent<AnimController>())
    control->activeAnimationPairActor.DefineAnimPairForSlaveActor(&e.transform(), A::GetUp_Electrocuted_WifeHelp_Player);
  return A::GetUp_Electrocuted_WifeHelp_Player;
}

// Needs a non-null currentSitObject; StandUpImmediately tests it before calling. The side is read
// from the pivot the actor still holds, and the seat is not given back here.
A StandUpFromSeat(Player_Interactions& e) {
  Obj_Properties_Class* seat = e.currentSitObject.get();
  const bool right = SeatIsRightSide(e);
  switch (seat->sitProperties.type) {
    case Sit::Bed:
      // Waiting on the bed is a posture of its own: it is ended with its stop animation, whatever
      // side the actor is on, instead of the normal rise from lying.
      if (e.playerProperties->currentPlayerStateDetail == PlayerStateDetails::LayingDownMakeLove) {
        e.ResetPlayerActionIdle();
        return A::MakeLoveWaitStop;
      }
      return right ? A::StandUpLayingRight : A::StandUpLayingLeft;
    case Sit::Couch: return right ? A::StandUpSittingCouchRight : A::StandUpSittingCouchLeft;
    case Sit::Table: {
      const bool hurry = OfficerAround(e);
      A anim = A::None;
      if (IsPlayersChair(e))
        anim = hurry ? A::StandUpSittingTableRight_Fast
                     : ToolsActions::GetRandomAnimationFromSet(A::StandUpSittingTableRight_01);
      else
        anim = hurry ? A::StandUpSittingTableLeft_Fast : A::StandUpSittingTableLeft;
      // The seat plays the same animation value that is returned for the actor. The random pick is
      // made once and shared, since a second pick could give chair and actor different variants.
      seat->sitProperties.PlayAnimation(anim, &e.transform());
      return anim;
    }
    case Sit::Chair: return A::StandUpSittingChair;
    default: return A::None;
  }
}

// Expects the seat to be taken already, because the left or right choice comes from the occupied
// pivot. An unlisted seat type yields A::None.
A SitDownOnSeat(Player_Interactions& e, Obj_Properties_Class& seat) {
  const bool right = SeatIsRightSide(e);
  const Manager* hub = HubOf(e);
  const bool wife = e.playerProperties && e.playerProperties->actor == Manager::Actors::Wife;
  switch (seat.sitProperties.type) {
    case Sit::Bed: {
      // Set while the animation is being chosen, so the value is in the animator before
      // SitDownInteraction fires the base trigger.
      if (e.animController && e.animController->anim) e.animController->anim->SetInteger("targetID", engine::Random::Range(0, 4));
      if (wife && e.playerProperties->isGettingDrugged->state)
        return right ? A::LayingDown_PassOut_Right : A::LayingDown_PassOut_Left;
      return right ? A::LayingDownRight : A::LayingDownLeft;
    }
    case Sit::Table: {
      const A anim = IsPlayersChair(e) ? ToolsActions::GetRandomAnimationFromSet(A::SitDownTableRight_01)
                                       : A::SitDownTableLeft;
      seat.sitProperties.PlayAnimation(anim, &e.transform());
      return anim;
    }
    case Sit::Couch: {
      const Story_Wife* story = hub ? hub->storyWife.get() : nullptr;
      // Stress overrides the side: the wife gets this one animation on either half of the couch.
      if (wife && story && story->isStressedInCouch && story->isStressedInCouch->state) return A::SitDownCouchStressed;
      return right ? A::SitDownCouchRight : A::SitDownCouchLeft;
    }
    case Sit::Chair: return A::SitDownChair;
    default: return A::None;
  }
}

// Not yet on the marker: the walk goes first; on it but turned away: the
// align. True when one was put in front.
bool WalkOrAlignFirst(Player_Interactions& e, const std::shared_ptr<PlayerAction>& action, Transform* target) {
  // A null marker means the walk was put in front. The caller must then return at once, before it
  // takes the bed or activates anything; its own action is not removed here.
  Transform* marker = e.MarkerReachedOrWalkThere(action, target);
  if (!marker) return true;
  if (!Aligned(e, marker)) {
    e.QueueAtHead(ActionID::AlignToTargetAction, marker);
    return true;
  }
  return false;
}

// The bed a make-love action names through one of its side triggers.
Transform* BedOf(Transform* target) {
  // The seat lookup needs the bed, not the side trigger, so the trigger is resolved to its owning
  // object. A target without an owner is passed through unchanged.
  Obj_Properties_Class* object = OwningObjectOf(target);
  return object ? &object->transform() : target;
}

}  // namespace

namespace ActionDispatch {

// Ties the action ids to their starters. A starter may begin its action, put a prerequisite in
// front of it, or drop it from the queue. StandUpImmediately and SitDownInteraction get no row;
// they are the second halves that the starters call after their checks.
void AddPostureRows(Tables& t) {
  t.StarterOf(ActionID::StandUpInteraction) = MemberStarter<&Player_Interactions::StandUpInteraction>;
  t.StarterOf(ActionID::StandUpAction) = MemberStarter<&Player_Interactions::StandUpAction>;
  t.StarterOf(ActionID::GetOnKneesAction) = MemberStarter<&Player_Interactions::GetOnKneesAction>;
  t.StarterOf(ActionID::SitDownAction) = MemberStarter<&Player_Interactions::SitDownAction>;
  t.StarterOf(ActionID::SitDownMakeLoveWaitAction) = MemberStarter<&Player_Interactions::SitDownMakeLoveWaitAction>;
  t.StarterOf(ActionID::SitDownMakeLoveStartAction) = MemberStarter<&Player_Interactions::SitDownMakeLoveStartAction>;
}

}  // namespace ActionDispatch

void Player_Interactions::StandUpInteraction(const std::shared_ptr<PlayerAction>& /*action*/) {
  // This action does not remove itself when it queues the stand-up. It leaves the queue when it is
  // started with the actor already on its feet.
  if (OnItsFeet(*this)) {
    RemoveFirstActionFromQueue();
    return;
  }
  // No target is needed: the stand-up works out what to leave from the actor's own floor, seat and
  // kneeling references.
  QueueAtHead(ActionID::StandUpAction, nullptr);
}

void Player_Interactions::StandUpAction(const std::shared_ptr<PlayerAction>& action) {
  if (OnItsFeet(*this)) {
    RemoveFirstActionFromQueue();
    return;
  }
  if (activeSitDownCouchStressed) {
    // The stressed posture ends first; the stand-up waits behind it.
    QueueReaction(*this, A::Reaction_EndStressedSet, ActionAddType::Start);
    return;
  }
  // A cop with any damage, say 0.2, passes out instead of rising. The removal comes first; done
  // after QueueAtHead it would take off the PassOutAction just added.
  if (playerProperties->actor == Manager::Actors::Cop && playerProperties->damage > 0.0f) {
    RemoveFirstActionFromQueue();
    QueueAtHead(ActionID::PassOutAction, nullptr);
    return;
  }
  StandUpImmediately(action);
}

// Does the stand-up without the checks of StandUpAction, so a direct caller must make sure
// playerProperties exists. It first raises those kneeling at this actor, then tries to reverse a
// running sit-down, and otherwise picks a stand-up animation.
void Player_Interactions::StandUpImmediately(const std::shared_ptr<PlayerAction>& action) {
  if (Manager* hub = HubOf(*this))
    for (const auto& actor : hub->allActiveSceneActors) {
      Player_Interactions* other = Of(actor.get());
      // Whoever kneels at this actor recorded its transform in GetOnKneesAction. They are told to
      // stand as well, so nobody stays kneeling at someone who has left.
      if (other && other != this && other->currentOnKneesActor.get() == &transform())
        if (ActorContent* content = other->Content())
          ToolsActions::AddAction(*content, ActionID::StandUpInteraction, ActionAddType::QueueCurrentActive);
    }

  const engine::Animator* animator = animController ? animController->anim.get() : nullptr;
  if (activeActionInteraction.activePlayerAction == S::SittingDown && animator &&
      IsCurrentAnimStateValidForReverseAnim(animator->GetCurrentAnimatorStateInfo(0).fullPathHash)) {
    // Caught sitting down: it plays backwards; the queued stand-up is asked again after.
    activeAction->actionName = ActionID::StandUpAction;
    // The running sit-down action is renamed instead of being replaced by the one passed in.
    // Setting the state to StandingUp also means that a second call no longer meets the
    // SittingDown condition and cannot reverse again.
    activeAction->actionNameAsString = ActionIDName(ActionID::StandUpAction);
    activeActionInteraction.activePlayerAction = S::StandingUp;
    animController->SetReverserAnimTrigger(S::SittingDown);
    return;
  }

  // The order sets the priority: a floor reference with a pelvis beats a seat, and a seat beats
  // kneeling. An actor who has a seat but lies on the floor thus gets up from the floor.
  A anim = A::None;
  if (playerProperties->activeActorFloorRef && playerProperties->activeActorFloorRef->refPelvis)
    anim = GetUpFromFloor(*this);
  else if (currentSitObject)
    anim = StandUpFromSeat(*this);
  else if (currentOnKneesActor)
    anim = A::GetUpOnKnees;
  // A::None also arises from a seat type that StandUpFromSeat does not list, so this message does
  // not prove that the seat is null.
  if (anim == A::None)
    Utilities::LogError("StandUpAction(" + gameObject().name() + ") is missing a floorRef OR a currentSitObject!");
  Activate(*this, action, S::StandingUp, anim);
}

// The hash finds the catalogue record, while the progress is read from layer 0. With a
// transitionExitTime of 0.8, reversing is allowed below 0.75: 0.70 passes, 0.76 does not. Without
// an animator or a record the answer is false and the ordinary stand-up is used.
bool Player_Interactions::IsCurrentAnimStateValidForReverseAnim(int32_t currentAnimatorState) {
  const engine::Animator* animator = animController ? animController->anim.get() : nullptr;
  const Animation_Manager* catalogue = animController ? animController->animationManager.get() : nullptr;
  const AnimationStateCatalog* record = catalogue ? catalogue->GetAnimStateCatalogFromHash(currentAnimatorState) : nullptr;
  if (!animator || !record) return false;
  return animator->GetCurrentAnimatorStateInfo(0).normalizedTime < record->transitionExitTime - 0.05f;
}

void Player_Interactions::GetOnKneesAction(const std::shared_ptr<PlayerAction>& action) {
  // This reference serves two readers: the actor's own stand-up, which picks GetUpOnKnees from it,
  // and the other actor's stand-up, which uses it to find who kneels there.
  currentOnKneesActor = action->selectedObject;
  Activate(*this, action, S::GettingOnKnees, action->selectedActionAnim);
}

void Player_Interactions::SitDownAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  Obj_Properties_Class* seat = ObjectOf(target);
  // Has to run before goToMarker is read below, where it decides between aligning, sitting down
  // and walking to this target.
  SetGoToMarkerForSelectedTarget(action, target);
  const Manager* hub = HubOf(*this);
  const Story_Wife* wifeStory = hub ? hub->storyWife.get() : nullptr;
  const bool afterConclusion = ToolsScenes::activeSceneType == SceneType::Apartment && IsPlayer() && wifeStory &&
                               wifeStory->ConclusionWithTomasStory->isStarted;
  // The seat test matters: without it, a target that is no seat would equal the empty
  // currentSitObject of a standing actor and be dropped as already taken.
  if ((seat && currentSitObject.get() == seat) || afterConclusion) {
    RemoveFirstActionFromQueue();
    // A player who is already sitting loses the request without a word; in another posture he
    // remarks on it.
    if (IsPlayer() && playerProperties->currentPlayerState != PlayerStates::SittingDown)
      QueueReaction(*this, A::Reaction_ThatMakesNoSenseSet, ActionAddType::End);
    return;
  }
  Transform* marker = goToMarker->goToTransform.get();
  if (goToMarker->atDestination && marker) {
    // Being at the marker is not enough. The align goes in front and the sit-down stays queued
    // behind it.
    if (!Aligned(*this, marker)) {
      QueueAtHead(ActionID::AlignToTargetAction, marker);
      return;
    }
    if (playerProperties->isHandcuffed->state) {
      // Removed before the reaction is added at the start, so that the removal hits the refused
      // sit-down and not the reaction.
      RemoveFirstActionFromQueue();
      QueueReaction(*this, A::Reaction_NotDoingThatSet, ActionAddType::Start);
      return;
    }
    // SitDownInteraction sets state and animation but not the active action, so that is done here
    // first.
    SetActiveAction(action);
    SitDownInteraction(target);
    return;
  }
  // The wife already at the living-room switch goes to the couch by her own sequence.
  const Apartment_Manager* apartment = ApartmentOf(*this);
  if (apartment && playerProperties->actor == Manager::Actors::Wife && seat && seat->sitProperties.type == Sit::Couch &&
      apartment->waypointSwitchLivingRoom) {
    const auto* free = seat->GetClosestAvailableSitPivotProperties(&transform());
    Transform* waypoint = apartment->waypointSwitchLivingRoom.get();
    const bool leftSeat = SeatSideIs(free, "TriggerLeftSide");
    // The distance must be exactly zero: a wife a hair away from the waypoint takes the ordinary
    // walk below. The angle may be off by just under 5 degrees, and the snap precedes the
    // sequence.
    if (leftSeat && engine::Vector3::Distance(playerProperties->NavMeshPivotPosition(), waypoint->position()) == 0.0f &&
        Aligned(*this, waypoint)) {
      ToolsActors::SnapActorToTransform(&transform(), waypoint, true);
      QueueReaction(*this, A::Reaction_WifeSequence_SwitchToCouch, ActionAddType::Start);
      return;
    }
  }
  QueueAtHead(ActionID::GoToAction, target);
}

// Taking the seat comes first because the animation depends on the pivot held. A target that is no
// seat releases the current one and leaves the animation at A::None.
void Player_Interactions::SitDownInteraction(engine::Transform* sitObject) {
  SetCurrentSitObject(sitObject);
  Obj_Properties_Class* seat = ObjectOf(sitObject);
  const A anim = seat ? SitDownOnSeat(*this, *seat) : A::None;
  activeActionInteraction.activePlayerAction = S::SittingDown;
  activeActionInteraction.activeActionAnim = anim;
  FireBaseTrigger(*this);
}

// Takes a seat or, when the target resolves to none, gives the current one back. A pivot's
// currentUser marks who occupies it, and actorNavMeshPivotPosRef follows the pivot while seated.
void Player_Interactions::SetCurrentSitObject(engine::Transform* selectedSitObject) {
  Obj_Properties_Class* seat = ObjectOf(selectedSitObject);
  if (!seat) {
    if (currentSitObject)
      if (auto* taken = currentSitObject->GetActorCurrentSitPivotProperties(&transform())) taken->currentUser = nullptr;
    if (playerProperties) playerProperties->actorNavMeshPivotPosRef = &transform();
    currentSitObject = nullptr;
    return;
  }
  // Asking for the seat already held changes nothing; going on would claim a second pivot for the
  // same actor.
  if (seat == currentSitObject.get()) return;
  currentSitObject = seat;
  if (auto* free = seat->GetClosestAvailableSitPivotProperties(&transform())) {
    free->currentUser = &transform();
    if (playerProperties && free->objPivot) playerProperties->actorNavMeshPivotPosRef = free->objPivot;
  }
  // Walking is switched off while the actor is on the seat, so that navigation does not work
  // against the seated pose.
  if (playerProperties) playerProperties->SetNavMeshAgentState(Player_Properties::AgentState::Disabled);
}

void Player_Interactions::SitDownMakeLoveWaitAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  if (WalkOrAlignFirst(*this, action, target)) return;
  // The bed is taken only after walk and align are done, so its pivot is not held by an actor
  // still on the way.
  SetCurrentSitObject(BedOf(target));
  currentPlayerIdleObject = &transform();
  Activate(*this, action, S::SittingDown, A::MakeLoveWait);
}

void Player_Interactions::SitDownMakeLoveStartAction(const std::shared_ptr<PlayerAction>& action) {
  Manager* hub = HubOf(*this);
  Transform* target = action->selectedObject.get();
  Transform* wifeActor = action->secondaryObject.get();
  Player_Properties* wife = PropertiesOf(wifeActor);
  Player_Interactions* wifeExecutor = Of(wifeActor);
  const Story_Wife* story = hub ? hub->storyWife.get() : nullptr;
  // The wait counts up to and including 3.0: a total of 2.5 goes ahead, 3.1 drops the action. A
  // missing story or timer counts as not waiting.
  const bool waiting = story && story->waitingToMakeLove && story->waitingToMakeLove->total <= 3.0f;
  // Tested ahead of the walk and again whenever the action is started anew, so it is dropped if
  // the wife has got up or the wait has run out meanwhile.
  if (!wife || !wifeExecutor || wife->currentPlayerState != PlayerStates::LayingDown ||
      wife->currentPlayerStateDetail != PlayerStateDetails::LayingDownMakeLove || !waiting) {
    RemoveFirstActionFromQueue();
    return;
  }
  if (WalkOrAlignFirst(*this, action, target)) return;
  // If she cannot be interrupted, he waits in front of his own action. This comes before the bed
  // is taken and before any state changes, so nothing has to be undone.
  if (!ToolsActors::CanActionBeInterrupted(*wife, *wifeExecutor)) {
    QueueAtHead(ActionID::WaitForActorAction, wifeActor);
    return;
  }
  SetCurrentSitObject(BedOf(target));
  SetActiveAction(action);
  const std::string side = target ? target->gameObject().name() : std::string();
  // The bed front is the default: a target that is null or has neither side name keeps this pair.
  // Both halves are switched together so that the two animations belong to the same side.
  A mine = A::MakeLoveStart_Player_BedFront;
  A hers = A::MakeLoveStart_Wife_BedFront;
  if (side == "TriggerRightSide") {
    mine = A::MakeLoveStart_Player_BedRight;
    hers = A::MakeLoveStart_Wife_BedRight;
  } else if (side == "TriggerLeftSide") {
    mine = A::MakeLoveStart_Player_BedLeft;
    hers = A::MakeLoveStart_Wife_BedLeft;
  }
  if (hub && hub->musicInteractions) hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::Player_MakeLove);
  activeActionInteraction.activePlayerAction = S::MakeLove;
  activeActionInteraction.activeActionAnim = mine;
  FireBaseTrigger(*this);
  if (wifeExecutor->animController)
    wifeExecutor->animController->activeAnimationPairActor.DefineAnimPairForSlaveActor(&transform(), mine);
  // Her half starts last, when his state is set and her controller knows his transform and
  // animation. She gets the same target and action id, but her own animation.
  wifeExecutor->ForceActionImmediately(target, ActionID::SitDownMakeLoveStartAction, S::MakeLove, hers);
}
