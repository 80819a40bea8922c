// One frame's step of the actors' state components: four actors with their
// bones, each looking at the other three. Goal: well under 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "narrative/ActorContent.h"

namespace {

// Owns four actors that are ready to step. The contents vector keeps alive what the bodies reach
// only through a bare currentActorContent pointer, and the runtime is declared first because the
// constructor creates its objects in it.
struct Actors {
  std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
  std::vector<std::shared_ptr<ActorContent>> contents;
  std::vector<Player_Properties*> bodies;

  Actors() {
    engine::LogCapture quiet;
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    Manager* hub = hubObject->AddComponent<Manager>();
    const char* names[] = {"ACTOR_PLAYER", "ACTOR_WIFE", "ACTOR_COP", "ACTOR_FATHER"};
    float x = 0.0f;
    for (const char* name : names) {
      engine::GameObject* actor = engine::GameObject::Create(name);
      // Sets the actors on a slanting line, 1.5 apart in x and 0.75 in z: the third stands at (3,
      // 0, 1.5), about 1.68 from each neighbour.
      actor->transform().SetPosition({x, 0, x * 0.5f});
      x += 1.5f;
      auto* body = actor->AddComponent<Player_Properties>();
      actor->AddComponent<Player_Interactions>();
      actor->AddComponent<AnimController>();
      engine::GameObject* model = engine::GameObject::Create("Model");
      model->transform().SetParent(&actor->transform(), false);
      model->AddComponent<engine::Animator>();
      // The bones all hang directly from the model, not from one another, so each entry is an
      // offset from the model: the head's 1.65 is its full height, not its distance from the neck.
      const std::pair<const char*, engine::Vector3> bones[] = {
          {"Hips", {0, 0.9f, 0}},          {"Spine", {0, 1.1f, 0}},        {"Neck", {0, 1.5f, 0}},
          {"Head", {0, 1.65f, 0}},         {"RightHand", {0.35f, 1, 0}},   {"LeftHand", {-0.35f, 1, 0}},
          {"RightFoot", {0.1f, 0.05f, 0}}, {"LeftFoot", {-0.1f, 0.05f, 0}}};
      for (const auto& [boneName, at] : bones) {
        engine::GameObject* bone = engine::GameObject::Create(boneName);
        bone->transform().SetParent(&model->transform(), false);
        bone->transform().SetLocalPosition(at);
        bone->AddComponent<engine::SphereCollider>()->SetRadius(0.08f);
      }
      auto content = std::make_shared<ActorContent>(Player_Properties::ActorFromObjectName(name), "bench");
      content->isActive = true;
      body->currentActorContent = content.get();
      hub->allActiveSceneActors.push_back(&actor->transform());
      contents.push_back(content);
      bodies.push_back(body);
    }
    // A second loop, because initializing inside the first would start the player while the hub's
    // list held no other actor. Here all four have their bones, content and place in that list.
    for (Player_Properties* body : bodies) body->InitializePlayerProperties(SceneLoadType::SceneLoaded);
    World_Interactions::worldDeltaTime = 1.0f / 30.0f;
    // Two whole frames pass before timing, so that work done only in the first frames stays out of
    // the result.
    runtime->RunFrames(2);
  }
};

void BM_FourActorsStep(benchmark::State& state) {
  Actors actors;
  for (auto _ : state) {
    for (Player_Properties* body : actors.bodies) body->Update();
    benchmark::DoNotOptimize(actors.bodies.front()->actorsInSight.size());
  }
  // Shows how many actors the first one had in sight after the last step. A zero would mean that
  // the timing covers a step that found nobody.
  state.counters["seen"] = static_cast<double>(actors.bodies.front()->actorsInSight.size());
}
BENCHMARK(BM_FourActorsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
