// The motion step of five actors: the mode decision and the movement it
// picks, for actors walking an action's root motion, turning, matching or
// standing. Goal: well under a microsecond per actor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ActorBenchSupport.h"
#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Animation_Manager.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "narrative/ActorContent.h"

namespace {

// The runtime is the first member, so it is built before the constructor body creates objects and
// is destroyed last. Its scene then holds five actors, one for each branch of interest.
struct Actors {
  std::unique_ptr<engine::Runtime> runtime =
      std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR});
  // Keeps the contents alive: Player_Properties gets just the raw pointer from content.get(), so
  // dropping an entry here would leave its actor pointing at freed memory.
  std::vector<std::shared_ptr<ActorContent>> contents;
  std::vector<AnimController*> controls;

  Actors() {
    // Local to the constructor, so the capture ends with the set-up and does not cover the timed
    // loop.
    engine::LogCapture quiet;
    benchsupport::MakeHubWithCatalogue();
    // The first two rows pair a state with an action animation, the next two have a state without
    // one, and the last is idle.
    const struct {
      const char* name;
      PlayerActions state;
      PlayerActionAnims anim;
      bool matching;
    } actors[] = {
        {"ACTOR_PLAYER", PlayerActions::UsingDoor, PlayerActionAnims::DoorOpenIn, false},
        {"ACTOR_WIFE", PlayerActions::GenericAction, PlayerActionAnims::Restart_Electrocuted, false},
        {"ACTOR_COP", PlayerActions::IsBeingElectrocuted, PlayerActionAnims::None, false},
        {"ACTOR_COP_WIFE", PlayerActions::LookingAtTarget, PlayerActionAnims::None, true},
        {"ACTOR_FATHER", PlayerActions::Idle, PlayerActionAnims::None, false},
    };
    for (const auto& a : actors) {
      engine::GameObject* actor = engine::GameObject::Create(a.name);
      auto* properties = actor->AddComponent<Player_Properties>();
      auto* executor = actor->AddComponent<Player_Interactions>();
      auto* control = actor->AddComponent<AnimController>();
      auto* match = actor->AddComponent<AnimMatchTarget>();
      actor->AddComponent<engine::NavMeshAgent>();
      engine::GameObject* model = engine::GameObject::Create("Model");
      model->transform().SetParent(&actor->transform());
      model->AddComponent<engine::Animator>()->SetRuntimeAnimatorController("Actor");
      // The actor is derived from the object's name, so a new row needs a name that
      // ActorFromObjectName knows.
      auto content = std::make_shared<ActorContent>(Player_Properties::ActorFromObjectName(a.name), "bench");
      content->isActive = true;
      properties->currentActorContent = content.get();
      properties->InitializePlayerProperties(SceneLoadType::SceneLoaded);
      // Written after the initialisation, so the row's values stand whatever that call sets.
      executor->activeActionInteraction.activePlayerAction = a.state;
      executor->activeActionInteraction.activeActionAnim = a.anim;
      if (a.matching) {
        // The request is switched on by hand through its fields, so the match is already in
        // progress at the first timed call.
        match->matchTargetRequest.activeMatchTargetRequest = true;
        match->matchTargetRequest.activeMatchingTarget = true;
        match->matchTargetRequest.interpolationDuration = 1.0e9f;  // never ends
        match->matchTargetRequest.targetEaseType = AnimMatchTarget::EaseType::Linear;
      }
      contents.push_back(content);
      controls.push_back(control);
    }
  }
};

void BM_MotionStepFiveActors(benchmark::State& state) {
  Actors actors;
  for (auto _ : state)
    for (AnimController* control : actors.controls) control->UpdateControlMode();
  // Counts one item per actor and pass, so the reported rate is per actor, like the goal.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(actors.controls.size()));
}
BENCHMARK(BM_MotionStepFiveActors);

}  // namespace

BENCHMARK_MAIN();
