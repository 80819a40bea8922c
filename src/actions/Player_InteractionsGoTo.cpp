// Going to a place: the floor tap's walk, the go-to every starter puts in
// front of itself, its starting turn or side step under target matching, the
// walk on the navigation agent and the stop onto the go-to marker.
#include <algorithm>
#include <string>

#include "actions/ActionDispatch.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Player_Properties.h"
#include "core/Utilities.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/ActorContent.h"
#include "world/Floor_Reference.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using A = PlayerActionAnims;
using S = PlayerActions;
using Step = GoToActionSteps;
using Idle = AnimController::ReturnToIdleStates;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Both ends count, so 640 to 642 accepts 640, 641 and 642. The callers below rely on the numeric
// values of the enum, so renumbering those animations breaks the choice of step without any
// compile error.
bool InRange(A anim, int first, int last) {
  const int value = static_cast<int>(anim);
  return value >= first && value <= last;
}
bool IsTurnToWalk(A anim) { return InRange(anim, 640, 642); }
// Two separate blocks of three: 648 and 649 between them don't match.
bool IsSideStepOrTurn(A anim) { return InRange(anim, 645, 647) || InRange(anim, 650, 652); }

// The point a metre ahead along the transform's facing.
Vector3 AheadOf(const Transform& t) { return t.position() + t.forward(); }

// The turn is multiplied on the left, so it is a yaw about the world's up axis whatever tilt the
// rotation already has.
Quaternion Turned(float degrees, const Quaternion& rotation) {
  return Quaternion::AngleAxis(degrees, Vector3::up) * rotation;
}

// The point the actor's angles are measured from. It falls back to the actor's own transform, so
// the result is never null and callers use it unchecked.
Transform* PivotOf(Player_Interactions& e) {
  Player_Properties* properties = e.playerProperties.get();
  return properties && properties->actorNavMeshPivotPosRef ? properties->actorNavMeshPivotPosRef.get() : &e.transform();
}

engine::NavMeshAgent* AgentOf(const Player_Interactions& e) {
  return e.playerProperties ? e.playerProperties->actorAgent.get() : nullptr;
}

// Without an agent the distance is 0, so any path longer than zero then counts as a walk still to
// be made.
float StoppingDistanceOf(const Player_Interactions& e) {
  const engine::NavMeshAgent* agent = AgentOf(e);
  return agent ? agent->stoppingDistance : 0.0f;
}

// A null executor is accepted on purpose: callers pass the held actor straight in, and it is null
// when nobody is held.
void SetFloat(Player_Interactions* e, const char* name, float value) {
  if (e && e->animController && e->animController->anim) e->animController->anim->SetFloat(name, value);
}

std::string RoomOf(const Player_Properties* properties) {
  return properties && properties->currentHotspot ? properties->currentHotspot->name : std::string("None");
}

void FireBaseTrigger(Player_Interactions* e) {
  if (e && e->animController)
    e->animController->SetAnimatorTrigger(AnimController::AnimLayer::BaseLayer, Idle::None);
}

// A walk that served a raised gun lowers it first.
void LowerRaisedGun(Player_Interactions& e) {
  // Reads the active action without a check, so this may be called only while one is set, as it is
  // during a walk.
  if (ServedKind(*e.activeAction) != ActionID::FireGunAction || !e.animController ||
      e.animController->activeTorsoUniqueAnim == PlayerTorsoIntroActionAnims::None)
    return;
  e.animController->EndTorsoUniqueAnimation();
  if (e.playerProperties) e.playerProperties->PlaceItemInInventory();
}

// ---- the rows

void GoingToUpdate(Player_Interactions& e) {
  const Transform* marker = e.goToMarker->goToTransform.get();
  // The distance is refreshed before the step's own update, because GoToActionUpdate decides on it
  // when to block the target and when to stop. With no marker or no properties the last value
  // stays in use.
  if (marker && e.playerProperties)
    e.remainingPathDistanceToGoToTransform =
        ToolsActors::GetNavMeshPathDistanceBetweenPos(e.playerProperties->NavMeshPivotPosition(), marker->position());
  SetFloat(&e, "remainingDistance", e.remainingPathDistanceToGoToTransform);
  const PlayerInteraction& active = e.activeActionInteraction;
  // Side steps, turns on the spot and the stopping step get no update here. They run under target
  // matching, and MatchTargetEnd moves them on.
  if (active.activeGoToActionStep == Step::EndGoTo)
    e.EndGoToUpdate();
  else if (active.activeGoToActionStep == Step::MoveAgent ||
           (active.activeGoToActionStep == Step::Start && IsTurnToWalk(active.activeActionAnim)))
    e.GoToActionUpdate();
}

// A cut walk stops where it is; the idle is forced unless the next walk
// takes over at once.
bool UndoGoingTo(Player_Interactions& e) {
  LowerRaisedGun(e);
  bool force = true;
  // The idle is left out only when nobody is held and the queue's head is a waypoint walk to a
  // different object. The same object again, any other action or an empty queue forces it.
  if (!e.globalActions.empty() && !e.currentLockedActor) {
    const PlayerAction& head = *e.globalActions.front();
    if (head.actionName == ActionID::GoToWaypointAction && head.selectedObject != e.activeAction->selectedObject)
      force = false;
  }
  e.StopGoToActionImmediately(e.transform().position(), force);
  return true;
}

}  // namespace

