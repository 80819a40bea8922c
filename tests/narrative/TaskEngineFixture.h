/*
 * Runs the real Task_Manager and Knowledge_Manager against a fake action executor. NewActor makes
 * an actor with its GraphBuilder; the test adds stories and steps, calls ResetContent, and then
 * drives the engine. Task methods come from `script` by name and note their runs in `ran`, while
 * commands to the executor are noted in FakeServices::calls and change that actor's FakeExecutor.
 * Methods must be registered before the graph is built, since a task is bound when its step is
 * added. Actors and builders are matched by position, so the two lists have to grow and be cleared
 * together.
 */
#pragma once
// A content-manager object with the task engine and the knowledge manager, a
// small story script whose task methods are registered by name, a builder for
// story graphs, and a stand-in for the actors' action executors that records
// what the engine asks of it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ToolsScenes.h"
#include "core/World_Interactions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorContent.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/TaskMethodTable.h"
#include "narrative/Task_Manager.h"
#include "narrative/ToolsTasks.h"

namespace tasktest {

// A queued action of the stand-in executor. The engine only moves actions
// around, so it sees them through the executor's own record type.
struct FakeAction {
  std::string name;
  // Decides what outlives an interruption: StorableQueuedActions keeps just the actions with this
  // flag, and AddActiveActionToStart puts the active one back in the queue only if it is set.
  bool storeIfInterrupted = false;
};

// Wraps a FakeAction as a PlayerAction pointer. The result shares ownership with `owner`, so the
// FakeAction is what gets destroyed in the end, with its own type. No PlayerAction exists behind
// the pointer: it may be passed around and compared, but read through Fake() alone.
inline std::shared_ptr<PlayerAction> MakeAction(const std::string& name, bool storeIfInterrupted) {
  auto owner = std::make_shared<FakeAction>(FakeAction{name, storeIfInterrupted});
  return std::shared_ptr<PlayerAction>(owner, reinterpret_cast<PlayerAction*>(owner.get()));
}
// The reverse of MakeAction: it needs a non-null pointer made there. The reference is good for as
// long as some shared pointer keeps the action alive.
inline const FakeAction& Fake(const std::shared_ptr<PlayerAction>& action) {
  return *reinterpret_cast<const FakeAction*>(action.get());
}
// Keeps the order of the list, so tests can check the order in which actions would run.
inline std::vector<std::string> Names(const PlayerActionList& list) {
  std::vector<std::string> names;
  for (const auto& a : list) names.push_back(Fake(a).name);
  return names;
}

// One actor's executor as the engine sees it.
struct FakeExecutor {
  // The defaults describe an actor at rest: not blocked, not in a dialog, interruptible and in the
  // plain idle. A test changes just the values its case is about.
  bool blocked = false;
  bool inDialog = false;
  bool canInterrupt = true;
  bool plainIdle = true;
  // Stays set until the engine takes it back through ClearSkipClearActionQueue.
  bool skipClearActionQueue = false;
  std::shared_ptr<PlayerAction> active;  // none when the actor does nothing
  PlayerActionList queue;
};

// Answers the engine's questions from the FakeExecutor of the actor and carries out its commands
// on it. Commands are noted as "Name.Method", such as "Wife.StopAllActions"; questions, and the
// clearing of the skip flag, leave no entry, so an empty `calls` means that the engine left the
// queue alone.
class FakeServices : public TaskEngineServices {
 public:
  // Keyed by the address of the actor. Entries must go when the actors do, or a new actor at a
  // reused address would inherit the old state.
  std::map<const ActorContent*, FakeExecutor> executors;
  std::vector<std::string> calls;

  // Creates an executor at rest on first use, so a test may set values before the engine has asked
  // for this actor.
  FakeExecutor& Of(const ActorContent& c) { return executors[&c]; }
  const FakeExecutor& Of(const ActorContent& c) const {
    // A const lookup cannot add an entry, so an actor without one is answered from this shared
    // executor at rest.
    static const FakeExecutor none;
    auto it = executors.find(&c);
    return it == executors.end() ? none : it->second;
  }

