/*
 * Creates an actor's content record and returns it to its idle starting point. Create hands back
 * the same shared object that it appends, so the list and the caller see each other's changes.
 * ResetContent clears the entries in place rather than rebuilding the lists.
 */
#include "narrative/ActorContent.h"

#include <utility>

#include "narrative/NarrativeNames.h"
#include "narrative/ToolsTasks.h"

ActorContent::ActorContent(Manager::Actors selectedActor, std::string selectedFilename)
    : name(ActorsName(selectedActor)), actor(selectedActor), filename(std::move(selectedFilename)) {}

std::shared_ptr<ActorContent> ActorContent::Create(Manager::Actors selectedActor, std::string selectedFilename,
                                                   ActorContentList& parentList) {
  auto content = std::make_shared<ActorContent>(selectedActor, std::move(selectedFilename));
  parentList.push_back(content);
  return content;
}

void ActorContent::ResetContent() {
  isActive = false;
  // Entries may be null in these lists, so each loop skips them.
  for (auto& task : taskList)
    if (task) task->ResetTask();
  for (auto& fact : actorKnowledgeList)
    if (fact) fact->ResetValues();
  for (auto& property : storyActorPropertyList)
    if (property) property->ResetValues();
  for (auto& trigger : globalTriggerList)
    if (trigger) trigger->ResetValues();
  for (auto& story : storyList)
    if (story) story->ResetValues();

  // A missing idle story or task is logged by the lookup; the rest of the
  // reset still happens.
  currentStory = ToolsTasks::GetStoryFromString("IdleStory", storyList);
  storyReferenceStoredStepId = ToolsTasks::invalidNodeId;
  // The idle task must be found first, since currentTask and dialogAssignedTask are both set from
  // it. The lookup name matches a task bound from a method called "DoIdleTask".
  IdleTask = ToolsTasks::GetTaskFromString("IdleTask", taskList);
  currentTask = IdleTask;
  interruptedTasksList.clear();
  dialogAssignedTaskType = TaskType::None;
  dialogAssignedStory.reset();
  dialogAssignedTask = IdleTask;
}
