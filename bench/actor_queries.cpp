// The free standing spots round a point, as a dodge asks for them: 36 samples
// on the small test apartment, each judged with a path from the actor, the
// room under it, a ray for lying bodies and the standing actors. Goal: well
// under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/world/ApartmentLayout.h"
#include "actions/ToolsActors.h"
#include "core/GameComponents.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

struct Apartment {
  std::unique_ptr<engine::Runtime> runtime;
  apartment::Layout layout;
  apartment::Actor player;

  Apartment() {
    RegisterGameComponents();
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
    engine::LayerMask::LoadTable(std::string(GAME_CONTENT_DIR) + "/Settings/Layers.json");
    engine::LogCapture quiet;  // the hub misses the content scripts
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    layout.Build(hubObject->AddComponent<Manager>());
    player = layout.MakeActor("ACTOR_PLAYER", Manager::Actors::Player, {2, 0, 2}, "Player");
    player.properties->isInsideApartment->state = true;
    layout.MakeActor("ACTOR_WIFE", Manager::Actors::Wife, {0.5f, 0, 0}, "Wife");
    layout.MakeActor("ACTOR_COP", Manager::Actors::Cop, {-2, 0, -2}, "Burglar");
  }
  ~Apartment() { engine::LayerMask::ResetTable(); }
};

}  // namespace

static void BM_FreeSpotsRoundAPoint(benchmark::State& state) {
  Apartment apartment;
  for (auto _ : state)
    benchmark::DoNotOptimize(ToolsActors::GetActorClosestValidFloorPositions(apartment.player.root, {0, 0, 0}));
}
BENCHMARK(BM_FreeSpotsRoundAPoint)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
