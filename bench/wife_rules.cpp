#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BootedLevel.h"
#include "GameProgram.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "story/Story_Wife.h"

namespace {

// One frame of the wife's rules (property and knowledge rules) in the booted
// apartment on the bundled content, with the player in her sight. Goal: under
// 50 µs a frame.
void BM_WifeRulesFrame(benchmark::State& state) {
  BootedLevel level("bench_wife_rules");
  if (!level.booted) return state.SkipWithError("the game did not boot");
  auto levelRuns = [] {
    engine::Scene* boot = engine::SceneManager::GetSceneByName("SceneLoad");
    Manager* hub = Manager::FindHub();
    return !(boot && boot->isLoaded()) && hub && hub->storyWife && hub->storyWife->playerProperties &&
           hub->actorPlayerProperties && World_Interactions::worldDeltaTime > 0.0f;
  };
  if (!level.RunUntil(levelRuns)) return state.SkipWithError("the level did not start");
  Manager* hub = Manager::FindHub();
  Story_Wife& wife = *hub->storyWife;
  wife.playerProperties->actorsInSight = {&hub->actorPlayerProperties->transform()};
  for (auto _ : state) {
    wife.ActorPropertyManager();
    wife.ActorKnowledgeManager();
    level.quiet.Clear();
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_WifeRulesFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