namespace ActionDispatch {

// Starters are looked up by action, the update and undo rows by the state the starter sets. The
// GoingTo rows therefore serve a walk for as long as GoToAction's state holds.
void AddGoToRows(Tables& t) {
  t.StarterOf(ActionID::GoToWaypointAction) = MemberStarter<&Player_Interactions::GoToWaypointAction>;
  t.StarterOf(ActionID::GoToAction) = MemberStarter<&Player_Interactions::GoToAction>;
  t.StarterOf(ActionID::StopGoToAction) = MemberStarter<&Player_Interactions::StopGoToAction>;
  t.UpdateOf(S::GoingTo) = GoingToUpdate;
  t.UndoOf(S::GoingTo) = UndoGoingTo;
}

}  // namespace ActionDispatch

// Finds the spot 0.7 units from the actor in the direction the reaction ends in. Right90 turns the
// forward vector by 90 degrees and Left45 by -45; any other animation keeps 0 degrees, which gives
// the spot straight ahead.
Player_Interactions::ValidEndPosition::ValidEndPosition(PlayerActionAnims animation, const engine::Transform& actor)
    : endPosAnimation(animation) {
  float degrees = 0.0f;
  switch (animation) {
    case A::Reaction_InterruptedBlockedActor_Right45: degrees = 45.0f; break;
    case A::Reaction_InterruptedBlockedActor_Right90: degrees = 90.0f; break;
    case A::Reaction_InterruptedBlockedActor_Right135: degrees = 135.0f; break;
    case A::Reaction_InterruptedBlockedActor_Left45: degrees = -45.0f; break;
    case A::Reaction_InterruptedBlockedActor_Left90: degrees = -90.0f; break;
    case A::Reaction_InterruptedBlockedActor_Left135: degrees = -135.0f; break;
    default: break;
  }
  endPos = actor.position() + Quaternion::AngleAxis(degrees, Vector3::up) * actor.forward() * 0.7f;
}

// ---- starters

void Player_Interactions::GoToWaypointAction(const std::shared_ptr<PlayerAction>& action) {
  // Resolves where to walk, then either puts a GoToAction in front of itself or, when the actor is
  // already there, leaves the queue. The waypoint action stays queued behind the walk it asked
  // for.
  Transform* target = action->selectedObject.get();
  const Player_Properties* targetProperties = IsCharacter(target) ? PropertiesOf(target) : nullptr;
  // Not seated: the ground pivot is the actor's own (none, itself or a part of it), not a seat's.
  if (targetProperties && playerProperties && playerProperties->actorFloorWaypoint &&
      (!targetProperties->actorNavMeshPivotPosRef || &targetProperties->actorNavMeshPivotPosRef->root() == target)) {
    // A standing actor: the free spot round it that is nearest by path. With
    // none free the actor itself stays the target.
    const auto spots =
        ToolsActors::GetActorClosestValidFloorPositions(&transform(), targetProperties->NavMeshPivotPosition());
    if (const auto closest = ToolsActors::GetClosestPathFromList(AgentOf(*this), spots)) {
      Transform* waypoint = playerProperties->actorFloorWaypoint.get();
      // The actor's own floor waypoint is moved to the chosen spot, turned towards the target, and
      // then becomes the action's target. It must be placed before SetGoToMarkerForSelectedTarget
      // reads it below. Each actor has one such waypoint, so a later choice overwrites this one.
      waypoint->SetPositionAndRotation(*closest, FlatLook(*closest, target->position(), waypoint->rotation()));
      action->selectedObject = waypoint;
    }
  }
  SetGoToMarkerForSelectedTarget(action, action->selectedObject.get());
  const GoToProperties& marker = *goToMarker;
  // The test point lies a metre beyond the marker along its facing. An actor standing on the
  // marker and looking at that point therefore faces the way the marker does, within 5 degrees
  // either side.
  const bool facing = marker.goToTransform && IsFacingTarget(AheadOf(*marker.goToTransform), 5.0f, -5.0f);
  // An invalid marker drops the action without a walk. At the destination a wrong facing alone
  // asks for another go-to, but only with AlignToWaypoint.
  if (!marker.isInvalid &&
      (!marker.atDestination || (action->extraParameter == PlayerActionParameter::AlignToWaypoint && !facing))) {
    QueueAtHead(ActionID::GoToAction, action->selectedObject.get());
    return;
  }
  RemoveFirstActionFromQueue();
}

