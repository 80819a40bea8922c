#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorContent.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Task_Manager.h"

namespace {

// One actor's graph at the size of the authored ones: 40 stories of 4 tasks,
// 120 global triggers on the actor's properties and facts, 3 triggers per
// story and 1 per task. A few targets are in their desired state but wait
// for another story or task, as in play.
void BuildActor(Task_Manager& taskManager, ActorContent& c, Manager::Actors actor, int& nextId) {
  auto story = [&](const std::string& title, StoryState state) {
    auto s = std::make_shared<Story>();
    s->title = title;
    s->parentState = state;
    c.storyList.push_back(s);
    return s;
  };
  auto task = [&](const std::shared_ptr<Story>& s, const std::string& name) {
    auto step = std::make_shared<StoryStep>();
    step->id = nextId++;
    step->content = StoryStepContent::ActorTask;
    step->contentName = name;
    step->parentStoryName = s->title;
    c.storyStepList.push_back(step);
    if (!s->masterStoryStep) s->masterStoryStep = step;
    auto t = std::make_shared<ActorTask>();
    t->taskName = name;
    t->parentStoryStepId = step->id;
    t->taskAction = [] {};
    c.taskList.push_back(t);
    return t;
  };
  auto trigger = [&](StoryTriggerList& list, int n, StoryTriggerType entry, const std::string& entryName,
                     const std::string& exitStory, bool onFact, bool targetSet = false) {
    auto t = std::make_shared<StoryTrigger>();
    t->name = "prop" + std::to_string(n);
    t->isActorKnowledge = onFact;
    if (onFact) {
      AddActorKnowledge(c.actorKnowledgeList, "fact" + std::to_string(n));
      t->targetActorKnowledge = c.actorKnowledgeList.back();
    } else {
      t->targetActorProperty = ActorProperty::Create(t->name, c.storyActorPropertyList);
      t->targetActorProperty->state = targetSet;
    }
    t->desiredtargetState = true;
    t->entryType = entry;
    t->entryName = entryName;
    t->exitType = StoryTriggerType::Story;
    t->exitName = exitStory;
    list.push_back(t);
  };

  auto idle = story("IdleStory", StoryState::Null);
  task(idle, "IdleTask");
  int n = 0;
  const StoryState states[] = {StoryState::Null, StoryState::Global, StoryState::Reaction, StoryState::Panic};
  for (int i = 0; i < 40; ++i) {
    auto s = story("Story" + std::to_string(i), states[i % 4]);
    for (int k = 0; k < 4; ++k) {
      auto t = task(s, "Task" + std::to_string(i) + "_" + std::to_string(k));
      trigger(t->monitorTriggerList, n++, StoryTriggerType::ActorTask, t->taskName, "Story" + std::to_string(i + 1),
              false);
    }
    for (int k = 0; k < 3; ++k)
      trigger(s->monitorTriggerList, n++, StoryTriggerType::Story, s->title, "Story" + std::to_string(i + 2),
              k == 0);
  }
  const char* entries[] = {"Global", "Reaction", "Panic", "End"};
  // Every tenth global target is set but leads into the story the actor is
  // already in, so it is tested through to its exit and never fires.
  for (int i = 0; i < 120; ++i) {
    const bool waiting = i % 10 == 0;
    trigger(c.globalTriggerList, n++, StoryTriggerType::State, entries[i % 4],
            waiting ? "Story5" : "Story" + std::to_string(i % 40), i % 3 == 1, waiting);
  }
  (void)actor;
  c.ResetContent();
  c.isActive = true;
  taskManager.UpdateStory(c, "Story5", UpdateStoryType::StoryTrigger);
}

}  // namespace

// One frame of the task engine: the trigger pass of five actors, in steady
// play (nothing fires).
static void BM_TaskEnginePassFiveActors(benchmark::State& state) {
  engine::Runtime runtime(engine::RuntimeConfig{});
  engine::GameObject* object = engine::GameObject::Create("ContentManager");
  auto* knowledge = object->AddComponent<Knowledge_Manager>();
  auto* taskManager = object->AddComponent<Task_Manager>();
  int nextId = 1;
  for (auto actor : {Manager::Actors::Player, Manager::Actors::Wife, Manager::Actors::Cop, Manager::Actors::Father,
                     Manager::Actors::World})
    BuildActor(*taskManager, *ActorContent::Create(actor, "", knowledge->allActorsContent), actor, nextId);
  std::size_t triggers = 0;
  for (const auto& c : knowledge->allActorsContent) {
    triggers += c->globalTriggerList.size();
    for (const auto& s : c->storyList) triggers += s->monitorTriggerList.size();
    for (const auto& t : c->taskList) triggers += t->monitorTriggerList.size();
  }
  for (auto _ : state) {
    for (const auto& c : knowledge->allActorsContent) taskManager->ManageActorTriggerList(*c, nullptr);
    benchmark::ClobberMemory();
  }
  for (const auto& c : knowledge->allActorsContent)
    if (!c->currentStory || c->currentStory->title != "Story5") state.SkipWithError("a trigger fired");
  state.counters["triggers"] = static_cast<double>(triggers);
}
BENCHMARK(BM_TaskEnginePassFiveActors);

BENCHMARK_MAIN();
