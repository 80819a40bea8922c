/*
 * Relays the task engine's questions and commands to one actor's action executor, the object held
 * in playerInteractions. Each call looks the executor up afresh through ExecutorOf, so nothing
 * about an actor is kept here between calls. Without an executor, queries give the answer that
 * holds nothing back and commands do nothing. The queue-skipping flag lives in playerProperties
 * instead, and the busy-task reset goes through the hub to the wife's script.
 */
#include "narrative/TaskEngineServices.h"

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "story/Story_Wife.h"

TaskEngineServices& TaskEngineServices::Game() {
  static TaskEngineServices game;
  return game;
}

namespace {

// Returns a borrowed pointer that is null for an actor without an executor; ownership stays with
// the actor, so callers use it within one call.
Player_Interactions* ExecutorOf(const ActorContent& actorContent) { return actorContent.playerInteractions.get(); }

}  // namespace

bool TaskEngineServices::IsBlockedByAnotherActor(const ActorContent& actorContent) const {
  const Player_Interactions* executor = ExecutorOf(actorContent);
  return executor && executor->currentBlockActionsBlocker;
}

bool TaskEngineServices::IsInDialog(const ActorContent& actorContent) const {
  const Player_Interactions* executor = ExecutorOf(actorContent);
  return executor && executor->activeActionInteraction.activePlayerAction == PlayerActions::InDialog;
}

bool TaskEngineServices::CanActionBeInterrupted(const ActorContent& actorContent) const {
  const Player_Interactions* executor = ExecutorOf(actorContent);
  // The actor's own properties win over the executor's copy of the pointer, which is only the
  // fallback.
  const Player_Properties* properties = actorContent.playerProperties
                                            ? actorContent.playerProperties.get()
                                            : (executor ? executor->playerProperties.get() : nullptr);
  // The null checks must come first, because the last operand dereferences both pointers. Lacking
  // either one counts as interruptible.
  return !executor || !properties || ToolsActors::CanActionBeInterrupted(*properties, *executor);
}

bool TaskEngineServices::HasActiveAction(const ActorContent& actorContent) const {
  const Player_Interactions* executor = ExecutorOf(actorContent);
  return executor && executor->activeAction->actionName != ActionID::None;
}

bool TaskEngineServices::IsInPlainIdle(const ActorContent& actorContent) const {
  const Player_Interactions* executor = ExecutorOf(actorContent);
  return !executor || executor->currentPlayerIdle == PlayerActionIdles::Idle;
}

void TaskEngineServices::StopAllActions(ActorContent& actorContent) {
  if (Player_Interactions* executor = ExecutorOf(actorContent)) executor->StopAllActions();
}

void TaskEngineServices::ClearGlobalActions(ActorContent& actorContent) {
  if (Player_Interactions* executor = ExecutorOf(actorContent)) executor->ClearGlobalActions();
}

void TaskEngineServices::AddActiveActionToStart(ActorContent& actorContent) {
  if (Player_Interactions* executor = ExecutorOf(actorContent)) executor->AddActiveActionToStart();
}

void TaskEngineServices::CancelActiveAction(ActorContent& actorContent) {
  if (Player_Interactions* executor = ExecutorOf(actorContent)) executor->CancelActiveAction();
}

PlayerActionList TaskEngineServices::StorableQueuedActions(const ActorContent& actorContent) const {
  PlayerActionList stored;
  // The result shares the queued action objects rather than copying them, so a later change to one
  // shows in both lists.
  if (const Player_Interactions* executor = ExecutorOf(actorContent))
    for (const auto& action : executor->globalActions)
      if (action && action->storeIfInterrupted) stored.push_back(action);
  return stored;
}

void TaskEngineServices::ReplaceGlobalActions(ActorContent& actorContent, const PlayerActionList& actions) {
  Player_Interactions* executor = ExecutorOf(actorContent);
  if (!executor) return;
  // The copies are built in a separate list and moved in at the end, so the call also works when
  // the argument is the executor's own queue. Null entries are dropped on the way.
  PlayerActionList copies;
  copies.reserve(actions.size());
  for (const auto& action : actions) {
    if (!action) continue;
    auto copy = std::make_shared<PlayerAction>();
    copy->Clone(*action);
    copies.push_back(copy);
  }
  executor->globalActions = std::move(copies);
}

bool TaskEngineServices::SkipClearActionQueue(const ActorContent& actorContent) const {
  // Reads the actor's own playerProperties only, with no fallback to the executor's as in
  // CanActionBeInterrupted.
  return actorContent.playerProperties && actorContent.playerProperties->skipClearActionQueue;
}

void TaskEngineServices::ClearSkipClearActionQueue(ActorContent& actorContent) {
  if (actorContent.playerProperties) actorContent.playerProperties->skipClearActionQueue = false;
}

void TaskEngineServices::ResetBusyTasks(const std::shared_ptr<Story>& newAssignedStory) {
  Manager* hub = Manager::FindHub();
  if (hub && hub->storyWife) hub->storyWife->ResetBusyTasks(newAssignedStory);
}
