/*
 * Checks that the dialogues and scripts refer only to names that exist, use no name twice and can
 * end. CheckDialogueContent runs the five checks over the lists of the Dialog_Manager; each logs
 * every finding through ToolsImporter::LogError and returns true only when it had none. The checks
 * change no records. Names are gathered from the complete lists first, so a reference may point to
 * an entry that comes later.
 */
#include "content_import/DialogueValidation.h"

#include <algorithm>

#include "content_import/ToolsImporter.h"
#include "core/Utilities.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"

namespace DialogueValidation {

namespace {

// The index counts from zero, so the third step of a script is shown as "step 2".
std::string StepPlace(const Script& script, std::size_t index, const ScriptStep& step) {
  return script.scriptTitle + " (" + std::string(ScriptDialogFileName(script.parentDialogFile)) + ") step " +
         std::to_string(index) + " [" + std::string(StepTypeName(step.stepType)) + "]";
}

// Skips null scripts, scripts without a step list and null steps. A skipped step still uses up its
// index, so the reported place matches the position in the list.
template <class F>
void ForEachStep(const ScriptList& scripts, F&& visit) {
  for (const auto& script : scripts) {
    if (!script || !script->scriptStepsList) continue;
    const ScriptStepList& steps = *script->scriptStepsList;
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i]) visit(*script, i, *steps[i]);
  }
}

std::vector<std::string> ScriptTitles(const ScriptList& scripts) {
  std::vector<std::string> titles;
  for (const auto& script : scripts)
    if (script) titles.push_back(script->scriptTitle);
  return titles;
}

std::vector<std::string> DialogNames(const actorDialogList& dialogs) {
  std::vector<std::string> names;
  for (const auto& dialog : dialogs)
    if (dialog) names.push_back(dialog->dialogName);
  return names;
}

// DialogExitScript also names a script but is left out here; CheckForCrossReferencedScripts adds
// it for itself.
bool IsScriptReference(StepType type) {
  return type == StepType::UpdateCurrentDialogScript || type == StepType::ExecuteScript;
}

}  // namespace

