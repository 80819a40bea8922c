/*
 * Maps behaviour names to factories in one process-wide table; Register fills it, and Create and
 * Updates look names up in it.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <unordered_map>

namespace engine::StateMachineBehaviours {

namespace {
struct Entry {
  Factory factory;
  bool updates = true;
};
// Built on first call, so registrations made during static initialization work whatever order the
// translation units run in.
std::unordered_map<std::string, Entry>& Table() {
  static std::unordered_map<std::string, Entry> table;
  return table;
}
}  // namespace

void Register(std::string name, Factory factory, bool updates) {
  Table()[std::move(name)] = Entry{std::move(factory), updates};
}

std::unique_ptr<StateMachineBehaviour> Create(std::string_view name) {
  auto it = Table().find(std::string(name));
  return it == Table().end() ? nullptr : it->second.factory();
}

bool Updates(std::string_view name) {
  auto it = Table().find(std::string(name));
  return it != Table().end() && it->second.updates;
}

}  // namespace engine::StateMachineBehaviours
