// Dodging: an actor standing idle where another walks, or standing against
// an actor that will not move, steps aside to a free spot on the floor.
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "narrative/ActorContent.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Floor_Reference.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

using namespace ExecutorQueries;
using engine::Transform;
using engine::Vector3;
using S = PlayerActions;
using DoorState = Obj_Properties_Class::DoorState;

namespace {

// A dodge spot is never within this many degrees ahead of the actor dodged.
constexpr float kAheadOfWalkerDegrees = 10.0f;

// Measured between the actors' nav mesh pivots. MakeActorsDodge and DodgeActorAction both use it,
// so the test that queues a dodge and the test that confirms it measure the same thing.
float PivotDistance(const Player_Properties& a, const Player_Properties& b) {
  return Vector3::Distance(a.NavMeshPivotPosition(), b.NavMeshPivotPosition());
}

bool IsGoTo(ActionID kind) { return kind == ActionID::GoToAction || kind == ActionID::GoToWaypointAction; }


// Stories staged so closely that nobody steps aside during them.
bool InStagedStory(const Player_Properties& actor, const Manager& hub) {
  // Each actor is checked against its own story alone. A missing story object, or an actor not
  // listed here, counts as not staged.
  switch (actor.actor) {
    case Manager::Actors::Wife:
      if (const Story_Wife* s = hub.storyWife.get())
        return Started(s->PrepareToDanceWithTomasStory) || Started(s->DanceWithTomasStory) ||
               Started(s->GetInElevatorStory) || Started(s->ReturnToApartmentStory) || Started(s->ReasonWithCopStory);
      return false;
    case Manager::Actors::Cop:
      if (const Story_Cop* s = hub.storyCop.get())
        return Started(s->CatchMiraInCorridorStory) || Started(s->ReactToTomasShowingBabyClothesStory);
      return false;
    case Manager::Actors::Player:
      if (const Story_Player* s = hub.storyPlayer.get())
        return Started(s->KnifeAttackWifeStory) || Started(s->ShowBabyClothesCopRedeemedStory);
      return false;
    default: return false;
  }
}

// The player stays clear of the wife getting up from the couch or a chair
// to go somewhere: within this of him he steps aside, and stays out this far.
constexpr float kWifeStandingUpReach = 0.5f;
constexpr float kWifeStandingUpClearance = 0.6f;

// Tests the actor's identity itself, so it can be asked about whichever actor is being dodged. It
// holds during the StandingUp state and for a couch or chair, not for other seats.
bool WifeStandingUpFromSeat(const Player_Interactions& wife) {
  if (!wife.playerProperties || wife.playerProperties->actor != Manager::Actors::Wife) return false;
  if (wife.activeActionInteraction.activePlayerAction != S::StandingUp) return false;
  const Obj_Properties_Class* seat = wife.currentSitObject.get();
  return seat && (seat->baseDescription.objectID == ObjectID::Couch || seat->baseDescription.objectID == ObjectID::Chair);
}

// Looks through the whole queue, not just its head, because something else may come before the
// walk or reaction that takes her away.
bool LeavesForSomewhere(const Player_Interactions& wife) {
  for (const auto& queued : wife.globalActions)
    if (queued && (IsGoTo(queued->actionName) || queued->actionName == ActionID::ReactionAction)) return true;
  return false;
}

// The wife gives up waiting at a busy door when she has to step aside.
void ReleaseBusyDoorWait(const Player_Interactions& executor, Manager& hub) {
  if (executor.playerProperties && executor.playerProperties->actor == Manager::Actors::Wife && hub.storyWife)
    hub.storyWife->ResetReactToBusyDoorTask();
}

}  // namespace

namespace ActionDispatch {

void AddDodgeRows(Tables& t) {
  t.StarterOf(ActionID::DodgeActorAction) = MemberStarter<&Player_Interactions::DodgeActorAction>;
}

}  // namespace ActionDispatch

