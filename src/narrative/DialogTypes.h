#pragma once
// The enumerations of the dialogue records, with their member names (the
// content names members exactly; the debug views print them).
#include <optional>
#include <string_view>

#include "core/platform/AvailableLanguages.h"

#define DIALOG_STEP_TYPES(X)            \
  X(None, 0)                            \
  X(ScriptTitle, 1)                     \
  X(DialogTitle, 2)                     \
  X(EndOfDialog, 3)                     \
  X(TextLine, 4)                        \
  X(TextLineEmotion, 5)                 \
  X(PlayAudio, 6)                       \
  X(PlayAudioOverlap, 7)                \
  X(ActorStory, 8)                      \
  X(ResumeStoredTask, 9)                \
  X(ActorKnowledgeChange, 10)           \
  X(ActorKnowledgeChangeImmediately, 11) \
  X(PlayAnimOwner, 12)                  \
  X(PlayAnimJoiner, 13)                 \
  X(Wait, 14)                           \
  X(ExecuteScriptActorKnowledge, 15)    \
  X(RemoveCurrentDialog, 16)            \
  X(GoToDialog, 17)                     \
  X(UpdateCurrentDialogScript, 18)      \
  X(ExecuteScript, 19)                  \
  X(DialogExitScript, 20)               \
  X(DialogNeverAvailable, 21)           \
  X(ScriptEnd, 22)                      \
  X(PlayerAction, 23)                   \
  X(DoesNotGreyOut, 24)

#define DIALOG_ENUM_MEMBER(name, value) name = value,

// What one script step does.
enum class StepType : int { DIALOG_STEP_TYPES(DIALOG_ENUM_MEMBER) };

enum class DialogLineType : int { None = 0, Script = 1, SingleLine = 2, ObjectList = 3, PickUpCombination = 4 };

// Recording state of a voice line.
enum class FileAudioState : int { None = 0, NotRecorded = 1, Recorded = 2 };

// The mood a line is spoken in.
enum class TalkState : int { None = 0, Neutral = 1, Stressed = 2, Angry = 3 };

// The dialogue flowchart a record was imported from.
#define DIALOG_SCRIPT_FILES(X) \
  X(None, 0)                   \
  X(DialogCop, 1)              \
  X(DialogCopSequences, 2)     \
  X(DialogFather, 3)           \
  X(DialogFatherSequences, 4)  \
  X(DialogPhoneCalls, 5)       \
  X(DialogPlayer, 6)           \
  X(DialogPlayerCop, 7)        \
  X(DialogPlayerSequences, 8)  \
  X(DialogPlayerWife, 9)       \
  X(DialogWife, 10)            \
  X(DialogWifeSequences, 11)

enum class ScriptDialogFile : int { DIALOG_SCRIPT_FILES(DIALOG_ENUM_MEMBER) };

// Translation folder codes, by the same numbers as AvailableLanguages. The two
// Chinese codes are the other way round from the text slots of DialogLine.
#define DIALOG_LANGUAGE_CODES(X) \
  X(en_US, 0)                    \
  X(fr_FR, 1)                    \
  X(it_IT, 2)                    \
  X(de_DE, 3)                    \
  X(es_ES, 4)                    \
  X(es_MX, 5)                    \
  X(ru, 6)                       \
  X(pl, 7)                       \
  X(pt_PT, 8)                    \
  X(pt_BR, 9)                    \
  X(ja, 10)                      \
  X(ko, 11)                      \
  X(zn_TW, 12)                   \
  X(zn_CN, 13)                   \
  X(tr, 14)                      \
  X(ar, 15)                      \
  X(th, 16)                      \
  X(sv_SE, 17)

enum class AvailableLanguagesAbbreviation : int { DIALOG_LANGUAGE_CODES(DIALOG_ENUM_MEMBER) };

inline constexpr int kAvailableLanguageCount = 18;

// Member names; "" for a value that is no member.
std::string_view StepTypeName(StepType type);
std::string_view DialogLineTypeName(DialogLineType type);
std::string_view FileAudioStateName(FileAudioState state);
std::string_view TalkStateName(TalkState state);
std::string_view ScriptDialogFileName(ScriptDialogFile file);
std::string_view AvailableLanguagesName(AvailableLanguages language);
std::string_view AvailableLanguagesAbbreviationName(AvailableLanguagesAbbreviation code);

// Exact, case-sensitive member names; anything else gives nothing.
std::optional<StepType> StepTypeFromName(std::string_view name);
std::optional<ScriptDialogFile> ScriptDialogFileFromName(std::string_view name);
std::optional<AvailableLanguagesAbbreviation> AvailableLanguagesAbbreviationFromName(std::string_view name);
