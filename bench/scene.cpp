/*
 * Times loading a scene of many objects from a JSON file. MakeContent writes the content folder,
 * Marker is registered so that the file's component type can be resolved, and each pass loads the
 * scene into a fresh Runtime. Creating and destroying that Runtime is kept out of the timing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace {

// Its fields cover an integer, a float, a string and an object reference, so the load converts
// each of these kinds.
class Marker : public engine::Component {
 public:
  int id = 0;
  float weight = 1.0f;
  std::string label;
  engine::Ref<engine::GameObject> neighbour;
};

// A content folder with one scene of `count` objects, each with a child and a
// component whose reference points at the previous object.
std::filesystem::path MakeContent(int count) {
  const auto dir = std::filesystem::temp_directory_path() / ("bench_scene_" + std::to_string(count));
  std::filesystem::create_directories(dir / "Scenes");
  std::ofstream(dir / "Scenes" / "BuildSettings.json") << R"({ "scenes": ["Big"] })";
  std::ofstream scene(dir / "Scenes" / "Big.json");
  scene << "{ \"objects\": [\n";
  for (int i = 0; i < count; ++i) {
    // The comma goes before each object but the first, since JSON allows none after the last.
    // Object 0 names the last object as its neighbour, for 1,000 objects Object999, which is a
    // reference to something further down the file.
    scene << (i ? ",\n" : "") << "{ \"name\": \"Object" << i << "\", \"position\": [" << i << ", 0, 1], "
          << "\"rotation\": [0, " << i % 360 << ", 0], \"components\": [ { \"type\": \"Marker\", \"fields\": "
          << "{ \"id\": " << i << ", \"weight\": 0.5, \"label\": \"item " << i << "\", \"neighbour\": \"Object"
          << (i ? i - 1 : count - 1) << "\" } } ], \"children\": [ { \"name\": \"Child\" } ] }";
  }
  scene << "\n] }\n";
  return dir;
}

void BM_LoadSceneFile(benchmark::State& state) {
  // The field names must match the keys MakeContent writes.
  engine::ComponentRegistry::Instance()
      .Register<Marker>("Marker")
      .Field("id", &Marker::id)
      .Field("weight", &Marker::weight)
      .Field("label", &Marker::label)
      .Field("neighbour", &Marker::neighbour);
  const auto content = MakeContent(static_cast<int>(state.range(0)));
  engine::LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    engine::RuntimeConfig config;
    config.contentDir = content;
    auto runtime = std::make_unique<engine::Runtime>(config);
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine::SceneManager::LoadScene("Big"));
    state.PauseTiming();
    runtime.reset();
    // Empties the captured log so that it does not grow from pass to pass.
    quiet.Clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(content);
}
BENCHMARK(BM_LoadSceneFile)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
