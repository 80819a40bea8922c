// One frame of the actors' action executors. Goal: a few microseconds for the
// five actors, idle or each starting a queued head and ending its update.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/ActionDispatch.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "core/World_Interactions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"

namespace {

// Builds the five actors once, before a benchmark's timed loop. The runtime is the first member,
// so it is up before the constructor creates objects and goes last. The components get bare
// pointers to their content, so the shared pointers in contents must be kept as long as frames
// run.
struct Executors {
  std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
  std::vector<std::shared_ptr<ActorContent>> contents;
  std::vector<Player_Interactions*> executors;

  Executors() {
    const char* names[] = {"ACTOR_PLAYER", "ACTOR_WIFE", "ACTOR_COP", "ACTOR_COP_WIFE", "ACTOR_FATHER"};
    for (const char* name : names) {
      engine::GameObject* actor = engine::GameObject::Create(name);
      auto* properties = actor->AddComponent<Player_Properties>();
      auto* executor = actor->AddComponent<Player_Interactions>();
      actor->AddComponent<AnimController>();
      auto content = std::make_shared<ActorContent>(Player_Properties::ActorFromObjectName(name), "bench");
      content->isActive = true;
      content->playerInteractions = executor;
      // The idle task doubles as the current one, both pointers naming the same object.
      content->IdleTask = std::make_shared<ActorTask>();
      content->currentTask = content->IdleTask;
      properties->currentActorContent = content.get();
      {
        engine::LogCapture quiet;
        properties->InitializePlayerProperties(SceneLoadType::SceneLoaded);
      }
      properties->actor = content->actor;
      contents.push_back(content);
      executors.push_back(executor);
    }
  }

  void Frame() {
    // Calls the executors directly instead of running a runtime frame, which keeps the other
    // components out of the measured time.
    for (Player_Interactions* executor : executors) executor->Update();
  }
};

// The head starts a wait of no time, which its next update ends.
void StartWait(Player_Interactions& executor, const std::shared_ptr<PlayerAction>& action) {
  executor.SetActiveAction(action);
  executor.activeActionInteraction.activePlayerAction = PlayerActions::Waiting;
}

void BM_ExecutorsIdle(benchmark::State& state) {
  Executors actors;
  for (auto _ : state) actors.Frame();
}
BENCHMARK(BM_ExecutorsIdle);

void BM_ExecutorsStartAndEndQueuedHeads(benchmark::State& state) {
  Executors actors;
  ActionDispatch::Starter& row = ActionDispatch::Rows().StarterOf(ActionID::WaitAction);
  // The row is a reference into the dispatch table, so the swap would outlast this function. The
  // copy taken here is put back after the loop.
  const ActionDispatch::Starter saved = row;
  row = StartWait;
  World_Interactions::worldDeltaTime = 1.0f / 30.0f;
  for (auto _ : state) {
    // One iteration is five additions and two frames, ten executor updates in all, so its time is
    // not that of a single frame. Each wait has to end within the iteration, or the queues would
    // grow from one to the next.
    for (auto& content : actors.contents) ToolsActions::AddAction(*content, ActionID::WaitAction, 0.0f);
    actors.Frame();  // each head starts
    actors.Frame();  // each wait ends
  }
  row = saved;
}
BENCHMARK(BM_ExecutorsStartAndEndQueuedHeads);

}  // namespace

BENCHMARK_MAIN();
