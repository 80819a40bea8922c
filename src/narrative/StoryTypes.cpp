/*
 * Converts the story graph's enumerations to names and back. Each enumeration has one constant
 * table that both directions search from the top, so a name written out parses back to the same
 * member. The public functions only pick the table for the two shared templates.
 */
#include "narrative/StoryTypes.h"

#include <array>
#include <utility>

namespace {

template <class E, std::size_t N>
const char* NameOf(const std::array<std::pair<E, const char*>, N>& table, E value) {
  for (const auto& [member, name] : table)
    if (member == value) return name;
  return "";
}

// Matches the whole text with case, so "panic" does not find Panic. On failure value is left
// untouched, and a default set by the caller survives.
template <class E, std::size_t N>
bool Parse(const std::array<std::pair<E, const char*>, N>& table, std::string_view text, E& value) {
  for (const auto& [member, name] : table) {
    if (text == name) {
      value = member;
      return true;
    }
  }
  return false;
}

// A new member needs a row here and a higher count. A count above the number of rows would leave a
// row with a null name, which Parse cannot compare.
constexpr std::array<std::pair<StoryState, const char*>, 5> kStates{{
    {StoryState::Null, "Null"},
    {StoryState::End, "End"},
    {StoryState::Panic, "Panic"},
    {StoryState::Reaction, "Reaction"},
    {StoryState::Global, "Global"},
}};
constexpr std::array<std::pair<StoryStepContent, const char*>, 5> kContents{{
    {StoryStepContent::None, "None"},
    {StoryStepContent::ActorPropertySplit, "ActorPropertySplit"},
    {StoryStepContent::ActorTask, "ActorTask"},
    {StoryStepContent::StoryReference, "StoryReference"},
    {StoryStepContent::ExitStory, "ExitStory"},
}};
constexpr std::array<std::pair<StoryTriggerType, const char*>, 3> kTriggerTypes{{
    {StoryTriggerType::State, "State"},
    {StoryTriggerType::Story, "Story"},
    {StoryTriggerType::ActorTask, "ActorTask"},
}};

}  // namespace

const char* StoryStateName(StoryState value) { return NameOf(kStates, value); }
const char* StoryStepContentName(StoryStepContent value) { return NameOf(kContents, value); }
const char* StoryTriggerTypeName(StoryTriggerType value) { return NameOf(kTriggerTypes, value); }

bool TryParseStoryState(std::string_view name, StoryState& value) { return Parse(kStates, name, value); }
bool TryParseStoryStepContent(std::string_view name, StoryStepContent& value) {
  return Parse(kContents, name, value);
}
bool TryParseStoryTriggerType(std::string_view name, StoryTriggerType& value) {
  return Parse(kTriggerTypes, name, value);
}
