// Story tasks turn a dialogue's script into a run of queued actions for one
// actor: lines become said lines, owner animations reactions, waits waits,
// and player-action steps the actions they name. Everything queued while a
// script is turned is stored when interrupted, so the run resumes where it stood.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/Player_Interactions.h"
#include "actions/ExecutorQueries.h"
#include "actions/ToolsActions.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "narrative/ActorContent.h"
#include "narrative/DialogTypes.h"
#include "narrative/HubDialogLists.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Script.h"
#include "narrative/ToolsDialog.h"
#include "narrative/ToolsKnowledge.h"
#include "narrative/actorDialog.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace {

using namespace ExecutorQueries;

// The member names, in value order.
template <typename E>
using NameTable = std::vector<std::pair<std::string_view, E>>;

// Built once, on the first call, by expanding ACTION_IDS, so an id added to that list can be named
// in scripts without an edit here. A row for SayLineAction becomes {"SayLineAction",
// ActionID::SayLineAction}; the list's numeric value is dropped. The names view string literals,
// so they stay valid for the whole run.
const NameTable<ActionID>& ActionNames() {
  static const NameTable<ActionID> table = {
#define ACTION_NAME_ROW(name, value) {#name, ActionID::name},
      ACTION_IDS(ACTION_NAME_ROW)
#undef ACTION_NAME_ROW
  };
  return table;
}

// Same scheme as the action table, fed by PLAYER_ACTION_PARAMETERS. None is a name like the others
// here, so callers must refuse it themselves.
const NameTable<PlayerActionParameter>& ParameterNames() {
  static const NameTable<PlayerActionParameter> table = {
#define PARAMETER_NAME_ROW(name, value) {#name, PlayerActionParameter::name},
      PLAYER_ACTION_PARAMETERS(PARAMETER_NAME_ROW)
#undef PARAMETER_NAME_ROW
  };
  return table;
}

// Exact, case-sensitive linear search; the first matching row wins. A name with a trailing space
// or other case gives nullopt, not an error.
template <typename E>
std::optional<E> Lookup(const NameTable<E>& table, std::string_view name) {
  for (const auto& [text, value] : table)
    if (text == name) return value;
  return std::nullopt;
}

// Every CR and every LF separates; empty pieces are kept.
std::vector<std::string> SplitLines(const std::string& text) {
  // Starts with one empty piece, so front() and back() are valid even when the text is empty.
  std::vector<std::string> parts(1);
  for (char c : text) {
    // "A\nB" gives two pieces, but "A\r\nB" gives three: "A", an empty one and "B". This matters
    // wherever pieces are counted.
    if (c == '\r' || c == '\n')
      parts.emplace_back();
    else
      parts.back().push_back(c);
  }
  return parts;
}

// Clears the generation flag however the generation ends.
struct GeneratingSequence {
  // Bound to the owner's member, so the guard must not outlive the object whose flag it holds.
  bool& flag;
  explicit GeneratingSequence(bool& f) : flag(f) { flag = true; }
  // Clears rather than restores: an inner guard on the same flag also ends the outer guard's
  // claim, which a nested generation has to make good.
  ~GeneratingSequence() { flag = false; }
};

}  // namespace

// Only picks the dialogue's active script; the steps themselves are turned by
// GenerateActionSequenceFromScript. A null dialogue or no script list queues nothing.
void Player_Interactions::GenerateActionSequenceFromDialog(const std::shared_ptr<actorDialog>& selectedDialog,
                                                           engine::Transform* targetObject) {
  Manager* hub = HubOf(*this);
  const ScriptList* scripts = HubDialogLists::SequenceScripts(hub);
  if (!selectedDialog || !scripts) return;
  GenerateActionSequenceFromScript(selectedDialog, ToolsDialog::GetDialogActiveScript(*selectedDialog, *scripts),
                                   targetObject);
}

