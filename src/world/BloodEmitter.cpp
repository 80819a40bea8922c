#include "world/BloodEmitter.h"

#include "engine/objects/Transform.h"
#include "engine/particles/Fluid.h"
#include "engine/time/Time.h"

bool BloodEmitter::ParticlesAsleep() const {
  // The blood rests once nothing pours any more.
  return !emitter || !emitter->isEmitting();
}

bool BloodEmitter::EmitterUpdate(float sleepCheckInterval) {
  if (isAsleep) return true;
  const float dt = engine::Time::fixedDeltaTime();
  emittingTime += dt;
  sinceSleepCheck_ += dt;
  bool sleep = emittingTime >= maxEmitTime;
  if (!sleep && emittingTime > MinEmitTimeBeforeSleep && sinceSleepCheck_ >= sleepCheckInterval) {
    sinceSleepCheck_ = 0.0f;
    sleep = ParticlesAsleep();
  }
  if (sleep) {
    StopEmitter();
    return false;
  }
  if (bone) {
    transform().SetPosition(bone->position());
    transform().SetRotation(bone->rotation());
  }
  return true;
}

void BloodEmitter::StopEmitter() {
  isAsleep = true;
  if (parentSolver) parentSolver->SetEnabled(false);
  if (emitter) emitter->SetEnabled(false);
}
