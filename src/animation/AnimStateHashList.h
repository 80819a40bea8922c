#pragma once
// A list of animator state hashes in catalogue order, with a set beside it:
// the per-frame and per-entry membership tests stay constant time.
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

class AnimStateHashList {
 public:
  void Add(int32_t hash) {
    list_.push_back(hash);
    set_.insert(hash);
  }
  void Clear() {
    list_.clear();
    set_.clear();
  }
  bool Contains(int32_t hash) const { return set_.contains(hash); }

  const std::vector<int32_t>& list() const { return list_; }
  std::size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

 private:
  std::vector<int32_t> list_;
  std::unordered_set<int32_t> set_;
};
