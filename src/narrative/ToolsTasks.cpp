/*
 * Finds records of the story graph by scanning lists, puts a property into a timed state, and
 * tells whether an actor is still tied to a story. The four lookups skip null entries and hand
 * back the shared record itself, not a copy, so a change made through the result is seen by other
 * holders. A miss returns null, which the caller must test for. SetExpireActorProperty writes the
 * property and queues it on the caller's list, but does no counting itself.
 */
#include "narrative/ToolsTasks.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "narrative/ActorContent.h"

namespace {

// Shortest form that reads back the same ("2", "2.5").
std::string FormatTotal(float total) { return fmt::format("{}", total); }

}  // namespace

namespace ToolsTasks {

std::shared_ptr<Story> GetStoryFromString(std::string_view storyName, const StoryList& storyList) {
  for (const auto& story : storyList)
    if (story && story->title == storyName) return story;
  engine::Debug::LogError("GetStoryFromString() ERROR: Story " + std::string(storyName) + " does not exist");
  return nullptr;
}

std::shared_ptr<StoryStep> GetStoryStepFromId(int storyStepId, const StoryStepList& stepList) {
  // The reserved id is refused before the scan, so a step that still carries invalidNodeId cannot
  // come back as a match.
  if (storyStepId == invalidNodeId) {
    engine::Debug::LogError("GetStoryStepFromString() ERROR: Calling ID " + std::to_string(storyStepId) +
                            "! This should never happen!");
    return nullptr;
  }
  for (const auto& step : stepList)
    if (step && step->id == storyStepId) return step;
  engine::Debug::LogError("GetStoryStepFromString() ERROR: Story Step with ID " + std::to_string(storyStepId) +
                          " does not exist!");
  return nullptr;
}

std::shared_ptr<StoryTrigger> GetTriggerFromString(std::string_view triggerName, const StoryTriggerList& triggerList) {
  for (const auto& trigger : triggerList)
    if (trigger && trigger->name == triggerName) return trigger;
  engine::Debug::LogError("GetTriggerFromString() ERROR: Trigger " + std::string(triggerName) + " does not exist");
  return nullptr;
}

std::shared_ptr<ActorTask> GetTaskFromString(std::string_view taskName, const ActorTaskList& taskList) {
  for (const auto& task : taskList)
    if (task && task->taskName == taskName) return task;
  engine::Debug::LogError("GetTaskFromString() ERROR: Task " + std::string(taskName) + " does not exist");
  return nullptr;
}

void SetExpireActorProperty(ActorPropertyList& expiredActorPropertyList,
                            const std::shared_ptr<ActorProperty>& selectedProperty, float duration, bool state) {
  // The flag set below turns a second call into a no-op: the running duration and state are kept,
  // and the list does not get the record twice.
  if (!selectedProperty || selectedProperty->isSetToExpire) return;
  // The total is about to hold the duration, so an old value would be lost unseen. With total 2.5
  // and duration 10, the warning shows 2.5 and the property goes on with 10.
  if (selectedProperty->total != 0.0f)
    engine::Debug::LogWarning("StartExpiredActorPropertyTimer() The selected ActorProperty " + selectedProperty->name +
                              " total is " + FormatTotal(selectedProperty->total) +
                              " instead of 0! It will be ignored!");
  selectedProperty->total = duration;
  selectedProperty->state = state;
  selectedProperty->isSetToExpire = true;
  expiredActorPropertyList.push_back(selectedProperty);
}

bool IsStoryInProgress(const std::shared_ptr<Story>& selectedStory, const ActorContent& actorContent) {
  if (!selectedStory) return false;
  if (actorContent.currentStory == selectedStory) return true;
  // An interrupted task is matched by its parent story's title, whereas the current story above is
  // matched by pointer.
  for (const auto& task : actorContent.interruptedTasksList)
    if (task && task->interruptedParentStory == selectedStory->title) return true;
  return false;
}

}  // namespace ToolsTasks
