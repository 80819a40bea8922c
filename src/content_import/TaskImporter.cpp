/*
 * Turns one story graph into the steps, tasks, stories, triggers and properties of an
 * ActorContent. Nodes are first grouped into working lists by kind, then edges are read against
 * those nodes and grouped by the part they play, and the build methods follow the edges to link
 * the records. Nodes must be read before edges, and steps built before stories, which look up
 * their master step among them. The working lists outlive the build so that the content rules can
 * be checked over them.
 */
#include "content_import/TaskImporter.h"

#include <algorithm>

#include "content_import/Graphml.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/StringCompare.h"

namespace {

// Decides which children of a trigger count as a task exit, so the four step kinds here must match
// the cases of StepContentOf.
bool IsStepKind(NodeType type) {
  return type == NodeType::ActorTask || type == NodeType::ActorPropertySplit || type == NodeType::StoryReference ||
         type == NodeType::ExitStory;
}

// The step kind of the same name as the node kind; None for any other kind.
StoryStepContent StepContentOf(NodeType type) {
  switch (type) {
    case NodeType::ActorTask: return StoryStepContent::ActorTask;
    case NodeType::ActorPropertySplit: return StoryStepContent::ActorPropertySplit;
    case NodeType::StoryReference: return StoryStepContent::StoryReference;
    case NodeType::ExitStory: return StoryStepContent::ExitStory;
    default: return StoryStepContent::None;
  }
}

}  // namespace

void TaskImporter::ResetLists() {
  stateNodes.clear();
  storyNodes.clear();
  storyTriggerNodes.clear();
  storyStepNodes.clear();
  allAvailableNodes.clear();
  storyMasterTaskEdges.clear();
  actorPropertySplitEdges.clear();
  allOtherEdges.clear();
  allAvailableEdges.clear();
}

void TaskImporter::CreateActorStoryFromGraphMLFile(const std::string& fileName, ActorContent& actorContent) {
  // Emptied before the load as well, so that a failed load does not leave the previous file's
  // nodes behind. EndOfGraphImport runs in either case because it also clears the error flag for
  // the next import.
  ResetLists();
  std::optional<ImportedGraph> document = ImportedGraph::Load(fileName);
  if (document) CreateActorStoryFromGraphDocument(*document, fileName, actorContent);
  ToolsImporter::EndOfGraphImport("Import STORY " + fileName + ": No errors found!");
}

void TaskImporter::CreateActorStoryFromGraphDocument(const Graphml& document, const std::string& fileName,
                                                     ActorContent& actorContent) {
  CreateActorStoryFromGraphDocument(ImportedGraph::Of(document), fileName, actorContent);
}

void TaskImporter::CreateActorStoryFromGraphDocument(const ImportedGraph& document, const std::string& fileName,
                                                     ActorContent& actorContent) {
  ResetLists();
  fileName_ = fileName;
  ToolsImporter::currentGraphFile = fileName;
  const GraphKeyTable keys = ToolsImporter::DefineGraphKeys(document.keys);
  if (document.hasGraph) {
    for (const ImportedGraphNode& node : document.nodes) {
      std::optional<graphNodeData> record = ToolsImporter::DefineSelectedNodeData(
          node, keys, ScriptDialogFile::None, AvailableLanguagesAbbreviation::en_US);
      // Beats, debug nodes and nodes without text get no record in the lists, so edges that touch
      // them find no node there.
      if (!record || record->isDebug || record->nodeText.empty() || record->nodeType == NodeType::Beat) continue;
      switch (record->nodeType) {
        case NodeType::State: stateNodes.push_back(*record); break;
        case NodeType::Story: storyNodes.push_back(*record); break;
        case NodeType::Trigger: storyTriggerNodes.push_back(*record); break;
        default: storyStepNodes.push_back(*record); break;
      }
      // The move comes last because the switch has just copied the record into its own list; the
      // node then exists twice, as two independent copies.
      allAvailableNodes.push_back(std::move(*record));
    }
    const std::vector<std::string_view> nodeIds = ToolsImporter::DocumentNodeIds(document);
    for (const ImportedGraphEdge& edge : document.edges) {
      // The edge is read before its ends are checked: the reader reports ids that do not parse,
      // and CheckEdgeEnds then turns such an edge down without a second message.
      graphEdgeData record = ToolsImporter::DefineSelectedEdgeData(edge, allAvailableNodes, keys);
      if (!ToolsImporter::CheckEdgeEnds(edge, nodeIds)) continue;
      if (record.childType == NodeType::None || record.parentType == NodeType::None ||
          record.childType == NodeType::Debug || record.parentType == NodeType::Debug)
        continue;
      // An edge lands in one of three lists by the first test that fits: Story to ActorTask marks
      // the master task, an edge leaving a split is a branch, and the rest, such as Story to
      // Trigger, are plain links. Branches are thus kept out of allOtherEdges, from which the next
      // step is taken.
      if (record.parentType == NodeType::Story && record.childType == NodeType::ActorTask)
        storyMasterTaskEdges.push_back(record);
      else if (record.parentType == NodeType::ActorPropertySplit)
        actorPropertySplitEdges.push_back(record);
      else
        allOtherEdges.push_back(record);
      allAvailableEdges.push_back(std::move(record));
    }
  }

  // The property and global trigger lists replace what actorContent held, whereas steps, tasks and
  // stories are appended to what is there.
  ActorPropertyList properties = ToolsImporter::BuildStoryActorPropertyList(storyTriggerNodes, storyStepNodes);
  engine::StringCompare::StableSortByName(properties, [](const auto& p) -> std::string_view { return p->name; });
  actorContent.storyActorPropertyList = std::move(properties);

  BuildStoryStepNodeList(storyStepNodes, actorContent);
  BuildActorStoryList(actorContent);

  StoryTriggerList globals;
  for (const graphNodeData& node : storyTriggerNodes) {
    // Triggers below a story or a task are built here too but dropped again; their owners build
    // their own copies in GenerateChildrenStoryTriggersList.
    std::shared_ptr<StoryTrigger> trigger = BuildActorTriggerNode(node);
    if (trigger->entryType == StoryTriggerType::State) globals.push_back(std::move(trigger));
  }
  engine::StringCompare::StableSortByName(globals, [](const auto& t) -> std::string_view { return t->name; });
  actorContent.globalTriggerList = std::move(globals);

  // The result is not used: breaches are logged and raise ToolsImporter::foundErrors, which the
  // file import evaluates at its end, and the content built so far stays.
  CheckStoryContentRules();
}

