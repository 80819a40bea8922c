// The hub's blood step: six emitters of 2,000 drops each past their first
// 3 s, the sleep check every frame over every drop (the last drop of each is
// still moving, so none falls asleep). Goal: under 0.1 ms per step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/Fluid.h"
#include "engine/time/Time.h"
#include "world/BloodEmitter.h"

namespace {

struct Bleeding {
  std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
  Manager* hub = nullptr;

  Bleeding() {
    engine::LogCapture quiet;  // a bare hub misses the scene's objects
    engine::GameObject* hubObject = engine::GameObject::Create("Player_Input_Reader");
    hubObject->SetTag("PlayerInputReader");
    hub = hubObject->AddComponent<Manager>();
    runtime->RunFrame();
    for (int i = 0; i < 6; ++i) {
      const std::string name = "Blood_" + std::to_string(i);
      engine::GameObject* solverObject = engine::GameObject::Create(name + "_Solver");
      auto* solver = solverObject->AddComponent<engine::FluidSolver>();
      engine::GameObject* emitterObject = engine::GameObject::Create(name);
      emitterObject->transform().SetParent(&solverObject->transform(), false);
      emitterObject->transform().SetPosition({static_cast<float>(i), 1, 0});
      auto* emitter = emitterObject->AddComponent<engine::FluidEmitter>();
      emitter->speed = 0.0f;
      emitter->emissionRate = 2000.0f;
      emitter->Pour(1.0f);
      const auto last = static_cast<size_t>(emitter->particleIndices().back());
      solver->simulation.velocities[last] = {0, -1, 0};
      engine::Transform* bone = &engine::GameObject::Create(name + "_Bone")->transform();
      auto blood = std::make_shared<BloodEmitter>(Manager::Actors::Wife, Bone_Properties::BoneType::Torso, bone,
                                                  solverObject, BloodEmitterType::Spurt, 1000.0f);
      blood->totalEmittingTime = 3.5f;
      blood->startedToEmit = true;
      hub->RegisterBloodEmitter(blood);
    }
  }
};

void BM_HubBloodStep(benchmark::State& state) {
  Bleeding scene;
  for (auto _ : state) {
    // Each step is checked as if a new frame had begun.
    for (const auto& blood : scene.hub->activeBloodEmitterList) blood->lastCheckedFrame = -1;
    scene.hub->BloodEmitterManager();
  }
  int drops = 0;
  for (const auto& blood : scene.hub->activeBloodEmitterList) {
    if (blood->isAsleep) state.SkipWithError("an emitter fell asleep");
    drops += blood->bloodEmitter->particleCount();
  }
  state.counters["drops"] = drops;
}
BENCHMARK(BM_HubBloodStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
