#pragma once
// Scripts: sequences of typed steps, the knowledge-gated groups of script
// names that dialogues play, and the records of the translation merge and the
// audio-length table.
#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "narrative/DialogLine.h"
#include "narrative/DialogTypes.h"
#include "world/ObjectID.h"

enum class PlayerActionAnims;

struct ScriptStep;
struct Script;
struct ScriptGroup;
struct LanguageErrorLog;
using ScriptStepList = std::vector<std::shared_ptr<ScriptStep>>;
using ScriptList = std::vector<std::shared_ptr<Script>>;
using ScriptGroupList = std::vector<std::shared_ptr<ScriptGroup>>;

struct ScriptStep {
  StepType stepType = StepType::None;
  std::string selectedAudioName;
  PlayerActionAnims stepSelectedAnim{};
  // The knowledge state a branch step tests.
  bool stepResult = false;
  // Seconds of a wait; on the title step, the duration authored on the title.
  float stepDuration = 0.0f;
  Manager::Actors stepActor = Manager::Actors::None;
  std::shared_ptr<DialogLine> dialogLine = std::make_shared<DialogLine>();
  // Spoken text, script title, dialogue, knowledge or story name, by type.
  std::string textLine;
  ObjectID stepSelectedObject = ObjectID::None;
  // The script a branch step runs.
  std::string extraTextLine;

  // Every field; the line is a clone of the source's.
  void Clone(const ScriptStep& selectedStep);
};

// Step 0 is always the title step, whose textLine is the title; spoken lines
// are steps 1 and later.
struct Script {
  std::string scriptTitle;
  ScriptDialogFile parentDialogFile = ScriptDialogFile::None;
  FileAudioState scriptAudioState = FileAudioState::None;
  // Index of the next step to play.
  int scriptPosition = 0;
  // Played to its end; kept by the save game.
  bool isUsed = false;
  std::shared_ptr<ScriptStepList> scriptStepsList = std::make_shared<ScriptStepList>();

  Script() = default;
  // Keeps the given list itself, so steps appended to it later belong here.
  Script(std::string selectedTitle, std::shared_ptr<ScriptStepList> selectedSteps);

  // Title, file, audio state, position, used flag and clones of every step.
  void Clone(const Script& selectedScript);

  // Whether this translation has the master's shape; when not, one error is
  // appended to the log.
  bool IsEqual(const Script& masterScript, AvailableLanguages language,
               std::vector<LanguageErrorLog>& errorLog) const;
};

struct ScriptGroup {
  std::string scriptGroupName;
  // Played in order; the last one repeats once the others are used.
  std::vector<std::string> scriptNamesList;
  // The fact that activates the group; empty for a default group.
  std::string parentKnowledge;
  // Plays of the group; picks the next script.
  int total = 0;
  // Between knowledge groups the smaller number wins.
  int priority = 0;

  ScriptGroup() = default;
  // A group of that one script.
  explicit ScriptGroup(const Script& selectedScript);

  void Clone(const ScriptGroup& selectedGroup);
};

// One language's scripts during the translation merge.
struct ScriptSet {
  std::string scriptSetTitle;
  AvailableLanguages language = AvailableLanguages::English;
  ScriptList presetAllScriptsList;
  ScriptList presetAllSequencesScriptList;
};

// One row of the audio-length table.
struct DialogLineLength {
  // The voice key without its folder.
  std::string name;
  float length = 0.0f;
};

enum class LanguageErrorType : int { None = 0, MissingScript = 1, ScriptCount = 2, ScriptSteps = 3 };

// One problem of one translated script.
struct LanguageErrorLog {
  AvailableLanguages selectedLanguage = AvailableLanguages::English;
  LanguageErrorType errorType = LanguageErrorType::None;
  ScriptDialogFile parentDialogFile = ScriptDialogFile::None;
  std::string errorMessage;

  LanguageErrorLog() = default;
  LanguageErrorLog(AvailableLanguages language, LanguageErrorType type, ScriptDialogFile file, std::string message)
      : selectedLanguage(language), errorType(type), parentDialogFile(file), errorMessage(std::move(message)) {}
};