void TaskImporter::BuildStoryStepNodeList(const std::vector<graphNodeData>& stepNodes, ActorContent& actorContent) {
  for (const graphNodeData& node : stepNodes) {
    auto step = std::make_shared<StoryStep>();
    step->id = node.id;
    step->contentName = node.nodeText;
    step->content = StepContentOf(node.nodeType);
    step->parentStoryName =
        ToolsImporter::GetSelectedNodeParentStory(node, allAvailableEdges, allAvailableNodes).value_or("");

    const auto successors = ToolsImporter::GetAllEdgeChildNodes(node, allOtherEdges, storyStepNodes, false);
    // The next step is set just for a single successor among the steps. With none or several the
    // fields keep their defaults, as there is no rule here to choose one.
    if (successors && successors->size() == 1) {
      const graphNodeData& next = *successors->front();
      step->nextStoryStepContent = StepContentOf(next.nodeType);
      step->nextStoryStepName = next.nodeText;
      step->nextStoryStepId = next.id;
    }

    if (node.nodeType == NodeType::ActorTask) BuildActorTaskNodes(node, actorContent.taskList);

    if (node.nodeType == NodeType::ActorPropertySplit) {
      step->actorPropertyName = node.nodeText;
      if (node.isActorKnowledge) {
        step->isActorKnowledge = true;
        step->actorKnowledgeActor = node.selectedActor;
      }
      const std::vector<graphEdgeData> branches =
          ToolsImporter::GetAllConnectedEdges(node, actorPropertySplitEdges, false);
      // With two branches, "TRUE" to node 7 and "FALSE" to node 9, trueNameId becomes 7 and
      // falseNameId 9. With another number of edges both sides stay unset, and the rule check
      // reports the split.
      if (branches.size() == 2) {
        for (const graphEdgeData& edge : branches) {
          const graphNodeData* target = ToolsImporter::GetNodeByID(edge.target, storyStepNodes);
          // A branch to something that is not in the step list leaves its side unset.
          if (!target) continue;
          if (edge.state) {
            step->trueNameId = target->id;
            step->trueType = StepContentOf(target->nodeType);
            step->trueName = target->nodeText;
          } else {
            step->falseNameId = target->id;
            step->falseType = StepContentOf(target->nodeType);
            step->falseName = target->nodeText;
          }
        }
      }
    }
    actorContent.storyStepList.push_back(std::move(step));
  }
  engine::StringCompare::StableSortByName(actorContent.storyStepList,
                                          [](const auto& s) -> std::string_view { return s->contentName; });
  engine::StringCompare::StableSortByName(actorContent.taskList,
                                          [](const auto& t) -> std::string_view { return t->taskName; });
}

