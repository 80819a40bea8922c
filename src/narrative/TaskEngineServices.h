#pragma once
// What the task engine asks of the actors' action executors, their state
// components and the wife's story script. The game gives the engine one
// implementation over those components; this base reads what the executor
// offers so far (its active action state) and otherwise answers as for an
// actor that has no executor (never blocked, nothing queued).
#include <memory>

#include "narrative/ActorTask.h"

struct ActorContent;
struct Story;

class TaskEngineServices {
 public:
  virtual ~TaskEngineServices() = default;

  // Player_Interactions.currentBlockActionsBlocker is set.
  virtual bool IsBlockedByAnotherActor(const ActorContent&) const { return false; }
  // The active action state is InDialog.
  virtual bool IsInDialog(const ActorContent& actorContent) const;
  // ToolsActors.CanActionBeInterrupted for the actor's state and executor.
  virtual bool CanActionBeInterrupted(const ActorContent&) const { return true; }
  // The active action's name is not None.
  virtual bool HasActiveAction(const ActorContent&) const { return false; }
  // currentPlayerIdle is the plain Idle.
  virtual bool IsInPlainIdle(const ActorContent&) const { return true; }

  virtual void StopAllActions(ActorContent&) {}
  // Empties the queue; the active action and the idle activity go on.
  virtual void ClearGlobalActions(ActorContent&) {}
  // A fresh copy of the active action goes to the queue's head when it is
  // stored if interrupted.
  virtual void AddActiveActionToStart(ActorContent&) {}
  virtual void CancelActiveAction(ActorContent&) {}
  // The queued actions whose storeIfInterrupted is set, in queue order.
  virtual PlayerActionList StorableQueuedActions(const ActorContent&) const { return {}; }
  // The queue becomes a deep copy of the list.
  virtual void ReplaceGlobalActions(ActorContent&, const PlayerActionList&) {}

  // Player_Properties.skipClearActionQueue: keep the queue across the next task start.
  virtual bool SkipClearActionQueue(const ActorContent&) const { return false; }
  virtual void ClearSkipClearActionQueue(ActorContent&) {}

  // Story_Wife.ResetBusyTasks: the wife's waiting tasks let go when she changes story.
  virtual void ResetBusyTasks(const std::shared_ptr<Story>&) {}
};
