/*
 * Searches the built narrative records and returns the hits as text, one line per hit. The script
 * searches go through ForEachStep and differ in the test they apply and in the lists they read;
 * dialogues, story steps and triggers have loops of their own. The component lookups start from
 * the content-manager object, and the records are only read. Searches that return an optional give
 * nothing both when there is no hit and when the component they need is absent.
 */
#include "content_import/ContentSearch.h"

#include <algorithm>
#include <cstdio>

#include "actions/PlayerActionAnims.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/NarrativeNames.h"
#include "narrative/Story.h"
#include "narrative/StoryStep.h"
#include "narrative/StoryTrigger.h"

namespace ToolsImporter {

namespace {

// Changes only the letters a to z; other bytes stay as they are.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string TypeName(const ScriptStep& step) { return std::string(StepTypeName(step.stepType)); }
std::string FileName(ScriptDialogFile file) { return std::string(ScriptDialogFileName(file)); }

// Pads to at least two digits: 7 gives 07, while 123 stays 123.
std::string TwoDigits(std::size_t index) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02zu", index);
  return buffer;
}

// A value matches equal to the text, or (not exact) containing it. A step
// without a value matches nothing.
bool Matches(const std::string& value, const std::string& text, bool exactMatch) {
  // Case counts in both modes. When the match is not exact, an empty search text is found in every
  // value that is not empty.
  if (exactMatch) return value == text;
  if (value.empty()) return false;
  return value.find(text) != std::string::npos;
}

// Turns an empty report into nothing, so a caller can tell "no hits" without looking at the text.
std::optional<std::string> Report(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Only filters that are switched on count. With none switched on the list is empty and IsSelected
// refuses every step, so a script search then finds nothing.
std::vector<std::string> SelectedTypeNames(const std::vector<StepTypeFilter>& filters) {
  std::vector<std::string> names;
  for (const StepTypeFilter& filter : filters)
    if (filter.state) names.emplace_back(StepTypeName(filter.selectedStep));
  return names;
}

bool IsSelected(const std::vector<std::string>& names, StepType type) {
  return std::find(names.begin(), names.end(), StepTypeName(type)) != names.end();
}

// Every step of every script, in order, with its index.
template <class F>
void ForEachStep(const ScriptList& scripts, F&& visit) {
  for (const auto& script : scripts) {
    if (!script || !script->scriptStepsList) continue;
    const ScriptStepList& steps = *script->scriptStepsList;
    // Null steps are skipped but still counted, so the index passed on is the step's real position
    // in the script.
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i]) visit(*script, *steps[i], i);
  }
}

}  // namespace

// Picks the field that carries a step's meaning for its type. For audio and animation steps
// textLine is not consulted, so text searches built on this value do not see it there.
std::string GetStepSearchValue(const ScriptStep& step) {
  switch (step.stepType) {
    case StepType::PlayAudio:
    case StepType::PlayAudioOverlap:
      return step.selectedAudioName;
    case StepType::PlayAnimOwner:
    case StepType::PlayAnimJoiner:
      return PlayerActionAnimsName(step.stepSelectedAnim);
    default:
      return step.textLine;
  }
}

// Covers the scripts in presetAllScriptsList only, not those of the sequences. Each hit shows the
// step's index and its search value.
std::optional<std::string> FindNodesOfStepType(StepType stepType, engine::GameObject& contentManager) {
  const Dialog_Manager* dialogs = contentManager.GetComponent<Dialog_Manager>();
  if (!dialogs) return std::nullopt;
  std::string report;
  ForEachStep(dialogs->presetAllScriptsList, [&](const Script& script, const ScriptStep& step, std::size_t i) {
    if (step.stepType != stepType) return;
    report += "ScriptStep (" + std::to_string(i) + ") [" + TypeName(step) + "]: [" + FileName(script.parentDialogFile) +
              "] " + script.scriptTitle + " (" + ActorsName(step.stepActor) + "): " + GetStepSearchValue(step) + "\n";
  });
  return Report(std::move(report));
}

