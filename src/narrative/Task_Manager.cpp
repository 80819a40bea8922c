/*
 * Runs each actor's story graph as a chain of calls that starts from a trigger or from a finished
 * task. A trigger leads into UpdateStory or ExecuteStoryStep, both of which end in UpdateTask,
 * where the task's own method is called; that method may call TaskComplete, which follows the
 * graph to the next step or takes a task back from the stack of interrupted ones. Position, stack,
 * return point and nesting count all sit in ActorContent, so they must be up to date before a task
 * method is called.
 */
#include "narrative/Task_Manager.h"

#include <algorithm>
#include <string>

#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/NarrativeNames.h"
#include "narrative/ToolsTasks.h"

namespace {

using Actors = Manager::Actors;

// A lookup that logs nothing, for the checks that run on every pass.
template <class List, class Key>
auto FindFirst(const List& list, Key key) -> typename List::value_type {
  // Items may be null and are skipped, so the key function can take a plain reference. The result
  // is an owning pointer, or null when nothing matches.
  for (const auto& item : list)
    if (item && key(*item)) return item;
  return nullptr;
}

std::string StoryTitle(const ActorContent& c) { return c.currentStory ? c.currentStory->title : std::string(); }
std::string TaskName(const std::shared_ptr<ActorTask>& task) { return task ? task->taskName : std::string(); }
// An actor without a story reads as state Null, which lets the comparisons below work without a
// check of their own.
StoryState CurrentState(const ActorContent& c) {
  return c.currentStory ? c.currentStory->parentState : StoryState::Null;
}

// Matches by object identity, not by name. The task must not be passed as a reference to an entry
// of the stack itself, since std::remove shifts entries while it still compares against that
// reference; callers pass a local copy.
void RemoveFromStack(ActorContent& c, const std::shared_ptr<ActorTask>& task) {
  auto& stack = c.interruptedTasksList;
  stack.erase(std::remove(stack.begin(), stack.end(), task), stack.end());
}

// Counts one nested engine call for the actor while it lives.
class Nesting {
 public:
  // The count goes up in the constructor and down in the destructor, so every early return
  // restores it. Copying is deleted because a second destructor would lower it twice.
  explicit Nesting(ActorContent& c) : c_(c) { ++c_.taskEngineNesting; }
  ~Nesting() { --c_.taskEngineNesting; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  // The current call is already counted: with maxNesting at 100, the 100th nested call passes and
  // the 101st is refused. ExecuteStoryStep and UpdateTask share the counter, so a step that starts
  // a task uses two levels.
  bool TooDeep() const { return c_.taskEngineNesting > Task_Manager::maxNesting; }

 private:
  ActorContent& c_;
};

std::string NestingError(const std::string& where, const ActorContent& c, const std::string& story,
                         const std::string& step) {
  return where + " ERROR: " + c.name + ", Story(" + story + "), StoryStep(" + step + ") nests more than " +
         std::to_string(Task_Manager::maxNesting) +
         " engine calls within one call: the story graph loops back on itself; the chain stops here!";
}

TaskEngineServices& NeutralServices() {
  static TaskEngineServices neutral;
  return neutral;
}

}  // namespace

// The fallback object lets callers use the result without a null check.
TaskEngineServices& Task_Manager::Services() const { return services ? *services : NeutralServices(); }

// Looks on the same game object that carries this component. Callers handle null: the dialog check
// then goes on holding the wife, and a split step on knowledge reports the fact as not found.
Knowledge_Manager* Task_Manager::Knowledge() const { return gameObject().GetComponent<Knowledge_Manager>(); }

// ---- the per-frame pass

bool Task_Manager::IsWifeHeldByDialog(const ActorContent& c) const {
  if (c.actor != Actors::Wife || !Services().IsInDialog(c)) return false;
  // Until the officer is inside or on his way out of the elevator, a
  // conversation of the wife is never cut by her triggers.
  const Knowledge_Manager* knowledge = Knowledge();
  const ActorContent* cop = knowledge ? knowledge->GetActorContent(Actors::Cop) : nullptr;
  // Without the officer's content nothing can lift the hold, so it stays for as long as the wife
  // is in dialog.
  if (!cop) return true;
  const auto inside =
      FindFirst(cop->actorKnowledgeList, [](const ActorKnowledge& k) { return k.name == "copInsideApartment"; });
  const auto exitElevator = FindFirst(cop->storyList, [](const Story& s) { return s.title == "ExitElevatorStory"; });
  // Either condition alone ends the hold: the fact is true, or the elevator story has been
  // started. A missing fact or story counts as not having happened.
  return !(inside && inside->state) && !(exitElevator && exitElevator->isStarted);
}

void Task_Manager::ManageActorTriggerList(ActorContent& c, Manager* manager) {
  // World has no such gates and goes straight to its triggers. For the others, one failed gate
  // ends the pass before any trigger is looked at, so no trigger's count changes and a trigger
  // that is still valid can fire in a later pass.
  if (c.actor != Actors::World) {
    TaskEngineServices& s = Services();
    if (s.IsBlockedByAnotherActor(c)) return;
    if (IsWifeHeldByDialog(c)) return;
    if (!s.CanActionBeInterrupted(c)) return;
    if (CurrentState(c) == StoryState::End) return;
  }

  // The first valid trigger in list order, unless a later one is preferred:
  // one whose entry is where the actor is right now, or an urgent state.
  std::shared_ptr<StoryTrigger> first;
  std::shared_ptr<StoryTrigger> preferred;
  // Collects two candidates over all the lists in one sweep: the first valid trigger and the first
  // valid preferred one. Neither is replaced once set, so list order decides between equals.
  auto consider = [&](const StoryTriggerList& list) {
    for (const auto& trigger : list) {
      if (!trigger || !IsValidStoryTrigger(c, *trigger)) continue;
      if (!first) first = trigger;
      if (preferred) continue;
      switch (trigger->entryType) {
        case StoryTriggerType::State:
          if (trigger->entryName == "End" || trigger->entryName == "Panic" || trigger->entryName == "Reaction")
            preferred = trigger;
          break;
        case StoryTriggerType::ActorTask:
          if (c.currentTask && trigger->entryName == c.currentTask->taskName) preferred = trigger;
          break;
        case StoryTriggerType::Story:
          if (c.currentStory && trigger->entryName == c.currentStory->title) preferred = trigger;
          break;
      }
    }
  };
  // Where the actor is at the start of the pass.
  const std::shared_ptr<Story> story = c.currentStory;
  // These copies fix which lists are swept and keep the story and task alive meanwhile.
  const std::shared_ptr<ActorTask> task = c.currentTask;
  // Sweep order is global, story, then task. If the global list offers a valid trigger with entry
  // "Global" and the task list one whose entry is the current task, the first is remembered but
  // the second fires, because "Global" is not among the preferred states.
  consider(c.globalTriggerList);
  if (story) consider(story->monitorTriggerList);
  if (task) consider(task->monitorTriggerList);

  if (!first) return;
  // One trigger at most is used per pass, since using it can change the story and task that the
  // others were checked against.
  UseStoryTrigger(preferred ? preferred : first, c, manager);
}

// Checks the watched value first, then the one-shot limit, then whether the entry fits where the
// actor is now, and last whether the exit would lead anywhere new. It changes nothing, so it may
// be called repeatedly.
bool Task_Manager::IsValidStoryTrigger(const ActorContent& c, const StoryTrigger& t) const {
  // A trigger left without a target by the binding has nothing to watch.
  if (t.isActorKnowledge) {
    if (!t.targetActorKnowledge || t.targetActorKnowledge->state != t.desiredtargetState) return false;
  } else {
    if (!t.targetActorProperty || t.targetActorProperty->state != t.desiredtargetState) return false;
  }
  // UseStoryTrigger raises total, so a one-shot trigger is valid only until its first use.
  if (t.isOneShot && t.total > 0) return false;

  switch (t.entryType) {
    case StoryTriggerType::State: {
      const StoryState state = CurrentState(c);
      // These two entries apply in any state. "Reaction" gives way to a running Panic story, and
      // "Global" gives way to both Panic and Reaction; any other state name is refused.
      if (t.entryName == "End" || t.entryName == "Panic") break;
      if (t.entryName == "Reaction") {
        if (state == StoryState::Panic) return false;
        break;
      }
      if (t.entryName == "Global") {
        if (state == StoryState::Panic || state == StoryState::Reaction) return false;
        break;
      }
      return false;
    }
    case StoryTriggerType::Story: {
      // The entry must be the very object the actor is in, not just a known name. A name that
      // finds nothing is refused as well, which matters when currentStory is null, as two nulls
      // would compare equal.
      const auto entry = ToolsTasks::GetStoryFromString(t.entryName, c.storyList);
      if (!entry || entry != c.currentStory) return false;
      break;
    }
    case StoryTriggerType::ActorTask: {
      const auto entry = ToolsTasks::GetTaskFromString(t.entryName, c.taskList);
      if (!entry || entry != c.currentTask) return false;
      break;
    }
  }

  // An exit into the story or task already running is refused. Otherwise a watched value that
  // stays true would restart it on every pass.
  if (t.exitType == StoryTriggerType::Story && c.currentStory && t.exitName == c.currentStory->title) return false;
  if (t.exitType == StoryTriggerType::ActorTask && c.currentTask && t.exitName == c.currentTask->taskName)
    return false;
  return true;
}

StoryTriggerList Task_Manager::GetValidStoryTrigger(ActorContent& c, const StoryTriggerList& triggerList) {
  StoryTriggerList valid;
  for (const auto& trigger : triggerList)
    if (trigger && IsValidStoryTrigger(c, *trigger)) valid.push_back(trigger);
  return valid;
}

void Task_Manager::UseStoryTrigger(const std::shared_ptr<StoryTrigger>& storyTrigger, ActorContent& c,
                                   Manager* manager) {
  (void)manager;
  if (!storyTrigger) return;
  const std::shared_ptr<StoryTrigger> trigger = storyTrigger;  // the caller's list may change under us
  // Counted before the exit is taken, because the exit can run task methods at once. A one-shot
  // trigger is therefore spent even if its exit name or id finds nothing.
  trigger->total += 1;
  if (c.dialogAssignedStory && !c.dialogAssignedStory->title.empty()) c.dialogAssignedStory.reset();

  if (trigger->exitType == StoryTriggerType::Story) {
    if (c.actor == Actors::Wife) {
      const auto exit =
          FindFirst(c.storyList, [&](const Story& s) { return s.title == trigger->exitName; });
      // Done before UpdateStory, since that call may already run the new story's master task
      // before it returns.
      if (exit) Services().ResetBusyTasks(exit);
    }
    UpdateStory(c, trigger->exitName, UpdateStoryType::StoryTrigger);
    return;
  }
  // Every exit other than a story goes by step id, so the step itself decides what happens next.
  // An id that finds no step leaves the actor where it is.
  if (const auto step = ToolsTasks::GetStoryStepFromId(trigger->exitId, c.storyStepList))
    ExecuteStoryStep(step, c);
}

// ---- stories and steps

void Task_Manager::UpdateStory(ActorContent& c, std::string_view newStoryName, UpdateStoryType reason) {
  // Enters a story at its master step's task. The story, its master step and that task are all
  // looked up before anything changes, so a failed lookup leaves the actor untouched, with nothing
  // pushed on the stack.
  const auto story = ToolsTasks::GetStoryFromString(newStoryName, c.storyList);
  if (!story) return;
  if (!story->masterStoryStep) {
    engine::Debug::LogError("UpdateStory() ERROR: " + c.name + ", Story(" + story->title +
                            ") has no master story step!");
    return;
  }
  const auto masterTask = ToolsTasks::GetTaskFromString(story->masterStoryStep->contentName, c.taskList);
  if (!masterTask) return;

  bool interrupts = false;
  // Only a storing story can put the current task on the stack, and the idle task is not stored
  // because ResumeStoredTask falls back to it anyway.
  if (story->storeAndUpdate && c.currentTask && c.currentTask != c.IdleTask) {
    // A story called by reference is a continuation of the caller, not an interruption, so it
    // stores nothing for any parent state.
    const bool byReference = reason == UpdateStoryType::StoryReference;
    switch (story->parentState) {
      // Panic stores the task unless the actor is already in Panic. For Reaction below, only a
      // current Reaction story that itself stores prevents it, so a chain of such reactions keeps
      // just the task from before the first one.
      case StoryState::Panic: interrupts = !byReference && CurrentState(c) != StoryState::Panic; break;
      case StoryState::Global: interrupts = !byReference; break;
      case StoryState::Reaction:
        interrupts = !byReference && !(c.currentStory && c.currentStory->storeAndUpdate &&
                                       c.currentStory->parentState == StoryState::Reaction);
        break;
      case StoryState::End:
      case StoryState::Null: break;
    }
  }
  // A current story marked as not resuming is left for good: its task is not stored, and the new
  // story starts all the same.
  if (interrupts && !(c.currentStory && c.currentStory->doesNotResumeIfInterrupted)) {
    // The pending return point moves from the actor to the task being stored. Left on the actor,
    // it would make the new story's ExitStory continue the old caller; on the task,
    // UpdateInterruptedTask can put it back.
    if (reason == UpdateStoryType::StoryTrigger && c.storyReferenceStoredStepId != ToolsTasks::invalidNodeId) {
      c.currentTask->storyReferenceStoredStepId = c.storyReferenceStoredStepId;
      c.storyReferenceStoredStepId = ToolsTasks::invalidNodeId;
    }
    StoreCurrentTask(c);
  }

  // A dialog leading back to a story already started picks up the task stored from it instead of
  // beginning at the master step. Outside the Office scene only; with no stored task from that
  // story, the normal start below follows.
  if (reason == UpdateStoryType::Dialog && story->isStarted && ToolsScenes::activeSceneType != SceneType::Office) {
    const auto stored = FindFirst(c.interruptedTasksList,
                                  [&](const ActorTask& t) { return t.interruptedParentStory == newStoryName; });
    if (stored) {
      UpdateInterruptedTask(c, stored);
      return;
    }
  }

  // Set before UpdateTask, because the task method may finish inside that call and move the actor
  // on. Assigning the story afterwards would overwrite the newer position.
  story->isStarted = true;
  c.currentStory = story;
  UpdateTask(c, masterTask);
}

// Carries out one step and, for splits and returns, calls itself on the next, so a run of such
// steps is followed within a single call. A task step ends in UpdateTask, a reference in
// UpdateStory.
void Task_Manager::ExecuteStoryStep(const std::shared_ptr<StoryStep>& storyStep, ActorContent& c) {
  if (!storyStep) return;
  // Keeps the step alive and unchanged even if the pointer the caller passed by reference is
  // reassigned by the calls below.
  const std::shared_ptr<StoryStep> step = storyStep;
  Nesting nesting(c);
  // Refusing here leaves the actor's current story and task as the earlier calls set them.
  if (nesting.TooDeep()) {
    engine::Debug::LogError(NestingError("ExecuteStoryStep()", c, step->parentStoryName,
                                         step->contentName + "/" + std::to_string(step->id)));
    return;
  }

  // A step of a story that is missing keeps the actor in its current story.
  if (auto parent = ToolsTasks::GetStoryFromString(step->parentStoryName, c.storyList)) c.currentStory = parent;

  switch (step->content) {
    case StoryStepContent::ActorPropertySplit: {
      bool value = false;
      // Knowledge is looked up in the manager's list of all facts, a property only in this actor's
      // own list. A missing name ends the chain rather than counting as false, which would
      // silently take the wrong branch.
      if (step->isActorKnowledge) {
        const Knowledge_Manager* knowledge = Knowledge();
        const auto fact = knowledge ? FindFirst(knowledge->allActorKnowledge,
                                                [&](const ActorKnowledge& k) { return k.name == step->actorPropertyName; })
                                    : nullptr;
        if (!fact) {
          engine::Debug::LogError("ExecuteStoryStep() ERROR: " + c.name + ", Story(" + step->parentStoryName +
                                  "), StoryStep(ActorPropertySplit) could not find ActorKnowledge " +
                                  step->actorPropertyName + "!");
          return;
        }
        value = fact->state;
      } else {
        const auto property = FindFirst(c.storyActorPropertyList,
                                        [&](const ActorProperty& p) { return p.name == step->actorPropertyName; });
        if (!property) {
          engine::Debug::LogError("ExecuteStoryStep() ERROR: " + c.name + ", Story(" + step->parentStoryName +
                                  "), StoryStep(ActorPropertySplit) could not find ActorProperty " +
                                  step->actorPropertyName + "!");
          return;
        }
        value = property->state;
      }
      // For example, with trueNameId 7 and falseNameId 9, a true value continues at step 7 and a
      // false one at step 9. If that id finds no step, the current task simply stays.
      if (const auto next = ToolsTasks::GetStoryStepFromId(value ? step->trueNameId : step->falseNameId,
                                                           c.storyStepList))
        ExecuteStoryStep(next, c);
      return;
    }
    case StoryStepContent::ActorTask:
      if (const auto task = ToolsTasks::GetTaskFromString(step->contentName, c.taskList)) UpdateTask(c, task);
      return;
    case StoryStepContent::StoryReference: {
      const auto called = ToolsTasks::GetStoryFromString(step->contentName, c.storyList);
      if (!called) return;
      // A next step means the caller expects to be returned to. Without one, the reference is a
      // plain jump and no return point is set.
      if (step->nextStoryStepContent != StoryStepContent::None) {
        if (!called->storeAndUpdate) {
          engine::Debug::LogError("ERROR: ExecuteStoryStep() " + std::string(ActorsName(c.actor)) + ", Story(" +
                                  step->parentStoryName + "), StoryStep(" + StoryStepContentName(step->content) +
                                  ") is starting Story(" + called->title +
                                  ") with EXIT step that is NOT StoreAndUpdate!");
          return;
        }
        // Stored before UpdateStory, as the called story may reach its ExitStory within that call.
        // There is one slot, not a stack: a further reference with a next step replaces the id.
        c.storyReferenceStoredStepId = step->id;
      }
      UpdateStory(c, step->contentName, UpdateStoryType::StoryReference);
      return;
    }
    case StoryStepContent::ExitStory:
      // Returns to the caller if there is one. Say step 12 referenced this story and its
      // nextStoryStepId is 13: the slot holds 12, so step 13 runs. Without a return point, the
      // newest stored task is resumed.
      if (c.storyReferenceStoredStepId != ToolsTasks::invalidNodeId) {
        const auto caller = ToolsTasks::GetStoryStepFromId(c.storyReferenceStoredStepId, c.storyStepList);
        // Cleared before the next step runs, so that a reference made by that step can set its own
        // return point without losing it here.
        c.storyReferenceStoredStepId = ToolsTasks::invalidNodeId;
        if (!caller) return;
        if (const auto next = ToolsTasks::GetStoryStepFromId(caller->nextStoryStepId, c.storyStepList))
          ExecuteStoryStep(next, c);
      } else {
        ResumeStoredTask(c);
      }
      return;
    case StoryStepContent::None: return;
  }
}

// Finds the step the finished task belongs to and goes on from there: to the next step if it has
// one, otherwise back to a stored task. It is often still inside the UpdateTask call that started
// the task.
void Task_Manager::TaskComplete(ActorContent& c) {
  if (!c.currentTask) {
    engine::Debug::LogError("TaskComplete(" + c.name + ") ERROR: there is no current task!");
    return;
  }
  // Holds the finished task, because the continuation replaces currentTask.
  const std::shared_ptr<ActorTask> task = c.currentTask;
  const auto step = ToolsTasks::GetStoryStepFromId(task->parentStoryStepId, c.storyStepList);
  // A task whose id matches no step has no place in the graph to go on from, so it stays current.
  if (!step) return;
  if (step->nextStoryStepContent != StoryStepContent::None) {
    if (const auto next = ToolsTasks::GetStoryStepFromId(step->nextStoryStepId, c.storyStepList))
      ExecuteStoryStep(next, c);
    return;
  }
  const auto story = FindFirst(c.storyList, [&](const Story& s) { return s.title == step->parentStoryName; });
  // A Global story is expected to go on through steps, so for actors other than World a missing
  // next step is logged and the task stays current instead of the stack being used.
  if (story && story->parentState == StoryState::Global && c.actor != Actors::World) {
    engine::Debug::LogError("TaskComplete(" + c.name + ") ERROR: Task " + task->taskName +
                            " doesn't have any Steps after and its a GLOBAL state task!");
    return;
  }
  ResumeStoredTask(c);
}

// ---- the stack of interrupted tasks

void Task_Manager::StoreCurrentTask(ActorContent& c) {
  // World takes no part in the interruption stack: both storing and resuming an interrupted task
  // stop here with an error for it.
  if (c.actor == Actors::World) {
    engine::Debug::LogError("ERROR: World is trying to do a StoreCurrentTask()! (currentStory: " + StoryTitle(c) +
                            "/ currentTask: " + TaskName(c.currentTask) + ")");
    return;
  }
  // Nothing to store is not an error; the stack simply stays as it was.
  if (!c.currentTask) return;
  const std::shared_ptr<ActorTask> task = c.currentTask;
  TaskEngineServices& s = Services();
  // Must come before the queue is read below. It puts a copy of a storable running action at the
  // head of the queue, so the list saved next includes it.
  s.AddActiveActionToStart(c);
  task->interruptedGlobalActions.clear();
  // A task with resetTask saves no actions, so on resuming its method is started again from step 1
  // instead of the old queue being finished.
  if (!task->resetTask) task->interruptedGlobalActions = s.StorableQueuedActions(c);
  // The title is taken while currentStory is still the interrupted one; UpdateInterruptedTask uses
  // it to find the way back.
  task->interruptedParentStory = StoryTitle(c);
  c.interruptedTasksList.push_back(task);
}

// Puts back what StoreCurrentTask saved: the story, the return point, and either the saved action
// queue or a fresh start of the task.
void Task_Manager::UpdateInterruptedTask(ActorContent& c, const std::shared_ptr<ActorTask>& interruptedTask) {
  if (c.actor == Actors::World) {
    Utilities::LogError("World is trying to do a UpdateInterruptedTask(" + TaskName(interruptedTask) +
                        ")! (currentStory: " + StoryTitle(c) + "/ currentTask: " + TaskName(c.currentTask) + ")");
    return;
  }
  if (!interruptedTask) {
    Utilities::LogError("UpdateInterruptedTask(" + std::string(ActorsName(c.actor)) +
                        ")  interruptedTask is NULL, forcing revert to IdleTask!");
    // Falls back to the idle task so the actor is not left without work; the current story is not
    // changed in this case.
    UpdateTask(c, c.IdleTask);
    return;
  }
  // The copy is essential: ResumeStoredTask passes a reference to the stack's last entry, and
  // RemoveFromStack erases that very entry. Through the reference, the task would be gone halfway
  // through.
  const std::shared_ptr<ActorTask> task = interruptedTask;
  if (auto story = ToolsTasks::GetStoryFromString(task->interruptedParentStory, c.storyList))
    c.currentStory = story;
  c.storyReferenceStoredStepId = task->storyReferenceStoredStepId;
  RemoveFromStack(c, task);
  if (task->interruptedGlobalActions.empty()) {
    UpdateTask(c, task);
    return;
  }
  // The restored actions run first; the executor invokes the method again
  // once the queue is empty.
  TaskEngineServices& s = Services();
  // The new queue goes in before the running action is cancelled, and the task becomes current
  // without its method being called here. The queue gets copies, so the list saved on the task is
  // not altered by running them.
  s.ReplaceGlobalActions(c, task->interruptedGlobalActions);
  s.CancelActiveAction(c);
  c.currentTask = task;
}

void Task_Manager::ResumeStoredTask(ActorContent& c) {
  // The newest entry comes back first: with A stored and then B, B is resumed before A.
  if (!c.interruptedTasksList.empty()) {
    UpdateInterruptedTask(c, c.interruptedTasksList.back());
    return;
  }
  // With an empty stack the actor drops into the idle story. If that story cannot be found, the
  // current one stays, but the idle task starts either way.
  if (auto idle = ToolsTasks::GetStoryFromString("IdleStory", c.storyList)) c.currentStory = idle;
  UpdateTask(c, c.IdleTask);
  engine::Debug::LogWarning(std::string(ActorsName(c.actor)) + "'s currenTask[" + TaskName(c.currentTask) +
                            "] is resuming NULL task! (reverting to IdleTask)");
}

void Task_Manager::DeleteInterruptedTaskList(ActorContent& c) {
  // The return point goes with the stack, since a later ExitStory would otherwise continue a
  // caller from the discarded stories. Return points kept on the tasks themselves are not touched.
  c.storyReferenceStoredStepId = ToolsTasks::invalidNodeId;
  c.interruptedTasksList.clear();
}

// ---- tasks

void Task_Manager::UpdateTask(ActorContent& c, const std::shared_ptr<ActorTask>& selectedTask) {
  // Makes a task current and calls its method, or hands over its saved actions instead. A null
  // task is refused before the queue or counters are touched.
  if (!selectedTask) {
    engine::Debug::LogError("UpdateTask(): ERROR, " + c.name + " has no task to start!");
    return;
  }
  // Callers pass c.IdleTask by reference; the local copy keeps the task fixed for the whole call,
  // whatever the method does to the actor.
  const std::shared_ptr<ActorTask> task = selectedTask;
  TaskEngineServices& s = Services();
  const bool isWorld = c.actor == Actors::World;

  if (!isWorld) {
    // Restarting the current task keeps its queue, and so does a set skip flag. Otherwise the
    // player's actions are all stopped, while another actor in a special idle without an active
    // action only loses its queue.
    if (task != c.currentTask && !s.SkipClearActionQueue(c)) {
      // Another actor busy in a special idle (reading, a container) keeps it.
      if (c.actor == Actors::Player || s.HasActiveAction(c) || s.IsInPlainIdle(c))
        s.StopAllActions(c);
      else
        s.ClearGlobalActions(c);
    }
    // Cleared even if it was not needed, so the flag covers exactly one task start and cannot leak
    // into a later one.
    s.ClearSkipClearActionQueue(c);
  }

  // Any task start rewinds every resetTask task of this actor, including the one about to start.
  // This has to come before the step test below.
  for (auto& other : c.taskList)
    if (other && other->resetTask) other->step = 1;
  if (task->total == 0) task->isStarted = true;
  // Only a start at step 1 counts; calling the method again at a later step does not. For a first
  // start, total goes from 0 to 1 after isStarted is set, and idle starts are left out of the
  // count.
  if (task->step == 1 && task != c.IdleTask) task->total += 1;

  // Set before the method runs, because TaskComplete reads currentTask. Taking the task off the
  // stack keeps it from being resumed a second time later.
  c.currentTask = task;
  RemoveFromStack(c, task);

  // A task with saved actions gets those queued, and its method is not called here.
  if (!isWorld && !task->interruptedGlobalActions.empty()) {
    s.ReplaceGlobalActions(c, task->interruptedGlobalActions);
    return;
  }

  if (!task->taskAction) {
    engine::Debug::LogError("UpdateTask(): ERROR, Task '" + task->taskName + "' belonging to '" +
                            ActorsName(c.actor) + " is missing delegate task()");
    return;
  }
  Nesting nesting(c);
  if (nesting.TooDeep()) {
    engine::Debug::LogError(NestingError("UpdateTask()", c, StoryTitle(c),
                                         task->taskName + "/" + std::to_string(task->parentStoryStepId)));
    return;
  }
  // Invoking a copy keeps the function object alive even if taskAction is replaced while it runs.
  const taskMethod method = task->taskAction;  // the method may rebind its own task
  method();
}

// ---- properties that expire

void Task_Manager::ManageExpireActorPropertyList(ActorPropertyList& list) {
  const float delta = World_Interactions::worldDeltaTime;
  // Walks from the back so that erasing an entry shifts only those already handled. The test uses
  // i before lowering it, which lets the unsigned index reach 0 without wrapping; an empty list is
  // skipped.
  for (std::size_t i = list.size(); i-- > 0;) {
    ActorProperty* property = list[i].get();
    if (!property) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // For a listed property, total is the time left. At 0.5 with steps of 0.2 it goes to about
    // 0.3, then 0.1, and expires on the third pass.
    property->total -= delta;
    if (property->total <= 0.0f) {
      property->total = 0.0f;
      property->isExpired = true;
      // Expiry flips the state rather than clearing it, so a property that was false becomes true.
      // The fields are written before the erase, which may release the last owner of the object.
      property->state = !property->state;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void Task_Manager::TaskManagerWriteLogHeading(ActorContent& actorContent, LogLineType logLineType,
                                              std::string_view logLine) {
  (void)actorContent;
  (void)logLineType;
  (void)logLine;
}
