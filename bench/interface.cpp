// The interface's per-frame costs: a label that follows the language while the
// language stays (goal: a comparison, a few nanoseconds), and a frame of touch
// rings kept full (one lookup per revealed thing).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/GameComponents.h"
#include "core/Manager.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/InteractiveTouchRingController.h"
#include "ui/ToolsFontSetter.h"

static void BM_FontSetterSteadyFrame(benchmark::State& state) {
  RegisterGameComponents();
  engine::Runtime runtime({.contentDir = GAME_CONTENT_DIR});
  // This pointer is static and outlives the runtime, so it is set back to null after the loop,
  // leaving no preferences behind for the next benchmark.
  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  engine::GameObject* label = engine::GameObject::Create("Label");
  label->AddComponent<engine::ui::Text>()->fontAssetName = "Roboto-Medium SDF";
  ToolsFontSetter* setter = label->AddComponent<ToolsFontSetter>();
  for (auto _ : state) {
    // Update is called directly instead of running a frame, so only the setter's own check is
    // timed.
    setter->Update();
    benchmark::DoNotOptimize(setter->_currentLanguage);
  }
  Manager::currentGamePrefs = nullptr;
}
BENCHMARK(BM_FontSetterSteadyFrame);

static void BM_TouchRingsKeptFull(benchmark::State& state) {
  RegisterGameComponents();
  engine::Runtime runtime({.contentDir = GAME_CONTENT_DIR});
  engine::ui::RectTransform* canvas = engine::ui::CreateElement("Cursor");
  // The object is inactive while the component is added, so that the prefab and parent are set
  // before it goes active.
  canvas->gameObject().SetActive(false);
  auto* rings = canvas->gameObject().AddComponent<InteractiveTouchRingController>();
  rings->RingPrefab = "Prefabs/UI/InteractiveRing";
  rings->RingParent = &canvas->transform();
  canvas->gameObject().SetActive(true);
  const int count = static_cast<int>(state.range(0));
  // Adds the rings before timing. The loop then repeats the same ids and positions, id 3 at (30,
  // 10), so it measures keeping rings rather than making them.
  for (int id = 1; id <= count; ++id) rings->AddRing({10.0f * static_cast<float>(id), 10}, id);
  for (auto _ : state) {
    for (int id = 1; id <= count; ++id) rings->AddRing({10.0f * static_cast<float>(id), 10}, id);
    runtime.RunFrame();
  }
}
// One ring against eight shows how the cost grows with the count.
BENCHMARK(BM_TouchRingsKeptFull)->Arg(1)->Arg(8);

BENCHMARK_MAIN();
