/*
 * Finds facts and properties by name, counts reached endings, and switches dialogues to another
 * script group when a fact calls for it. The switch walks every dialogue, picks the groups tied to
 * the fact, drops those that are empty or outranked by an earlier group, and then either activates
 * the group or leaves it to a delay handler. That handler is shared state behind
 * delayedScriptGroupUpdate(), so it must be set before an update that should be delayed. Names
 * link facts to groups, which is why a separate check logs duplicates.
 */
#include "narrative/ToolsKnowledge.h"

#include <string>

#include "core/Utilities.h"
#include "engine/objects/Transform.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Player.h"

namespace ToolsKnowledge {

namespace {

// A name with no matching fact counts as not known, so a group tied to a missing fact never
// outranks another.
bool IsKnown(const std::string& name, const ActorKnowledgeList& facts) {
  const auto fact = GetActorKnowledgeByString(name, facts);
  return fact && fact->state;
}

// An earlier group of the dialogue outranks this one: a smaller number with its fact known.
bool IsOutranked(const ScriptGroupList& groups, std::size_t index, const ActorKnowledgeList& facts) {
  // The group at index must not be null; the caller checks that first.
  const int priority = groups[index]->priority;
  // The index is unsigned, so it is tested before it is decremented: index 2 visits 1 and 0, and
  // index 0 visits nothing.
  for (std::size_t i = index; i-- > 0;) {
    const auto& earlier = groups[i];
    // The comparison is strict, so equal priorities do not block each other. With priorities 1, 3,
    // 3, the last group is held back only by the first, and only while that one's fact is known.
    if (earlier && earlier->priority < priority && IsKnown(earlier->parentKnowledge, facts)) return true;
  }
  return false;
}

}  // namespace

// The first exact match wins, so a later fact with the same name is unreachable through this
// lookup.
std::shared_ptr<ActorKnowledge> GetActorKnowledgeByString(std::string_view selectedKnowledgeName,
                                                          const ActorKnowledgeList& allKnowledgeList) {
  for (const auto& fact : allKnowledgeList)
    if (fact && fact->name == selectedKnowledgeName) return fact;
  return nullptr;
}

std::shared_ptr<ActorProperty> GetActorPropertyByString(std::string_view selectedPropertyName,
                                                        const ActorPropertyList& actorPropertyList) {
  for (const auto& property : actorPropertyList)
    if (property && property->name == selectedPropertyName) return property;
  return nullptr;
}

int GetTotalCompletedEndings(const Story_Player& storyPlayer) {
  int total = 0;
  // The loop goes over the addresses of the three members; an ending that is not set is skipped,
  // so the total lies between 0 and 3.
  for (const auto* ending : {&storyPlayer.endLieWife, &storyPlayer.endBetrayWife, &storyPlayer.endConfessWife})
    if (*ending && (*ending)->state) ++total;
  return total;
}

// Returned by reference so that a handler can be assigned through it. Until then it is empty and
// updates apply at once.
DelayedScriptGroupUpdate& delayedScriptGroupUpdate() {
  static DelayedScriptGroupUpdate handler;
  return handler;
}

// The state of the given fact is not checked here, so calling this is itself the decision to
// switch. If several groups of one dialogue pass the checks, each replaces the one before and the
// last stays active.
void UpdateDialogScriptGroupFromKnowledge(const ActorKnowledge& selectedKnowledge, const actorDialogList& allDialogList,
                                          const std::vector<engine::Ref<engine::Transform>>& allCharacters,
                                          const ScriptList& allScriptLists,
                                          const ActorKnowledgeList& allActorKnowledge) {
  const DelayedScriptGroupUpdate& delayed = delayedScriptGroupUpdate();
  for (const auto& dialog : allDialogList) {
    if (!dialog) continue;
    const ScriptGroupList& groups = dialog->actorKnowledgeScriptGroups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const auto& group = groups[i];
      if (!group || group->parentKnowledge != selectedKnowledge.name) continue;
      if (group->scriptNamesList.empty()) {
        // A group with nothing to play would leave the dialogue silent.
        Utilities::LogError("UpdateDialogScriptGroupFromKnowledge(" + dialog->dialogName + ") ERROR: script group " +
                            group->scriptGroupName + " of " + selectedKnowledge.name + " has no scripts!");
        continue;
      }
      if (IsOutranked(groups, i, allActorKnowledge)) continue;

      bool kept = false;
      if (delayed) {
        // The empty check above makes front() valid. The script may still be null when no title
        // matches, and the handler receives it that way.
        const auto script = ToolsDialog::GetScriptFromTitle(group->scriptNamesList.front(), allScriptLists);
        for (const auto& character : allCharacters) {
          // The first character for which the handler returns true ends the search, so the rest
          // are not asked.
          if (character && delayed(*character, dialog, script)) {
            kept = true;
            break;
          }
        }
      }
      // Skips both assignments, so the dialogue keeps its current group and removal flag unless
      // the handler changed them.
      if (kept) continue;
      dialog->activeScriptGroup = group;
      // Clears a pending removal along with the switch, so the flag does not carry over to the new
      // group.
      dialog->removeCurrentDialog = false;
    }
  }
}

void CheckForDuplicateKnowledgeNames(const ActorKnowledgeList& allKnowledgeList) {
  std::vector<std::string> names;
  for (const auto& fact : allKnowledgeList)
    if (fact) names.push_back(fact->name);
  const std::vector<std::string> duplicates = Utilities::GetDuplicatesFromStringList(names);
  // Without this return, the heading would be logged as an error even when all names are unique.
  if (duplicates.empty()) return;
  std::string message = "Duplicate knowledge: \n";
  for (const auto& name : duplicates) message += name + "\n";
  Utilities::LogError(message);
}

}  // namespace ToolsKnowledge
