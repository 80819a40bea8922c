/*
 * Translates the dialogue enumerations to their member names and, for three of them, back again.
 * Two sorts of table serve this: lists of name and number pairs built from the same macros that
 * declare the enums, and plain arrays where the position is the number. The public functions cast
 * the enum to int and hand it to the lookup that suits the table.
 */
#include "narrative/DialogTypes.h"

#include <array>
#include <utility>

namespace {

// Turns one X(name, value) entry into a pair, so a member added to the macro list gets its name
// here without further work.
#define DIALOG_NAME_ENTRY(name, value) std::pair<std::string_view, int>{#name, value},

constexpr std::array kStepTypes{DIALOG_STEP_TYPES(DIALOG_NAME_ENTRY)};
constexpr std::array kScriptFiles{DIALOG_SCRIPT_FILES(DIALOG_NAME_ENTRY)};
constexpr std::array kLanguageCodes{DIALOG_LANGUAGE_CODES(DIALOG_NAME_ENTRY)};
// These four arrays are kept by hand: the order must match the enum numbers, and a new member
// needs its name added at the same position.
constexpr std::array<std::string_view, 5> kLineTypes{"None", "Script", "SingleLine", "ObjectList", "PickUpCombination"};
constexpr std::array<std::string_view, 3> kAudioStates{"None", "NotRecorded", "Recorded"};
constexpr std::array<std::string_view, 4> kTalkStates{"None", "Neutral", "Stressed", "Angry"};
constexpr std::array<std::string_view, 18> kLanguages{
    "English",       "French",        "Italian",  "German",   "Spanish_ES",          "Spanish_MX",
    "Russian",       "Polish",        "Portuguese_PT", "Portuguese_BR", "Japanese", "Korean",
    "Chinese_Traditional", "Chinese_Simplified", "Turkish", "Arabic", "Thai", "Swedish"};

// Searches by number rather than position, so the macro lists may have gaps or change order. The
// views point at string literals and stay valid for the whole run.
template <typename Table>
std::string_view NameOf(const Table& table, int value) {
  for (const auto& [name, v] : table)
    if (v == value) return name;
  return {};
}

// "TextLine" in kStepTypes gives 4, while "textline" gives nothing.
template <typename Table>
std::optional<int> ValueOf(const Table& table, std::string_view name) {
  for (const auto& [n, v] : table)
    if (n == name) return v;
  return std::nullopt;
}

// The negative test comes before the cast, which would turn -1 into a huge index. For kTalkStates,
// 3 gives "Angry" and 4 gives an empty view.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
  if (value < 0 || static_cast<std::size_t>(value) >= N) return {};
  return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view StepTypeName(StepType type) { return NameOf(kStepTypes, static_cast<int>(type)); }
std::string_view DialogLineTypeName(DialogLineType type) { return NameAt(kLineTypes, static_cast<int>(type)); }
std::string_view FileAudioStateName(FileAudioState state) { return NameAt(kAudioStates, static_cast<int>(state)); }
std::string_view TalkStateName(TalkState state) { return NameAt(kTalkStates, static_cast<int>(state)); }
std::string_view ScriptDialogFileName(ScriptDialogFile file) { return NameOf(kScriptFiles, static_cast<int>(file)); }
std::string_view AvailableLanguagesName(AvailableLanguages language) {
  return NameAt(kLanguages, static_cast<int>(language));
}
// Number 12 gives "zn_TW" here and "Chinese_Traditional" in AvailableLanguagesName.
std::string_view AvailableLanguagesAbbreviationName(AvailableLanguagesAbbreviation code) {
  return NameOf(kLanguageCodes, static_cast<int>(code));
}

std::optional<StepType> StepTypeFromName(std::string_view name) {
  if (auto v = ValueOf(kStepTypes, name)) return static_cast<StepType>(*v);
  return std::nullopt;
}
std::optional<ScriptDialogFile> ScriptDialogFileFromName(std::string_view name) {
  if (auto v = ValueOf(kScriptFiles, name)) return static_cast<ScriptDialogFile>(*v);
  return std::nullopt;
}
std::optional<AvailableLanguagesAbbreviation> AvailableLanguagesAbbreviationFromName(std::string_view name) {
  if (auto v = ValueOf(kLanguageCodes, name)) return static_cast<AvailableLanguagesAbbreviation>(*v);
  return std::nullopt;
}
