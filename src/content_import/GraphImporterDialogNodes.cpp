// Dialogue nodes: their children by priority, their default script group,
// the knowledge that gates them and their knowledge-gated script groups.
#include <algorithm>
#include <map>
#include <set>

#include "content_import/GraphImporter.h"
#include "content_import/ToolsImporter.h"

namespace {

// Builds the place prefix the error messages here share, for example: Wife.graphml: dialogue node
// 12 ("Greeting").
std::string DialogWhere(const GraphImporter::MasterGraphNodeDataHolder& holder, const graphNodeData& node) {
  return holder.fileName + ": dialogue node " + std::to_string(node.id) + " (\"" + node.nodeText + "\")";
}

// "2: a, b; 5: c, d" for every priority held by more than one name.
template <class Entries>
std::string SharedPriorities(const Entries& entries) {
  // The ordered map makes the text ascend by priority, while names under one priority keep the
  // order of the entries.
  std::map<int, std::vector<std::string>> byPriority;
  for (const auto& [name, priority] : entries) byPriority[priority].push_back(name);
  std::string text;
  for (const auto& [priority, names] : byPriority) {
    // Priorities with a single name add nothing, so an empty result means there is no clash.
    // BuildActorDialog relies on that as its test for the children. With a:1, b:2, c:1 the result
    // is "1: a, c".
    if (names.size() < 2) continue;
    if (!text.empty()) text += "; ";
    text += std::to_string(priority) + ":";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : " ") + names[i];
  }
  return text;
}

// Reduces title nodes to the name and priority pairs SharedPriorities takes. Nodes are not merged
// by name, so one script linked twice at priority 3 shows up as "3: a, a".
std::vector<std::pair<std::string, int>> TitlePriorities(const std::vector<graphNodeData>& titles) {
  std::vector<std::pair<std::string, int>> entries;
  for (const graphNodeData& title : titles) entries.emplace_back(title.nodeText, title.priority);
  return entries;
}

// A group naming the titles' scripts in ascending title priority, each as
// often as `scriptsTitled` counts it; null when two titles share a priority.
template <class ScriptsTitled>
std::shared_ptr<ScriptGroup> GroupByPriority(std::vector<graphNodeData> titleNodes, ScriptsTitled&& scriptsTitled) {
  // Two equal priorities would leave the running order open, so the group is refused before
  // sorting. Past this check the priorities are distinct and the sort has one possible result.
  if (GraphImporter::GetNumberofDuplicatePrioritiesInNodeList(titleNodes) != 0) return nullptr;
  std::stable_sort(titleNodes.begin(), titleNodes.end(),
                   [](const graphNodeData& a, const graphNodeData& b) { return a.priority < b.priority; });
  auto group = std::make_shared<ScriptGroup>();
  // A count of zero leaves the title out, so a title without a matching script disappears quietly.
  // The group returned can therefore be empty without being null.
  for (const graphNodeData& title : titleNodes)
    for (std::size_t n = scriptsTitled(title.nodeText); n > 0; --n) group->scriptNamesList.push_back(title.nodeText);
  return group;
}

}  // namespace

// Builds one dialogue with walks made just for this call, where BuildActorDialog works on walks
// handed to it. Commit comes after the build because the build may remove reference and knowledge
// targets from those walks.
std::shared_ptr<actorDialog> GraphImporter::BuildActorDialogNode(const graphNodeData& dialogNode,
                                                                 const ScriptList& scripts, ScriptDialogFile kind,
                                                                 MasterGraphNodeDataHolder& holder) {
  FileWalks walks(holder, scripts);
  std::shared_ptr<actorDialog> dialog = BuildActorDialog(dialogNode, kind, holder, walks);
  walks.Commit();
  return dialog;
}

