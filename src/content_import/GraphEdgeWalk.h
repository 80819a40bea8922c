#pragma once
// The children of nodes along one edge list of a graph file's working set,
// found by id instead of by walks of the lists: what GetAllEdgeConnectedNodes
// gives, for every node of a file in turn. Taking a node's children consumes
// its edges; targets can be removed. Both lists keep their records until
// Commit, which removes what was consumed or removed, so the pointers handed
// out stay valid until then.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "content_import/GraphRecords.h"

class GraphEdgeWalk {
 public:
  GraphEdgeWalk(std::vector<graphEdgeData>& edges, std::vector<graphNodeData>& targets);

  // The first target record of each edge leaving `parent`, in edge order;
  // when there is one, every edge leaving the parent is consumed. Empty (and
  // nothing consumed) when no target is found.
  const std::vector<const graphNodeData*>& Children(int parent);
  // Every target record of this id is gone for later walks.
  void RemoveTargets(int id);
  // Takes the consumed edges and removed targets out of the lists.
  void Commit();

 private:
  struct Source {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool consumed = false;
  };
  struct Target {
    std::uint32_t index = 0;
    bool removed = false;
  };

  std::vector<graphEdgeData>& edges_;
  std::vector<graphNodeData>& targets_;
  // Edge indexes grouped by source, in list order within a source.
  std::vector<std::uint32_t> bySource_;
  std::unordered_map<int, Source> sources_;
  // The first record of each id.
  std::unordered_map<int, Target> targetById_;
  std::vector<const graphNodeData*> found_;
  bool consumed_ = false;
  bool removed_ = false;
};