// Decides in order whether the actor must first get up, leave a container, or react to doors and
// busy objects, then whether it needs to move at all, and last whether a running walk can be bent
// to the new goal. Only after that is a new walk set up. The early exits that queue another action
// leave this one behind it, to be tried again from the top.
void Player_Interactions::GoToAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  Player_Properties* properties = playerProperties.get();
  if (!properties) return;
  properties->DefineActorHotspot();
  SetGoToMarkerForSelectedTarget(action, target);
  Transform* marker = goToMarker->goToTransform.get();
  if (!marker) {
    Utilities::LogError("GoToAction(" + gameObject().name() + ") ERROR: there is no go-to marker!");
    RemoveFirstActionFromQueue();
    return;
  }
  Transform* pivot = PivotOf(*this);
  float remaining = ToolsActors::GetNavMeshPathDistanceBetweenPos(properties->NavMeshPivotPosition(), marker->position());
  // Kept in a member because the door check, the go-on test and the aim of the starting turn below
  // all read the same path.
  currentPath = ToolsActors::CalculateAgentPath(*properties, marker->position());
  const bool talkException = AtTalkToTargetDestinationException(target, *action);

  // On the feet first, and out of a container in use.
  const bool lyingOnSpot = properties->activeActorFloorRef && properties->activeActorFloorRef->refPelvis;
  if ((currentSitObject || (currentOnKneesActor && currentOnKneesActor.get() != target) || lyingOnSpot) &&
      !talkException) {
    // The talk exception skips this, so an actor who can talk from where it sits or kneels is not
    // made to stand.
    QueueAtHead(ActionID::StandUpAction, nullptr);
    return;
  }
  if (currentPlayerIdle == PlayerActionIdles::UsingContainer && currentPlayerIdleObject.get() != target) {
    if (ActorContent* content = Content())
      ToolsActions::AddAction(*content, ActionID::UseContainerAction, PlayerActionParameter::Exit,
                              currentPlayerIdleObject.get(), ActionAddType::Start);
    return;
  }
  if (GoToReactionToDoorsInPath(action, currentPath)) return;
  // Asked before the unreachable test when the marker is invalid, so that a busy object gets its
  // reaction instead of being reported as a path error.
  if (goToMarker->isInvalid && GoToReactionToBusyObjects(action, target, remaining)) return;
  // A sentinel, not a length, hence the exact comparison. It has to be sorted out before the
  // distance is weighed against the side step and stopping limits below.
  if (remaining == ToolsActors::kUnreachableDistance) {
    Utilities::LogError("GoToAction(" + (target ? target->gameObject().name() : std::string("null")) +
                        "):  distance to destination is INVALID! - " + gameObject().name() + " is currently in the " +
                        RoomOf(properties) + " at position: " + F4(properties->NavMeshPivotPosition()));
    return;
  }
  if (GoToReactionToBusyObjects(action, target, remaining)) return;

  // Walking up to an actor to act on it: it is blocked, or waited for.
  bool blockTarget = false;
  // Only a target within blocking or side step range, or one covered by the talk exception, is
  // handled now. For one farther off blockTarget stays false and GoToActionUpdate does the
  // blocking once the walk gets close.
  if (IsCharacter(target) && target != currentBlockActionsActor.get() &&
      ServedKind(*action) != ActionID::GoToWaypointAction &&
      (remaining <= ToolsActors::GetBlockActorMinDistance(properties->actor, *action, target) ||
       remaining <= maxSideStepDistance || talkException)) {
    if (ToolsActors::CanTargetActorBeInterrupted(&transform(), target, true)) {
      blockTarget = true;
    } else if (Rounded(remaining) == 0.0f || talkException) {
      // Already beside a target that can't be interrupted, so waiting replaces the walk. Removing
      // comes first: after queueing, the head would be the new wait and that would be removed
      // instead.
      RemoveFirstActionFromQueue();
      QueueAtHead(ActionID::WaitForActorAction, target);
      return;
    }
  }
  const auto finish = [&] {
    if (blockTarget) BeginBlockActorActions(action, target);
    RemoveFirstActionFromQueue();
  };

  // Position and facing are judged apart. With a stopping distance of 0.1 and 0.05 left to go, an
  // actor 20 degrees off a marker with a valid rotation still moves, to turn; at 3 degrees off it
  // is done.
  const bool mustMove = (remaining > StoppingDistanceOf(*this) && !talkException) ||
                        (goToMarker->rotationIsValid && !IsFacingTarget(AheadOf(*marker), 5.0f, -5.0f));
  if (!mustMove) return finish();

  // The go-to is at index 0, so the action it serves is the one right behind it.
  if (globalActions.size() >= 2)
    activeGoToActionParentID = globalActions[1]->uniqueActionID;
  else
    Utilities::LogError("GoToAction(" + gameObject().name() +
                        ") doesn't have a globalActions parent! (was it called directly?)");

  if (activeActionInteraction.activePlayerAction == S::GoingTo) {
    LowerRaisedGun(*this);
    const Step step = activeActionInteraction.activeGoToActionStep;
    const A anim = activeActionInteraction.activeActionAnim;
    bool goOn = false;
    // A walk already under way is kept if it still suits the new goal, which avoids a stop and a
    // fresh starting turn. In fast time it is always restarted.
    if (!FastTime()) {
      const AnimMatchTarget* match = animController ? animController->animMatchTarget.get() : nullptr;
      if (step == Step::Start && IsSideStepOrTurn(anim)) {
        // A side step or turn is matched to one fixed end pose, so it can go on only while its
        // request is live and ends exactly on the new marker position.
        goOn = match && match->matchTargetRequest.activeMatchTargetRequest &&
               match->matchTargetRequest.endPos == marker->position();
      } else if (step == Step::MoveAgent || (step == Step::Start && IsTurnToWalk(anim) && remaining > maxSideStepDistance)) {
        // With three or more corners the path bends, and corners[1] is the first point to head
        // for; otherwise the marker is. A walk goes on when that point is less than 50 degrees to
        // either side: 40 carries on, 50 restarts.
        const Vector3 ahead = currentPath.corners.size() >= 3 ? currentPath.corners[1] : marker->position();
        const float angle = ToolsObject::GetFlatFacingAngle(pivot, ahead);
        goOn = angle > -50.0f && angle < 50.0f;
      }
    }
    if (goOn) {
      // Only a moving agent needs the new path now. During the starting turn MatchTargetEnd reads
      // the marker when the turn completes, so it picks up the new goal by itself.
      if (step == Step::MoveAgent) SetAgentPath(marker->position());
      // The running action takes over the new one's contents but keeps its own id and stays
      // active. The queued copy is then removed by finish, so the walk isn't started a second
      // time.
      const int32_t id = activeAction->uniqueActionID;
      activeAction->Clone(*action);
      activeAction->uniqueActionID = id;
      activeAction->isActive = true;
      return finish();
    }
    StopGoToActionImmediately(transform().position(), true);
    // The stop above has moved the marker onto the actor's own position, so it must be set on the
    // target again before the new walk reads it.
    SetGoToMarkerForSelectedTarget(action, target);
  }

  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::GoingTo;
  activeActionInteraction.activeGoToActionStep = Step::Start;
  // The agent is off while the starting animation is matched, so that it doesn't steer the actor
  // at the same time. SetAgentPath turns it on again for the walk.
  properties->SetNavMeshAgentState(Player_Properties::AgentState::Disabled);
  SetFloat(this, "flatDirection", ToolsObject::GetFlatFacingAngle(&transform(), marker->position()));
  if (blockTarget) BeginBlockActorActions(action, target);

  // The starting animation and the pose it ends on.
  Player_Interactions* held = Of(currentLockedActor.get());
  A own = A::SideStepAndTurn;
  A locking = A::SideStepAndTurn_LockActor;
  A lockedAnim = A::SideStepAndTurn_IsLocked;
  Vector3 matchPosition = marker->position();
  Quaternion rotation = marker->rotation();
  float delta = 0.0f;
  // Within side step range the animation goes all the way to the marker, and no agent walk
  // follows. Each branch works out the turn for the animator and the rotation the match ends on.
  if (remaining <= maxSideStepDistance) {
    float turn = 0.0f;
    const Player_Interactions* targetExecutor = IsCharacter(target) ? Of(target) : nullptr;
    if (IsCharacter(target)) {
      Obj_Properties_Class* seat = targetExecutor ? targetExecutor->currentSitObject.get() : nullptr;
      const auto* seatPivot = seat ? seat->GetActorCurrentSitPivotProperties(target) : nullptr;
      if (seatPivot && seatPivot->goToActorPivot) {
        marker->SetRotation(seatPivot->goToActorPivot->rotation());
        turn = ToolsObject::GetFlatAlignAngle(pivot, seatPivot->goToActorPivot.get());
        rotation = marker->rotation();
      } else {
        // The marker is given the actor's present facing first, so the angle measured from it is
        // the turn the actor will need once it stands there. If the look point is 30 degrees to
        // the right as seen from the marker, turn is 30 and the match ends at the present facing
        // plus 30.
        marker->SetRotation(pivot->rotation());
        turn = ToolsObject::GetFlatFacingAngle(marker, ToolsObject::GetLookAtTargetStaticPos(&transform(), target));
        rotation = Turned(turn, marker->rotation());
      }
      SetFloat(this, "turnDirection", turn);
      if (held) SetFloat(held, "turnDirection", turn);
    } else if (ServedKind(*action) == ActionID::HandcuffAction && held) {
      if (target) marker->SetRotation(target->rotation());
      turn = ToolsObject::GetFlatFacingAngle(pivot->forward(), marker->forward());
      rotation = marker->rotation();
      SetFloat(this, "turnDirection", turn);
      SetFloat(held, "turnDirection", turn);
    } else {
      if (goToMarker->rotationIsValid) {
        turn = ToolsObject::GetFlatFacingAngle(pivot->forward(), marker->forward());
      } else {
        // No facing is asked for, so the actor ends up looking the way it stepped.
        turn = ToolsObject::GetFlatFacingAngle(pivot, marker->position());
        marker->SetRotation(Turned(turn, pivot->rotation()));
      }
      rotation = marker->rotation();
      // Under 0.15 there is nothing to step, so an animation that only turns is used. With a turn
      // of exactly 0 the side step stays chosen.
      if (remaining < 0.15f && turn != 0.0f) {
        own = A::GoToTurnOnSpot;
        locking = A::GoToTurnOnSpot_LockActor;
        lockedAnim = A::GoToTurnOnSpot_IsLocked;
      }
      SetFloat(this, "turnDirection", turn);
      if (held) SetFloat(held, "turnDirection", turn);
    }
  } else {
    // The turn into the walk aims at a point a little way along the path, or
    // at a sharp corner before it.
    float aim = remaining <= 1.5f ? remaining / 2.0f : 0.5f;
    const auto& corners = currentPath.corners;
    float walked = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
      walked += Vector3::Distance(corners[i - 1], corners[i]);
      // The aim lies on the stretch just added, with no sharp corner before it, so it stands.
      if (aim < walked) break;
      // Straight on is 180 degrees, so below 160 the path bends by more than 20. With an aim of
      // 0.5 and such a corner 0.3 away, the aim becomes 0.3 and the actor turns towards the corner
      // instead of cutting across it.
      if (i + 1 < corners.size() && ToolsObject::GetAngleBetween3Points(corners[i - 1], corners[i], corners[i + 1]) < 160.0f) {
        aim = Vector3::Distance(pivot->position(), corners[i]);
        break;
      }
    }
    matchPosition = ToolsActors::GetNavMeshPathPositionAtSelectedDistance(currentPath, aim);
    const float turn = ToolsObject::GetFlatFacingAngle(pivot, matchPosition);
    rotation = Turned(turn, pivot->rotation());
    delta = turn;
    own = A::TurnToWalk;
    locking = A::TurnToWalk_LockActor;
    lockedAnim = A::TurnToWalk_IsLocked;
    SetFloat(this, "Direction", turn);
    if (held) SetFloat(held, "Direction", turn);
  }
  // Holder and held actor play paired variants of the same move, so the two must be chosen
  // together.
  activeActionInteraction.activeActionAnim = held ? locking : own;
  if (held) held->activeActionInteraction.activeActionAnim = lockedAnim;
  targetRotation = rotation;
  // The request is made before the fast time exit, since its end is what carries the walk on in
  // either mode. Fast time skips only the animator triggers and the held actor's state change.
  RequestMatch(*this, matchPosition, rotation, delta);

  if (FastTime()) return;
  if (held) {
    // The held actor gets the angle measured from the holder, not from itself, so that both
    // animators work from the same direction.
    SetFloat(held, "flatDirection", ToolsObject::GetFlatFacingAngle(&transform(), marker->position()));
    held->activeActionInteraction.activePlayerAction = S::GoingToLocked;
    if (held->animController) held->animController->actionAnimState = AnimController::ActionAnimationState::Interrupted;
    FireBaseTrigger(held);
  }
  FireBaseTrigger(this);
}

