// One frame of four actors walking to and fro across the small test
// apartment: their queues, go-to steps, path refresh, the way-there reactions,
// target matches, agents and animators. Goal: well under 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/actions/WalkingActors.h"
#include "actions/ToolsActions.h"
#include "animation/Animation_Manager.h"
#include "core/GameComponents.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "narrative/ActorProperty.h"

namespace {

// Holds the whole scene for one benchmark call: the constructor builds it, KeepWalking hands out
// walks and the destructor undoes the process-wide settings. actors, records and ends share one
// index, so a new cast entry needs its own end point at the same place.
struct Walkers {
  std::unique_ptr<engine::Runtime> runtime;
  apartment::Layout layout;
  std::vector<apartment::Actor> actors;
  std::vector<std::shared_ptr<ActorContent>> records;
  std::vector<engine::Vector3> ends = {{-2.5f, 0, -2.5f}, {5, 0, 2}, {2.5f, 0, 2.5f}, {-5, 0, 1.5f}};
  engine::Transform* floor = nullptr;
  engine::LogCapture quiet;

  Walkers() {
    RegisterGameComponents();
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
    engine::LayerMask::LoadTable(std::string(GAME_CONTENT_DIR) + "/Settings/Layers.json");
    World_Interactions::worldDeltaTime = 1.0f / 60.0f;
    Manager::currentSaveGame = std::make_shared<NewSaveGameFile>();
    engine::GameObject* content = engine::GameObject::Create("ContentManager");
    content->SetTag("ContentManager");
    auto* catalogue = content->AddComponent<Animation_Manager>();
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    Manager* hub = hubObject->AddComponent<Manager>();
    hub->animationManager = catalogue;
    layout.Build(hub);
    floor = apartment::Node(nullptr, "Floor", {0, 0, 0}, "Floor");
    const auto controller = walking::Controller();
    const struct {
      const char* name;
      Manager::Actors id;
      engine::Vector3 at;
      const char* layer;
    } cast[] = {{"ACTOR_PLAYER", Manager::Actors::Player, {0, 0, 0}, "Player"},
                {"ACTOR_WIFE", Manager::Actors::Wife, {-2, 0, 2}, "Wife"},
                {"ACTOR_COP", Manager::Actors::Cop, {2, 0, -2}, "Burglar"},
                {"ACTOR_FATHER", Manager::Actors::Father, {-2, 0, -2}, "Burglar"}};
    for (const auto& c : cast) {
      actors.push_back(layout.MakeActor(c.name, c.id, c.at, c.layer));
      records.push_back(walking::Ready(actors.back(), controller));
    }
  }
  // The save game, the delta time and the layer table are global and outlive this object, and the
  // library may call the benchmark function several times, so they are reset here. The runtime is
  // reset by hand because, as the first member, it would otherwise be destroyed last, after the
  // layer table was reset.
  ~Walkers() {
    Manager::currentSaveGame.reset();
    World_Interactions::worldDeltaTime = 0.0f;
    runtime.reset();
    engine::LayerMask::ResetTable();
  }

  // Counts walks queued, not finished. The first pass adds at most 4, so a higher total shows that
  // an actor became idle again and set off anew.
  int walks = 0;

  // An actor with nothing queued walks to the far end of its line.
  void KeepWalking() {
    for (std::size_t i = 0; i < actors.size(); ++i) {
      Player_Interactions& executor = *actors[i].interactions;
      // A queued action or an active state other than Idle skips the actor, so a walk under way
      // gets no second one behind it.
      if (!executor.globalActions.empty() || executor.activeActionInteraction.activePlayerAction != PlayerActions::Idle)
        continue;
      // Read before the slot is overwritten with the actor's present position, which swaps the two
      // ends. Actor 1, made at (-2, 0, 2), first heads for (5, 0, 2), and its slot then holds the
      // spot it left.
      const engine::Vector3 there = ends[i];
      ends[i] = actors[i].root->position();
      // The request below names only the floor, so the destination itself travels in this
      // waypoint.
      actors[i].properties->actorFloorWaypoint->SetPosition(there);
      ToolsActions::AddAction(*records[i], ActionID::GoToWaypointAction, floor, ActionAddType::End);
      ++walks;
    }
  }
};

}  // namespace

static void BM_FourActorsWalkingOneFrame(benchmark::State& state) {
  // Built outside the timed loop, so the setup is not measured, while the idle check and the
  // queueing are.
  Walkers walkers;
  for (auto _ : state) {
    walkers.KeepWalking();
    walkers.runtime->RunFrames(1);
  }
  // Walks started over the run: the actors really get there and go on.
  state.counters["walks"] = benchmark::Counter(walkers.walks);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FourActorsWalkingOneFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
