// The walks over one document's node and edge records.
#include <algorithm>
#include <unordered_set>

#include "content_import/ToolsImporter.h"

namespace ToolsImporter {

// A linear search, so when several records share an id the first in list order wins. The pointer
// leads into `nodes`: it, and the pointer lists the walks build from it, hold only until that
// vector changes.
const graphNodeData* GetNodeByID(int id, const std::vector<graphNodeData>& nodes) {
  for (const graphNodeData& node : nodes)
    if (node.id == id) return &node;
  return nullptr;
}

// Sources come in edge order and are not made unique: the edges 3 to 7, 5 to 7 and 3 to 7 give 3,
// 5, 3 for id 7.
std::vector<int> GetAllEdgeSourceIDs(int id, const std::vector<graphEdgeData>& edges) {
  std::vector<int> sources;
  for (const graphEdgeData& edge : edges)
    if (edge.target == id) sources.push_back(edge.source);
  return sources;
}

std::optional<std::vector<const graphNodeData*>> GetAllEdgeParentNodes(const graphNodeData& node,
                                                                      const std::vector<graphEdgeData>& edges,
                                                                      const std::vector<graphNodeData>& nodes) {
  std::vector<const graphNodeData*> parents;
  // A source id without a record is skipped, so there can be fewer parents than incoming edges,
  // and none at all when no source has a record.
  for (int source : GetAllEdgeSourceIDs(node.id, edges))
    if (const graphNodeData* parent = GetNodeByID(source, nodes)) parents.push_back(parent);
  if (parents.empty()) return std::nullopt;
  return parents;
}

std::optional<std::vector<const graphNodeData*>> GetAllEdgeChildNodes(const graphNodeData& parent,
                                                                     std::vector<graphEdgeData>& edges,
                                                                     const std::vector<graphNodeData>& nodes,
                                                                     bool removeFoundEdges) {
  std::vector<const graphNodeData*> children;
  for (const graphEdgeData& edge : edges)
    if (edge.source == parent.id)
      if (const graphNodeData* child = GetNodeByID(edge.target, nodes)) children.push_back(child);
  if (children.empty()) return std::nullopt;
  // Removal goes by the source alone: once one child is found, the parent's edges to ids without a
  // record go too. It waits until the loop is done because erasing inside a range-for would
  // invalidate its iterators.
  if (removeFoundEdges)
    std::erase_if(edges, [&](const graphEdgeData& edge) { return edge.source == parent.id; });
  return children;
}

std::vector<graphEdgeData> GetAllConnectedEdges(const graphNodeData& parent, std::vector<graphEdgeData>& edges,
                                                bool removeFoundEdges) {
  std::vector<graphEdgeData> found;
  // Going backwards keeps the indices right, since an erase shifts only edges already visited. The
  // test comes before the decrement, so the unsigned index ends cleanly after 0 and an empty list
  // skips the loop. With matches at 1 and 3, the result holds 3, then 1.
  for (std::size_t i = edges.size(); i-- > 0;) {
    if (edges[i].source != parent.id) continue;
    found.push_back(edges[i]);
    if (removeFoundEdges) edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return found;
}

// Climbs parent by parent to the nearest state node, the node itself included, and parses that
// node's text. Running out of parents means Global; several parents at one step give Null without
// a message, while a circle or an unknown state name gives Null and logs an error.
StoryState GetSelectedNodeParentState(const graphNodeData& node, const std::vector<graphEdgeData>& edges,
                                      const std::vector<graphNodeData>& nodes) {
  const graphNodeData* current = &node;
  // Records already climbed from. Meeting one a second time proves a circle, on which the loop
  // would otherwise never end.
  std::unordered_set<const graphNodeData*> passed;
  while (current->nodeType != NodeType::State) {
    if (!passed.insert(current).second) {
      LogError("GetSelectedNodeParentState() ERROR: " + currentGraphFile + ": node " + std::to_string(node.id) +
               " (\"" + node.nodeText + "\"): its parents run in a circle without reaching a state");
      return StoryState::Null;
    }
    std::optional<std::vector<const graphNodeData*>> parents = GetAllEdgeParentNodes(*current, edges, nodes);
    if (!parents) return StoryState::Global;
    if (parents->size() > 1) return StoryState::Null;
    current = parents->front();
  }
  if (StoryState state{}; TryParseStoryState(current->nodeText, state)) return state;
  LogError("GetSelectedNodeParentState() ERROR: " + currentGraphFile + ": state node " + std::to_string(current->id) +
           ": \"" + current->nodeText + "\" names no story state");
  return StoryState::Null;
}

// Climbs as GetSelectedNodeParentState does, with two differences: among several parents it
// follows the first in edge order, and running out of parents yields nothing instead of a default.
// The story node's text is returned as it stands.
std::optional<std::string> GetSelectedNodeParentStory(const graphNodeData& node,
                                                      const std::vector<graphEdgeData>& edges,
                                                      const std::vector<graphNodeData>& nodes) {
  const graphNodeData* current = &node;
  std::unordered_set<const graphNodeData*> passed;
  while (current->nodeType != NodeType::Story) {
    if (!passed.insert(current).second) {
      LogError("GetSelectedNodeParentStory() ERROR: " + currentGraphFile + ": node " + std::to_string(node.id) +
               " (\"" + node.nodeText + "\"): its parents run in a circle without reaching a story");
      return std::nullopt;
    }
    std::optional<std::vector<const graphNodeData*>> parents = GetAllEdgeParentNodes(*current, edges, nodes);
    if (!parents) return std::nullopt;
    current = parents->front();
  }
  return current->nodeText;
}

// The outer loop runs over the nodes, so the result is in node order and holds a node once even
// when several edges lead to it. GetAllEdgeChildNodes goes by edge order and would list that node
// twice.
std::optional<std::vector<const GraphmlElements::Node*>> GetEdgeConnectedNodes(
    const GraphmlElements::Node& node, const std::vector<GraphmlElements::Edge>& edges,
    const std::vector<GraphmlElements::Node>& nodes) {
  std::vector<const GraphmlElements::Node*> connected;
  for (const GraphmlElements::Node& candidate : nodes) {
    const bool isTarget = std::any_of(edges.begin(), edges.end(), [&](const GraphmlElements::Edge& edge) {
      return edge.Source == node.Id && edge.Target == candidate.Id;
    });
    if (isTarget) connected.push_back(&candidate);
  }
  if (connected.empty()) return std::nullopt;
  return connected;
}

}  // namespace ToolsImporter
