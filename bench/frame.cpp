#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BootedLevel.h"
#include "GameProgram.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace {

// A component with a little per-frame work, as most game components have.
class Spinner : public engine::Component {
 public:
  float angle = 0.0f;
  void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

// A component without per-frame callbacks: it should cost nothing per frame.
class Passive : public engine::Component {
 public:
  int value = 0;
};

template <class T>
void FrameWith1000(benchmark::State& state) {
  engine::Runtime rt({.fixedStep = 1.0f / 60.0f});
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("object")->AddComponent<T>();
  rt.RunFrame();  // Start
  for (auto _ : state) rt.RunFrame();
  state.SetItemsProcessed(state.iterations() * 1000);
}

// Frame driver overhead for 1,000 objects of one component each (goal: well
// under 50 µs a frame).
void BM_FrameUpdate1000(benchmark::State& state) { FrameWith1000<Spinner>(state); }
void BM_FramePassive1000(benchmark::State& state) { FrameWith1000<Passive>(state); }

class Waiter : public engine::Component {
 public:
  void Start() override { StartCoroutine(Loop()); }

 private:
  engine::Routine Loop() {
    for (;;) co_await engine::WaitForSeconds{0.5f};
  }
};

// 1,000 routines waiting on seconds: the routine step's cost per frame.
void BM_FrameRoutines1000(benchmark::State& state) { FrameWith1000<Waiter>(state); }

// The timed frames of the running level, on their own so that a profiler can
// count them apart from the boot (callgrind: --toggle-collect=*LevelFrames*).
[[gnu::noinline]] void LevelFrames(benchmark::State& state, engine::Runtime& runtime, engine::LogCapture& quiet) {
  for (auto _ : state) {
    runtime.RunFrame();
    quiet.Clear();
  }
}

// The game program booted headless on the bundled content, through the start
// gate by the bundled replay, into the running level; then frame after frame
// of the level as the replay's settle runs them (the replay feeds the input,
// no window: no event pump). Goal: under 1 µs a frame.
void BM_RunningLevelFrame(benchmark::State& state) {
  BootedLevel level("bench_running_level");
  if (!level.booted) return state.SkipWithError("the game did not boot");
  auto levelRuns = [] {
    engine::Scene* boot = engine::SceneManager::GetSceneByName("SceneLoad");
    Manager* hub = Manager::FindHub();
    return !(boot && boot->isLoaded()) && hub && hub->worldInteractions &&
           !hub->worldInteractions->willWaitForDynamicGI && World_Interactions::worldDeltaTime > 0.0f;
  };
  if (!level.RunUntil(levelRuns)) return state.SkipWithError("the level did not start");
  engine::Runtime& runtime = level.program->runtime();
  for (int i = 0; i < 100; ++i) runtime.RunFrame();
  LevelFrames(state, runtime, level.quiet);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_RunningLevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdate1000);
BENCHMARK(BM_FramePassive1000);
BENCHMARK(BM_FrameRoutines1000);

BENCHMARK_MAIN();