  bool IsBlockedByAnotherActor(const ActorContent& c) const override { return Of(c).blocked; }
  bool IsInDialog(const ActorContent& c) const override { return Of(c).inDialog; }
  bool CanActionBeInterrupted(const ActorContent& c) const override { return Of(c).canInterrupt; }
  bool HasActiveAction(const ActorContent& c) const override { return Of(c).active != nullptr; }
  bool IsInPlainIdle(const ActorContent& c) const override { return Of(c).plainIdle; }
  void StopAllActions(ActorContent& c) override {
    calls.push_back(c.name + ".StopAllActions");
    // Ends the active action as well as the queue; ClearGlobalActions below empties the queue but
    // lets the active action go on.
    Of(c).queue.clear();
    Of(c).active.reset();
  }
  void ClearGlobalActions(ActorContent& c) override {
    calls.push_back(c.name + ".ClearGlobalActions");
    Of(c).queue.clear();
  }
  void AddActiveActionToStart(ActorContent& c) override {
    calls.push_back(c.name + ".AddActiveActionToStart");
    FakeExecutor& e = Of(c);
    // A storable active action goes to the front of the queue as a new object: with "walk" active
    // and "sit" queued, the queue becomes walk, sit. The active action itself stays until it is
    // cancelled. One that is not storable leaves the queue as it was, though the call is still
    // noted.
    if (e.active && Fake(e.active).storeIfInterrupted)
      e.queue.insert(e.queue.begin(), MakeAction(Fake(e.active).name, true));
  }
  void CancelActiveAction(ActorContent& c) override {
    calls.push_back(c.name + ".CancelActiveAction");
    Of(c).active.reset();
  }
  PlayerActionList StorableQueuedActions(const ActorContent& c) const override {
    // The result holds the same action objects as the queue, in queue order, and the queue itself
    // is not changed.
    PlayerActionList kept;
    for (const auto& a : Of(c).queue)
      if (Fake(a).storeIfInterrupted) kept.push_back(a);
    return kept;
  }
  void ReplaceGlobalActions(ActorContent& c, const PlayerActionList& list) override {
    calls.push_back(c.name + ".ReplaceGlobalActions");
    // The queue is emptied before `list` is read, so `list` must not be the actor's own queue. It
    // is refilled with new action objects, which keeps the queue apart from the list that a task
    // has stored.
    Of(c).queue.clear();
    for (const auto& a : list) Of(c).queue.push_back(MakeAction(Fake(a).name, Fake(a).storeIfInterrupted));
  }
  bool SkipClearActionQueue(const ActorContent& c) const override { return Of(c).skipClearActionQueue; }
  void ClearSkipClearActionQueue(ActorContent& c) override { Of(c).skipClearActionQueue = false; }
  void ResetBusyTasks(const std::shared_ptr<Story>& story) override {
    // The story may be null; the entry then reads "ResetBusyTasks()".
    calls.push_back("ResetBusyTasks(" + (story ? story->title : std::string()) + ")");
  }
};

// Builds one actor's story graph. Tasks are bound from the script's table.
class GraphBuilder {
 public:
  // Keeps references to both arguments, so the actor and the script have to outlive the builder.
  GraphBuilder(ActorContent& content, const TaskMethodTable& script) : c_(content), script_(script) {}

  std::shared_ptr<Story> AddStory(const std::string& title, StoryState state = StoryState::Null,
                                  bool storeAndUpdate = false) {
    auto story = std::make_shared<Story>();
    story->title = title;
    story->parentState = state;
    story->storeAndUpdate = storeAndUpdate;
    c_.storyList.push_back(story);
    return story;
  }

