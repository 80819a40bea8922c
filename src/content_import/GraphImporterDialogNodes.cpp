// Dialogue nodes: their children by priority, their default script group,
// the knowledge that gates them and their knowledge-gated script groups.
#include <algorithm>
#include <map>
#include <set>

#include "content_import/GraphImporter.h"
#include "content_import/ToolsImporter.h"

namespace {

std::string DialogWhere(const GraphImporter::MasterGraphNodeDataHolder& holder, const graphNodeData& node) {
  return holder.fileName + ": dialogue node " + std::to_string(node.id) + " (\"" + node.nodeText + "\")";
}

// "2: a, b; 5: c, d" for every priority held by more than one name.
template <class Entries>
std::string SharedPriorities(const Entries& entries) {
  std::map<int, std::vector<std::string>> byPriority;
  for (const auto& [name, priority] : entries) byPriority[priority].push_back(name);
  std::string text;
  for (const auto& [priority, names] : byPriority) {
    if (names.size() < 2) continue;
    if (!text.empty()) text += "; ";
    text += std::to_string(priority) + ":";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : " ") + names[i];
  }
  return text;
}

std::vector<std::pair<std::string, int>> TitlePriorities(const std::vector<graphNodeData>& titles) {
  std::vector<std::pair<std::string, int>> entries;
  for (const graphNodeData& title : titles) entries.emplace_back(title.nodeText, title.priority);
  return entries;
}

}  // namespace