// Changes nothing and answers two questions for MakeActorsDodge: who can be asked to step aside
// and, when false, who will stay put. Every test has to pass.
bool Player_Interactions::IsAvailableToDodgeActor() {
  if (FastTime() || !playerProperties || !animController) return false;
  if (playerProperties->currentPlayerState != PlayerStates::Standing) return false;
  if (animController->currentControlMode != ControlMode::None) return false;
  const S state = activeActionInteraction.activePlayerAction;
  // The one GenericAction that may be interrupted for a dodge is this reaction; any other makes
  // the actor unavailable.
  const bool seesHandcuffing = state == S::GenericAction &&
                               activeActionInteraction.activeActionAnim ==
                                   PlayerActionAnims::Reaction_PlayerSeeWifeBeingHandcuffed;
  if (state != S::Idle && state != S::Waiting && state != S::WaitForActor && !seesHandcuffing) return false;
  // An actor locked to or blocking another, on either side of the relation, has to stay where it
  // is.
  if (currentLockParent || currentLockedActor || currentBlockActionsActor || currentBlockActionsBlocker) return false;
  if (!ToolsActors::CanActionBeInterrupted(*playerProperties, *this)) return false;
  if (!globalActions.empty()) {
    // An actor about to walk or dodge will move anyway. This also stops repeated calls from
    // queueing a second dodge while the first is still at the head.
    const ActionID head = globalActions.front()->actionName;
    if (head == ActionID::DodgeDoorAction || head == ActionID::DodgeActorAction || IsGoTo(head)) return false;
  }
  // A missing flag counts as being outside, so such an actor does not dodge.
  if (!(playerProperties->isInsideApartment && playerProperties->isInsideApartment->state)) return false;
  const Manager* hub = HubOf(*this);
  return !hub || !InStagedStory(*playerProperties, *hub);
}

// Has two separate parts. A walking actor asks the idle ones near it to move and returns; an actor
// that is not walking may instead queue a dodge for itself.
void Player_Interactions::MakeActorsDodge() {
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  if (!hub || !content || !playerProperties || !animController) return;

  // A walker sends the idle actors in its way aside.
  const PlayerAction& active = *activeAction;
  // The step keeps a walk that is already stopping or ending from sending others aside. The walk
  // made for a dodge is excluded too, so stepping aside does not set off further dodges.
  const GoToActionSteps step = activeActionInteraction.activeGoToActionStep;
  const ControlMode mode = animController->currentControlMode;
  // In NavMeshAgent mode a walker asks others to move just when it is stuck on an actor; in the
  // two other modes listed below being near is enough.
  const bool stuck = mode == ControlMode::NavMeshAgent && animController->agentIsStuckOnActorWhileMoving;
  if (activeActionInteraction.activePlayerAction == S::GoingTo && IsGoTo(active.actionName) &&
      ServedKind(active) != ActionID::DodgeActorAction && playerProperties->currentPlayerState == PlayerStates::Moving &&
      active.selectedObject.get() != &transform() && step != GoToActionSteps::StoppingAgent &&
      step != GoToActionSteps::EndGoTo &&
      (mode == ControlMode::RootMotion || mode == ControlMode::TargetMatching || stuck)) {
    std::vector<Player_Interactions*> inTheWay;
    for (const auto& other : hub->allActiveSceneActors) {
      Player_Interactions* executor = Of(other.get());
      if (!executor || executor == this || !executor->playerProperties) continue;
      if (PivotDistance(*playerProperties, *executor->playerProperties) >= minimumAllowedActorDistance) continue;
      if (executor->IsAvailableToDodgeActor()) inTheWay.push_back(executor);
    }
    // Returns before the stuck handling, so a stuck walker whose neighbours cannot dodge does not
    // queue a stop for itself.
    if (inTheWay.empty()) return;
    for (Player_Interactions* executor : inTheWay) {
      // A cop is not asked to move, yet he has been counted in the list, so a stuck walker with
      // just him nearby still goes on to stop itself.
      if (executor->playerProperties->actor == Manager::Actors::Cop) continue;
      ReleaseBusyDoorWait(*executor, *hub);
      if (ActorContent* theirs = executor->Content())
        ToolsActions::AddAction(*theirs, ActionID::DodgeActorAction, &transform(), ActionAddType::QueueCurrentActive);
    }
    // The stuck walker interrupts its own walk as well, besides asking the others to move.
    if (stuck) {
      ReleaseBusyDoorWait(*this, *hub);
      ToolsActions::AddAction(*content, ActionID::StopGoToAction, ActionAddType::QueueCurrentActive);
    }
    return;
  }

  // An idle actor steps away from one standing against it that will not move.
  if (playerProperties->actor == Manager::Actors::Cop || !IsAvailableToDodgeActor()) return;
  Transform* taken = nullptr;
  for (const auto& other : hub->allActiveSceneActors) {
    Player_Interactions* executor = Of(other.get());
    if (!executor || executor == this || !executor->playerProperties || !executor->animController) continue;
    if (PivotDistance(*playerProperties, *executor->playerProperties) >= minimumAllowedActorDistance) continue;
    if (executor->playerProperties->currentPlayerState != PlayerStates::Standing) continue;
    // The neighbour must be motionless and unable to dodge. Two idle actors who could both step
    // aside therefore leave each other alone.
    if (executor->animController->velocity != Vector3::zero || executor->IsAvailableToDodgeActor()) continue;
    // The first match in the scene list is taken, which need not be the nearest.
    taken = other.get();
    break;
  }
  // The wife getting up takes priority over a neighbour found above. At 0.5 or less from her the
  // player dodges her, even though she is not in the Standing state the loop asks for.
  if (IsPlayer() && ToolsScenes::activeSceneType == SceneType::Apartment && taken != hub->actorWife.get()) {
    const Player_Interactions* wife = Of(hub->actorWife.get());
    if (wife && WifeStandingUpFromSeat(*wife) && LeavesForSomewhere(*wife) &&
        PivotDistance(*playerProperties, *wife->playerProperties) <= kWifeStandingUpReach)
      taken = hub->actorWife.get();
  }
  if (!taken) return;
  ReleaseBusyDoorWait(*this, *hub);
  ToolsActions::AddAction(*content, ActionID::DodgeActorAction, taken, ActionAddType::QueueCurrentActive);
}