// Fills the dialogue in three independent stages: children, default script group, knowledge. A
// clash in one stage is logged and drops only that part, so the result is never null. It changes
// the walks as it goes, which makes the order in which dialogues are built matter.
std::shared_ptr<actorDialog> GraphImporter::BuildActorDialog(const graphNodeData& dialogNode, ScriptDialogFile kind,
                                                             MasterGraphNodeDataHolder& holder, FileWalks& walks) {
  auto dialog = std::make_shared<actorDialog>();
  dialog->dialogName = dialogNode.nodeText;
  dialog->parentDialogFile = kind;
  dialog->isTopic = dialogNode.isTopic;
  dialog->dontGoToParent = dialogNode.dontGoToParent;
  dialog->neverGreyedOut = dialogNode.stepType == StepType::DoesNotGreyOut;

  // Children by name, first name wins, in the order they are found.
  std::vector<std::pair<std::string, int>> children;
  // Returns whether the name was new, which decides below whether a reference is used up. A
  // repeated name is ignored together with its priority, so it cannot cause a clash.
  auto addChild = [&](const graphNodeData& child) {
    const bool known = std::any_of(children.begin(), children.end(),
                                   [&](const auto& entry) { return entry.first == child.nodeText; });
    if (known) return false;
    children.emplace_back(child.nodeText, child.priority);
    return true;
  };
  // Direct children go in before references. If both carry the same name, the direct child's
  // priority counts and the reference stays available to a later dialogue.
  for (const graphNodeData* child : walks.dialogs.Children(dialogNode.id)) addChild(*child);
  for (const graphNodeData* reference : walks.references.Children(dialogNode.id)) {
    // A reference serves only the first dialogue that reaches it.
    if (addChild(*reference)) walks.references.RemoveTargets(reference->id);
  }
  if (!children.empty()) {
    const std::string shared = SharedPriorities(children);
    if (shared.empty()) {
      // Children end up in ascending priority: (b, 3) and (a, 1) give a, b. The priorities are
      // dropped afterwards, so the order of the names is what carries them on.
      std::stable_sort(children.begin(), children.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
      for (const auto& [name, priority] : children) dialog->childrenDialogNames.push_back(name);
    } else {
      ToolsImporter::LogError("BuildActorDialogNode() ERROR: " + DialogWhere(holder, dialogNode) +
                              ": children share a priority (" + shared + "); the dialogue gets no children");
    }
  }

  // Collects copies of the script titles linked to a node. It serves the dialogue node itself and,
  // further down, Update knowledge nodes.
  auto titlesOf = [&](const graphNodeData& parent) {
    std::vector<graphNodeData> titles;
    for (const graphNodeData* title : walks.titles.Children(parent.id)) titles.push_back(*title);
    return titles;
  };
  // A dialogue without linked titles simply has no default group; that is not an error.
  if (std::vector<graphNodeData> titles = titlesOf(dialogNode); !titles.empty()) {
    // The titles are passed as a copy, so the list is still there for the error message when the
    // group is refused.
    if (auto group = BuildScriptGroup(titles, walks)) {
      group->scriptGroupName = dialog->dialogName + "_default";
      dialog->defaultScriptGroup = std::move(group);
    } else {
      ToolsImporter::LogError("BuildActorDialogNode() ERROR: " + DialogWhere(holder, dialogNode) +
                              ": its scripts share a priority (" + SharedPriorities(TitlePriorities(titles)) +
                              "); the dialogue gets no default script group");
    }
  }

  // Kept as a list because it is gone through twice: once to read the nodes and once, after the
  // loop, to remove them from the walk.
  const std::vector<const graphNodeData*> knowledgeNodes = walks.knowledge.Children(dialogNode.id);
  if (!knowledgeNodes.empty()) {
    for (const graphNodeData* knowledgeNode : knowledgeNodes) {
      const graphNodeData& knowledge = *knowledgeNode;
      switch (knowledge.actorKnowledgeType) {
        case actorKnowledgeNodeType::Unlock:
          // Unlock and Remove nodes contribute just their knowledge name, to opposite lists;
          // scripts linked to them are not looked at here.
          dialog->availableKnowledgeList.push_back(knowledge.selectedActorKnowledge);
          break;
        case actorKnowledgeNodeType::Remove:
          dialog->unavailableKnowledgeList.push_back(knowledge.selectedActorKnowledge);
          break;
        case actorKnowledgeNodeType::Update: {
          const std::vector<graphNodeData> titles = titlesOf(knowledge);
          // Leaves the switch, not the loop, so the remaining knowledge nodes are still handled.
          if (titles.empty()) break;
          const std::string where = DialogWhere(holder, dialogNode) + ", knowledge node " +
                                    std::to_string(knowledge.id) + " (\"" + knowledge.nodeText + "\")";
          // Checked apart from the priorities, because one script linked twice at priorities 1 and
          // 2 would pass the priority check and be listed twice in the group.
          const std::vector<std::string> twice = ToolsImporter::CheckForNodeListNameDuplicates(titles);
          if (!twice.empty()) {
            ToolsImporter::LogError("BuildActorDialogNode() ERROR: " + where + ": the script \"" + twice.front() +
                                    "\" is linked twice; the knowledge group is not built");
            break;
          }
          auto group = BuildScriptGroup(titles, walks);
          if (!group) {
            ToolsImporter::LogError("BuildActorDialogNode() ERROR: " + where + ": its scripts share a priority (" +
                                    SharedPriorities(TitlePriorities(titles)) +
                                    "); the knowledge group is not built");
            break;
          }
          // Dialogue "Greeting" with knowledge node "MetBefore" gives "Greeting_MetBefore".
          group->scriptGroupName = dialog->dialogName + "_" + knowledge.nodeText;
          // The knowledge node's priority ranks the group among the dialogue's groups; the title
          // priorities rank just the scripts inside it.
          group->priority = knowledge.priority;
          group->parentKnowledge = knowledge.selectedActorKnowledge;
          dialog->actorKnowledgeScriptGroups.push_back(std::move(group));
          break;
        }
        case actorKnowledgeNodeType::None:
          break;
      }
    }
    // Unlike children and titles, groups may share a priority here; the stable sort then keeps
    // them in the order their knowledge nodes were found.
    std::stable_sort(dialog->actorKnowledgeScriptGroups.begin(), dialog->actorKnowledgeScriptGroups.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    // A knowledge node serves only the first dialogue that reaches it.
    for (const graphNodeData* knowledge : knowledgeNodes) walks.knowledge.RemoveTargets(knowledge->id);
  }
  return dialog;
}

// Counts matches by scanning the scripts list, skipping null entries. A title carried by two
// scripts is thus named twice in the group, and one carried by none is left out.
std::shared_ptr<ScriptGroup> GraphImporter::BuildScriptGroupFromGraphNodeList(std::vector<graphNodeData> titleNodes,
                                                                             const actorDialog& /*dialog*/,
                                                                             const ScriptList& scripts) {
  return GroupByPriority(std::move(titleNodes), [&](const std::string& title) {
    return static_cast<std::size_t>(std::count_if(scripts.begin(), scripts.end(), [&](const auto& script) {
      return script && script->scriptTitle == title;
    }));
  });
}

// Looks titles up in the walks' set instead of scanning the scripts list. The count is 0 or 1, so
// a title that is not in the set is left out of the group.
std::shared_ptr<ScriptGroup> GraphImporter::BuildScriptGroup(std::vector<graphNodeData> titleNodes,
                                                             const FileWalks& walks) {
  // The scripts list being built holds each title once.
  return GroupByPriority(std::move(titleNodes),
                         [&](const std::string& title) { return walks.scriptTitles.count(title); });
}

// Counts the surplus nodes, not the clashing priorities: 1, 1, 2, 2, 2 gives 5 - 2 = 3. An empty
// list or distinct priorities give 0.
int GraphImporter::GetNumberofDuplicatePrioritiesInNodeList(const std::vector<graphNodeData>& nodes) {
  std::set<int> distinct;
  for (const graphNodeData& node : nodes) distinct.insert(node.priority);
  return static_cast<int>(nodes.size() - distinct.size());
}

// Same count for groups. A null group is taken as priority 0, so it clashes with a real group of
// priority 0.
int GraphImporter::GetNumberofDuplicatePrioritiesInScriptGroupList(const ScriptGroupList& groups) {
  std::set<int> distinct;
  for (const auto& group : groups) distinct.insert(group ? group->priority : 0);
  return static_cast<int>(groups.size() - distinct.size());
}
