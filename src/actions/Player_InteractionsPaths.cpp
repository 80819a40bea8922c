// What a walk meets on its way: closed doors, busy objects, actors in a door
// frame, a talk partner who is busy; and the block of an actor walked up to.
// Doors in the way are answered here, busy objects beside; the other
// reactions come with the talk actions, and until then nobody else is in the
// way and nobody is blocked.
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/Player_Properties.h"
#include "narrative/ActorContent.h"
#include "story/Story_Cop.h"
#include "world/Hotspot.h"
#include "world/ToolsObject.h"

namespace {

using namespace ExecutorQueries;
using DoorState = Obj_Properties_Class::DoorState;

// A door nearer than this (straight, to its root pivot) is dealt with before walking on.
constexpr float kDoorReactionDistance = 1.25f;
// A moving door this close makes the walker stop and wait.
constexpr float kMovingDoorStopDistance = 0.75f;

}  // namespace

Obj_Properties_Class* Player_Interactions::GetConnectionDoorInPath(const engine::NavMeshPath& selectedPath) {
  Manager* hub = HubOf(*this);
  if (!hub || selectedPath.corners.empty()) return nullptr;
  const Hotspot* here = playerProperties ? playerProperties->currentHotspot.get() : nullptr;
  for (const engine::Vector3& corner : selectedPath.corners) {
    const std::shared_ptr<Hotspot> room = ToolsObject::GetSelectedPosHotspot(corner);
    if (room && here && room->location != here->location)
      return ToolsActors::GetConnectionDoor(hub, here, room.get());
  }
  for (const auto& door : hub->allDoorsList)
    if (door && door->doorProperties.IsPosInsideDoorSafeArea(selectedPath.corners.back())) return door.get();
  return nullptr;
}

bool Player_Interactions::GoToReactionToDoorsInPath(const std::shared_ptr<PlayerAction>& selectedAction,
                                                    const engine::NavMeshPath& selectedPath) {
  if (!selectedAction) return false;
  Obj_Properties_Class* door = GetConnectionDoorInPath(selectedPath);
  engine::Transform* target = selectedAction->selectedObject.get();
  if (!door && IsPlayer()) {
    // The player hiding in the closet who walks to somebody outside it.
    Apartment_Manager* apartment = ApartmentOf(*this);
    const Player_Properties* targetProperties = IsCharacter(target) ? PropertiesOf(target) : nullptr;
    const Hotspot* here = playerProperties ? playerProperties->currentHotspot.get() : nullptr;
    if (apartment && here && here->location == Manager::currentLocation::Closet && targetProperties &&
        (!targetProperties->currentHotspot || targetProperties->currentHotspot->location != here->location))
      door = apartment->doorCloset.get();
  }
  if (!door || target == &door->transform()) return false;
  const DoorState state = door->doorProperties.doorState;
  if (state == DoorState::Opening || state == DoorState::Open) return false;
  const ActionID served = ServedKind(*selectedAction);
  if (served == ActionID::DodgeDoorAction || served == ActionID::WaitForDoorToMoveAction) return false;
  if (door == currentDoorBeingDodged.get()) return false;
  const engine::Transform* root = door->doorProperties.rootPivot ? door->doorProperties.rootPivot.get() : &door->transform();
  if (engine::Vector3::Distance(transform().position(), root->position()) >= kDoorReactionDistance) return false;
  return GoToReactToConnectionDoor(selectedAction, door);
}

bool Player_Interactions::GoToReactToConnectionDoor(const std::shared_ptr<PlayerAction>& /*selectedAction*/,
                                                    Obj_Properties_Class* selectedDoor) {
  ActorContent* content = Content();
  Manager* hub = HubOf(*this);
  if (!selectedDoor || !content || !hub) return false;
  const auto& door = selectedDoor->doorProperties;
  engine::Transform* doorTransform = &selectedDoor->transform();
  const float distance = engine::Vector3::Distance(transform().position(), doorTransform->position());
  switch (door.doorState) {
    case DoorState::Closed:
      if (door.isAutomatic && !IsPlayer()) {
        hub->SetElevatorDoors(static_cast<int>(DoorState::Open));
        ToolsActions::AddAction(*content, ActionID::WaitAction, 1.0f, ActionAddType::CancelCurrentActive);
      } else if (playerProperties && playerProperties->actor == Manager::Actors::Cop && currentLockedActor) {
        if (playerProperties->currentPlayerState == PlayerStates::Moving) {
          if (hub->storyCop && hub->storyCop->waitingForBusyDoor) hub->storyCop->waitingForBusyDoor->state = true;
        } else {
          ToolsActions::AddAction(*content, ActionID::UseDoorAction, PlayerActionParameter::Open, doorTransform,
                                  ActionAddType::Start);
        }
      } else {
        ToolsActions::AddAction(*content, ActionID::UseDoorAction, PlayerActionParameter::Open, doorTransform,
                                ActionAddType::CancelCurrentActive);
      }
      return true;
    case DoorState::Opening:
    case DoorState::Closing:
      if (distance > kMovingDoorStopDistance) return false;
      if (IsPlayer() && content->currentTask == content->IdleTask) {
        StopAllActions();
      } else {
        StopGoToActionImmediately(transform().position(), true);
        ToolsActions::AddAction(*content, ActionID::WaitForDoorToMoveAction, doorTransform,
                                ActionAddType::CancelCurrentActive);
      }
      return true;
    default: return false;
  }
}

bool Player_Interactions::GoToReactionToActorsInPath(const std::shared_ptr<PlayerAction>& /*selectedAction*/,
                                                     const engine::NavMeshPath& /*selectedPath*/) {
  return false;
}