// Does not move the actor itself: it picks a spot, puts the floor waypoint there and queues a walk
// ahead of itself. When it runs again after the walk, it ends if the actor is clear, or picks a
// new spot if not.
void Player_Interactions::DodgeActorAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  const Player_Properties* dodged = PropertiesOf(target);
  const std::string abort = "DodgeActorAction(" + (target ? target->gameObject().name() : std::string("null")) +
                            ") ABORTING ACTION: Could not find a valid dodge position!";
  const Player_Interactions* dodgedExecutor = Of(target);
  // Uses the wider limit in the same case that MakeActorsDodge treats specially; otherwise the
  // ordinary minimum distance applies.
  const float clearance = IsPlayer() && dodgedExecutor && WifeStandingUpFromSeat(*dodgedExecutor)
                              ? kWifeStandingUpClearance
                              : minimumAllowedActorDistance;
  // Someone lying on a claimed floor spot is cleared by its whole shape.
  const Floor_Reference* lyingOn = dodged && dodged->activeActorFloorRef && dodged->activeActorFloorRef->isCurrentlyActive
                                       ? dodged->activeActorFloorRef.get()
                                       : nullptr;
  // The code below uses dodged and playerProperties without further checks, relying on this test
  // being false when either is null. The limit itself still counts as too close.
  const bool needed = dodged && playerProperties &&
                      (lyingOn ? lyingOn->IsActorInsideShape(&transform())
                               : PivotDistance(*playerProperties, *dodged) <= clearance);
  if (!needed) {
    RemoveFirstActionFromQueue();
    return;
  }
  const Vector3 own = playerProperties->NavMeshPivotPosition();
  std::optional<ToolsActors::PositionList> found = ToolsActors::GetActorClosestValidFloorPositions(&transform(), own);
  // Around someone lying down, distance from the pivot says little, so spots within the shape are
  // removed before the other filters.
  if (found && lyingOn) found = lyingOn->GetValidPositionsOutsideShape(*found);
  if (!found || found->empty()) {
    RemoveFirstActionFromQueue();
    Utilities::LogError(abort);
    return;
  }
  ToolsActors::PositionList candidates = *found;
  Manager* hub = HubOf(*this);
  // Runs from the last entry to the first, so erasing one does not shift those still to be
  // visited. Three entries are visited as 2, 1, 0, and an empty list is not entered.
  for (std::size_t i = candidates.size(); i-- > 0;) {
    bool drop = false;
    // Spots in the safe area of a closed door are dropped; a door in any other state does not
    // matter, and without a hub the door test is skipped.
    if (hub)
      for (const auto& door : hub->allDoorsList)
        if (door && door->doorProperties.doorState == DoorState::Closed &&
            door->doorProperties.IsPosInsideDoorSafeArea(candidates[i]))
          drop = true;
    // Measured from the facing of the actor being dodged. A spot at 4 or -9 degrees is dropped,
    // while one at exactly 10 is kept.
    const float angle = ToolsObject::GetFlatFacingAngle(target, candidates[i]);
    if (angle > -kAheadOfWalkerDegrees && angle < kAheadOfWalkerDegrees) drop = true;
    if (drop) candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (candidates.empty()) {
    RemoveFirstActionFromQueue();
    Utilities::LogError(abort);
    return;
  }
  const Vector3 standing = dodged->triggerStanding ? dodged->triggerStanding->position() : dodged->NavMeshPivotPosition();
  // Distances are taken from midway between the dodged actor's pivot and its standing trigger:
  // with the pivot at x = 2 and the trigger at x = 3, from 2.5. Without a trigger this is the
  // pivot itself.
  const Vector3 reference = (dodged->NavMeshPivotPosition() + standing) * 0.5f;
  // Picks the farthest spot. The strict comparison keeps the earlier of two equals, so distances
  // of 0.7, 0.9 and 0.9 give index 1.
  std::size_t best = 0;
  for (std::size_t i = 1; i < candidates.size(); ++i)
    if (Vector3::Distance(candidates[i], reference) > Vector3::Distance(candidates[best], reference)) best = i;
  Transform* waypoint = playerProperties->actorFloorWaypoint.get();
  if (!waypoint) {
    RemoveFirstActionFromQueue();
    return;
  }
  // The waypoint is moved before the walk is queued, since the walk targets this transform. The
  // dodge stays in the queue behind it to check the result.
  waypoint->SetPosition(candidates[best]);
  QueueAtHead(ActionID::GoToAction, waypoint);
}

