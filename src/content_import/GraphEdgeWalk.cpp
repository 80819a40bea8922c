/*
 * Groups the edges by source with a counting sort and maps each target id to its first record, so
 * a lookup scans no list. Children and RemoveTargets only set flags; Commit does the erasing. Once
 * it has erased anything, the stored indexes no longer fit the lists, so it must be the last call.
 */
#include "content_import/GraphEdgeWalk.h"

GraphEdgeWalk::GraphEdgeWalk(std::vector<graphEdgeData>& edges, std::vector<graphNodeData>& targets)
    : edges_(edges), targets_(targets) {
  sources_.reserve(edges.size());
  for (const graphEdgeData& edge : edges) ++sources_[edge.source].count;
  // Counts become start offsets, and count restarts at 0 as the fill position of the next loop.
  // With sources 5, 7, 5 and 5 visited first, 5 starts at 0 and 7 at 2, so bySource_ becomes 0, 2,
  // 1.
  std::uint32_t next = 0;
  for (auto& [id, source] : sources_) {
    source.first = next;
    next += source.count;
    source.count = 0;
  }
  bySource_.resize(edges.size());
  for (std::uint32_t i = 0; i < edges.size(); ++i) {
    Source& source = sources_[edges[i].source];
    bySource_[source.first + source.count++] = i;
  }
  targetById_.reserve(targets.size());
  for (std::uint32_t i = 0; i < targets.size(); ++i) targetById_.try_emplace(targets[i].id, Target{i, false});
}

const std::vector<const graphNodeData*>& GraphEdgeWalk::Children(int parent) {
  found_.clear();
  auto source = sources_.find(parent);
  if (source == sources_.end() || source->second.consumed) return found_;
  for (std::uint32_t k = 0; k < source->second.count; ++k) {
    auto target = targetById_.find(edges_[bySource_[source->second.first + k]].target);
    if (target != targetById_.end() && !target->second.removed) found_.push_back(&targets_[target->second.index]);
  }
  if (!found_.empty()) source->second.consumed = consumed_ = true;
  return found_;
}

void GraphEdgeWalk::RemoveTargets(int id) {
  auto target = targetById_.find(id);
  if (target == targetById_.end()) return;
  target->second.removed = removed_ = true;
}

void GraphEdgeWalk::Commit() {
  if (consumed_) {
    std::erase_if(edges_, [&](const graphEdgeData& edge) { return sources_.at(edge.source).consumed; });
    consumed_ = false;
  }
  if (removed_) {
    std::erase_if(targets_, [&](const graphNodeData& node) { return targetById_.at(node.id).removed; });
    removed_ = false;
  }
}
