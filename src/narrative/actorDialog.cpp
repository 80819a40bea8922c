/*
 * Copies one dialogue node into another, giving the copy script group objects of its own. Names,
 * flags and lists are copied by value.
 */
#include "narrative/actorDialog.h"

void actorDialog::Clone(const actorDialog& selectedDialog) {
  dialogName = selectedDialog.dialogName;
  parentDialogFile = selectedDialog.parentDialogFile;
  isTopic = selectedDialog.isTopic;
  interruptedTotal = selectedDialog.interruptedTotal;
  removeCurrentDialog = selectedDialog.removeCurrentDialog;
  neverAvailable = selectedDialog.neverAvailable;
  neverGreyedOut = selectedDialog.neverGreyedOut;
  dontGoToParent = selectedDialog.dontGoToParent;
  availableKnowledgeList = selectedDialog.availableKnowledgeList;
  unavailableKnowledgeList = selectedDialog.unavailableKnowledgeList;
  childrenDialogNames = selectedDialog.childrenDialogNames;

  // The source must be another object, because the groups held here are dropped before the
  // source's are read.
  defaultScriptGroup.reset();
  activeScriptGroup.reset();
  if (selectedDialog.defaultScriptGroup) {
    defaultScriptGroup = std::make_shared<ScriptGroup>();
    defaultScriptGroup->Clone(*selectedDialog.defaultScriptGroup);
    // Both pointers share one group, so a change made through either shows in both.
    activeScriptGroup = defaultScriptGroup;
  }

  actorKnowledgeScriptGroups.clear();
  actorKnowledgeScriptGroups.reserve(selectedDialog.actorKnowledgeScriptGroups.size());
  for (const auto& group : selectedDialog.actorKnowledgeScriptGroups) {
    auto copy = std::make_shared<ScriptGroup>();
    // A null source entry becomes an empty group, which keeps the indexes aligned.
    if (group) copy->Clone(*group);
    actorKnowledgeScriptGroups.push_back(std::move(copy));
  }
}