void Player_Interactions::GenerateActionSequenceFromScript(const std::shared_ptr<actorDialog>& selectedDialog,
                                                           const std::shared_ptr<Script>& selectedScript,
                                                           engine::Transform* targetObject) {
  ActorContent* content = Content();
  if (!content || !selectedScript) return;
  Manager* hub = HubOf(*this);
  const ScriptList* scripts = HubDialogLists::SequenceScripts(hub);
  // Taken after the early exits, so a call that does nothing leaves the flag alone. It covers each
  // way out of the loop below, including the return in the knowledge step.
  GeneratingSequence generating(generatingActionsFromSequence);
  const Manager::Actors self = playerProperties ? playerProperties->actor : Manager::Actors::None;
  for (const auto& step : *selectedScript->scriptStepsList) {
    if (!step) continue;
    switch (step->stepType) {
      case StepType::TextLine: {
        if (!step->dialogLine) break;
        step->dialogLine->SetParentScript(*selectedScript);
        // The actor's own line is queued even without a target. Another actor's line needs one,
        // and carries this actor's transform as well; with no target it is dropped and the script
        // goes on.
        if (step->stepActor == self)
          ToolsActions::AddAction(*content, ActionID::SayLineAction, targetObject, step->dialogLine);
        else if (targetObject)
          ToolsActions::AddAction(*content, ActionID::SayLineAction, targetObject, &transform(), step->dialogLine);
        break;
      }
      case StepType::PlayAnimOwner:
        ToolsActions::AddAction(*content, ActionID::ReactionAction, step->stepSelectedAnim);
        break;
      case StepType::Wait: ToolsActions::AddAction(*content, ActionID::WaitAction, step->stepDuration, targetObject); break;
      case StepType::ExecuteScriptActorKnowledge: {
        // The hub's shared knowledge list takes precedence; the actor's own list serves only when
        // there is no knowledge manager.
        const ActorKnowledgeList& knowledge = hub && hub->knowledgeManager ? hub->knowledgeManager->allActorKnowledge
                                                                           : content->actorKnowledgeList;
        const auto fact = ToolsKnowledge::GetActorKnowledgeByString(step->textLine, knowledge);
        // A fact that is unknown or in the other state lets the script continue with its next
        // step. A match leaves this script for good.
        if (!fact || fact->state != step->stepResult) break;
        const auto next = scripts ? ToolsDialog::GetScriptFromTitle(step->extraTextLine, *scripts) : nullptr;
        // A script that names itself is not entered again, which would otherwise recurse without
        // end.
        if (next && next != selectedScript) {
          GenerateActionSequenceFromScript(selectedDialog, next, targetObject);
          // The nested call's guard has just cleared the flag; raise it again so that it holds
          // until this call's own guard goes.
          generatingActionsFromSequence = true;
        }
        // Reached on a match even if no follow-up script was found, so the remaining steps are
        // skipped either way.
        return;
      }
      case StepType::UpdateCurrentDialogScript: {
        const auto next = scripts ? ToolsDialog::GetScriptFromTitle(step->textLine, *scripts) : nullptr;
        // Changes the script the dialogue holds, not the one being turned: the loop still finishes
        // selectedScript. An empty script is never installed.
        if (next && selectedDialog && !next->scriptStepsList->empty())
          ToolsDialog::UpdateDialogScript(*selectedDialog, *next);
        break;
      }
      case StepType::PlayerAction: GeneratePlayerActionForSequence(*step, targetObject, selectedScript->scriptTitle); break;
      default: break;
    }
  }
}

// The step's text holds one item per line: first the action's name, then its arguments.
// scriptTitle serves only the error text. Whatever is refused here adds no action, and the caller
// carries on with the next step.
void Player_Interactions::GeneratePlayerActionForSequence(const ScriptStep& selectedStep,
                                                          engine::Transform* targetObject,
                                                          const std::string& scriptTitle) {
  ActorContent* content = Content();
  if (!content) return;
  const std::vector<std::string> parts = SplitLines(selectedStep.textLine);
  const std::string head = "GenerateActionSequenceFromScript(" + scriptTitle +
                           "): ERROR ScriptStep: " + std::string(StepTypeName(selectedStep.stepType)) + " [" +
                           parts.front() + "] ";
  const std::optional<ActionID> kind = Lookup(ActionNames(), parts.front());
  if (!kind) {
    Utilities::LogError(head + "is not an ActionID!");
    return;
  }
  switch (*kind) {
    case ActionID::StandUpInteraction: ToolsActions::AddAction(*content, *kind); return;
    // Both need a target and are dropped without a log entry when there is none.
    case ActionID::GoToWaypointAction:
    case ActionID::BeatUpAction:
      if (targetObject) ToolsActions::AddAction(*content, *kind, targetObject);
      return;
    case ActionID::UseSwitchAction: {
      // Name, parameter and location, so exactly three pieces; a text with only name and parameter
      // logs "needs 3, has 2".
      if (parts.size() != 3) {
        Utilities::LogError(head + "does not have the required arguments! (needs 3, has " +
                            std::to_string(parts.size()) + ".");
        return;
      }
      // An unknown name and a literal "None" both end up as None and are refused together.
      const PlayerActionParameter parameter = Lookup(ParameterNames(), parts[1]).value_or(PlayerActionParameter::None);
      if (parameter == PlayerActionParameter::None) {
        Utilities::LogError(head + "does not have a valid PlayerActionParameter. Value: " + parts[1]);
        return;
      }
      Manager* hub = HubOf(*this);
      Obj_Properties_Class* found = nullptr;
      // The loop doesn't stop at a hit, so with two switches in one location the later one in the
      // list is used. Without a hub nothing is found and the error below is logged.
      if (hub)
        for (const auto& candidate : hub->allSwitchesList)
          if (candidate && candidate->basicProperties.currentHotspot &&
              parts[2] == LocationName(candidate->basicProperties.currentHotspot->location))
            found = candidate.get();
      if (!found) {
        Utilities::LogError(head + "found no switch in " + parts[2] + "!");
        return;
      }
      // The target is the switch that was found, not the script's targetObject.
      ToolsActions::AddAction(*content, *kind, parameter, &found->transform());
      return;
    }
    // A valid ActionID that has no case above is ignored without a log entry.
    default: return;
  }
}
