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

float PivotDistance(const Player_Properties& a, const Player_Properties& b) {
  return Vector3::Distance(a.NavMeshPivotPosition(), b.NavMeshPivotPosition());
}

bool IsGoTo(ActionID kind) { return kind == ActionID::GoToAction || kind == ActionID::GoToWaypointAction; }

}  // namespace

namespace ActionDispatch {

void AddDodgeRows(Tables& t) {
  t.StarterOf(ActionID::DodgeActorAction) = MemberStarter<&Player_Interactions::DodgeActorAction>;
}

}  // namespace ActionDispatch

bool Player_Interactions::IsAvailableToDodgeActor() {
  if (FastTime() || !playerProperties || !animController) return false;
  if (playerProperties->currentPlayerState != PlayerStates::Standing) return false;
  if (animController->currentControlMode != ControlMode::None) return false;
  const S state = activeActionInteraction.activePlayerAction;
  const bool seesHandcuffing = state == S::GenericAction &&
                               activeActionInteraction.activeActionAnim ==
                                   PlayerActionAnims::Reaction_PlayerSeeWifeBeingHandcuffed;
  if (state != S::Idle && state != S::Waiting && state != S::WaitForActor && !seesHandcuffing) return false;
  if (currentLockParent || currentLockedActor || currentBlockActionsActor || currentBlockActionsBlocker) return false;
  if (!ToolsActors::CanActionBeInterrupted(*playerProperties, *this)) return false;
  if (!globalActions.empty()) {
    const ActionID head = globalActions.front()->actionName;
    if (head == ActionID::DodgeDoorAction || head == ActionID::DodgeActorAction || IsGoTo(head)) return false;
  }
  return playerProperties->isInsideApartment && playerProperties->isInsideApartment->state;
}

void Player_Interactions::MakeActorsDodge() {
  Manager* hub = HubOf(*this);
  ActorContent* content = Content();
  if (!hub || !content || !playerProperties || !animController) return;

  // A walker sends the idle actors in its way aside.
  const PlayerAction& active = *activeAction;
  const GoToActionSteps step = activeActionInteraction.activeGoToActionStep;
  const ControlMode mode = animController->currentControlMode;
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
    if (inTheWay.empty()) return;
    for (Player_Interactions* executor : inTheWay) {
      if (executor->playerProperties->actor == Manager::Actors::Cop) continue;
      if (ActorContent* theirs = executor->Content())
        ToolsActions::AddAction(*theirs, ActionID::DodgeActorAction, &transform(), ActionAddType::QueueCurrentActive);
    }
    if (stuck) ToolsActions::AddAction(*content, ActionID::StopGoToAction, ActionAddType::QueueCurrentActive);
    return;
  }

  // An idle actor steps away from one standing against it that will not move.
  if (playerProperties->actor == Manager::Actors::Cop || !IsAvailableToDodgeActor()) return;
  for (const auto& other : hub->allActiveSceneActors) {
    Player_Interactions* executor = Of(other.get());
    if (!executor || executor == this || !executor->playerProperties || !executor->animController) continue;
    if (PivotDistance(*playerProperties, *executor->playerProperties) >= minimumAllowedActorDistance) continue;
    if (executor->playerProperties->currentPlayerState != PlayerStates::Standing) continue;
    if (executor->animController->velocity != Vector3::zero || executor->IsAvailableToDodgeActor()) continue;
    ToolsActions::AddAction(*content, ActionID::DodgeActorAction, other.get(), ActionAddType::QueueCurrentActive);
    return;
  }
}

void Player_Interactions::DodgeActorAction(const std::shared_ptr<PlayerAction>& action) {
  Transform* target = action->selectedObject.get();
  const Player_Properties* dodged = PropertiesOf(target);
  const std::string abort = "DodgeActorAction(" + (target ? target->gameObject().name() : std::string("null")) +
                            ") ABORTING ACTION: Could not find a valid dodge position!";
  if (!dodged || !playerProperties || PivotDistance(*playerProperties, *dodged) > minimumAllowedActorDistance) {
    RemoveFirstActionFromQueue();
    return;
  }
  const Vector3 own = playerProperties->NavMeshPivotPosition();
  std::optional<ToolsActors::PositionList> found = ToolsActors::GetActorClosestValidFloorPositions(&transform(), own);
  if (!found || found->empty()) {
    RemoveFirstActionFromQueue();
    Utilities::LogError(abort);
    return;
  }
  ToolsActors::PositionList candidates = *found;
  Manager* hub = HubOf(*this);
  for (std::size_t i = candidates.size(); i-- > 0;) {
    bool drop = false;
    if (hub)
      for (const auto& door : hub->allDoorsList)
        if (door && door->doorProperties.doorState == DoorState::Closed &&
            door->doorProperties.IsPosInsideDoorSafeArea(candidates[i]))
          drop = true;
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
  const Vector3 reference = (dodged->NavMeshPivotPosition() + standing) * 0.5f;
  std::size_t best = 0;
  for (std::size_t i = 1; i < candidates.size(); ++i)
    if (Vector3::Distance(candidates[i], reference) > Vector3::Distance(candidates[best], reference)) best = i;
  Transform* waypoint = playerProperties->actorFloorWaypoint.get();
  if (!waypoint) {
    RemoveFirstActionFromQueue();
    return;
  }
  waypoint->SetPosition(candidates[best]);
  QueueAtHead(ActionID::GoToAction, waypoint);
}
