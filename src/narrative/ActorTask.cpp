/*
 * Binds story tasks to script methods and returns them to their first step. The shorter Create
 * forms all pass through the last one, which names the task, stores its method and appends it to
 * the list.
 */
#include "narrative/ActorTask.h"

#include <utility>

#include "narrative/DialogLine.h"

ActorTask::ActorTask() : description(std::make_shared<DialogLine>()) {}

std::shared_ptr<ActorTask> ActorTask::Create(const NamedTaskMethod& selectedTask, ActorTaskList& selectedTaskList) {
  return Create(selectedTask, std::string_view(), selectedTaskList, nullptr);
}

std::shared_ptr<ActorTask> ActorTask::Create(const NamedTaskMethod& selectedTask, ActorTaskList& selectedTaskList,
                                             std::shared_ptr<DialogLine> taskDescription) {
  return Create(selectedTask, std::string_view(), selectedTaskList, std::move(taskDescription));
}

std::shared_ptr<ActorTask> ActorTask::Create(const NamedTaskMethod& selectedTask, std::string_view extraParameter,
                                             ActorTaskList& selectedTaskList) {
  return Create(selectedTask, extraParameter, selectedTaskList, nullptr);
}

std::shared_ptr<ActorTask> ActorTask::Create(const NamedTaskMethod& selectedTask, std::string_view extraParameter,
                                             ActorTaskList& selectedTaskList,
                                             std::shared_ptr<DialogLine> taskDescription) {
  auto task = std::make_shared<ActorTask>();
  const std::string& method = selectedTask.methodName;
  // Drops the first two characters without checking that they are "Do": "DoIdleTask" gives
  // "IdleTask", and a name of two characters or fewer gives an empty one.
  task->taskName = method.size() > 2 ? method.substr(2) : std::string();
  task->taskAction = selectedTask.method;
  // A null description keeps the empty line made by the constructor, so the pointer is set either
  // way.
  if (taskDescription) task->description = std::move(taskDescription);
  // Only this exact text counts; the empty parameter passed by the shorter forms leaves the flag
  // false.
  task->resetTask = extraParameter == "resetTask";
  selectedTaskList.push_back(task);
  return task;
}

void ActorTask::ResetTask() {
  interruptedParentStory.clear();
  storyReferenceStoredStepId = ToolsTasks::invalidNodeId;
  interruptedGlobalActions.clear();
  isStarted = false;
  isComplete = false;
  total = 0;
  // Steps count from 1, so zero would not be the starting step.
  step = 1;
  for (auto& trigger : monitorTriggerList)
    if (trigger) trigger->ResetValues();
}
