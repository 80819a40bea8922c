/*
 * Binds named dialogue, sequence and exit-script fields to cloned records and builds the typed
 * steps that scripts are made of. The three Build methods expand name lists, so a field's own name
 * is the key it is looked up by. Each AddStep overload and InsertStep only fill in defaults and
 * pass everything to AddStepResult, the one place where a step is created, placed and, for titles,
 * registered as a script. A script's title step has to be added first, because later text lines
 * read it to form their voice keys.
 */
#include "narrative/Dialog_Manager.h"

#include <cstdio>

#include "core/Utilities.h"
#include "narrative/ActorTask.h"
#include "narrative/ToolsDialog.h"

void Dialog_Manager::BuildDialogVariables(const actorDialogList& clonedDialogs) {
// The # operator turns the field's name into the lookup string, so renaming a field in the list
// also changes the record it looks for. The macro stays defined for BuildSequenceVariables below
// and is undefined there, so the two methods must keep this order.
#define DIALOG_MANAGER_BIND(name) name = ToolsDialog::GetActorDialogFromString(#name, clonedDialogs);
  DIALOG_MANAGER_DIALOGS(DIALOG_MANAGER_BIND)
}

void Dialog_Manager::BuildSequenceVariables(const actorDialogList& clonedDialogs) {
  DIALOG_MANAGER_SEQUENCES(DIALOG_MANAGER_BIND)
#undef DIALOG_MANAGER_BIND
}

void Dialog_Manager::BuildExitScriptVariables(const ScriptList& clonedScripts) {
// Scripts are matched by title rather than by dialogue name, hence a second macro with its own
// lookup.
#define DIALOG_MANAGER_BIND_SCRIPT(name) name = ToolsDialog::GetScriptFromTitle(#name, clonedScripts);
  DIALOG_MANAGER_EXIT_SCRIPTS(DIALOG_MANAGER_BIND_SCRIPT)
#undef DIALOG_MANAGER_BIND_SCRIPT
}

namespace {

// The step's index in its script, at least two digits.
std::string TwoDigits(std::size_t index) {
  // Twenty digits of a 64-bit index and the terminator fit in 24 characters. Index 7 gives "07"
  // and index 112 gives "112", since the width is a minimum and cuts nothing off.
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02zu", index);
  return buffer;
}

// Passed by the overloads that take no animation, so their steps carry the type's default value.
const PlayerActionAnims kNoAnim{};

}  // namespace

