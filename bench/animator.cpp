// Animators stepping per frame: controllers of 3 layers and 100 states with
// exit-time and condition transitions, clip events handled by a receiver.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"

namespace {

// Writes the controller as JSON text, with 34 + 33 + 33 = 100 states. The clip number runs on
// through the layers while state names start again at S0 in each, so S0 of the second layer plays
// c34, which is 0.5 + 0.34 = 0.84 long.
std::string ControllerJson() {
  std::string clips, layers;
  int state = 0;
  for (int l = 0; l < 3; ++l) {
    const int count = l == 0 ? 34 : 33;
    std::string states;
    for (int s = 0; s < count; ++s, ++state) {
      const std::string clip = "c" + std::to_string(state);
      clips += std::string(clips.empty() ? "" : ",") + R"({"name": ")" + clip + R"(", "length": )" +
               std::to_string(0.5 + 0.01 * state) +
               R"(, "loop": true, "rootMotion": {"displacement": [0, 0, 1]}, "events": [{"time": 0.1, "function": "Tick"}],
                 "curves": {"w": [[0, 0], [0.5, 1]]}})";
      // The last state leads back to the first, S33 to S0 in the first layer, so playing never
      // reaches a dead end.
      const std::string next = "S" + std::to_string((s + 1) % count);
      // Both transitions lead to the same next state. The second asks for Mode to equal the
      // state's own index, which the default of -1 never does, and nothing here sets Mode: it adds
      // a condition to check, not a move.
      states += std::string(states.empty() ? "" : ",") + R"({"name": "S)" + std::to_string(s) + R"(", "clip": ")" +
                clip + R"(", "speedParameter": "Speed", "transitions": [
                  {"to": ")" + next + R"(", "hasExitTime": true, "exitTime": 0.9, "duration": 0.1},
                  {"to": ")" + next + R"(", "duration": 0.1, "conditions": [{"parameter": "Mode", "mode": "Equals", "threshold": )" +
                std::to_string(s) + R"(}]}]})";
    }
    layers += std::string(layers.empty() ? "" : ",") + R"({"name": "L)" + std::to_string(l) +
              R"(", "weight": 1, "ikPass": true, "states": [)" + states +
              R"(], "anyStateTransitions": [{"to": "S0", "duration": 0.2, "conditions": [{"parameter": "reset"}]}]})";
  }
  return R"({"name": "Bench", "parameters": [{"name": "Speed", "type": "Float", "default": 1},
            {"name": "Mode", "type": "Int", "default": -1}, {"name": "reset", "type": "Trigger"}],
            "clips": [)" +
         clips + R"(], "layers": [)" + layers + "]}";
}

// Receives the event that each clip carries. The name registered here must match the "function"
// text in the controller's JSON. The handler captures this, so the object must stay where it was
// built.
class Tick : public engine::Component, public engine::AnimationEventReceiver {
 public:
  Tick() {
    OnAnimationEvent("Tick", [this](const engine::AnimationEvent&) { ++ticks; });
  }
  void OnAnimatorMove() override { ++moves; }
  long ticks = 0, moves = 0;
};

void BM_AnimatorsPerFrame(benchmark::State& state) {
  engine::Runtime rt{{.fixedStep = 1.f / 30.f}};
  // Parsed once and shared by all the animators, so the cost of loading is neither repeated per
  // actor nor timed.
  auto controller = engine::AnimatorController::FromJson(ControllerJson(), "bench");
  if (!controller) {
    state.SkipWithError("controller did not load");
    return;
  }
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* o = engine::GameObject::Create("Actor" + std::to_string(i));
    o->AddComponent<Tick>();
    o->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
  }
  rt.RunFrame();
  int frame = 0;
  for (auto _ : state) {
    // Fires on frames 50, 100 and so on, sending the layers back to S0 through their any-state
    // transitions. The search for the animators is part of the measured time on those frames.
    if (++frame % 50 == 0)
      for (auto* a : engine::FindObjectsOfType<engine::Animator>()) a->SetTrigger("reset");
    rt.RunFrame();
  }
  // An item is one animator stepped for one frame: 1,000 iterations with 5 animators count as
  // 5,000.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsPerFrame)->Arg(5)->Arg(100)->Unit(benchmark::kMicrosecond);

// Steps one state machine without a runtime or objects, to set its own cost apart from that of
// whole frames.
void BM_StateMachineStep(benchmark::State& state) {
  auto controller = engine::AnimatorController::FromJson(ControllerJson(), "bench");
  engine::AnimatorStateMachine sm;
  sm.SetController(controller);
  std::vector<engine::AnimatorStateMachine::Callback> calls;
  for (auto _ : state) {
    // Clearing keeps the vector's capacity, so later steps can reuse its memory and the list does
    // not grow over the run.
    calls.clear();
    sm.Step(1.f / 30.f, calls);
    benchmark::DoNotOptimize(calls.data());
  }
}
BENCHMARK(BM_StateMachineStep);

}  // namespace

BENCHMARK_MAIN();
