#pragma once
// Reads one actor's story graph into its ActorContent: stories, steps, tasks,
// triggers and story properties. The content rules the task engine relies on
// (an idle story, unique names, one master task per story, two-way splits,
// triggers with one entry and one exit, references that exist) are checked
// after the import and each breach goes to the import error log with the
// file and the node id.
#include <memory>
#include <string>
#include <vector>

#include "content_import/GraphRecords.h"
#include "content_import/ImportedGraph.h"
#include "engine/objects/Component.h"
#include "narrative/ActorContent.h"

class Graphml;

class TaskImporter : public engine::Component {
 public:
  // Working lists, emptied at the start of every file.
  std::vector<graphNodeData> stateNodes;
  std::vector<graphNodeData> storyNodes;
  std::vector<graphNodeData> storyTriggerNodes;
  std::vector<graphNodeData> storyStepNodes;
  std::vector<graphNodeData> allAvailableNodes;
  std::vector<graphEdgeData> storyMasterTaskEdges;
  std::vector<graphEdgeData> actorPropertySplitEdges;
  std::vector<graphEdgeData> allOtherEdges;
  std::vector<graphEdgeData> allAvailableEdges;

  // Loads the file below the flowcharts folder; a file that cannot be loaded
  // leaves the record as it was.
  void CreateActorStoryFromGraphMLFile(const std::string& fileName, ActorContent& actorContent);
  // The same for a document already mapped; fileName names it in messages.
  void CreateActorStoryFromGraphDocument(const ImportedGraph& document, const std::string& fileName,
                                         ActorContent& actorContent);
  void CreateActorStoryFromGraphDocument(const Graphml& document, const std::string& fileName,
                                         ActorContent& actorContent);

  void ResetLists();
  void BuildStoryStepNodeList(const std::vector<graphNodeData>& stepNodes, ActorContent& actorContent);
  void BuildActorTaskNodes(const graphNodeData& selectedNode, ActorTaskList& selectedActorTaskList);
  void BuildActorStoryList(ActorContent& actorContent);
  StoryTriggerList GenerateChildrenStoryTriggersList(const graphNodeData& selectedNode);
  std::shared_ptr<StoryTrigger> BuildActorTriggerNode(const graphNodeData& selectedNode);

  // The content rules over the working lists of the last file; every
  // breach is logged through ToolsImporter::LogError. True when none.
  bool CheckStoryContentRules();

 private:
  std::string fileName_;
  void ReportNode(const graphNodeData& node, const std::string& detail);
};
