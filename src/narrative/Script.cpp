/*
 * Copies scripts, steps and groups field by field and compares a translation's step structure with
 * its master. Script::Clone builds on ScriptStep::Clone, so a copied script shares neither its
 * step list nor its steps with the source. A new field has to be added to the matching Clone by
 * hand, or copies lose it.
 */
#include "narrative/Script.h"

#include <utility>

void ScriptStep::Clone(const ScriptStep& selectedStep) {
  stepType = selectedStep.stepType;
  selectedAudioName = selectedStep.selectedAudioName;
  stepSelectedAnim = selectedStep.stepSelectedAnim;
  stepResult = selectedStep.stepResult;
  stepDuration = selectedStep.stepDuration;
  stepActor = selectedStep.stepActor;
  // A new line object keeps later edits from reaching the source step. A source without a line
  // gives an empty line, not null.
  dialogLine = std::make_shared<DialogLine>();
  if (selectedStep.dialogLine) dialogLine->Clone(*selectedStep.dialogLine);
  textLine = selectedStep.textLine;
  stepSelectedObject = selectedStep.stepSelectedObject;
  extraTextLine = selectedStep.extraTextLine;
}

// A null list is replaced by an empty one, so a constructed script can take steps at once.
Script::Script(std::string selectedTitle, std::shared_ptr<ScriptStepList> selectedSteps)
    : scriptTitle(std::move(selectedTitle)),
      scriptStepsList(selectedSteps ? std::move(selectedSteps) : std::make_shared<ScriptStepList>()) {}

void Script::Clone(const Script& selectedScript) {
  scriptTitle = selectedScript.scriptTitle;
  parentDialogFile = selectedScript.parentDialogFile;
  scriptAudioState = selectedScript.scriptAudioState;
  scriptPosition = selectedScript.scriptPosition;
  isUsed = selectedScript.isUsed;
  scriptStepsList = std::make_shared<ScriptStepList>();
  if (!selectedScript.scriptStepsList) return;
  scriptStepsList->reserve(selectedScript.scriptStepsList->size());
  for (const auto& step : *selectedScript.scriptStepsList) {
    // A null step is copied as a default step, which keeps the indices aligned with
    // scriptPosition.
    auto copy = std::make_shared<ScriptStep>();
    if (step) copy->Clone(*step);
    scriptStepsList->push_back(std::move(copy));
  }
}

// Compares step count and step types, not the texts, and stops at the first difference.
bool Script::IsEqual(const Script& masterScript, AvailableLanguages language,
                     std::vector<LanguageErrorLog>& errorLog) const {
  static const ScriptStepList kNoSteps;
  const ScriptStepList& master = masterScript.scriptStepsList ? *masterScript.scriptStepsList : kNoSteps;
  const ScriptStepList& translated = scriptStepsList ? *scriptStepsList : kNoSteps;
  // Equal sizes make the shared index below valid for both lists. The message gives the master
  // first: "(5/4)" means one step is missing.
  if (master.size() != translated.size()) {
    errorLog.emplace_back(language, LanguageErrorType::ScriptCount, masterScript.parentDialogFile,
                          masterScript.scriptTitle + ": (" + std::to_string(master.size()) + "/" +
                              std::to_string(translated.size()) + ")");
    return false;
  }
  for (std::size_t i = 0; i < master.size(); ++i) {
    // A null step counts as type None, so it matches another null or an untyped step.
    const StepType masterType = master[i] ? master[i]->stepType : StepType::None;
    const StepType translatedType = translated[i] ? translated[i]->stepType : StepType::None;
    if (masterType == translatedType) continue;
    errorLog.emplace_back(language, LanguageErrorType::ScriptSteps, masterScript.parentDialogFile,
                          masterScript.scriptTitle + ": StepID: " + std::to_string(i) + " MASTER: " +
                              std::string(StepTypeName(masterType)) + ", LOC: " +
                              std::string(StepTypeName(translatedType)));
    return false;
  }
  return true;
}

// The title serves as both group name and sole entry. With parentKnowledge left empty, this is a
// default group.
ScriptGroup::ScriptGroup(const Script& selectedScript)
    : scriptGroupName(selectedScript.scriptTitle), scriptNamesList{selectedScript.scriptTitle} {}

void ScriptGroup::Clone(const ScriptGroup& selectedGroup) {
  scriptGroupName = selectedGroup.scriptGroupName;
  scriptNamesList = selectedGroup.scriptNamesList;
  parentKnowledge = selectedGroup.parentKnowledge;
  // The play count is copied too, so the clone continues at the same script.
  total = selectedGroup.total;
  priority = selectedGroup.priority;
}
