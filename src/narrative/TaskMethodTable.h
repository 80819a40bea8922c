#pragma once
// A story script's task methods by name ("Do" + the task's name), registered
// in code by the script. The binding of a graph's tasks looks them up here.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "narrative/ActorTask.h"

class TaskMethodTable {
 public:
  TaskMethodTable& Add(std::string methodName, taskMethod method) {
    methods_.push_back({std::move(methodName), std::move(method)});
    return *this;
  }
  // The first method of that exact name; null when there is none.
  const NamedTaskMethod* Find(std::string_view methodName) const {
    for (const auto& named : methods_)
      if (named.methodName == methodName) return &named;
    return nullptr;
  }
  const std::vector<NamedTaskMethod>& methods() const { return methods_; }

 private:
  std::vector<NamedTaskMethod> methods_;
};
