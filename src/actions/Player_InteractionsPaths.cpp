// What a walk meets on its way: closed doors, busy objects, actors in a door
// frame, a talk partner who is busy; and the block of an actor walked up to.
// The reactions come with the door, container and talk actions; until then
// nothing is in the way and nobody is blocked.
#include "actions/Player_Interactions.h"

bool Player_Interactions::GoToReactionToDoorsInPath(const std::shared_ptr<PlayerAction>& /*selectedAction*/,
                                                    const engine::NavMeshPath& /*selectedPath*/) {
  return false;
}

bool Player_Interactions::GoToReactionToBusyObjects(const std::shared_ptr<PlayerAction>& /*selectedGoToAction*/,
                                                    engine::Transform* /*selectedObject*/,
                                                    float /*currentRemainingDistance*/) {
  return false;
}

bool Player_Interactions::GoToReactionToActorsInPath(const std::shared_ptr<PlayerAction>& /*selectedAction*/,
                                                     const engine::NavMeshPath& /*selectedPath*/) {
  return false;
}

bool Player_Interactions::TalkToReactionToBusyActor(const std::shared_ptr<PlayerAction>& /*selectedAction*/) {
  return false;
}

void Player_Interactions::BeginBlockActorActions(const std::shared_ptr<PlayerAction>& /*currentAction*/,
                                                 engine::Transform* /*selectedBlockActor*/) {}
