#pragma once
// The import records of one graph document: a typed record per node and per
// edge, which refer to each other only by id.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "narrative/DialogTypes.h"
#include "narrative/StoryTypes.h"
#include "core/Manager.h"

// The graph properties the reading knows; a key is recognised by its
// "attr.name" or its "yfiles.type" being exactly the member's name.
enum class graphProperties {
  nodegraphics = 0,
  StepType = 1,
  ScriptTitle = 2,
  stepResult = 3,
  stepDuration = 4,
  selectedActor = 5,
  NodeType = 6,
  knowledgeAvailability = 7,
  isDebug = 8,
  isReset = 9,
  StoreUpdate = 10,
  oneShot = 11,
  isActorKnowledge = 12,
  priority = 13,
  edgegraphics = 14,
};

// The kinds of graph node; a node's "NodeType" key holds the member's name.
enum class NodeType {
  None = 0,
  ScriptStep = 1,
  actorDialog = 2,
  actorDialogReference = 3,
  actorKnowledge = 4,
  ExecuteScriptActorKnowledge = 5,
  Debug = 6,
  Beat = 7,
  State = 8,
  Story = 9,
  StoryReference = 10,
  Trigger = 11,
  ActorStory = 12,
  ActorTask = 13,
  ActorPropertySplit = 14,
  ExitStory = 15,
  Panic = 16,
  End = 17,
  Reaction = 18,
  Note = 19,
};

enum class actorKnowledgeNodeType { None = 0, Unlock = 1, Remove = 2, Update = 3 };

struct graphNodeData {
  std::string nodeText;
  int id = 0;
  NodeType nodeType = NodeType::None;
  StepType stepType = StepType::None;
  bool stepResult = false;
  float stepDuration = 0.0f;
  Manager::Actors selectedActor = Manager::Actors::None;
  std::string selectedActorKnowledge;
  actorKnowledgeNodeType actorKnowledgeType = actorKnowledgeNodeType::None;
  bool dontGoToParent = false;
  bool isTopic = false;
  int priority = 0;
  bool isReset = false;
  bool storeAndUpdate = false;
  bool oneShot = false;
  bool isActorKnowledge = false;
  bool isDebug = false;
};

struct graphEdgeData {
  std::string name;
  std::string label;
  NodeType childType = NodeType::None;
  std::string childNodeName;
  NodeType parentType = NodeType::None;
  std::string parentNodeName;
  bool state = false;
  int source = 0;
  int target = 0;
};

// Key id to the property it carries, found by any text.
struct GraphKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using GraphKeyTable = std::unordered_map<std::string, graphProperties, GraphKeyHash, std::equal_to<>>;