// Claims a floor spot for this actor. The claim is kept in activeActorFloorRef, which
// DodgeActorAction and RemoveActorsInFloorReferenceWay read to work with the shape rather than a
// distance.
void Player_Interactions::ActivateFloorReference(Floor_Reference* floorReference) {
  if (!floorReference || !playerProperties) return;
  // An electrocution spot is neither listed among the active references nor carved out of the nav
  // mesh, but it is still claimed below.
  if (!floorReference->isElectrocutionRef) {
    Manager* hub = HubOf(*this);
    Floor_Reference_Manager* floors =
        hub && hub->apartmentManager ? hub->apartmentManager->floorReferenceManager.get() : nullptr;
    if (floors) {
      floors->activeFloorReferences.push_back(floorReference);
      // Checked after the push, so the third reference logs the error and stays in the list all
      // the same.
      if (floors->activeFloorReferences.size() > 2)
        Utilities::LogError(
            "ActivateFloorReference() ERROR: Activating a reference and we already have more than TWO "
            "activeFloorReferences!");
    }
    // A handcuffed wife or player lying there is walked around.
    const Manager::Actors actor = playerProperties->actor;
    if (floorReference->referenceType == FloorRefType::Handcuffed &&
        (actor == Manager::Actors::Wife || actor == Manager::Actors::Player))
      floorReference->SetNavMeshCarvingState(true);
  }
  // DodgeActorAction ignores a reference without this flag and falls back to plain distance.
  floorReference->isCurrentlyActive = true;
  floorReference->showDisplayMesh = true;
  playerProperties->activeActorFloorRef = floorReference;
  playerProperties->SetNavMeshAgentState(Player_Properties::AgentState::Floor);
}

// Needs ActivateFloorReference to have run for this actor first, as the shape comes from its
// claimed spot; otherwise it logs an error and moves nobody.
void Player_Interactions::RemoveActorsInFloorReferenceWay(Transform* actorHandcuffing) {
  const Floor_Reference* floorReference = playerProperties ? playerProperties->activeActorFloorRef.get() : nullptr;
  if (!floorReference) {
    Utilities::LogError("RemoveActorsInFloorReferenceWay(" + gameObject().name() +
                        "): But I dont have a floor reference!");
    return;
  }
  Manager* hub = HubOf(*this);
  if (!hub) return;
  for (Transform* other : floorReference->GetActorsInsideShape(hub->allActiveSceneActors)) {
    // The actor lying there and the one handcuffing it belong inside the shape, so neither is sent
    // away.
    if (other == &transform() || other == actorHandcuffing) continue;
    Player_Interactions* executor = Of(other);
    // Those who cannot dodge now are passed over, not queued for later. Unlike in MakeActorsDodge,
    // a cop who is available is asked to move too.
    if (!executor || !executor->IsAvailableToDodgeActor()) continue;
    if (ActorContent* theirs = executor->Content())
      ToolsActions::AddAction(*theirs, ActionID::DodgeActorAction, &transform(), ActionAddType::QueueCurrentActive);
  }
}