// Swaps itself in as the active action before stopping, because the forced stop ends whichever
// action is active. With no walk running it just leaves the queue.
void Player_Interactions::StopGoToAction(const std::shared_ptr<PlayerAction>& action) {
  if (activeActionInteraction.activePlayerAction != S::GoingTo) {
    RemoveFirstActionFromQueue();
    return;
  }
  SetActiveAction(action);
  activeActionInteraction.activePlayerAction = S::StoppingGoTo;
  StopGoToActionImmediately(transform().position(), true);
}

// ---- per frame

void Player_Interactions::GoToActionUpdate() {
  Player_Properties* properties = playerProperties.get();
  Transform* marker = goToMarker->goToTransform.get();
  if (!properties || !marker) return;
  engine::NavMeshAgent* agent = AgentOf(*this);
  const Step step = activeActionInteraction.activeGoToActionStep;
  const bool fast = FastTime();

  engine::NavMeshPath path;
  // The agent's own path is usable only while it is walking. Before that, in fast time or with the
  // agent off, the path is worked out afresh.
  if (fast || step == Step::Start || !agent || !agent->enabled()) {
    if (!fast && step != Step::Start) engine::Debug::Log("Agent disabled!");
    path = ToolsActors::CalculateAgentPath(*properties, marker->position());
  } else {
    path = agent->path();
  }
  float remaining = remainingPathDistanceToGoToTransform;
  // Fast time advances the walk by arithmetic: 5 of path left, a speed of 1.5 and a frame of 0.1
  // give 4.85, and the actor is snapped to that distance from the end further down.
  if (fast) remaining = ToolsActors::GetNavMeshPathLength(path) - engine::Time::deltaTime() * (agent ? agent->speed : 0.0f);

  // Holds its own reference, so the action outlives this call even if a reaction below ends or
  // replaces the active one.
  const std::shared_ptr<PlayerAction> active = activeAction;
  Transform* target = active->selectedObject.get();
  // A true result means the reaction has dealt with this frame, so nothing below may go on with
  // the walk as it was.
  if (GoToReactionToDoorsInPath(active, path) || GoToReactionToBusyObjects(active, target, remaining) ||
      GoToReactionToActorsInPath(active, path))
    return;

  if (IsCharacter(target)) {
    if (!globalActions.empty() && globalActions.front()->actionName == ActionID::TalkToAction &&
        TalkToReactionToBusyActor(globalActions.front())) {
      StopGoToActionImmediately(transform().position(), true);
      return;
    }
    const Player_Properties* targetProperties = PropertiesOf(target);
    // Until the final spot is fixed, the marker is placed anew while the target moves or when its
    // state differs from the one last seen. A target that stands still costs no new path. Once the
    // flag is set the marker stays put.
    if (!hasTargetActorFinalPos && targetProperties) {
      const bool walking = step == Step::MoveAgent && !fast;
      if (targetProperties->currentPlayerState == PlayerStates::Moving ||
          targetProperties->currentPlayerState != currentGoToActorPlayerState) {
        currentGoToActorPlayerState = targetProperties->currentPlayerState;
        marker->SetPosition(GetSelectedActorGoToPos(*active, target, remaining, false));
        if (walking) SetAgentPath(marker->position());
      }
      const float blockDistance = ToolsActors::GetBlockActorMinDistance(properties->actor, *active, target);
      if (remaining <= blockDistance) {
        // A fast frame can land well inside the blocking distance, so the actor is put back to
        // that distance before the final spot is chosen.
        if (fast) ToolsActors::SnapActorToSelectedDistanceFromPathDestination(&transform(), blockDistance);
        marker->SetPosition(GetSelectedActorGoToPos(*active, target, remaining, true));
        if (walking) SetAgentPath(marker->position());
        if (ServedKind(*active) != ActionID::GoToWaypointAction && !currentBlockActionsActor) {
          // The target may have become busy during the walk. The wait goes to the queue's head and
          // the walk is cancelled, leaving the final-spot flag unset.
          if (!ToolsActors::CanTargetActorBeInterrupted(&transform(), target, false)) {
            QueueAtHead(ActionID::WaitForActorAction, target);
            CancelActiveAction();
            return;
          }
          BeginBlockActorActions(active, target);
        }
        const Player_Interactions* targetExecutor = Of(target);
        Obj_Properties_Class* seat = targetExecutor ? targetExecutor->currentSitObject.get() : nullptr;
        const auto* seatPivot = seat ? seat->GetActorCurrentSitPivotProperties(target) : nullptr;
        if (seatPivot && seatPivot->goToActorPivot)
          marker->SetRotation(seatPivot->goToActorPivot->rotation());
        else
          marker->SetRotation(FlatLook(marker->position(), ToolsObject::GetLookAtTargetStaticPos(&transform(), target),
                                       marker->rotation()));
        // A valid rotation makes StopWalk end on this facing instead of along the direction of
        // travel.
        goToMarker->rotationIsValid = true;
        hasTargetActorFinalPos = true;
      }
    }
  }

  // During the starting turn the match moves the actor, so stopping and snapping belong to the
  // agent's walk alone.
  if (step != Step::MoveAgent) return;
  if (remaining <= 0.5f)
    StopWalk(0.5f);
  else if (fast)
    ToolsActors::SnapActorToSelectedDistanceFromPathDestination(&transform(), remaining);
}

