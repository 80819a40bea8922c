#pragma once
// A particle emitter component over ParticleSimulation, advanced after
// LateUpdate by the frame's scaled (or unscaled) time.
#include "engine/objects/Component.h"
#include "engine/particles/ParticleSimulation.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  ParticleSystemSettings& main() { return sim_.settings; }
  const ParticleSystemSettings& main() const { return sim_.settings; }
  bool playOnAwake = true;
  bool useUnscaledTime = false;

  // The children's emitters too, when asked.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return sim_.isPlaying(); }
  bool isPaused() const { return sim_.isPaused(); }
  bool isStopped() const { return sim_.isStopped(); }
  bool isEmitting() const { return sim_.isEmitting(); }
  int particleCount() const { return sim_.particleCount(); }
  float time() const { return sim_.time(); }
  const ParticleSimulation& simulation() const { return sim_; }
  Vector3 ParticleWorldPosition(int i) const;

  // Advances now by dt seconds (the service calls it each frame).
  void Simulate(float dt);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ParticleSimulation sim_;
};

}  // namespace engine
