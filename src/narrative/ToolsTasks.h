#pragma once
// Lookups of the story graph by name and id, and the expiry of properties.
// Names compare exactly; the first match in list order wins; a failed lookup
// logs an error and gives none.
#include <memory>
#include <string_view>

#include "narrative/ActorProperty.h"
#include "narrative/ActorTask.h"
#include "narrative/Story.h"
#include "narrative/StoryStep.h"
#include "narrative/StoryTrigger.h"
#include "narrative/StoryTypes.h"

struct ActorContent;

namespace ToolsTasks {

std::shared_ptr<Story> GetStoryFromString(std::string_view storyName, const StoryList& storyList);
std::shared_ptr<StoryStep> GetStoryStepFromId(int storyStepId, const StoryStepList& stepList);
std::shared_ptr<StoryTrigger> GetTriggerFromString(std::string_view triggerName, const StoryTriggerList& triggerList);
std::shared_ptr<ActorTask> GetTaskFromString(std::string_view taskName, const ActorTaskList& taskList);

// Gives the property `state` for `duration` seconds of world time; then the
// task engine's countdown inverts it. A property expires at most once per
// level start.
void SetExpireActorProperty(ActorPropertyList& expiredActorPropertyList,
                            const std::shared_ptr<ActorProperty>& selectedProperty, float duration, bool state);

// The actor is in the story, or one of its interrupted tasks belongs to it.
bool IsStoryInProgress(const std::shared_ptr<Story>& selectedStory, const ActorContent& actorContent);

}  // namespace ToolsTasks