void Player_Interactions::EndGoToUpdate() {
  // The closing animation has to reach its idle before the action ends. Fast time doesn't wait for
  // it.
  if (!FastTime() && !(animController && animController->IsEndActionAnimIdleState())) return;
  if (Player_Interactions* held = Of(currentLockedActor.get()))
    held->activeActionInteraction.activePlayerAction = S::Idle;
  ResetGoToVariables();
}

void Player_Interactions::ResetGoToVariables() {
  hasTargetActorFinalPos = false;
  remainingPathDistanceToGoToTransform = 0.0f;
  EndActiveAction();
}

// ---- stopping

void Player_Interactions::StopWalk(float /*remainingDistance*/) {
  Transform* marker = goToMarker->goToTransform.get();
  if (!marker) return;
  // Leaving MoveAgent first keeps GoingToUpdate from calling GoToActionUpdate again, so the stop
  // is requested once for each walk.
  activeActionInteraction.activeGoToActionStep = Step::StoppingAgent;
  engine::NavMeshAgent* agent = AgentOf(*this);
  const bool hasPath = agent && agent->hasPath();
  if (hasPath && !goToMarker->rotationIsValid) {
    // No facing was asked for, so the actor finishes looking from where it is towards the marker.
    marker->SetRotation(FlatLook(transform().position(), marker->position(), marker->rotation()));
    goToMarker->rotationIsValid = true;
  }
  Transform* pivot = PivotOf(*this);
  const Quaternion rotation = goToMarker->rotationIsValid ? marker->rotation() : transform().rotation();
  const float align = goToMarker->rotationIsValid ? ToolsObject::GetFlatAlignAngle(pivot, marker) : 0.0f;
  const float facing = ToolsObject::GetFlatFacingAngle(&transform(), marker->position());
  Player_Interactions* held = Of(currentLockedActor.get());
  // A marker well off to the side can't be reached by stopping forwards, so a side step takes
  // over: 60 degrees side steps, while 45 still plays the ordinary stop.
  if (facing < -45.0f || facing > 45.0f) {
    activeActionInteraction.activeActionAnim = held ? A::SideStepAndTurn_LockActor : A::SideStepAndTurn;
    if (held) held->activeActionInteraction.activeActionAnim = A::SideStepAndTurn_IsLocked;
    for (Player_Interactions* actor : {static_cast<Player_Interactions*>(this), held}) {
      SetFloat(actor, "flatDirection", facing);
      SetFloat(actor, "turnDirection", align);
    }
  } else {
    activeActionInteraction.activeActionAnim = held ? A::StopWalk_LockActor : A::StopWalk;
    if (held) held->activeActionInteraction.activeActionAnim = A::StopWalk_IsLocked;
    SetFloat(this, "turnDirection", align);
  }
  targetRotation = rotation;
  RequestMatch(*this, marker->position(), rotation, 0.0f);
  // Cleared so the agent has no path left to steer by while the match moves the actor.
  if (hasPath) ResetAgentPath();
  if (FastTime()) return;
  if (held) {
    if (held->animController) held->animController->actionAnimState = AnimController::ActionAnimationState::Interrupted;
    FireBaseTrigger(held);
  }
  FireBaseTrigger(this);
}