std::optional<std::string> FindNodesWithActor(Manager::Actors actor, engine::GameObject& contentManager) {
  const Dialog_Manager* dialogs = contentManager.GetComponent<Dialog_Manager>();
  if (!dialogs) return std::nullopt;
  std::string report;
  ForEachStep(dialogs->presetAllScriptsList, [&](const Script& script, const ScriptStep& step, std::size_t) {
    // None is an ordinary value here and lists the steps whose actor is None; in
    // GetPropertyMatchOnScriptList it means no restriction instead.
    if (step.stepActor != actor) return;
    report += "SCRIPT STEP [" + TypeName(step) + "]: [" + FileName(script.parentDialogFile) + "] " +
              script.scriptTitle + " - " + ActorsName(step.stepActor) + " - " + step.textLine + "\n";
  });
  return Report(std::move(report));
}

// A step must pass three tests in turn: a selected type, the actor if one is given, and the text.
// The caller gets a plain string, possibly empty, so that several lists can be joined into one
// report.
std::string GetPropertyMatchOnScriptList(const ScriptList& scripts, const std::string& text,
                                         const std::vector<std::string>& stepTypeNames, bool exactMatch,
                                         Manager::Actors actor) {
  std::string report;
  ForEachStep(scripts, [&](const Script& script, const ScriptStep& step, std::size_t i) {
    if (!IsSelected(stepTypeNames, step.stepType)) return;
    if (actor != Manager::Actors::None && step.stepActor != actor) return;
    const std::string value = GetStepSearchValue(step);
    if (!Matches(value, text, exactMatch)) return;
    // The suffix is the step's index: step 7 of a script titled Intro is shown as Intro_ID_07.
    report += "SCRIPT STEP [" + TypeName(step) + "]: [" + FileName(script.parentDialogFile) + "] " +
              script.scriptTitle + "_ID_" + TwoDigits(i) + " - " + ActorsName(step.stepActor) + " - " + value + "\n";
  });
  return report;
}

// Looks at the dialogue's name alone, not at its knowledge or children.
std::string GetPropertyMatchOnDialogList(const actorDialogList& dialogs, const std::string& text, bool exactMatch) {
  std::string report;
  for (const auto& dialog : dialogs)
    if (dialog && Matches(dialog->dialogName, text, exactMatch))
      report += "ACTOR DIALOG [" + dialog->dialogName + " (" + FileName(dialog->parentDialogFile) + ") ]\n";
  return report;
}

std::optional<std::string> FindSelectedStringInStaticData(const std::string& text, engine::GameObject& contentManager,
                                                          const std::vector<StepTypeFilter>& filters, bool exactMatch,
                                                          bool includeDialogs, Manager::Actors actor) {
  const Dialog_Manager* dialogs = contentManager.GetComponent<Dialog_Manager>();
  if (!dialogs) return std::nullopt;
  const std::vector<std::string> names = SelectedTypeNames(filters);
  // Scripts come first, then sequence scripts, then the two dialogue lists, and the report keeps
  // that order. Step types and actor narrow the script parts only; dialogues are matched by text
  // alone.
  std::string report = GetPropertyMatchOnScriptList(dialogs->presetAllScriptsList, text, names, exactMatch, actor);
  report += GetPropertyMatchOnScriptList(dialogs->presetAllSequencesScriptList, text, names, exactMatch, actor);
  if (includeDialogs) {
    report += GetPropertyMatchOnDialogList(dialogs->presetAllDialogList, text, exactMatch);
    report += GetPropertyMatchOnDialogList(dialogs->presetAllSequencesList, text, exactMatch);
  }
  return Report(std::move(report));
}

