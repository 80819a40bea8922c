#pragma once
// The enumerations of the story graph. Content names their members.
#include <string_view>

namespace ToolsTasks {
// The id that stands for no story step in stored step ids.
inline constexpr int invalidNodeId = 999999999;
}  // namespace ToolsTasks

enum class StoryState { Null = 0, End = 1, Panic = 2, Reaction = 3, Global = 4 };
enum class StoryStepContent { None = 0, ActorPropertySplit = 1, ActorTask = 2, StoryReference = 3, ExitStory = 4 };
enum class StoryTriggerType { State = 0, Story = 1, ActorTask = 2 };
// Why a story is entered: a trigger fired, a step called it, or a
// conversation assigned it.
enum class UpdateStoryType { StoryTrigger = 0, StoryReference = 1, Dialog = 2 };

// Member names; "" for a value that is no member.
const char* StoryStateName(StoryState value);
const char* StoryStepContentName(StoryStepContent value);
const char* StoryTriggerTypeName(StoryTriggerType value);

// The member of that exact name; false when there is none.
bool TryParseStoryState(std::string_view name, StoryState& value);
bool TryParseStoryStepContent(std::string_view name, StoryStepContent& value);
bool TryParseStoryTriggerType(std::string_view name, StoryTriggerType& value);
