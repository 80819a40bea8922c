#pragma once
// The registry of all dialogue content, on the content object (tagged
// "ContentManager"). It holds the preset lists the content build fills and a
// named reference for every dialogue, sequence and exit script that the game's
// code starts by name; each level start rebinds those references to that
// level's clones. It also builds the typed steps of scripts.
#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "engine/objects/Component.h"
#include "narrative/DialogTypes.h"
#include "narrative/Dialog_ManagerFields.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"
#include "world/ObjectID.h"

struct ActorTask;

class Dialog_Manager : public engine::Component {
 public:
  // Position that appends a step rather than inserting it.
  static constexpr int kAppend = 99;

  std::vector<DialogLineLength> allDialogAudioLength;
  actorDialogList presetAllDialogList;
  actorDialogList presetAllSequencesList;
  ScriptList presetAllScriptsList;
  ScriptList presetAllSequencesScriptList;

#define DIALOG_MANAGER_DIALOG_FIELD(name) std::shared_ptr<actorDialog> name;
#define DIALOG_MANAGER_SCRIPT_FIELD(name) std::shared_ptr<Script> name;
  DIALOG_MANAGER_DIALOGS(DIALOG_MANAGER_DIALOG_FIELD)
  DIALOG_MANAGER_SEQUENCES(DIALOG_MANAGER_DIALOG_FIELD)
  DIALOG_MANAGER_EXIT_SCRIPTS(DIALOG_MANAGER_SCRIPT_FIELD)
#undef DIALOG_MANAGER_DIALOG_FIELD
#undef DIALOG_MANAGER_SCRIPT_FIELD

  // Each named field becomes the first record of its name in the list; a name
  // without a record leaves the field empty and logs the lookup's error.
  void BuildDialogVariables(const actorDialogList& clonedDialogs);
  void BuildSequenceVariables(const actorDialogList& clonedDialogs);
  void BuildExitScriptVariables(const ScriptList& clonedScripts);

  // The one builder behind the others. At kAppend the step goes to the end
  // (text lines get their voice key from the title step and their index);
  // elsewhere it is inserted with an empty line. A title step given a script
  // list registers a script on this very step list, unless one of that title
  // is already there.
  static std::shared_ptr<ScriptStep> AddStepResult(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                                                   const std::string& selectedAudio,
                                                   PlayerActionAnims stepSelectedAnim, bool stepResult,
                                                   float stepDuration, TalkState stepTalkState,
                                                   Manager::Actors stepActor, const std::string& textLine,
                                                   const std::string& extraTextLine, ObjectID stepSelectedObject,
                                                   ScriptList* scriptList, int pos);

  // Title step: registers the script in parentList.
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, const std::string& listTitle, float audioState,
                      ScriptList& parentList);
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType, const std::string& textLine);
  // Audio steps take the string as their sound, the others as their text.
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType, Manager::Actors stepActor,
                      const std::string& selectedString);
  // The priority is the line's talk state.
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType, Manager::Actors stepActor,
                      const std::string& selectedString, int priority);
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType, float duration);
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                      PlayerActionAnims selectedAnimation, ObjectID selectedObject);
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                      PlayerActionAnims selectedAnimation);
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType, Manager::Actors currentActor,
                      const ActorTask& selectedTask);
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType, Manager::Actors currentActor);
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType);
  // A knowledge branch half: runs selectedScript when the fact's state is stepResult.
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, Manager::Actors selectedActor,
                      const std::string& selectedText, bool stepResult, const std::string& selectedScript);
  static void AddStep(const std::shared_ptr<ScriptStepList>& steps, Manager::Actors currentActor, StepType stepType,
                      ObjectID stepSelectedObject);
  static void InsertStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                         PlayerActionAnims selectedAnimation, int pos);
};