  // A task step; the first step of a story is its master step.
  std::shared_ptr<StoryStep> Task(int id, const std::string& storyTitle, const std::string& taskName) {
    auto step = Step(id, storyTitle, StoryStepContent::ActorTask, taskName);
    // A name already in the list gives the existing task, so two steps may share one ActorTask.
    // Its parentStoryStepId then names the step added last.
    auto task = TaskOf(taskName);
    if (!task) {
      const NamedTaskMethod* method = script_.Find("Do" + taskName);
      // Without a method in the script the task is still created, with an empty action. The engine
      // reports that when the task starts, as the test with "Stare" shows.
      task = method ? ActorTask::Create(*method, c_.taskList) : ActorTask::Create({"Do" + taskName, {}}, c_.taskList);
    }
    task->parentStoryStepId = id;
    return step;
  }
  std::shared_ptr<StoryStep> Split(int id, const std::string& storyTitle, const std::string& name, int trueId,
                                   int falseId, bool isActorKnowledge = false) {
    // The two target ids are stored without a lookup, so a split may be added before its branches,
    // as step 80 is before 81 and 82.
    auto step = Step(id, storyTitle, StoryStepContent::ActorPropertySplit, name);
    step->actorPropertyName = name;
    step->isActorKnowledge = isActorKnowledge;
    step->trueNameId = trueId;
    step->falseNameId = falseId;
    return step;
  }
  std::shared_ptr<StoryStep> Reference(int id, const std::string& storyTitle, const std::string& calledTitle) {
    return Step(id, storyTitle, StoryStepContent::StoryReference, calledTitle);
  }
  std::shared_ptr<StoryStep> Exit(int id, const std::string& storyTitle) {
    return Step(id, storyTitle, StoryStepContent::ExitStory, "Exit");
  }
  // Both steps must already exist, since the results of Find are used unchecked. The content and
  // name of the target are copied now, so later changes to it are not followed, and a second Link
  // from the same step replaces the first.
  void Link(int fromId, int toId) {
    auto from = Find(fromId);
    auto to = Find(toId);
    from->nextStoryStepId = toId;
    from->nextStoryStepContent = to->content;
    from->nextStoryStepName = to->contentName;
  }

  // Finds the property or creates it, so a test can name it again later to change the same object.
  std::shared_ptr<ActorProperty> Property(const std::string& name) {
    for (const auto& p : c_.storyActorPropertyList)
      if (p->name == name) return p;
    return ActorProperty::Create(name, c_.storyActorPropertyList);
  }

  // A trigger on a property of this actor, into a story or a step.
  std::shared_ptr<StoryTrigger> Trigger(StoryTriggerList& list, const std::string& propertyName,
                                        StoryTriggerType entryType, const std::string& entryName,
                                        StoryTriggerType exitType, const std::string& exitName, int exitId = 0) {
    auto t = std::make_shared<StoryTrigger>();
    t->name = propertyName;
    // Creates the property if the actor lacks it. The trigger waits for it to become true, so
    // nothing fires until the test sets its state.
    t->targetActorProperty = Property(propertyName);
    t->desiredtargetState = true;
    t->entryType = entryType;
    t->entryName = entryName;
    t->exitType = exitType;
    t->exitName = exitName;
    t->exitId = exitId;
    list.push_back(t);
    return t;
  }
  std::shared_ptr<StoryTrigger> IntoStory(StoryTriggerList& list, const std::string& propertyName,
                                          StoryTriggerType entryType, const std::string& entryName,
                                          const std::string& storyTitle) {
    // Leaves exitId at 0, as the story is named by its title.
    return Trigger(list, propertyName, entryType, entryName, StoryTriggerType::Story, storyTitle);
  }

  std::shared_ptr<StoryStep> Find(int id) const {
    for (const auto& s : c_.storyStepList)
      if (s->id == id) return s;
    return nullptr;
  }
  std::shared_ptr<Story> StoryOf(const std::string& title) const {
    for (const auto& s : c_.storyList)
      if (s->title == title) return s;
    return nullptr;
  }
  std::shared_ptr<ActorTask> TaskOf(const std::string& name) const {
    for (const auto& t : c_.taskList)
      if (t->taskName == name) return t;
    return nullptr;
  }