// Closes a completed match. Beside an actor it isn't blocking, or under the talk exception, the
// actor stays where it stands; otherwise it goes exactly onto the marker. The idle isn't forced,
// so EndGoToUpdate finishes the action.
void Player_Interactions::EndGoToAction() {
  if (playerProperties) playerProperties->DefineActorHotspot();
  Transform* target = activeAction->selectedObject.get();
  const bool besideActor = IsCharacter(target) && ServedKind(*activeAction) != ActionID::GoToWaypointAction &&
                           target != currentBlockActionsActor.get();
  const Transform* marker = goToMarker->goToTransform.get();
  if (besideActor || AtTalkToTargetDestinationException(target, *activeAction) || !marker)
    StopGoToActionImmediately(transform().position(), false);
  else
    StopGoToActionImmediately(marker->position(), false);
}

// Common end of every stop. Unforced, it leaves the action active in the EndGoTo step for
// EndGoToUpdate to finish; forced, or in fast time, it goes to idle and ends the action right
// here.
void Player_Interactions::StopGoToActionImmediately(const engine::Vector3& selectedStopPosition,
                                                    bool forceReturnToIdle) {
  if (animController) animController->agentIsStuckOnActorWhileMoving = false;
  SetFloat(this, "remainingDistance", 0.0f);
  const Vector3 stop = Flat(selectedStopPosition);
  // The marker moves to the stopping place too. GoingToUpdate measures the distance to it each
  // frame, so it would otherwise go on reporting the old goal as still ahead.
  if (Transform* marker = goToMarker->goToTransform.get()) marker->SetPositionAndRotation(stop, PivotOf(*this)->rotation());
  if (animController) animController->EndMatchTargetRequest(false);
  if (engine::NavMeshAgent* agent = AgentOf(*this); agent && agent->enabled()) {
    agent->SetVelocity(Vector3::zero);
    // Stopping and clearing the path are valid only for an agent placed on the navigation mesh.
    // Both happen before the switch to the obstacle state below.
    if (agent->isOnNavMesh()) {
      agent->SetIsStopped(true);
      agent->ResetPath();
    }
  }
  if (playerProperties) playerProperties->SetNavMeshAgentState(Player_Properties::AgentState::Obstacle);
  activeActionInteraction.activeGoToActionStep = Step::EndGoTo;
  ToolsActors::SnapActorToPoint(&transform(), stop, false);
  if (playerProperties) playerProperties->DefineActorHotspot();
  if (forceReturnToIdle || FastTime()) {
    Player_Interactions* held = Of(currentLockedActor.get());
    if (held) {
      if (held->animController) held->animController->SetAnimatorToForcedTargetIdleState(Idle::IsLocked_Idle);
      held->inForcedCrossFadeToIdle = true;
    }
    // The holder keeps a holding idle while it has someone, so the pair stays matched; alone it
    // returns to the main idle.
    if (animController) animController->SetAnimatorToForcedTargetIdleState(held ? Idle::Lock_Idle : Idle::Main_Idle);
    hasTargetActorFinalPos = false;
    inForcedCrossFadeToIdle = true;
    remainingPathDistanceToGoToTransform = 0.0f;
    EndActiveAction();
  }
  currentDoorBeingDodged = nullptr;
}

