/*
 * Translates narrative enumeration values to their member names and back through fixed tables, in
 * which an entry's position is the enumeration value. Lookups by name scan a table for an exact
 * match and cast the index; lookups by value test the range first and then index the table.
 */
#include "content_import/ImportTypes.h"

#include <array>

namespace ImportTypes {
namespace {

// Order is the numbering: "ExecuteScriptActorKnowledge" stands at index 15, the value that
// kStepExecuteScriptActorKnowledge holds in the header, so an insertion before it would break that
// agreement.
constexpr std::array<std::string_view, 25> kStepTypeNames = {
    "None",
    "ScriptTitle",
    "DialogTitle",
    "EndOfDialog",
    "TextLine",
    "TextLineEmotion",
    "PlayAudio",
    "PlayAudioOverlap",
    "ActorStory",
    "ResumeStoredTask",
    "ActorKnowledgeChange",
    "ActorKnowledgeChangeImmediately",
    "PlayAnimOwner",
    "PlayAnimJoiner",
    "Wait",
    "ExecuteScriptActorKnowledge",
    "RemoveCurrentDialog",
    "GoToDialog",
    "UpdateCurrentDialogScript",
    "ExecuteScript",
    "DialogExitScript",
    "DialogNeverAvailable",
    "ScriptEnd",
    "PlayerAction",
    "DoesNotGreyOut",
};

constexpr std::array<std::string_view, kLanguageCount> kLanguageFolderNames = {
    "en_US", "fr_FR", "it_IT", "de_DE", "es_ES", "es_MX", "ru", "pl", "pt_PT",
    "pt_BR", "ja",    "ko",    "zn_TW", "zn_CN", "tr",    "ar", "th", "sv_SE",
};

constexpr std::array<std::string_view, 5> kStoryStateNames = {"Null", "End", "Panic", "Reaction", "Global"};

template <class E, std::size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace

std::optional<StepType> StepTypeFromName(std::string_view name) { return Find<StepType>(kStepTypeNames, name); }

std::optional<StoryState> StoryStateFromName(std::string_view name) {
  return Find<StoryState>(kStoryStateNames, name);
}

std::string_view StepTypeName(StepType type) {
  // A negative value becomes a huge unsigned one, so the single upper bound rejects it too and the
  // result is an empty view.
  const auto i = static_cast<std::size_t>(type);
  return i < kStepTypeNames.size() ? kStepTypeNames[i] : std::string_view();
}

std::string_view LanguageFolderName(AvailableLanguagesAbbreviation language) {
  const auto i = static_cast<std::size_t>(language);
  return i < kLanguageFolderNames.size() ? kLanguageFolderNames[i] : std::string_view();
}

}  // namespace ImportTypes
