// Loading a level pair of the bundled content and baking its walkable mesh,
// as the level set-up does (goal: the apartment under 100 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/GameComponents.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

// Each iteration times both scene loads, the search for the surface and the bake; making and
// tearing down the runtime is paused out.
void LoadPairAndBake(benchmark::State& state, const char* scene, const char* staticScene) {
  RegisterGameComponents();
  engine::LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    // A new runtime per iteration means that no scene or mesh is carried over from the last one.
    auto runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
    engine::LayerMask::LoadTable(std::string(GAME_CONTENT_DIR) + "/Settings/Layers.json");
    state.ResumeTiming();
    // The order matters: Single replaces what is loaded, and Additive then puts the static scene
    // beside it, so both are present for the bake.
    engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Single);
    engine::SceneManager::LoadScene(staticScene, engine::LoadSceneMode::Additive);
    engine::GameObject* assets = engine::GameObject::Find("AssetManager");
    auto* surface = assets ? assets->GetComponent<engine::NavMeshSurface>() : nullptr;
    // A missing object, a missing surface and a failed bake all end here. SkipWithError does not
    // leave the loop by itself, hence the break.
    if (!surface || !surface->BuildNavMesh()) {
      state.SkipWithError("the level's mesh was not baked");
      break;
    }
    state.PauseTiming();
    runtime.reset();
    engine::LayerMask::ResetTable();
    state.ResumeTiming();
  }
}

void BM_LoadApartmentPairAndBake(benchmark::State& state) { LoadPairAndBake(state, "Apartment_02", "Apartment_Static"); }
void BM_LoadOfficePairAndBake(benchmark::State& state) { LoadPairAndBake(state, "Office", "Library_Static"); }

}  // namespace

BENCHMARK(BM_LoadApartmentPairAndBake)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOfficePairAndBake)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
