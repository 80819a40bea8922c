#pragma once
// A story script's members by name, as its actor's story graph names them: the
// facts it owns (in declaration order), the property slots that take the
// graph's records, the story records that take copies of the graph's stories,
// and the task methods ("Do" + task name). Each script fills its table in code;
// the binding finds members only here, so a name the table does not hold is
// never bound.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/ActorKnowledge.h"
#include "narrative/ActorProperty.h"
#include "narrative/Story.h"
#include "narrative/TaskMethodTable.h"

// The same list type as the actors' content records.
using ActorKnowledgeList = std::vector<std::shared_ptr<ActorKnowledge>>;

class StoryScriptRegistry {
 public:
  template <class T>
  struct Member {
    std::string name;
    std::shared_ptr<T>* slot = nullptr;
  };

  // The script kind, as messages name it ("Story_Wife").
  std::string scriptKindName;
  TaskMethodTable taskMethods;
  // The player's script fills his facts and trophies in code instead of
  // owning fact members; unset for the other scripts.
  std::function<void(ActorKnowledgeList&)> buildActorKnowledge;
  std::function<void(ActorKnowledgeList&)> buildActorTrophyList;

  StoryScriptRegistry() = default;
  explicit StoryScriptRegistry(std::string kindName) : scriptKindName(std::move(kindName)) {}
  // The table points into its script; a copy would point into the wrong one.
  StoryScriptRegistry(const StoryScriptRegistry&) = delete;
  StoryScriptRegistry& operator=(const StoryScriptRegistry&) = delete;

  StoryScriptRegistry& AddKnowledge(std::string name, std::shared_ptr<ActorKnowledge>& member) {
    knowledge_.push_back({std::move(name), &member});
    return *this;
  }
  StoryScriptRegistry& AddProperty(std::string name, std::shared_ptr<ActorProperty>& slot) {
    properties_.push_back({std::move(name), &slot});
    return *this;
  }
  StoryScriptRegistry& AddStory(std::string name, std::shared_ptr<Story>& member) {
    stories_.push_back({std::move(name), &member});
    return *this;
  }
  StoryScriptRegistry& AddTask(std::string methodName, taskMethod method) {
    taskMethods.Add(std::move(methodName), std::move(method));
    return *this;
  }

  // In declaration order.
  const std::vector<Member<ActorKnowledge>>& knowledgeMembers() const { return knowledge_; }
  const std::vector<Member<ActorProperty>>& propertyMembers() const { return properties_; }
  // Exact name, first match; null when the script has no such member.
  std::shared_ptr<ActorProperty>* FindPropertySlot(std::string_view name) const { return Find(properties_, name); }
  std::shared_ptr<Story>* FindStoryMember(std::string_view name) const { return Find(stories_, name); }
  const NamedTaskMethod* FindTaskMethod(std::string_view methodName) const { return taskMethods.Find(methodName); }

 private:
  template <class T>
  static std::shared_ptr<T>* Find(const std::vector<Member<T>>& members, std::string_view name) {
    for (const auto& member : members)
      if (member.name == name) return member.slot;
    return nullptr;
  }

  std::vector<Member<ActorKnowledge>> knowledge_;
  std::vector<Member<ActorProperty>> properties_;
  std::vector<Member<Story>> stories_;
};
