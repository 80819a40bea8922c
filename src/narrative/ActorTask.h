#pragma once
// A task of a story graph, carried out by a method of the actor's story script.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "narrative/StoryTrigger.h"

class PlayerAction;
struct DialogLine;

// A story-script operation without arguments or result.
using taskMethod = std::function<void()>;
using PlayerActionList = std::vector<std::shared_ptr<PlayerAction>>;

// A task method with the name it is bound by: "Do" + the task's name.
struct NamedTaskMethod {
  std::string methodName;
  taskMethod method;
};

// What to do with the stored tasks when a conversation ends.
enum class TaskType { None = 0, ResumeStoredTask = 1 };

struct ActorTask;
using ActorTaskList = std::vector<std::shared_ptr<ActorTask>>;

struct ActorTask {
  std::string taskName;
  taskMethod taskAction;
  int parentStoryStepId = 0;
  // The story the task belonged to when it was interrupted.
  std::string interruptedParentStory;
  // The actor's stored step id, kept while the task is interrupted.
  int storyReferenceStoredStepId = ToolsTasks::invalidNodeId;
  // The queued actions kept when the task was interrupted.
  PlayerActionList interruptedGlobalActions;
  // Restarts at step 1 whenever any task starts.
  bool resetTask = false;
  bool isStarted = false;
  bool isComplete = false;
  // How often the task started from step 1.
  int total = 0;
  // The task method's own step counter.
  int step = 1;
  // A describing line; filled for the wife's tasks, empty for the others.
  std::shared_ptr<DialogLine> description;
  StoryTriggerList monitorTriggerList;

  // With an empty description.
  ActorTask();

  // The binding forms: the task is named after the method without its "Do";
  // extraParameter "resetTask" makes it resettable; a description given
  // replaces the empty one.
  static std::shared_ptr<ActorTask> Create(const NamedTaskMethod& selectedTask, ActorTaskList& selectedTaskList);
  static std::shared_ptr<ActorTask> Create(const NamedTaskMethod& selectedTask, ActorTaskList& selectedTaskList,
                                           std::shared_ptr<DialogLine> taskDescription);
  static std::shared_ptr<ActorTask> Create(const NamedTaskMethod& selectedTask, std::string_view extraParameter,
                                           ActorTaskList& selectedTaskList);
  static std::shared_ptr<ActorTask> Create(const NamedTaskMethod& selectedTask, std::string_view extraParameter,
                                           ActorTaskList& selectedTaskList,
                                           std::shared_ptr<DialogLine> taskDescription);

  // Back to step 1 with nothing stored; the binding and resetTask stay.
  void ResetTask();
};
