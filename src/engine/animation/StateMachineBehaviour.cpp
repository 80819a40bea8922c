#include "engine/animation/StateMachineBehaviour.h"

#include <unordered_map>

namespace engine::StateMachineBehaviours {

namespace {
std::unordered_map<std::string, Factory>& Table() {
  static std::unordered_map<std::string, Factory> table;
  return table;
}
}  // namespace

void Register(std::string name, Factory factory) { Table()[std::move(name)] = std::move(factory); }

std::unique_ptr<StateMachineBehaviour> Create(std::string_view name) {
  auto it = Table().find(std::string(name));
  return it == Table().end() ? nullptr : it->second();
}

}  // namespace engine::StateMachineBehaviours
