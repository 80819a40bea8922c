/*
 * Checks the functions that follow edges between node records: children, parents, the state and
 * story above a node, and the lists built from them. The graphs are made directly as records by
 * MakeNode and MakeEdge, with no XML involved, and results are reduced to ids or names so that
 * order can be compared. Order matters throughout, since some walks go by the edge list, one runs
 * backwards and one goes by the node list. Several functions can also remove the edges they used,
 * so the tests look at the edge list afterwards. One test holds GraphEdgeWalk to the results of
 * the list functions.
 */
#include <gtest/gtest.h>

#include "content_import/GraphEdgeWalk.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"

namespace {

using namespace ToolsImporter;

// Without a text the node is called after its id, for example node2, so that nodes stay
// distinguishable in comparisons.
graphNodeData MakeNode(int id, NodeType type, std::string text = "") {
  graphNodeData node;
  node.id = id;
  node.nodeType = type;
  node.nodeText = text.empty() ? "node" + std::to_string(id) : std::move(text);
  return node;
}

// Builds the name the way unsplit edges are named on import, so 1 and 2 give 1_2; the tests use it
// to identify edges.
graphEdgeData MakeEdge(int source, int target) {
  graphEdgeData edge;
  edge.source = source;
  edge.target = target;
  edge.name = std::to_string(source) + "_" + std::to_string(target);
  return edge;
}

std::vector<int> Ids(const std::vector<const graphNodeData*>& nodes) {
  std::vector<int> ids;
  for (const graphNodeData* node : nodes) ids.push_back(node->id);
  return ids;
}

std::vector<std::string> Names(const std::vector<graphEdgeData>& edges) {
  std::vector<std::string> names;
  for (const graphEdgeData& edge : edges) names.push_back(edge.name);
  return names;
}

// The result runs from the last match to the first. The first call passes false and leaves all
// four edges in place; the second passes true and must give the same result while leaving just
// 5_6, the edge of another parent.
TEST(GraphWalks, ConnectedEdgesComeFromTheEndOfTheList) {
  const graphNodeData parent = MakeNode(1, NodeType::ActorTask);
  std::vector<graphEdgeData> edges = {MakeEdge(1, 2), MakeEdge(5, 6), MakeEdge(1, 3), MakeEdge(1, 4)};
  EXPECT_EQ(Names(GetAllConnectedEdges(parent, edges, false)), (std::vector<std::string>{"1_4", "1_3", "1_2"}));
  EXPECT_EQ(edges.size(), 4u);
  EXPECT_EQ(Names(GetAllConnectedEdges(parent, edges, true)), (std::vector<std::string>{"1_4", "1_3", "1_2"}));
  EXPECT_EQ(Names(edges), (std::vector<std::string>{"5_6"}));
  std::vector<graphEdgeData> none;
  EXPECT_TRUE(GetAllConnectedEdges(parent, none, true).empty());
}

TEST(GraphWalks, ChildNodesTakeEveryEdgeLeavingTheParent) {
  const std::vector<graphNodeData> nodes = {MakeNode(1, NodeType::Story), MakeNode(2, NodeType::ActorTask),
                                            MakeNode(3, NodeType::ActorTask)};
  std::vector<graphEdgeData> edges = {MakeEdge(1, 3), MakeEdge(1, 99), MakeEdge(2, 3), MakeEdge(1, 2)};
  // Three edges leave node 1. The one to 99 has no node and adds no child, but since other
  // children were found it is removed together with the rest.
  std::optional<std::vector<const graphNodeData*>> children = GetAllEdgeChildNodes(nodes[0], edges, nodes, true);
  ASSERT_TRUE(children);
  EXPECT_EQ(Ids(*children), (std::vector<int>{3, 2})) << "in edge-list order; a target not in the list is skipped";
  EXPECT_EQ(Names(edges), (std::vector<std::string>{"2_3"})) << "every edge from the parent goes, the dangling one too";

  // Nothing found: none rather than an empty list, and nothing removed.
  std::vector<graphEdgeData> dangling = {MakeEdge(1, 99)};
  // When no child is found at all, the removal does not happen even though true is passed, so the
  // dangling edge stays.
  EXPECT_FALSE(GetAllEdgeChildNodes(nodes[0], dangling, nodes, true));
  EXPECT_EQ(dangling.size(), 1u);
  std::vector<graphEdgeData> empty;
  EXPECT_FALSE(GetAllEdgeChildNodes(nodes[0], empty, nodes, false));
  EXPECT_FALSE(GetAllEdgeChildNodes(nodes[2], edges, nodes, false)) << "no edge leaves node 3";
}

// Applies the same steps to two copies of one graph, the list functions on one and GraphEdgeWalk
// on the other, and compares the children after each step and the remaining edges at the end.
TEST(GraphWalks, TheEdgeWalkGivesWhatTheListWalksGive) {
  // Two records of id 3, a dangling edge, two edges to one target, a cycle.
  const std::vector<graphNodeData> nodes = {MakeNode(2, NodeType::ActorTask), MakeNode(3, NodeType::ActorTask, "3a"),
                                            MakeNode(3, NodeType::ActorTask, "3b"), MakeNode(4, NodeType::ActorTask)};
  const std::vector<graphEdgeData> edges = {MakeEdge(1, 3), MakeEdge(1, 99), MakeEdge(2, 3), MakeEdge(1, 2),
                                            MakeEdge(3, 4), MakeEdge(3, 4),  MakeEdge(4, 2), MakeEdge(5, 9)};
  std::vector<graphNodeData> listNodes = nodes, walkNodes = nodes;
  std::vector<graphEdgeData> listEdges = edges, walkEdges = edges;
  // The walk is built on walkEdges and walkNodes, and these must outlive it; the list copies stay
  // separate so that neither side sees the other's removals.
  GraphEdgeWalk walk(walkEdges, walkNodes);
  auto texts = [](const std::vector<const graphNodeData*>& found) {
    std::vector<std::string> out;
    for (const graphNodeData* node : found) out.push_back(node->nodeText);
    return out;
  };
  // Children of a node, or the removal of a target (negative).
  for (int step : {5, 4, -3, 2, 3, 1, 4, 1, 9}) {
    SCOPED_TRACE(step);
    if (step < 0) {
      std::erase_if(listNodes, [&](const graphNodeData& node) { return node.id == -step; });
      walk.RemoveTargets(-step);
      continue;
    }
    const auto byList = GetAllEdgeChildNodes(MakeNode(step, NodeType::ActorTask), listEdges, listNodes, true);
    // The list function answers none when there are no children and the walk answers an empty
    // list, so none is turned into an empty list before comparing.
    EXPECT_EQ(texts(walk.Children(step)), byList ? texts(*byList) : std::vector<std::string>{});
  }
  // The two lists are compared after Commit, when the walk's removals have to show in them.
  walk.Commit();
  EXPECT_EQ(Names(walkEdges), Names(listEdges));
  ASSERT_EQ(walkNodes.size(), 2u);
  EXPECT_EQ(texts({&walkNodes[0], &walkNodes[1]}), (std::vector<std::string>{"node2", "node4"}));
  EXPECT_EQ(Names(walkEdges), (std::vector<std::string>{"2_3", "5_9"}));
}

TEST(GraphWalks, ParentNodes) {
  const std::vector<graphNodeData> nodes = {MakeNode(1, NodeType::Story), MakeNode(2, NodeType::ActorTask),
                                            MakeNode(3, NodeType::ActorTask)};
  const std::vector<graphEdgeData> edges = {MakeEdge(2, 3), MakeEdge(42, 3), MakeEdge(1, 3)};
  // Source ids are taken from the edges alone, so 42 appears here although no such node exists.
  // The parent nodes below leave it out.
  EXPECT_EQ(GetAllEdgeSourceIDs(3, edges), (std::vector<int>{2, 42, 1}));
  std::optional<std::vector<const graphNodeData*>> parents = GetAllEdgeParentNodes(nodes[2], edges, nodes);
  ASSERT_TRUE(parents);
  EXPECT_EQ(Ids(*parents), (std::vector<int>{2, 1}));
  EXPECT_FALSE(GetAllEdgeParentNodes(nodes[0], edges, nodes));
  EXPECT_FALSE(GetAllEdgeParentNodes(nodes[2], {MakeEdge(42, 3)}, nodes)) << "no parent found: none";
  // The result points at the element in the list itself, so it is valid just as long as the vector
  // is not changed.
  EXPECT_EQ(GetNodeByID(2, nodes), &nodes[1]);
  EXPECT_EQ(GetNodeByID(9, nodes), nullptr);
}

// The state is found by climbing from parent to parent until a State node is reached; node 3 goes
// through story 2 to node 1, Panic. Two different Null results must be told apart by the log: node
// 4 has two parents and is ambiguous without an error, while node 7 reaches Calm, which names no
// state, and logs one.
TEST(GraphWalks, ParentState) {
  const std::vector<graphNodeData> nodes = {
      MakeNode(1, NodeType::State, "Panic"), MakeNode(2, NodeType::Story), MakeNode(3, NodeType::ActorTask),
      MakeNode(4, NodeType::Story),          MakeNode(5, NodeType::Story), MakeNode(6, NodeType::State, "Calm"),
      MakeNode(7, NodeType::Story)};
  const std::vector<graphEdgeData> edges = {MakeEdge(1, 2), MakeEdge(2, 3), MakeEdge(1, 4), MakeEdge(3, 4),
                                            MakeEdge(6, 7)};
  struct Case {
    int node;
    StoryState state;
    bool error;
  };
  const Case cases[] = {
      {3, StoryState::Panic, false},   // up through its story to the state
      {2, StoryState::Panic, false},
      {4, StoryState::Null, false},    // two parents
      {5, StoryState::Global, false},  // no incoming edge
      {7, StoryState::Null, true},     // a state text that names no state
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    engine::LogCapture capture;
    const StoryState state = GetSelectedNodeParentState(*GetNodeByID(c.node, nodes), edges, nodes);
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(capture.HasErrors(), c.error);
  }
  ToolsImporter::foundErrors = false;
}

// Nodes 1 and 2 are each other's parent, so a plain climb would never end. Both walks must give up
// with an empty result and log one error each, and the first must name the node it started from.
TEST(GraphWalks, CyclesEndWithAnError) {
  const std::vector<graphNodeData> nodes = {MakeNode(1, NodeType::ActorTask), MakeNode(2, NodeType::ActorTask)};
  const std::vector<graphEdgeData> edges = {MakeEdge(1, 2), MakeEdge(2, 1)};
  engine::LogCapture capture;
  EXPECT_EQ(GetSelectedNodeParentState(nodes[0], edges, nodes), StoryState::Null);
  EXPECT_FALSE(GetSelectedNodeParentStory(nodes[0], edges, nodes));
  ASSERT_EQ(capture.Errors().size(), 2u);
  EXPECT_NE(capture.Errors()[0].find("node 1"), std::string::npos) << capture.Errors()[0];
  ToolsImporter::foundErrors = false;
}

TEST(GraphWalks, ParentStoryFollowsTheFirstParent) {
  const std::vector<graphNodeData> nodes = {MakeNode(1, NodeType::Story, "Cooking"), MakeNode(2, NodeType::Story, "Other"),
                                            MakeNode(3, NodeType::ActorTask), MakeNode(4, NodeType::ActorTask)};
  const std::vector<graphEdgeData> edges = {MakeEdge(1, 3), MakeEdge(2, 3), MakeEdge(3, 4)};
  // Node 4 climbs to 3, which has the parents 1 and 2; the edge from 1 comes first in the list, so
  // the answer is Cooking.
  EXPECT_EQ(GetSelectedNodeParentStory(nodes[3], edges, nodes), "Cooking");
  // A node that is itself a story answers with its own text, without any edge leading to it.
  EXPECT_EQ(GetSelectedNodeParentStory(nodes[1], edges, nodes), "Other");
  EXPECT_FALSE(GetSelectedNodeParentStory(MakeNode(9, NodeType::ActorTask), edges, nodes));
}

TEST(GraphWalks, DocumentNodesConnectedToANode) {
  std::vector<GraphmlElements::Node> nodes(4);
  for (int i = 0; i < 4; ++i) nodes[static_cast<std::size_t>(i)].Id = "n" + std::to_string(i);
  std::vector<GraphmlElements::Edge> edges(3);
  edges[0].Source = "n0", edges[0].Target = "n3";
  edges[1].Source = "n0", edges[1].Target = "n1";
  edges[2].Source = "n2", edges[2].Target = "n0";
  // Works on document nodes with text ids. Just edges leaving the node count, so n2 is not
  // included. The result follows the node list, which puts n1 before n3 although the edge to n3
  // comes first.
  auto connected = GetEdgeConnectedNodes(nodes[0], edges, nodes);
  ASSERT_TRUE(connected);
  ASSERT_EQ(connected->size(), 2u);
  EXPECT_EQ((*connected)[0], &nodes[1]) << "in node-list order";
  EXPECT_EQ((*connected)[1], &nodes[3]);
  // n3 is a target but no source, and the answer is none instead of an empty list.
  EXPECT_FALSE(GetEdgeConnectedNodes(nodes[3], edges, nodes));
}

TEST(GraphLists, DuplicateNamesAndFileLists) {
  const std::vector<graphNodeData> nodes = {MakeNode(1, NodeType::Story, "a"), MakeNode(2, NodeType::Story, "b"),
                                            MakeNode(3, NodeType::Story, "a"), MakeNode(4, NodeType::Story, "B"),
                                            MakeNode(5, NodeType::Story, "b"), MakeNode(6, NodeType::Story, "a")};
  // A name is listed once however often it repeats: a occurs three times and b twice. The single B
  // is another name, since case counts.
  EXPECT_EQ(CheckForNodeListNameDuplicates(nodes), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(CheckForNodeListNameDuplicates({}).empty());
  const std::vector<std::string> dialogs = GenerateDialogFileNameList();
  ASSERT_EQ(dialogs.size(), 11u);
  EXPECT_EQ(dialogs.front(), "Dialog_Player.graphml");
  EXPECT_EQ(dialogs.back(), "Dialog_PhoneCalls.graphml");
  EXPECT_EQ(GenerateStoryFileNameList(),
            (std::vector<std::string>{"Story_Wife.graphml", "Story_Cop.graphml", "Story_Father.graphml",
                                      "Story_Player.graphml", "Story_World.graphml"}));
}

// Properties come from triggers and from property splits, with the triggers first. The nodes
// marked isActorKnowledge and the ActorTask are left out, and a repeated name counts once:
// doorOpen is in two triggers, isHungry in a trigger and a split. Three names remain, and lightsOn
// comes last as the only one that just a split supplies.
TEST(GraphLists, StoryPropertiesFromTriggersAndSplits) {
  graphNodeData knowledgeTrigger = MakeNode(3, NodeType::Trigger, "knowsCode");
  knowledgeTrigger.isActorKnowledge = true;
  graphNodeData knowledgeSplit = MakeNode(7, NodeType::ActorPropertySplit, "sawPhoto");
  knowledgeSplit.isActorKnowledge = true;
  const std::vector<graphNodeData> triggers = {MakeNode(1, NodeType::Trigger, "doorOpen"), knowledgeTrigger,
                                               MakeNode(2, NodeType::Trigger, "isHungry"),
                                               MakeNode(4, NodeType::Trigger, "doorOpen")};
  const std::vector<graphNodeData> steps = {MakeNode(5, NodeType::ActorTask, "Cook"),
                                            MakeNode(6, NodeType::ActorPropertySplit, "isHungry"), knowledgeSplit,
                                            MakeNode(8, NodeType::ActorPropertySplit, "lightsOn")};
  const ActorPropertyList properties = BuildStoryActorPropertyList(triggers, steps);
  std::vector<std::string> names;
  for (const auto& property : properties) {
    names.push_back(property->name);
    // A new property starts as false, whichever kind of node it came from.
    EXPECT_FALSE(property->state);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"doorOpen", "isHungry", "lightsOn"}));
}

}  // namespace