// Finds where one property name is used, always by exact comparison. Without a Dialog_Manager the
// story part still runs, unlike in FindSelectedStringInStaticData, which gives up. Neither flag
// affects the script steps, which are searched whenever the dialogues' component is there.
std::optional<std::string> FindSelectedPropertyVariableInStaticData(const std::string& propertyName,
                                                                    engine::GameObject& contentManager,
                                                                    const std::vector<StepTypeFilter>& filters,
                                                                    bool includeDialogs, bool includeStory) {
  std::string report;
  const std::string& name = propertyName;
  if (const Dialog_Manager* dialogs = contentManager.GetComponent<Dialog_Manager>()) {
    const std::vector<std::string> names = SelectedTypeNames(filters);
    ForEachStep(dialogs->presetAllScriptsList, [&](const Script& script, const ScriptStep& step, std::size_t) {
      // Compares textLine directly instead of the value from GetStepSearchValue, so an audio or
      // animation name is not found this way.
      if (!IsSelected(names, step.stepType) || step.textLine != name) return;
      report += "SCRIPT STEP [" + TypeName(step) + "]: " + script.scriptTitle + " (" +
                FileName(script.parentDialogFile) + ")  - " + ActorsName(step.stepActor) + " - " + step.textLine + "\n";
    });
    if (includeDialogs) {
      for (const auto& dialog : dialogs->presetAllDialogList) {
        if (!dialog) continue;
        const std::string where = dialog->dialogName + " (" + FileName(dialog->parentDialogFile) + ")";
        // No early exit: a name listed twice is reported twice, and one dialogue can give hits
        // from its available and unavailable facts, its groups and its children.
        for (const std::string& fact : dialog->availableKnowledgeList)
          if (fact == name) report += "DIALOG [AvailableKnowledgeList]: " + where + "  contains " + name + "\n";
        for (const std::string& fact : dialog->unavailableKnowledgeList)
          if (fact == name) report += "DIALOG [UnavailableKnowledgeList] : " + where + " contains " + name + "\n";
        for (const auto& group : dialog->actorKnowledgeScriptGroups)
          if (group && group->parentKnowledge == name)
            report += "DIALOG [UPDATE]: " + where + "  - " + group->scriptGroupName + " contains " + name + "\n";
        for (const std::string& child : dialog->childrenDialogNames)
          if (child == name) report += "DIALOG [CHILDREN]: " + where + "  has child " + name + "\n";
      }
    }
  }
  if (includeStory) {
    if (const Knowledge_Manager* knowledge = contentManager.GetComponent<Knowledge_Manager>()) {
      for (const auto& content : knowledge->allActorsContent) {
        if (!content) continue;
        const std::string actor = Upper(ActorsName(content->actor));
        // Splits are matched whether or not they are on a fact, since the search is for property
        // names in general; ContentReferences::KnowledgeUses takes only those on facts.
        for (const auto& step : content->storyStepList)
          if (step && step->content == StoryStepContent::ActorPropertySplit && step->actorPropertyName == name)
            report += "STORY [ActorPropertySplit]: " + actor + " with node: " + step->contentName + "[" +
                      std::to_string(step->id) + "] child of " + step->parentStoryName + " contains " + name + "\n";
        for (const auto& trigger : content->globalTriggerList)
          if (trigger && trigger->name == name)
            report += "STORY [Trigger]: " + actor + " globalTriggerList Trigger with ENTRY [" + trigger->entryName +
                      "] and EXIT[" + trigger->exitName + "], matches " + name + "\n";
        // Triggers sit in two places, the actor's global list above and each story's monitor list
        // here; the second kind of hit also names the story.
        for (const auto& story : content->storyList) {
          if (!story) continue;
          for (const auto& trigger : story->monitorTriggerList)
            if (trigger && trigger->name == name)
              report += "STORY [Trigger]: " + actor + " in " + story->title + " monitorTriggerList Trigger with ENTRY [" +
                        trigger->entryName + "] and EXIT[" + trigger->exitName + "], matches " + name + "\n";
        }
      }
    }
  }
  return Report(std::move(report));
}

}  // namespace ToolsImporter
