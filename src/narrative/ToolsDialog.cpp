/*
 * Answers questions about dialogues: which replies are open, which script is active, what title or
 * line to show, and whether a script has been used. Dialogues, scripts and facts refer to each
 * other by name, so most answers are found by searching the lists passed in. Availability, titles
 * and used-checks follow such references onward and carry a list of what they have visited, so
 * that a loop in the content ends with a logged error. Text lines found by id are kept in a shared
 * cache, and a few overloads fetch their lists from the hub or the content manager.
 */
#include "narrative/ToolsDialog.h"

#include <algorithm>
#include <vector>

#include "actions/Object_Manager.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "narrative/NarrativeNames.h"

namespace ToolsDialog {
namespace {

// Stays silent on a miss and returns a pointer owned by the list, valid only while the list keeps
// that fact.
const ActorKnowledge* FindKnowledge(const ActorKnowledgeList& knowledge, std::string_view name) {
  for (const auto& fact : knowledge)
    if (fact && fact->name == name) return fact.get();
  return nullptr;
}

// Same search, but a miss is logged with the caller's name and the dialogue or script concerned,
// because a misspelt fact name would otherwise just look like an unknown fact.
const ActorKnowledge* FindKnowledgeOrLog(const ActorKnowledgeList& knowledge, std::string_view name,
                                         std::string_view caller, std::string_view subject) {
  const ActorKnowledge* fact = FindKnowledge(knowledge, name);
  if (!fact)
    Utilities::LogError(std::string(caller) + "(" + std::string(subject) + ") ERROR: knowledge " + std::string(name) +
                        " does not exist!");
  return fact;
}

const ScriptStepList& StepsOf(const Script& script) {
  // A script without a step list reads as one with no steps. The empty list is static so that the
  // returned reference stays valid, and callers can loop without a null check.
  static const ScriptStepList kNoSteps;
  return script.scriptStepsList ? *script.scriptStepsList : kNoSteps;
}

// Points into the hub's own list and is null without a hub; each caller must check it before use.
const ScriptList* ClonedSequenceScripts(Manager* hub) { return hub ? &hub->clonedAllSequencesScriptList : nullptr; }
const ScriptList* ClonedScripts(Manager* hub) { return hub ? &hub->clonedAllScriptsList : nullptr; }

// For a fact with resetState, having been set once is enough: state false with total 1 still
// counts as present. Without resetState, only the current state matters.
bool IsPresent(const ActorKnowledge& fact) { return fact.state || (fact.resetState && fact.total >= 1); }

bool Available(const ActorKnowledgeList& knowledge, const actorDialogList& dialogs, const actorDialog& dialog,
               std::vector<const actorDialog*>& topics);

actorDialogList AvailableReplies(const actorDialog& dialog, const ActorKnowledgeList& knowledge,
                                 const actorDialogList& dialogs, std::vector<const actorDialog*>& topics) {
  // Keeps the order in which the dialogue names its children. The topics list is handed on so that
  // nested topics share one record of the current chain.
  actorDialogList replies;
  for (const auto& child : GetChildActorDialogFromSelectedDialog(dialog, dialogs))
    if (Available(knowledge, dialogs, *child, topics)) replies.push_back(child);
  return replies;
}

// Decides for one dialogue, asking its replies first if it is a topic. It and AvailableReplies
// call each other, going one level deeper for each topic among the replies.
bool Available(const ActorKnowledgeList& knowledge, const actorDialogList& dialogs, const actorDialog& dialog,
               std::vector<const actorDialog*>& topics) {
  // A topic is only worth offering if at least one reply is open. Take topic A with the single
  // reply B, itself a topic whose only reply is A: the second visit to A is refused, so B has no
  // reply and neither has A.
  if (dialog.isTopic) {
    // A topic among its own replies would ask itself forever.
    if (std::find(topics.begin(), topics.end(), &dialog) != topics.end()) {
      Utilities::LogError("IsDialogAvailable(" + dialog.dialogName + ") ERROR: the topic is one of its own replies!");
      return false;
    }
    topics.push_back(&dialog);
    const bool hasReply = !AvailableReplies(dialog, knowledge, dialogs, topics).empty();
    // Removed again after its replies are checked, so the list holds only the chain above the
    // current dialogue. The same topic may then appear under two different parents without being
    // taken for a loop.
    topics.pop_back();
    if (!hasReply) return false;
  }
  if (dialog.neverAvailable) return false;
  if (dialog.removeCurrentDialog) return false;
  // All required facts must hold and no excluding fact may be present. The second check is skipped
  // once the first has failed.
  return CheckKnowledgeListAvailability(knowledge, dialog) && !CheckKnowledgeListUnavailability(knowledge, dialog);
}

// The line of the first dialogue title step of the script, if any.
bool FirstTitleLine(const Script& script, std::string& title) {
  // Stops at the first title step that has a line. The title passed in is left as it was when
  // there is none, so a caller can keep its earlier value.
  for (const auto& step : StepsOf(script)) {
    if (step && step->stepType == StepType::DialogTitle && step->dialogLine) {
      title = step->dialogLine->GetActiveLanguageLineFromGamePrefs(true);
      return true;
    }
  }
  return false;
}

// The placeholder and an empty text both count as no title, which is what sends Title on to its
// search through branches.
bool IsMissing(const std::string& title) { return title.empty() || title == kMissingTitle; }

// Looks for title steps in the dialogue's own script first, and only if that gives nothing follows
// knowledge branches and GoToDialog steps. The visited list is not shortened on return, since each
// call goes on to one next dialogue at most.
std::string Title(const actorDialog& dialog, const ScriptList& scripts, const actorDialogList& dialogs,
                  const ActorKnowledgeList& knowledge, std::vector<const actorDialog*>& visited) {
  std::string title(kMissingTitle);
  if (std::find(visited.begin(), visited.end(), &dialog) != visited.end()) {
    Utilities::LogError("GetDialogTitle(" + dialog.dialogName + ") ERROR: GoToDialog steps lead back to this dialogue!");
    return title;
  }
  visited.push_back(&dialog);
  const auto script = GetDialogActiveScript(dialog, scripts);
  if (!script) return title;

  // There is no break, so the last title step with a line wins here, unlike in FirstTitleLine.
  for (const auto& step : StepsOf(*script))
    if (step && step->stepType == StepType::DialogTitle && step->dialogLine)
      title = step->dialogLine->GetActiveLanguageLineFromGamePrefs(true);

  if (IsMissing(title)) {
    for (const auto& step : StepsOf(*script)) {
      if (!step) continue;
      if (step->stepType == StepType::ExecuteScriptActorKnowledge) {
        const ActorKnowledge* fact = FindKnowledgeOrLog(knowledge, step->textLine, "GetDialogTitle", dialog.dialogName);
        // Only a branch whose expected result equals the fact's state is taken. An unknown fact
        // takes neither branch, even one that expects false.
        if (!fact || fact->state != step->stepResult) continue;
        // The loop goes on afterwards, so a later matching branch or a GoToDialog can still
        // replace the title found here.
        if (const auto branch = GetScriptFromTitle(step->extraTextLine, scripts)) FirstTitleLine(*branch, title);
      } else if (step->stepType == StepType::GoToDialog) {
        if (const auto next = GetActorDialogFromString(step->textLine, dialogs))
          title = Title(*next, scripts, dialogs, knowledge, visited);
        // GoToDialog hands the title over to another dialogue, so the steps after it are not
        // looked at, even if that dialogue was not found.
        break;
      }
    }
  }

  if (IsMissing(title))
    Utilities::LogError("GetScriptTitle(" + script->scriptTitle + ") Found a ScriptTitle but its empty!");
  return title;
}

std::string ActorName(Manager::Actors actor) { return ActorsName(actor); }

}  // namespace

std::map<TextLineID, std::shared_ptr<DialogLine>>& textLineIDLookUp() {
  // One cache for the whole program, created on first use. Callers get a reference to it, so
  // changes made through it affect later lookups.
  static std::map<TextLineID, std::shared_ptr<DialogLine>> cache;
  return cache;
}

// ---- lookups by name

std::shared_ptr<actorDialog> GetActorDialogFromString(std::string_view name, const actorDialogList& list) {
  // The first match wins if names repeat. A miss is logged and gives null, which callers must
  // check.
  for (const auto& dialog : list)
    if (dialog && dialog->dialogName == name) return dialog;
  engine::Debug::LogError("GetDialogFromString(" + std::string(name) +
                          "): ERROR: Could not find selected dialogue in selected dialogList");
  return nullptr;
}

std::shared_ptr<Script> GetScriptFromTitle(std::string_view title, const ScriptList& list) {
  for (const auto& script : list) {
    if (!script) continue;
    const ScriptStepList& steps = StepsOf(*script);
    // A script is known by the text of its first step, not by its scriptTitle field. One whose
    // first step is missing cannot be found by any title.
    if (!steps.empty() && steps[0] && steps[0]->textLine == title) return script;
  }
  Utilities::LogError("GetScriptFromTitle (" + std::string(title) + ") ERROR: Script not found!");
  return nullptr;
}

// ---- scripts of a dialogue

std::shared_ptr<Script> GetDialogActiveScript(const actorDialog& dialog, const ScriptList& scripts) {
  // Picks the script by how far the group's total has come, and stays on the last one once the
  // names run out.
  const ScriptGroup* group = dialog.activeScriptGroup.get();
  if (!group || group->scriptNamesList.empty()) {
    Utilities::LogError("GetDialogActiveScript(" + dialog.dialogName + ") ERROR: the active script group has no script!");
    return nullptr;
  }
  const std::size_t last = group->scriptNamesList.size() - 1;
  // With three names, totals 0, 1 and 2 give that position, and 5 gives 2. Negative totals are
  // raised to 0 before the cast, as they would otherwise turn into a huge unsigned number and
  // select the last script.
  const std::size_t index = std::min(static_cast<std::size_t>(std::max(group->total, 0)), last);
  return GetScriptFromTitle(group->scriptNamesList[index], scripts);
}

bool DoesDialogHaveOwnerAnimation(const actorDialog& dialog, const ScriptList& scripts) {
  const auto script = GetDialogActiveScript(dialog, scripts);
  if (!script) return false;
  for (const auto& step : StepsOf(*script)) {
    // Title steps are passed over, and the first other step decides alone. An owner animation that
    // comes after a spoken line therefore gives false.
    if (!step || step->stepType == StepType::ScriptTitle) continue;
    return step->stepType == StepType::PlayAnimOwner;
  }
  return false;
}

void UpdateDialogScript(actorDialog& dialog, const Script& script) {
  // Puts a new group in place instead of changing the old one, so anyone else holding the old
  // group does not see the switch.
  dialog.activeScriptGroup = std::make_shared<ScriptGroup>(script);
}

void UpdateDialogActiveScript(actorDialog& dialog, const Script& script) { UpdateDialogScript(dialog, script); }

// ---- availability and replies

bool IsDialogAvailable(const ActorKnowledgeList& knowledge, const actorDialogList& dialogs, const actorDialog& dialog) {
  // Starts with an empty chain; Available adds the dialogue itself if it is a topic.
  std::vector<const actorDialog*> topics;
  return Available(knowledge, dialogs, dialog, topics);
}

// Every listed fact must be known. An empty list passes, and an unknown name fails after being
// logged.
bool CheckKnowledgeListAvailability(const ActorKnowledgeList& knowledge, const actorDialog& dialog) {
  for (const std::string& name : dialog.availableKnowledgeList) {
    const ActorKnowledge* fact =
        FindKnowledgeOrLog(knowledge, name, "CheckKnowledgeListAvailability", dialog.dialogName);
    if (!fact) return false;
    // For a resetState fact only the count matters here: with state true and total 0 it is not yet
    // known, although IsPresent would accept it.
    const bool known = fact->resetState ? fact->total != 0 : fact->state;
    if (!known) return false;
  }
  return true;
}

bool CheckKnowledgeListUnavailability(const ActorKnowledgeList& knowledge, const actorDialog& dialog) {
  for (const std::string& name : dialog.unavailableKnowledgeList) {
    // This name is a fixed marker rather than a fact, so it is tested before the lookup, which
    // would otherwise report it as missing.
    if (name == "DialogNotAvailable") return true;
    const ActorKnowledge* fact =
        FindKnowledgeOrLog(knowledge, name, "CheckKnowledgeListUnavailability", dialog.dialogName);
    // One present fact is enough to close the dialogue. A name that cannot be found closes
    // nothing, the opposite of its effect in the availability check.
    if (fact && IsPresent(*fact)) return true;
  }
  return false;
}

actorDialogList GetChildActorDialogFromSelectedDialog(const actorDialog& dialog, const actorDialogList& dialogs) {
  actorDialogList children;
  // The outer loop runs over the names, so replies come in the order the dialogue lists them, not
  // in that of the full list. Names without a match are left out without a log entry.
  for (const std::string& name : dialog.childrenDialogNames)
    for (const auto& candidate : dialogs)
      if (candidate && candidate->dialogName == name) children.push_back(candidate);
  return children;
}

actorDialogList GetAvailableRepliesList(const actorDialog& dialog, const ActorKnowledgeList& knowledge,
                                        const actorDialogList& dialogs) {
  // The dialogue itself is entered at the start because its replies are asked for directly,
  // without passing through Available. A reply topic that leads back to it is then recognised as a
  // loop.
  std::vector<const actorDialog*> topics{&dialog};
  return AvailableReplies(dialog, knowledge, dialogs, topics);
}

bool IsDialogUsed(const ActorKnowledgeList& knowledge, const actorDialogList& dialogs, const ScriptList& scripts,
                  const actorDialog& dialog) {
  (void)dialogs;
  // A dialogue with children does not count as used, whatever state its script is in.
  if (!dialog.childrenDialogNames.empty()) return false;
  const auto script = GetDialogActiveScript(dialog, scripts);
  return script && IsSelectedScriptUsed(knowledge, scripts, *script);
}

// Follows the knowledge branches at the end of a script until it reaches one that does not end in
// a branch, and answers with that script's isUsed. The flags of the scripts passed through are not
// consulted.
bool IsSelectedScriptUsed(const ActorKnowledgeList& knowledge, const ScriptList& scripts, const Script& script) {
  std::vector<const Script*> visited;
  const Script* current = &script;
  std::shared_ptr<Script> held;
  while (true) {
    if (std::find(visited.begin(), visited.end(), current) != visited.end()) {
      Utilities::LogError("IsSelectedScriptUsed(" + script.scriptTitle +
                          ") ERROR: knowledge branches lead back to script " + current->scriptTitle + "!");
      return false;
    }
    visited.push_back(current);
    const ScriptStepList& steps = StepsOf(*current);
    // Two steps are needed because a branch ends in a pair, one step for each outcome. A shorter
    // script answers for itself.
    if (steps.size() < 2 || !steps.back() || steps.back()->stepType != StepType::ExecuteScriptActorKnowledge)
      return current->isUsed;
    const ScriptStep& last = *steps.back();
    const ScriptStep* pair = steps[steps.size() - 2].get();
    const ActorKnowledge* fact = FindKnowledgeOrLog(knowledge, last.textLine, "IsSelectedScriptUsed", current->scriptTitle);
    // An unknown fact is treated as false, so the outcome for false is followed.
    const bool state = fact && fact->state;
    // Suppose the last step expects true and names A, and the one before it names B. A true fact
    // leads to A, a false one to B; if the step before is null, A is used in both cases.
    const std::string& nextTitle = state == last.stepResult || !pair ? last.extraTextLine : pair->extraTextLine;
    // current is a bare pointer, so this owner must outlive each turn of the loop. A title that
    // finds no script ends the search as not used.
    held = GetScriptFromTitle(nextTitle, scripts);
    if (!held) return false;
    current = held.get();
  }
}

bool DoesScriptHaveDialogLines(const Script& script) {
  for (const auto& step : StepsOf(script))
    if (step && (step->stepType == StepType::TextLine || step->stepType == StepType::TextLineEmotion)) return true;
  return false;
}

// ---- titles and lines

std::string GetDialogTitle(const actorDialog& dialog, const ScriptList& scripts, const actorDialogList& dialogs,
                           const ActorKnowledgeList& knowledge) {
  // A fresh list for each request, so loop detection covers one lookup only.
  std::vector<const actorDialog*> visited;
  return Title(dialog, scripts, dialogs, knowledge, visited);
}

std::shared_ptr<DialogLine> GetDialogLineFromID(std::string_view scriptName, const ScriptList& sequenceScripts) {
  const auto script = GetScriptFromTitle(scriptName, sequenceScripts);
  if (!script) {
    Utilities::LogError("GetDialogLineFromID(" + std::string(scriptName) + "): ERROR: Script was not found!");
    return nullptr;
  }
  const ScriptStepList& steps = StepsOf(*script);
  // Step 0 carries the script's title, so the spoken line is expected in step 1.
  if (steps.size() < 2 || !steps[1] || !steps[1]->dialogLine) {
    Utilities::LogError("GetDialogLineFromID(" + std::string(scriptName) + "): ERROR: Script has no spoken line!");
    return nullptr;
  }
  // Tells the line which script it was fetched through before it is handed out. The caller gets
  // the script's own line object, not a copy.
  steps[1]->dialogLine->SetParentScript(*script);
  return steps[1]->dialogLine;
}

std::shared_ptr<DialogLine> GetDialogLineFromID(ActorLineID id, const ScriptList& sequenceScripts) {
  return GetDialogLineFromID(ActorLineIDName(id), sequenceScripts);
}

std::shared_ptr<DialogLine> GetDialogLineFromID(ActorLineID id) {
  const ScriptList* scripts = ClonedSequenceScripts(Manager::FindHub());
  if (!scripts) {
    Utilities::LogError("GetDialogLineFromID(" + std::string(ActorLineIDName(id)) + "): ERROR: Missing MANAGER!");
    return nullptr;
  }
  return GetDialogLineFromID(id, *scripts);
}

std::shared_ptr<DialogLine> GetTextLineFromID(TextLineID id, const DialogLineList& table) {
  auto& cache = textLineIDLookUp();
  // A hit is returned without looking at the table, so the table passed in matters only until the
  // id has been found once.
  if (auto it = cache.find(id); it != cache.end()) return it->second;

  for (const auto& line : table) {
    if (!line || line->audioKeyName.empty()) continue;
    std::string rest = line->audioKeyName;
    // Removes every occurrence of the folder path, since the parser expects the bare id. The
    // search resumes at the place of the last cut, where the next occurrence may now begin.
    for (std::size_t at = rest.find(singleLineFolderPath); at != std::string::npos;
         at = rest.find(singleLineFolderPath, at))
      rest.erase(at, singleLineFolderPath.size());
    std::string failure;
    const auto parsed = ParseTextLineID(rest, &failure);
    if (!parsed) {
      engine::Debug::LogError("ERROR: ActorLineID (" + rest + ") doesn't exist. Did you 'Build CSV files' first?\n" +
                              failure);
      // A key that does not parse is logged and skipped, so one bad entry does not hide the lines
      // after it.
      continue;
    }
    // None is not accepted as a match, so asking for it ends in the placeholder below.
    if (*parsed == TextLineID::None || *parsed != id) continue;
    // Only real lines are cached. The placeholder is built anew for each miss, so a line added to
    // the table later can still be found.
    cache[id] = line;
    return line;
  }

  const std::string name(TextLineIDName(id));
  Utilities::LogError("GetTextLineFromID(" + name + ") Line does not exists in library!");
  auto missing = std::make_shared<DialogLine>();
  missing->en_US = "Missing DialogLine: " + name;
  return missing;
}

std::shared_ptr<DialogLine> GetTextLineFromID(TextLineID id, const DialogLineList& table, bool skipLogHeading) {
  (void)skipLogHeading;
  return GetTextLineFromID(id, table);
}

// Returns null only if the content manager or its component is missing; an unknown id still gives
// a visible placeholder line from the table version.
std::shared_ptr<DialogLine> GetTextLineFromID(TextLineID id) {
  engine::GameObject* content = engine::GameObject::FindWithTag("ContentManager");
  Object_Manager* objects = content ? content->GetComponent<Object_Manager>() : nullptr;
  const DialogLineList* table = objects ? &objects->availableTextLines : nullptr;
  if (!table) {
    engine::Debug::LogError("GetTextLineFromID(" + std::string(TextLineIDName(id)) + ") Could not find ContentManager!");
    return nullptr;
  }
  return GetTextLineFromID(id, *table);
}

std::shared_ptr<DialogLine> GetTextLineFromID(TextLineID id, bool skipLogHeading) {
  (void)skipLogHeading;
  return GetTextLineFromID(id);
}

ObjBaseDescription GenerateObjectBasicDescription(Obj_Properties_Class::objectClassList objectClass, ObjectID id) {
  ObjBaseDescription description(id);
  if (objectClass == Obj_Properties_Class::objectClassList::DropSurface) return description;
  // The text id is the object's name with "Obj" in front, so an object named Lamp would be looked
  // up as ObjLamp. If no such id exists, the description stays as constructed.
  const std::optional<TextLineID> line = ParseTextLineID("Obj" + std::string(ObjectIDName(id)));
  if (!line) return description;
  // A missing table entry still yields the placeholder as the name; the old name is kept only when
  // no content manager was found.
  if (std::shared_ptr<DialogLine> name = GetTextLineFromID(*line)) description.objName = name;
  return description;
}

std::shared_ptr<DialogLine> GetRandomLineFromCustomScript(const Script& script) {
  const ScriptStepList& steps = StepsOf(script);
  if (steps.size() < 2) {
    Utilities::LogError("GetRandomLineFromCustomScript(" + script.scriptTitle +
                        ") ERROR: the script has no spoken line!");
    return nullptr;
  }
  // Starts from 1 to leave out the title in step 0. The step drawn may be one without a line, in
  // which case the result is null rather than another draw.
  const int index = engine::Random::Range(1, static_cast<int>(steps.size()));
  const auto& step = steps[static_cast<std::size_t>(index)];
  if (!step || !step->dialogLine) return nullptr;
  step->dialogLine->SetParentScript(script);
  return step->dialogLine;
}

std::shared_ptr<DialogLine> GetRandomLineFromSelectedDialogScript(const actorDialog& dialog, int position) {
  const ScriptGroup* group = dialog.activeScriptGroup.get();
  // The sign is tested before the cast, because a negative position would become a very large
  // unsigned value. The order also keeps a missing group from being read.
  if (!group || position < 0 || static_cast<std::size_t>(position) >= group->scriptNamesList.size()) {
    Utilities::LogError("GetRandomLineFromSelectedDialogScript(" + dialog.dialogName + ") ERROR: no script at position " +
                        std::to_string(position) + "!");
    return nullptr;
  }
  const ScriptList* scripts = ClonedScripts(Manager::FindHub());
  if (!scripts) {
    Utilities::LogError("GetRandomLineFromSelectedDialogScript(" + dialog.dialogName + ") ERROR: Missing MANAGER!");
    return nullptr;
  }
  const auto script = GetScriptFromTitle(group->scriptNamesList[static_cast<std::size_t>(position)], *scripts);
  return script ? GetRandomLineFromCustomScript(*script) : nullptr;
}

std::shared_ptr<DialogLine> GetRandomLineFromDialog(const actorDialog& dialog) {
  // Uses the group's first script, regardless of the total that GetDialogActiveScript goes by.
  return GetRandomLineFromSelectedDialogScript(dialog, 0);
}

int GetWordCountFromString(std::string_view text) {
  int count = 0;
  bool inWord = false;
  for (char c : text) {
    const bool separator = c == ' ' || c == '\r' || c == '\n';
    // Counts a word at its first character, so runs of separators add nothing: "Go  home\r\n"
    // gives 2. A tab is not a separator and joins the words around it.
    if (!separator && !inWord) ++count;
    inWord = !separator;
  }
  return count;
}

ActorLineID GetActorLineIDFromString(std::string_view text, bool skipLogError) {
  std::string failure;
  if (const auto id = ParseActorLineID(text, &failure)) return *id;
  if (skipLogError)
    Utilities::LogError("GetActorLineIDFromString(" + std::string(text) +
                        ") ActorLineID does not exist in library! ERROR:" + failure);
  // Text that does not parse gives None, so callers need no null check but must be ready for that
  // value.
  return ActorLineID::None;
}

Manager::Actors GetNextTalkingActorInScript(Manager::Actors actor, const Script* script) {
  if (!script) {
    engine::Debug::LogError("GetNextTalkingActorInScript(" + ActorName(actor) + ") Does not have a VALID currentScript!");
    return Manager::Actors::None;
  }
  const ScriptStepList& steps = StepsOf(*script);
  // With two steps or fewer there is at most one line after the title, so there is no next speaker
  // to report.
  if (steps.size() <= 2) return Manager::Actors::None;
  // The search includes the step at scriptPosition itself, and a negative position starts at 0.
  // The actor returned may be the same as the one passed in, which is used only for the log.
  for (std::size_t i = static_cast<std::size_t>(std::max(script->scriptPosition, 0)); i < steps.size(); ++i) {
    const auto& step = steps[i];
    if (!step) continue;
    if (step->stepType == StepType::TextLine || step->stepType == StepType::TextLineEmotion) return step->stepActor;
    // Lines placed after the end marker belong to nobody's turn, so the search stops here instead
    // of running to the end of the list.
    if (step->stepType == StepType::EndOfDialog) return Manager::Actors::None;
  }
  return Manager::Actors::None;
}

// ---- language

bool IsAsianLanguage(AvailableLanguages language) {
  switch (language) {
    case AvailableLanguages::Japanese:
    case AvailableLanguages::Korean:
    case AvailableLanguages::Chinese_Traditional:
    case AvailableLanguages::Chinese_Simplified:
    case AvailableLanguages::Thai:
      return true;
    default:
      return false;
  }
}

// Polish and Turkish count here too, and the five Asian languages are added through the default
// case, so nine languages give true.
bool IsNonLatinLanguage(AvailableLanguages language) {
  switch (language) {
    case AvailableLanguages::Russian:
    case AvailableLanguages::Polish:
    case AvailableLanguages::Turkish:
    case AvailableLanguages::Arabic:
      return true;
    default:
      return IsAsianLanguage(language);
  }
}

// The preferred language is read on each call, so no result is remembered when the setting
// changes.
bool IsUsingAsianLanguage() { return IsAsianLanguage(GetPreferredLanguage()); }
bool IsUsingNonLatinLanguage() { return IsNonLatinLanguage(GetPreferredLanguage()); }

}  // namespace ToolsDialog
