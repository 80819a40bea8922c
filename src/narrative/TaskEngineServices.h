#pragma once
// What the task engine asks of the actors' action executors, their state
// components and the wife's story script. The executor answers come from the
// actor's Player_Interactions (an actor without one is never blocked, has
// nothing queued and may be interrupted); the game's implementation adds the
// state component's and the wife's script's answers.
#include <memory>

#include "narrative/ActorTask.h"

struct ActorContent;
struct Story;

class TaskEngineServices {
 public:
  virtual ~TaskEngineServices() = default;

  // The one the game's task engine runs on; the hub installs it.
  static TaskEngineServices& Game();

  // Player_Interactions.currentBlockActionsBlocker is set.
  virtual bool IsBlockedByAnotherActor(const ActorContent& actorContent) const;
  // The active action state is InDialog.
  virtual bool IsInDialog(const ActorContent& actorContent) const;
  // ToolsActors.CanActionBeInterrupted for the actor's state and executor.
  virtual bool CanActionBeInterrupted(const ActorContent& actorContent) const;
  // The active action's name is not None.
  virtual bool HasActiveAction(const ActorContent& actorContent) const;
  // currentPlayerIdle is the plain Idle.
  virtual bool IsInPlainIdle(const ActorContent& actorContent) const;

  virtual void StopAllActions(ActorContent& actorContent);
  // Empties the queue; the active action and the idle activity go on.
  virtual void ClearGlobalActions(ActorContent& actorContent);
  // A fresh copy of the active action goes to the queue's head when it is
  // stored if interrupted.
  virtual void AddActiveActionToStart(ActorContent& actorContent);
  virtual void CancelActiveAction(ActorContent& actorContent);
  // The queued actions whose storeIfInterrupted is set, in queue order.
  virtual PlayerActionList StorableQueuedActions(const ActorContent& actorContent) const;
  // The queue becomes a deep copy of the list.
  virtual void ReplaceGlobalActions(ActorContent& actorContent, const PlayerActionList& actions);

  // Player_Properties.skipClearActionQueue: keep the queue across the next task start.
  virtual bool SkipClearActionQueue(const ActorContent& actorContent) const;
  virtual void ClearSkipClearActionQueue(ActorContent& actorContent);

  // Story_Wife.ResetBusyTasks: the wife's waiting tasks let go when she changes story.
  virtual void ResetBusyTasks(const std::shared_ptr<Story>& newAssignedStory);
};