// The whole name must match, including upper and lower case.
bool FindStringInStringList(const std::string& name, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The ending step may stand anywhere in the script, not just at its end. A script with no list or
// an empty one is not valid.
bool IsExitNodeValid(const Script& script) {
  if (!script.scriptStepsList) return false;
  return std::any_of(script.scriptStepsList->begin(), script.scriptStepsList->end(), [](const auto& step) {
    return step && (step->stepType == StepType::EndOfDialog || step->stepType == StepType::GoToDialog);
  });
}

// Tests script references against the script titles and GoToDialog against the dialogue names;
// other step types pass. A missing script is also reported by CheckForCrossReferencedScripts, so
// one bad reference can give two log entries.
bool CheckForActorDialogInScripts(const actorDialogList& dialogs, const ScriptList& scripts) {
  const std::vector<std::string> titles = ScriptTitles(scripts);
  const std::vector<std::string> names = DialogNames(dialogs);
  bool clean = true;
  ForEachStep(scripts, [&](const Script& script, std::size_t i, const ScriptStep& step) {
    if (IsScriptReference(step.stepType) && !FindStringInStringList(step.textLine, titles)) {
      ToolsImporter::LogError("CheckForActorDialogInScripts() ERROR: " + StepPlace(script, i, step) +
                              " names the script '" + step.textLine + "', which does not exist!");
      clean = false;
    } else if (step.stepType == StepType::GoToDialog && !FindStringInStringList(step.textLine, names)) {
      ToolsImporter::LogError("CheckForActorDialogInScripts() ERROR: " + StepPlace(script, i, step) +
                              " names the dialog '" + step.textLine + "', which does not exist!");
      clean = false;
    }
  });
  return clean;
}

bool ConfirmAllActorDialogChildrenAreValid(const actorDialogList& dialogs) {
  const std::vector<std::string> names = DialogNames(dialogs);
  bool clean = true;
  for (const auto& dialog : dialogs) {
    if (!dialog) continue;
    for (const std::string& child : dialog->childrenDialogNames) {
      if (FindStringInStringList(child, names)) continue;
      ToolsImporter::LogError("ConfirmAllActorDialogChildrenAreValid() ERROR: " + dialog->dialogName + " (" +
                              std::string(ScriptDialogFileName(dialog->parentDialogFile)) + ") has the child '" +
                              child + "', which is no dialog!");
      clean = false;
    }
  }
  return clean;
}

// Covers the script references once more and, beyond them, the DialogExitScript steps, which no
// other check here looks at.
bool CheckForCrossReferencedScripts(const ScriptList& scripts) {
  const std::vector<std::string> titles = ScriptTitles(scripts);
  bool clean = true;
  ForEachStep(scripts, [&](const Script& script, std::size_t i, const ScriptStep& step) {
    if (!IsScriptReference(step.stepType) && step.stepType != StepType::DialogExitScript) return;
    if (FindStringInStringList(step.textLine, titles)) return;
    ToolsImporter::LogError("CheckForCrossReferencedScripts() ERROR: " + StepPlace(script, i, step) +
                            " references the script '" + step.textLine + "', which does not exist!");
    clean = false;
  });
  return clean;
}

// Works on the name lists handed in by the caller, not on the records, and turns each name the
// helper returns into one finding.
bool CheckForDuplicateDialogAndScriptTitles(const std::vector<std::string>& duplicateDialogNames,
                                            const std::vector<std::string>& duplicateScriptTitleNames) {
  bool clean = true;
  for (const std::string& name : Utilities::GetDuplicatesFromStringList(duplicateDialogNames)) {
    ToolsImporter::LogError("CheckForDuplicateDialogAndScriptTitles() ERROR: the dialog name '" + name +
                            "' is used more than once!");
    clean = false;
  }
  for (const std::string& title : Utilities::GetDuplicatesFromStringList(duplicateScriptTitleNames)) {
    ToolsImporter::LogError("CheckForDuplicateDialogAndScriptTitles() ERROR: the script title '" + title +
                            "' is used more than once!");
    clean = false;
  }
  return clean;
}

bool CheckForExitDialogErrors(const ScriptList& scripts) {
  bool clean = true;
  for (const auto& script : scripts) {
    // Exit scripts are known only by their title: "cop_exitDialog_2" is tested, while "ExitDialog"
    // is not, because the case differs.
    if (!script || script->scriptTitle.find("exitDialog") == std::string::npos) continue;
    const Script* tested = script.get();
    const ScriptStepList* steps = script->scriptStepsList.get();
    // A final knowledge test moves the check to the script in its extraTextLine. If exit script A
    // ends in a test naming B, then B needs the ending step, and an EndOfDialog earlier in A does
    // not count. Only one level is followed, so a B that ends in another test is judged by its own
    // steps.
    if (steps && !steps->empty() && steps->back() &&
        steps->back()->stepType == StepType::ExecuteScriptActorKnowledge) {
      const std::string& branchTitle = steps->back()->extraTextLine;
      const std::shared_ptr<Script> branch = ToolsDialog::GetScriptFromTitle(branchTitle, scripts);
      if (!branch) {
        // Nothing to test: the exit would end nowhere, which is a finding too.
        ToolsImporter::LogError("CheckForExitDialogErrors() ERROR: the exit script " + script->scriptTitle +
                                " ends in a knowledge test on the script '" + branchTitle +
                                "', which does not exist!");
        clean = false;
        // Goes on to the next script, since there is no branch to test and the finding is already
        // logged.
        continue;
      }
      // This plain pointer is used after the shared pointer above has gone, and relies on the
      // script list to keep the branch alive.
      tested = branch.get();
    }
    if (IsExitNodeValid(*tested)) continue;
    // Names the branch only when the test moved to another script, so the log shows where the
    // ending step is missing.
    const std::string through = tested == script.get() ? "" : " through its branch " + tested->scriptTitle;
    ToolsImporter::LogError("CheckForExitDialogErrors() ERROR: the exit script " + script->scriptTitle + through +
                            " has no EndOfDialog or GoToDialog step!");
    clean = false;
  }
  return clean;
}

bool CheckDialogueContent(const Dialog_Manager& dialogManager, const std::vector<std::string>& duplicateDialogNames,
                          const std::vector<std::string>& duplicateScriptTitleNames) {
  const actorDialogList& dialogs = dialogManager.presetAllDialogList;
  const ScriptList& scripts = dialogManager.presetAllScriptsList;
  bool clean = CheckForActorDialogInScripts(dialogs, scripts);
  // The call stands left of && on purpose: with clean first, one failed check would skip all the
  // later ones and their findings would not reach the log.
  clean = ConfirmAllActorDialogChildrenAreValid(dialogs) && clean;
  clean = CheckForCrossReferencedScripts(scripts) && clean;
  clean = CheckForDuplicateDialogAndScriptTitles(duplicateDialogNames, duplicateScriptTitleNames) && clean;
  clean = CheckForExitDialogErrors(scripts) && clean;
  return clean;
}

}  // namespace DialogueValidation