// ---- the agent

void Player_Interactions::SetAgentPath(const engine::Vector3& selectedDestination) {
  Player_Properties* properties = playerProperties.get();
  engine::NavMeshAgent* agent = AgentOf(*this);
  if (!properties || !agent) return;
  // The agent has to be switched on before it is asked whether it is on the mesh.
  properties->SetNavMeshAgentState(Player_Properties::AgentState::Moving);
  if (!agent->isOnNavMesh()) {
    Utilities::LogError("SetAgentPath(" + gameObject().name() +
                        "): ERROR Agent is NOT in the Navmesh, snapping him to closest valid position!");
    ToolsActors::SnapActorToPoint(&transform(), ToolsActors::GetClosestValidNavMeshPos(transform().position()), true);
  }
  engine::NavMeshPath path;
  // The path is calculated at once and handed over whole, so the walk can start in this frame. A
  // partial path is logged but still followed as far as it goes.
  engine::NavMesh::CalculatePath(properties->NavMeshPivotPosition(), selectedDestination, engine::NavMesh::AllAreas, path);
  if (path.status == engine::NavMeshPathStatus::PathPartial)
    Utilities::LogError("SetAgentPath(" + gameObject().name() + "): ERROR CalculatePath: PathPartial!");
  // Undoes the stopped flag that StopGoToActionImmediately leaves set; without this the agent
  // would hold the path and stand still.
  agent->SetIsStopped(false);
  agent->SetPath(path);
}

