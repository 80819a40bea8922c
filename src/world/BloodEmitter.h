#pragma once
// A blood emitter following a bone of an actor, with a fluid solver of its
// own. The hub steps it at every physics step until it goes to sleep.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class FluidEmitter;
class FluidSolver;
class Transform;
}  // namespace engine

class BloodEmitter : public engine::Component {
 public:
  // Emitting for longer than this lets the emitter sleep once its blood rests.
  static constexpr float MinEmitTimeBeforeSleep = 3.0f;

  engine::Ref<engine::FluidSolver> parentSolver;
  engine::Ref<engine::FluidEmitter> emitter;
  engine::Ref<engine::Transform> bone;
  float maxEmitTime = 10.0f;
  float emittingTime = 0.0f;
  bool isAsleep = false;

  // One physics step: true at once when asleep; otherwise advances the
  // emitting time, goes to sleep when due, follows the bone, and returns
  // false exactly when it has just gone to sleep.
  bool EmitterUpdate(float sleepCheckInterval);
  // Sleeps and disables the solver and the emitter.
  void StopEmitter();

 private:
  bool ParticlesAsleep() const;
  float sinceSleepCheck_ = 0.0f;
};