void TaskImporter::BuildActorTaskNodes(const graphNodeData& selectedNode, ActorTaskList& selectedActorTaskList) {
  auto task = std::make_shared<ActorTask>();
  task->parentStoryStepId = selectedNode.id;
  task->taskName = selectedNode.nodeText;
  task->step = 1;
  task->resetTask = selectedNode.isReset;
  // Takes the triggers one edge below the task node, so allAvailableEdges must be complete by now.
  task->monitorTriggerList = GenerateChildrenStoryTriggersList(selectedNode);
  selectedActorTaskList.push_back(std::move(task));
}

void TaskImporter::BuildActorStoryList(ActorContent& actorContent) {
  for (const graphNodeData& node : storyNodes) {
    auto story = std::make_shared<Story>();
    story->title = node.nodeText;
    story->storeAndUpdate = node.storeAndUpdate;
    story->parentState = ToolsImporter::GetSelectedNodeParentState(node, allAvailableEdges, allAvailableNodes);
    const auto masters = ToolsImporter::GetAllEdgeChildNodes(node, storyMasterTaskEdges, allAvailableNodes, false);
    if (masters && masters->size() == 1) {
      const std::string& taskName = masters->front()->nodeText;
      // The step is matched by text, not by id, and the first hit in the sorted list wins, which
      // is why names have to be unique. The story shares the step object with storyStepList.
      for (const auto& step : actorContent.storyStepList) {
        if (step->contentName == taskName) {
          story->masterStoryStep = step;
          break;
        }
      }
    }
    story->monitorTriggerList = GenerateChildrenStoryTriggersList(node);
    actorContent.storyList.push_back(std::move(story));
  }
  engine::StringCompare::StableSortByName(actorContent.storyList,
                                          [](const auto& s) -> std::string_view { return s->title; });
}

StoryTriggerList TaskImporter::GenerateChildrenStoryTriggersList(const graphNodeData& selectedNode) {
  StoryTriggerList triggers;
  // Triggers come out in the document's edge order, unsorted, and are new objects on each call.
  for (const graphEdgeData& edge : allAvailableEdges) {
    if (edge.source != selectedNode.id) continue;
    const graphNodeData* child = ToolsImporter::GetNodeByID(edge.target, allAvailableNodes);
    if (child && child->nodeType == NodeType::Trigger) triggers.push_back(BuildActorTriggerNode(*child));
  }
  return triggers;
}

std::shared_ptr<StoryTrigger> TaskImporter::BuildActorTriggerNode(const graphNodeData& selectedNode) {
  auto trigger = std::make_shared<StoryTrigger>();
  trigger->name = selectedNode.nodeText;
  trigger->isOneShot = selectedNode.oneShot;
  trigger->desiredtargetState = selectedNode.stepResult;
  trigger->isActorKnowledge = selectedNode.isActorKnowledge;
  trigger->targetActorKnowledgeActor = selectedNode.selectedActor;

  const auto parents = ToolsImporter::GetAllEdgeParentNodes(selectedNode, allAvailableEdges, allAvailableNodes);
  // State is the starting value and stays for a trigger without parents, below a state or with
  // several parents, which puts it on the global list. With several parents entryName is not set
  // either.
  trigger->entryType = StoryTriggerType::State;
  if (!parents) {
    trigger->entryName = StoryStateName(StoryState::Global);
  } else if (parents->size() == 1) {
    const graphNodeData& parent = *parents->front();
    trigger->entryName = parent.nodeText;
    if (parent.nodeType == NodeType::Story) trigger->entryType = StoryTriggerType::Story;
    if (parent.nodeType == NodeType::ActorTask) trigger->entryType = StoryTriggerType::ActorTask;
  }

  const auto children =
      ToolsImporter::GetAllEdgeChildNodes(selectedNode, allAvailableEdges, allAvailableNodes, false);
  if (children && children->size() == 1) {
    const graphNodeData& child = *children->front();
    trigger->exitName = child.nodeText;
    trigger->exitId = child.id;
    // A step of any of the four kinds counts as ActorTask here: a split with id 14 gives exitType
    // ActorTask and exitId 14, and its real kind has to be found through the step itself.
    trigger->exitType = child.nodeType == NodeType::Story ? StoryTriggerType::Story
                        : IsStepKind(child.nodeType)     ? StoryTriggerType::ActorTask
                                                         : StoryTriggerType::State;
  }
  return trigger;
}

void TaskImporter::ReportNode(const graphNodeData& node, const std::string& detail) {
  ToolsImporter::LogError("CheckStoryContentRules() ERROR: " + fileName_ + ": node " + std::to_string(node.id) +
                          " (\"" + node.nodeText + "\"): " + detail);
}