void Player_Interactions::ResetAgentPath() {
  if (engine::NavMeshAgent* agent = AgentOf(*this)) agent->ResetPath();
}

// ---- the match's end

void Player_Interactions::MatchTargetEnd(bool completeMatch) {
  const S state = activeActionInteraction.activePlayerAction;
  const Step step = activeActionInteraction.activeGoToActionStep;
  const A anim = activeActionInteraction.activeActionAnim;
  engine::Debug::Log("MatchTargetEnd(" + gameObject().name() + ") " + PlayerActionsName(state) + " / " +
                     PlayerActionAnimsName(anim) + " / step " + std::to_string(static_cast<int>(step)) + " / complete " +
                     (completeMatch ? "True" : "False") +
                     (animController ? animController->DebugAnimState(0) : std::string()));
  if (state == S::GoingTo) {
    if (step == Step::Start && IsTurnToWalk(anim)) {
      activeActionInteraction.activeGoToActionStep = Step::MoveAgent;
      // A cut turn still changes the step but gets no path, since only a completed one has brought
      // the actor to where the walk begins.
      if (completeMatch)
        if (const Transform* marker = goToMarker->goToTransform.get()) SetAgentPath(marker->position());
      if (FastTime() && animController)
        animController->SetAnimatorToForcedTargetIdleState(currentLockedActor ? Idle::WalkRun_LockActor : Idle::WalkRun);
      Transform* target = activeAction->selectedObject.get();
      if (const Player_Properties* targetProperties = IsCharacter(target) ? PropertiesOf(target) : nullptr)
        currentGoToActorPlayerState = targetProperties->currentPlayerState;
    } else if ((step == Step::Start && IsSideStepOrTurn(anim)) || step == Step::StoppingAgent) {
      if (completeMatch) EndGoToAction();
    }
    return;
  }
  if (state == S::LookingAtTarget || state == S::AligningToTarget) {
    TurnOnSpotMatchTargetEnd();
    // Fast time finishes the turn in the same call; otherwise only the flag is set here.
    if (FastTime() && completeMatch) {
      if (animController) animController->SetAnimatorToForcedTargetIdleState(Idle::Main_Idle);
      TurnOnSpotComplete();
    }
  }
}

void Player_Interactions::TurnOnSpotMatchTargetEnd() {
  turnOnSpotEnd = true;
}

void Player_Interactions::TurnOnSpotComplete() {
  turnOnSpotEnd = false;
  if (activeActionInteraction.activePlayerAction == S::AligningToTarget)
    StopAlignToTarget();
  else if (activeActionInteraction.activePlayerAction == S::LookingAtTarget)
    LookAtTargetEnd();
}

// Releases the floor spot the actor is lying on: off the manager's list, out of the navigation
// mesh, hidden and forgotten by the actor. Without an active spot it does nothing.
void Player_Interactions::DisableActiveFloorReference() {
  Player_Properties* properties = playerProperties.get();
  Floor_Reference* floorRef = properties ? properties->activeActorFloorRef.get() : nullptr;
  if (!floorRef) return;
  // Electrocution spots skip the list, so their absence from it isn't reported as an error.
  if (!floorRef->isElectrocutionRef) {
    Manager* hub = HubOf(*this);
    Floor_Reference_Manager* floors =
        hub && hub->apartmentManager ? hub->apartmentManager->floorReferenceManager.get() : nullptr;
    bool removed = false;
    if (floors) {
      auto& list = floors->activeFloorReferences;
      const auto found = std::find_if(list.begin(), list.end(), [floorRef](const auto& r) { return r.get() == floorRef; });
      removed = found != list.end();
      if (removed) list.erase(found);
    }
    // Only reported: the spot is still released below, so a missing list entry can't leave it
    // carving the mesh.
    if (!removed) {
      Utilities::LogError("DisableActiveFloorReference(" + gameObject().name() +
                          "): ERROR: ActiveFloorReference was never assigned to first or second FloorReferenceManager "
                          "actor refs!");
    }
  }
  floorRef->SetNavMeshCarvingState(false);
  floorRef->isCurrentlyActive = false;
  floorRef->showDisplayMesh = false;
  // Cleared last, because floorRef is a plain pointer taken from this field and is used up to
  // here.
  properties->activeActorFloorRef = nullptr;
}
