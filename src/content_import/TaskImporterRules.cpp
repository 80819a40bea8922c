// The content rules of a story graph. The task engine trusts the graph: a
// story without its master task, a split without both branches or a trigger
// without an exit fails only when it is reached in play, so the build reports
// them up front, each with the file and the node.
#include <set>
#include <utility>

#include "content_import/TaskImporter.h"
#include "content_import/ToolsImporter.h"

namespace {

bool IsStep(const graphNodeData& node) {
  return node.nodeType == NodeType::ActorTask || node.nodeType == NodeType::ActorPropertySplit ||
         node.nodeType == NodeType::StoryReference || node.nodeType == NodeType::ExitStory;
}

bool IsStateName(const std::string& text) {
  StoryState state{};
  return TryParseStoryState(text, state) && state != StoryState::Null;
}

}  // namespace

bool TaskImporter::CheckStoryContentRules() {
  const bool errorsBefore = ToolsImporter::foundErrors;
  ToolsImporter::foundErrors = false;

  for (const graphNodeData& node : stateNodes)
    if (!IsStateName(node.nodeText)) ReportNode(node, "a state must be named End, Panic, Reaction or Global");

  // Stories: unique titles, exactly one master task; "IdleStory" runs "IdleTask".
  std::set<std::string> titles;
  bool idleStoryFound = false;
  for (const graphNodeData& node : storyNodes) {
    if (!titles.insert(node.nodeText).second) ReportNode(node, "another story of this graph has the same title");
    const auto masters = ToolsImporter::GetAllEdgeChildNodes(node, storyMasterTaskEdges, allAvailableNodes, false);
    const std::size_t count = masters ? masters->size() : 0;
    if (count != 1)
      ReportNode(node, "a story needs exactly one master task, this one has " + std::to_string(count));
    if (node.nodeText == "IdleStory") {
      idleStoryFound = true;
      if (count == 1 && masters->front()->nodeText != "IdleTask")
        ReportNode(node, "the master task of IdleStory must be IdleTask, not \"" + masters->front()->nodeText + "\"");
    }
  }
  if (!idleStoryFound)
    ToolsImporter::LogError("CheckStoryContentRules() ERROR: " + fileName_ +
                            ": there is no story \"IdleStory\"; an actor returns to it whenever it has nothing to do");

  // Steps: a known kind, inside a story; tasks unique; references to stories of this graph.
  std::set<std::string> taskNames;
  for (const graphNodeData& node : storyStepNodes) {
    if (!IsStep(node)) {
      ReportNode(node, "a story step must be an ActorTask, ActorPropertySplit, StoryReference or ExitStory node");
      continue;
    }
    if (!ToolsImporter::GetSelectedNodeParentStory(node, allAvailableEdges, allAvailableNodes))
      ReportNode(node, "the step belongs to no story (no story is reached through its parents)");
    if (node.nodeType == NodeType::ActorTask && !taskNames.insert(node.nodeText).second)
      ReportNode(node, "another task of this graph has the same name");
    if (node.nodeType == NodeType::StoryReference && !titles.contains(node.nodeText))
      ReportNode(node, "the story reference names no story of this graph");
    if (node.nodeType == NodeType::ActorPropertySplit) {
      const std::vector<graphEdgeData> branches =
          ToolsImporter::GetAllConnectedEdges(node, actorPropertySplitEdges, false);
      int trueEdges = 0;
      int falseEdges = 0;
      bool unlabelled = false;
      bool toNonStep = false;
      for (const graphEdgeData& edge : branches) {
        if (edge.label.empty()) unlabelled = true;
        (edge.state ? trueEdges : falseEdges) += 1;
        const graphNodeData* target = ToolsImporter::GetNodeByID(edge.target, allAvailableNodes);
        if (!target || !IsStep(*target)) toNonStep = true;
      }
      if (branches.size() != 2 || trueEdges != 1 || falseEdges != 1 || unlabelled)
        ReportNode(node, "a split needs exactly two edges, one labelled TRUE and one labelled FALSE; it has " +
                             std::to_string(branches.size()) + " and gets no branches");
      else if (toNonStep)
        ReportNode(node, "both edges of a split must lead to story steps");
    }
  }

  // Triggers: at most one parent (a state, a story or a task), exactly one
  // child (a story or a step), names unique within the list they go to.
  std::set<std::pair<int, std::string>> triggerNames;
  for (const graphNodeData& node : storyTriggerNodes) {
    const auto parents = ToolsImporter::GetAllEdgeParentNodes(node, allAvailableEdges, allAvailableNodes);
    int list = -1;  // the global list
    if (parents && parents->size() > 1) {
      ReportNode(node, "a trigger may have one parent at most; with several it never fires");
    } else if (parents) {
      const graphNodeData& parent = *parents->front();
      if (parent.nodeType == NodeType::Story || parent.nodeType == NodeType::ActorTask)
        list = parent.id;
      else if (parent.nodeType != NodeType::State)
        ReportNode(node, "the parent of a trigger must be a state, a story or a task; under node " +
                             std::to_string(parent.id) + " it never fires");
    }
    if (!triggerNames.insert({list, node.nodeText}).second)
      ReportNode(node, list < 0 ? "another global trigger has the same name"
                                : "another trigger of node " + std::to_string(list) + " has the same name");
    const auto children = ToolsImporter::GetAllEdgeChildNodes(node, allAvailableEdges, allAvailableNodes, false);
    const std::size_t count = children ? children->size() : 0;
    if (count != 1)
      ReportNode(node, "a trigger needs exactly one child, a story or a step; this one has " + std::to_string(count));
    else if (children->front()->nodeType != NodeType::Story && !IsStep(*children->front()))
      ReportNode(node, "the child of a trigger must be a story or a step, not node " +
                           std::to_string(children->front()->id));
  }

  const bool clean = !ToolsImporter::foundErrors;
  ToolsImporter::foundErrors = ToolsImporter::foundErrors || errorsBefore;
  return clean;
}