std::shared_ptr<actorDialog> GraphImporter::BuildActorDialogNode(const graphNodeData& dialogNode,
                                                                 const ScriptList& scripts, ScriptDialogFile kind,
                                                                 MasterGraphNodeDataHolder& holder) {
  auto dialog = std::make_shared<actorDialog>();
  dialog->dialogName = dialogNode.nodeText;
  dialog->parentDialogFile = kind;
  dialog->isTopic = dialogNode.isTopic;
  dialog->dontGoToParent = dialogNode.dontGoToParent;
  dialog->neverGreyedOut = dialogNode.stepType == StepType::DoesNotGreyOut;

  // Children by name, first name wins, in the order they are found.
  std::vector<std::pair<std::string, int>> children;
  auto addChild = [&](const graphNodeData& child) {
    const bool known = std::any_of(children.begin(), children.end(),
                                   [&](const auto& entry) { return entry.first == child.nodeText; });
    if (known) return false;
    children.emplace_back(child.nodeText, child.priority);
    return true;
  };
  if (auto direct = GetAllEdgeConnectedNodes(dialogNode, holder.edgesToActorDialog, holder))
    for (const graphNodeData& child : *direct) addChild(child);
  if (auto references = GetAllEdgeConnectedNodes(dialogNode, holder.edgesToActorDialogReference, holder)) {
    for (const graphNodeData& reference : *references) {
      if (!addChild(reference)) continue;
      // A reference serves only the first dialogue that reaches it.
      std::erase_if(holder.actorDialogReferenceNodes,
                    [&](const graphNodeData& node) { return node.id == reference.id; });
    }
  }
  if (!children.empty()) {
    const std::string shared = SharedPriorities(children);
    if (shared.empty()) {
      std::stable_sort(children.begin(), children.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
      for (const auto& [name, priority] : children) dialog->childrenDialogNames.push_back(name);
    } else {
      ToolsImporter::LogError("BuildActorDialogNode() ERROR: " + DialogWhere(holder, dialogNode) +
                              ": children share a priority (" + shared + "); the dialogue gets no children");
    }
  }

  if (auto titles = GetAllEdgeConnectedNodes(dialogNode, holder.edgesToScriptStepTitle, holder)) {
    if (auto group = BuildScriptGroupFromGraphNodeList(*titles, *dialog, scripts)) {
      group->scriptGroupName = dialog->dialogName + "_default";
      dialog->defaultScriptGroup = std::move(group);
    } else {
      ToolsImporter::LogError("BuildActorDialogNode() ERROR: " + DialogWhere(holder, dialogNode) +
                              ": its scripts share a priority (" + SharedPriorities(TitlePriorities(*titles)) +
                              "); the dialogue gets no default script group");
    }
  }

  if (auto knowledgeNodes = GetAllEdgeConnectedNodes(dialogNode, holder.edgesToActorKnowledge, holder)) {
    for (const graphNodeData& knowledge : *knowledgeNodes) {
      switch (knowledge.actorKnowledgeType) {
        case actorKnowledgeNodeType::Unlock:
          dialog->availableKnowledgeList.push_back(knowledge.selectedActorKnowledge);
          break;
        case actorKnowledgeNodeType::Remove:
          dialog->unavailableKnowledgeList.push_back(knowledge.selectedActorKnowledge);
          break;
        case actorKnowledgeNodeType::Update: {
          auto titles = GetAllEdgeConnectedNodes(knowledge, holder.edgesToScriptStepTitle, holder);
          if (!titles) break;
          const std::string where = DialogWhere(holder, dialogNode) + ", knowledge node " +
                                    std::to_string(knowledge.id) + " (\"" + knowledge.nodeText + "\")";
          const std::vector<std::string> twice = ToolsImporter::CheckForNodeListNameDuplicates(*titles);
          if (!twice.empty()) {
            ToolsImporter::LogError("BuildActorDialogNode() ERROR: " + where + ": the script \"" + twice.front() +
                                    "\" is linked twice; the knowledge group is not built");
            break;
          }
          auto group = BuildScriptGroupFromGraphNodeList(*titles, *dialog, scripts);
          if (!group) {
            ToolsImporter::LogError("BuildActorDialogNode() ERROR: " + where + ": its scripts share a priority (" +
                                    SharedPriorities(TitlePriorities(*titles)) +
                                    "); the knowledge group is not built");
            break;
          }
          group->scriptGroupName = dialog->dialogName + "_" + knowledge.nodeText;
          group->priority = knowledge.priority;
          group->parentKnowledge = knowledge.selectedActorKnowledge;
          dialog->actorKnowledgeScriptGroups.push_back(std::move(group));
          break;
        }
        case actorKnowledgeNodeType::None:
          break;
      }
    }
    std::stable_sort(dialog->actorKnowledgeScriptGroups.begin(), dialog->actorKnowledgeScriptGroups.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    // A knowledge node serves only the first dialogue that reaches it.
    for (const graphNodeData& knowledge : *knowledgeNodes)
      std::erase_if(holder.actorKnowledgeNodes, [&](const graphNodeData& node) { return node.id == knowledge.id; });
  }
  return dialog;
}

std::shared_ptr<ScriptGroup> GraphImporter::BuildScriptGroupFromGraphNodeList(std::vector<graphNodeData> titleNodes,
                                                                             const actorDialog& /*dialog*/,
                                                                             const ScriptList& scripts) {
  if (GetNumberofDuplicatePrioritiesInNodeList(titleNodes) != 0) return nullptr;
  std::stable_sort(titleNodes.begin(), titleNodes.end(),
                   [](const graphNodeData& a, const graphNodeData& b) { return a.priority < b.priority; });
  auto group = std::make_shared<ScriptGroup>();
  for (const graphNodeData& title : titleNodes)
    for (const auto& script : scripts)
      if (script && script->scriptTitle == title.nodeText) group->scriptNamesList.push_back(script->scriptTitle);
  return group;
}

int GraphImporter::GetNumberofDuplicatePrioritiesInNodeList(const std::vector<graphNodeData>& nodes) {
  std::set<int> distinct;
  for (const graphNodeData& node : nodes) distinct.insert(node.priority);
  return static_cast<int>(nodes.size() - distinct.size());
}

int GraphImporter::GetNumberofDuplicatePrioritiesInScriptGroupList(const ScriptGroupList& groups) {
  std::set<int> distinct;
  for (const auto& group : groups) distinct.insert(group ? group->priority : 0);
  return static_cast<int>(groups.size() - distinct.size());
}
