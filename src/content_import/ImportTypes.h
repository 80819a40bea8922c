#pragma once
// Enumerations of the narrative records that the graph reading fills in.
// The records' own headers give the members; the reading only needs the
// values and the member names, which are listed in ImportTypes.cpp.
#include <optional>
#include <string_view>

enum class StepType : int;
enum class ScriptDialogFile : int;
enum class AvailableLanguagesAbbreviation : int;
enum class StoryState : int;

namespace ImportTypes {

inline constexpr StepType kStepTypeNone = static_cast<StepType>(0);
inline constexpr StepType kStepScriptTitle = static_cast<StepType>(1);
inline constexpr StepType kStepExecuteScriptActorKnowledge = static_cast<StepType>(15);
inline constexpr AvailableLanguagesAbbreviation kLanguageEnUS = static_cast<AvailableLanguagesAbbreviation>(0);
inline constexpr ScriptDialogFile kDialogFileNone = static_cast<ScriptDialogFile>(0);

inline constexpr StoryState kStoryNull = static_cast<StoryState>(0);
inline constexpr StoryState kStoryGlobal = static_cast<StoryState>(4);

// Exact, case-sensitive member names; no match gives nothing.
std::optional<StepType> StepTypeFromName(std::string_view name);
std::optional<StoryState> StoryStateFromName(std::string_view name);
std::string_view StepTypeName(StepType type);
// The translation folder codes in value order ("en_US" 0 to "sv_SE" 17).
inline constexpr int kLanguageCount = 18;
std::string_view LanguageFolderName(AvailableLanguagesAbbreviation language);

}  // namespace ImportTypes
