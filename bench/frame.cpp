#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace {

// A component with a little per-frame work, as most game components have.
class Spinner : public engine::Component {
 public:
  float angle = 0.0f;
  void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

// A component without per-frame callbacks: it should cost nothing per frame.
class Passive : public engine::Component {
 public:
  int value = 0;
};

template <class T>
void FrameWith1000(benchmark::State& state) {
  engine::Runtime rt({.fixedStep = 1.0f / 60.0f});
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("object")->AddComponent<T>();
  rt.RunFrame();  // Start
  for (auto _ : state) rt.RunFrame();
  state.SetItemsProcessed(state.iterations() * 1000);
}

// Frame driver overhead for 1,000 objects of one component each (goal: well
// under 50 µs a frame).
void BM_FrameUpdate1000(benchmark::State& state) { FrameWith1000<Spinner>(state); }
void BM_FramePassive1000(benchmark::State& state) { FrameWith1000<Passive>(state); }

class Waiter : public engine::Component {
 public:
  void Start() override { StartCoroutine(Loop()); }

 private:
  engine::Routine Loop() {
    for (;;) co_await engine::WaitForSeconds{0.5f};
  }
};

// 1,000 routines waiting on seconds: the routine step's cost per frame.
void BM_FrameRoutines1000(benchmark::State& state) { FrameWith1000<Waiter>(state); }

}  // namespace

BENCHMARK(BM_FrameUpdate1000);
BENCHMARK(BM_FramePassive1000);
BENCHMARK(BM_FrameRoutines1000);

BENCHMARK_MAIN();