// Returns the new step, or null when there is no list. The overloads below drop the result, so for
// them a missing list shows only in the error log.
std::shared_ptr<ScriptStep> Dialog_Manager::AddStepResult(
    const std::shared_ptr<ScriptStepList>& steps, StepType stepType, const std::string& selectedAudio,
    PlayerActionAnims stepSelectedAnim, bool stepResult, float stepDuration, TalkState stepTalkState,
    Manager::Actors stepActor, const std::string& textLine, const std::string& extraTextLine,
    ObjectID stepSelectedObject, ScriptList* scriptList, int pos) {
  if (!steps) {
    Utilities::LogError("AddStepResult(" + textLine + ") ERROR: no step list to add to!");
    return nullptr;
  }
  auto step = std::make_shared<ScriptStep>();
  step->stepType = stepType;
  step->selectedAudioName = selectedAudio;
  step->stepSelectedAnim = stepSelectedAnim;
  step->stepDuration = stepDuration;
  step->stepActor = stepActor;
  step->stepResult = stepResult;
  step->textLine = textLine;
  step->extraTextLine = extraTextLine;
  step->stepSelectedObject = stepSelectedObject;

  // The sign is tested before the cast, as a negative position would otherwise become a huge
  // unsigned one. A position equal to the size is allowed: 3 in a list of three steps inserts at
  // the end, yet still by the insert branch, which leaves the dialogue line unfilled.
  const bool inRange = pos >= 0 && static_cast<std::size_t>(pos) <= steps->size();
  if (pos != kAppend && !inRange)
    Utilities::LogError("AddStepResult(" + textLine + ") ERROR: position " + std::to_string(pos) +
                        " is outside the step list; the step is appended!");
  // kAppend is a marker and not an index, so 99 appends even to a list long enough to have that
  // position.
  if (pos == kAppend || !inRange) {
    if (stepType == StepType::TextLine || stepType == StepType::TextLineEmotion) {
      std::string title;
      // Element 0 is taken as the title step whatever its type. Without one the line is still
      // built, but with an empty title: on an empty list the key becomes "Scripts/_ID_00".
      if (steps->empty() || !(*steps)[0])
        Utilities::LogError("AddStepResult(" + textLine + ") ERROR: a text line comes after the script's title step!");
      else
        title = (*steps)[0]->textLine;
      // The new step's own empty line is filled: no second line is made.
      DialogLine& line = *step->dialogLine;
      // The talk state is stored on the line only, so for step types other than the two text ones
      // it is dropped.
      line.actorTalkState = stepTalkState;
      line.lineType = DialogLineType::Script;
      line.en_US = textLine;
      line.parentActor = stepActor;
      // The size is read before the push, so it equals the index the step is about to get. With
      // only the title in the list, the first text line ends in "_ID_01". The key is fixed here:
      // inserting a step earlier in the list later on moves this one but does not renumber its
      // key.
      line.audioKeyName = "Scripts/" + title + "_ID_" + TwoDigits(steps->size());
    } else if (stepType == StepType::DialogTitle) {
      step->dialogLine->en_US = textLine;
    }
    steps->push_back(step);
  } else {
    steps->insert(steps->begin() + pos, step);
  }

  // Runs for whatever step type comes with a script list; among the callers here only the title
  // overload passes one. The new script receives the shared step list itself, and an existing
  // script of the same title is kept with its own steps.
  if (scriptList) {
    bool registered = false;
    for (const auto& script : *scriptList)
      if (script && script->scriptTitle == step->textLine) registered = true;
    if (!registered) scriptList->push_back(std::make_shared<Script>(step->textLine, steps));
  }
  return step;
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, const std::string& listTitle,
                             float audioState, ScriptList& parentList) {
  // audioState travels in the step's duration field, so a title step's stepDuration is not a
  // length of time.
  AddStepResult(steps, StepType::ScriptTitle, "", kNoAnim, false, audioState, TalkState::None,
                Manager::Actors::None, listTitle, "", ObjectID::None, &parentList, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                             const std::string& textLine) {
  // No actor is given, so a text line added this way has Actors::None as its parent.
  AddStepResult(steps, stepType, "", kNoAnim, false, 0.0f, TalkState::None, Manager::Actors::None, textLine, "",
                ObjectID::None, nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                             Manager::Actors stepActor, const std::string& selectedString) {
  // The string goes to exactly one of two fields, selectedAudioName or textLine, and the other is
  // left empty.
  const bool audio = stepType == StepType::PlayAudio || stepType == StepType::PlayAudioOverlap;
  AddStepResult(steps, stepType, audio ? selectedString : "", kNoAnim, false, 0.0f, TalkState::None, stepActor,
                audio ? "" : selectedString, "", ObjectID::None, nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                             Manager::Actors stepActor, const std::string& selectedString, int priority) {
  // The cast number ends up on the dialogue line of the two text step types; with another step
  // type it has no effect.
  AddStepResult(steps, stepType, "", kNoAnim, false, 0.0f, static_cast<TalkState>(priority), stepActor,
                selectedString, "", ObjectID::None, nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType, float duration) {
  AddStepResult(steps, stepType, "", kNoAnim, false, duration, TalkState::None, Manager::Actors::None, "", "",
                ObjectID::None, nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                             PlayerActionAnims selectedAnimation, ObjectID selectedObject) {
  AddStepResult(steps, stepType, "", selectedAnimation, false, 0.0f, TalkState::None, Manager::Actors::None, "", "",
                selectedObject, nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                             PlayerActionAnims selectedAnimation) {
  AddStepResult(steps, stepType, "", selectedAnimation, false, 0.0f, TalkState::None, Manager::Actors::None, "", "",
                ObjectID::None, nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                             Manager::Actors currentActor, const ActorTask& selectedTask) {
  // Only the task's name is kept, in textLine, so the step does not refer to the task object
  // afterwards.
  AddStepResult(steps, stepType, "", kNoAnim, false, 0.0f, TalkState::None, currentActor, selectedTask.taskName, "",
                ObjectID::None, nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                             Manager::Actors currentActor) {
  AddStepResult(steps, stepType, "", kNoAnim, false, 0.0f, TalkState::None, currentActor, "", "", ObjectID::None,
                nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType) {
  AddStepResult(steps, stepType, "", kNoAnim, false, 0.0f, TalkState::None, Manager::Actors::None, "", "",
                ObjectID::None, nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, Manager::Actors selectedActor,
                             const std::string& selectedText, bool stepResult, const std::string& selectedScript) {
  // The fact's text is stored in textLine and the script to run in extraTextLine. Both are plain
  // strings and neither is checked here.
  AddStepResult(steps, StepType::ExecuteScriptActorKnowledge, "", kNoAnim, stepResult, 0.0f, TalkState::None,
                selectedActor, selectedText, selectedScript, ObjectID::None, nullptr, kAppend);
}

void Dialog_Manager::AddStep(const std::shared_ptr<ScriptStepList>& steps, Manager::Actors currentActor,
                             StepType stepType, ObjectID stepSelectedObject) {
  AddStepResult(steps, stepType, "", kNoAnim, false, 0.0f, TalkState::None, currentActor, "", "", stepSelectedObject,
                nullptr, kAppend);
}

void Dialog_Manager::InsertStep(const std::shared_ptr<ScriptStepList>& steps, StepType stepType,
                                PlayerActionAnims selectedAnimation, int pos) {
  // The one caller that passes a real position. Steps from pos onwards move back by one.
  AddStepResult(steps, stepType, "", selectedAnimation, false, 0.0f, TalkState::None, Manager::Actors::None, "", "",
                ObjectID::None, nullptr, pos);
}
