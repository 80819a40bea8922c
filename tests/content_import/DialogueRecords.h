#pragma once
// Small dialogue records made in code: scripts of typed steps and dialogues,
// so the checks over built content can be shown without whole graphs.
#include <initializer_list>
#include <memory>
#include <string>

#include "narrative/Script.h"
#include "narrative/actorDialog.h"

namespace dialoguetest {

struct StepRow {
  StepType type = StepType::TextLine;
  std::string text;
  Manager::Actors actor = Manager::Actors::None;
  std::string extra;
};

// A script whose step 0 is its title step, followed by the given steps.
inline std::shared_ptr<Script> MakeScript(const std::string& title, ScriptDialogFile file,
                                          std::initializer_list<StepRow> steps) {
  auto script = std::make_shared<Script>();
  script->scriptTitle = title;
  script->parentDialogFile = file;
  auto titleStep = std::make_shared<ScriptStep>();
  titleStep->stepType = StepType::ScriptTitle;
  titleStep->textLine = title;
  titleStep->dialogLine->en_US = title;
  script->scriptStepsList->push_back(titleStep);
  for (const StepRow& row : steps) {
    auto step = std::make_shared<ScriptStep>();
    step->stepType = row.type;
    step->textLine = row.text;
    step->stepActor = row.actor;
    step->extraTextLine = row.extra;
    step->dialogLine->en_US = row.text;
    script->scriptStepsList->push_back(step);
  }
  return script;
}

inline std::shared_ptr<actorDialog> MakeDialog(const std::string& name, ScriptDialogFile file,
                                               std::initializer_list<std::string> children = {}) {
  auto dialog = std::make_shared<actorDialog>();
  dialog->dialogName = name;
  dialog->parentDialogFile = file;
  dialog->childrenDialogNames = children;
  return dialog;
}

}  // namespace dialoguetest