 private:
  std::shared_ptr<StoryStep> Step(int id, const std::string& storyTitle, StoryStepContent content,
                                  const std::string& contentName) {
    auto step = std::make_shared<StoryStep>();
    step->id = id;
    step->parentStoryName = storyTitle;
    step->content = content;
    step->contentName = contentName;
    c_.storyStepList.push_back(step);
    auto story = StoryOf(storyTitle);
    // The first step added under a title becomes the start of that story, so the order of adding
    // matters. AddStory has to come first: with an unknown title the step is stored, but no story
    // gets it as its start.
    if (story && !story->masterStoryStep) story->masterStoryStep = step;
    return step;
  }

  ActorContent& c_;
  const TaskMethodTable& script_;
};

// The engine on a content-manager object, and one actor per test.
class TaskEngineTest : public ::testing::Test {
 public:
  void SetUp() override {
    // The scene type and the world's delta time are static and outlive a test, which is why
    // TearDown puts both back.
    ToolsScenes::activeSceneType = SceneType::Apartment;
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
    engine::GameObject* object = engine::GameObject::Create("ContentManager");
    knowledge = object->AddComponent<Knowledge_Manager>();
    engine = object->AddComponent<Task_Manager>();
    // The engine gets a plain pointer to the fixture's services and does not own them.
    engine->services = &services;
    // Needed before NewActor, which binds IdleTask as step 1 of each actor.
    Runs({"IdleTask"});
  }
  void TearDown() override {
    World_Interactions::worldDeltaTime = 0.0f;
    // Done here rather than left to the destructor, so the engine goes away while the services and
    // the script it uses still exist.
    runtime.reset();
    ToolsScenes::activeSceneType = SceneType::None;
  }

  // An actor whose graph has "IdleStory" with "IdleTask" (step 1); it
  // becomes `actor`. Reset it once its graph is built.
  ActorContent& NewActor(Manager::Actors who) {
    auto& c = *ActorContent::Create(who, "", knowledge->allActorsContent);
    actor = &c;
    // Added in the same order as the actor in allActorsContent; Graph() relies on the two
    // positions being equal.
    builders.push_back(std::make_unique<GraphBuilder>(c, script));
    builders.back()->AddStory("IdleStory");
    builders.back()->Task(1, "IdleStory", "IdleTask");
    return c;
  }
  // Forgets every actor, for the next case of a table.
  void ClearActors() {
    // References returned by NewActor end here, and `actor` is not renewed until the next
    // NewActor, so no completing method may run in between. The script is kept, so the methods
    // need not be registered again.
    knowledge->allActorsContent.clear();
    builders.clear();
    services.executors.clear();
    services.calls.clear();
    ran.clear();
  }
  GraphBuilder& Graph(const ActorContent& c) {
    for (std::size_t i = 0; i < knowledge->allActorsContent.size(); ++i)
      if (knowledge->allActorsContent[i].get() == &c) return *builders[i];
    // Reached for an actor that NewActor did not make in this test.
    throw std::logic_error("no such actor");
  }

  // Task methods of the test's story script: each records its call; a
  // completing one also ends its task at once, as a task with nothing left
  // to do does. They act on `actor`.
  void Runs(const std::vector<std::string>& names) {
    // `name` is captured by value because the method runs long after this loop has ended.
    for (const auto& name : names) script.Add("Do" + name, [this, name] { ran.push_back(name); });
  }
  void Completes(const std::vector<std::string>& names) {
    for (const auto& name : names)
      script.Add("Do" + name, [this, name] {
        // Noted before completing, since TaskComplete starts the next task from within this call.
        // The other way round, a chain Tidy, Shop, Rest would be recorded as Rest, Shop, Tidy.
        ran.push_back(name);
        // `actor` is read when the method runs, not when it is registered, so one script serves
        // whichever actor was built last.
        engine->TaskComplete(*actor);
      });
  }

  // One round of the trigger check, standing for one frame.
  void Pass(ActorContent& c) { engine->ManageActorTriggerList(c, nullptr); }

  std::unique_ptr<engine::Runtime> runtime;
  Knowledge_Manager* knowledge = nullptr;
  Task_Manager* engine = nullptr;
  FakeServices services;
  TaskMethodTable script;
  std::vector<std::unique_ptr<GraphBuilder>> builders;
  std::vector<std::string> ran;
  ActorContent* actor = nullptr;
};

}  // namespace tasktest
