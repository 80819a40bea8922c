// One frame of procedural IK for four walking actors built from their model
// templates: the fixed step's foot requests, the after-animation foot
// machine and the head look at the next actor. Goal: a few microseconds per actor.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ActorBenchSupport.h"
#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Animation_Manager.h"
#include "animation/AnimatorStateBehaviours.h"
#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "core/World_Interactions.h"
#include "engine/animation/AnimationComponentTypes.h"
#include "engine/animation/Animator.h"
#include "engine/ik/FullBodyIKSolver.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/objects/Transform.h"
#include "engine/physics/PhysicsComponentTypes.h"
#include "engine/rendering/RenderingComponentTypes.h"
#include "narrative/ActorContent.h"

namespace {

// The runtime is declared first and so destroyed last, after the contents. The iks and bodies are
// borrowed pointers into components of its objects and are valid only while it lives.
struct WalkingActors {
  std::unique_ptr<engine::Runtime> runtime;
  std::vector<std::shared_ptr<ActorContent>> contents;
  std::vector<IKController*> iks;
  std::vector<Player_Properties*> bodies;

  WalkingActors() {
    // Silences the log for the set-up only; it ends with the constructor.
    engine::LogCapture quiet;
    // Types are registered before any model is built from its prefab.
    RegisterAnimatorStateBehaviours();
    engine::RegisterAnimationComponentTypes();
    engine::RegisterPhysicsComponentTypes();
    engine::RegisterRenderingComponentTypes();
    // The fixed step of 1/30 s matches the worldDeltaTime set at the end, so both clocks advance
    // alike.
    runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{.contentDir = GAME_CONTENT_DIR, .fixedStep = 1.0f / 30.0f});
    Manager* hub = benchsupport::MakeHubWithCatalogue();
    // The hub's prefab paths are filled in before the first actor is initialised.
    hub->playerTriggersPrefab = "Prefabs/Actors/Actor_Triggers";
    hub->goToMarkerPrefab = "Prefabs/Actors/GoToMarker";
    hub->finalIKTargetsPrefab = "Prefabs/Actors/Final_IK_Targets";
    const std::pair<const char*, const char*> actors[] = {{"ACTOR_PLAYER", "Prefabs/Actors/Model_Player"},
                                                          {"ACTOR_WIFE", "Prefabs/Actors/Model_Wife"},
                                                          {"ACTOR_COP", "Prefabs/Actors/Model_Cop"},
                                                          {"ACTOR_FATHER", "Prefabs/Actors/Model_Father"}};
    float x = 0.0f;
    for (const auto& [name, model] : actors) {
      engine::GameObject* actor = engine::GameObject::Create(name);
      // Actors stand on a diagonal, 1.5 apart in x and 0.75 in z: the fourth is at (4.5, 0, 2.25).
      // This gives each head look a distinct direction.
      actor->transform().SetPosition({x, 0, x * 0.5f});
      x += 1.5f;
      auto* body = actor->AddComponent<Player_Properties>();
      auto* actions = actor->AddComponent<Player_Interactions>();
      auto* control = actor->AddComponent<AnimController>();
      auto* match = actor->AddComponent<AnimMatchTarget>();
      // The body keeps only a raw pointer to this content, so the shared pointer must go into
      // contents below to outlive the loop pass.
      auto content = std::make_shared<ActorContent>(Player_Properties::ActorFromObjectName(name), "bench");
      content->isActive = true;
      body->currentActorContent = content.get();
      body->actorModelPrefab = model;
      // The body goes first: actorModel is dereferenced right after these calls and ikController
      // is read at the end of the pass.
      body->InitializePlayerProperties(SceneLoadType::SceneLoaded);
      control->InitializeAnimController();
      match->InitializeAnimMatchTarget();
      // Marks the actor as moving to a goal, to go with the walk clip played below.
      actions->activeActionInteraction.activePlayerAction = PlayerActions::GoingTo;
      actions->activeActionInteraction.activeGoToActionStep = GoToActionSteps::MoveAgent;
      if (auto* animator = body->actorModel->GetComponent<engine::Animator>()) {
        // Starts the walk part-way through, at 0.3 of the clip, and the update with a zero step
        // evaluates that pose without moving time on.
        animator->Play("Base Layer.Locomotion.Walk.WalkRun", 0, 0.3f);
        animator->Update(0.0f);
      }
      contents.push_back(content);
      bodies.push_back(body);
      iks.push_back(body->ikController.get());
    }
    World_Interactions::worldDeltaTime = 1.0f / 30.0f;
    // Two whole frames run here, so that first-frame work is done before the timing.
    runtime->RunFrames(2);
  }
};

void BM_FourActorsIK(benchmark::State& state) {
  WalkingActors a;
  // Also the divisor of the perActor counter: if an iteration takes 20 µs, four actors give 5 µs
  // each.
  const size_t n = a.iks.size();
  for (auto _ : state) {
    // No runtime frame runs inside the timed loop, so animation and physics are left out. The
    // fixed-step call precedes the late one, as in a real frame.
    for (size_t i = 0; i < n; ++i) {
      IKController& ik = *a.iks[i];
      ik.FootIKTracking_FixedUpdate();
      ik.FootIKTracking_LateUpdate();
      HeadLookTarget look;
      // Each actor looks at the next one's head bone, and the modulo closes the ring: actor 3
      // looks at actor 0.
      look.xf = a.bodies[(i + 1) % n]->boneHead;
      ik.UpdateNewHeadTracking(look);
    }
    // Reading one solved effector keeps the work from being optimised away.
    benchmark::DoNotOptimize(a.iks.front()->leftFootIK.selectedEffector->position);
  }
  // Seconds per actor and frame.
  state.counters["perActor"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FourActorsIK)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
