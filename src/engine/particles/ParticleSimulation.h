#pragma once
// The simulation behind a particle emitter: emission by rate and bursts over
// the emitter's duration, lifetime, start speed in a cone around the
// emitter's forward axis, gravity, local or world simulation space.
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
  float time = 0.f;  // seconds into each cycle of the emitter's duration
  int count = 1;
};

struct ParticleSystemSettings {
  float duration = 5.f;
  bool looping = true;
  float startLifetime = 5.f;
  float startSpeed = 5.f;
  float gravityModifier = 0.f;  // times 9.81 m/s^2 downwards
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  int maxParticles = 1000;
  float rateOverTime = 10.f;  // particles per second
  std::vector<ParticleBurst> bursts;
  float coneAngle = 25.f;  // half-angle of the emission cone in degrees
  uint32_t randomSeed = 1;
};

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float remainingLifetime = 0.f;
  float startLifetime = 0.f;
};

class ParticleSimulation {
 public:
  ParticleSystemSettings settings;

  void Play();
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause();
  void Clear() { particles_.clear(); }
  // Emits now, whatever the play state (up to maxParticles).
  void Emit(int count, const Vector3& emitterPosition, const Quaternion& emitterRotation);
  // Advances by dt with the emitter's world pose.
  void Step(float dt, const Vector3& emitterPosition, const Quaternion& emitterRotation);

  // Playing: emitting, or with live particles after a one-shot duration ended.
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }  // seconds into the current cycle
  const std::vector<Particle>& particles() const { return particles_; }
  // World position of particle i for an emitter at this pose.
  Vector3 WorldPosition(int i, const Vector3& emitterPosition, const Quaternion& emitterRotation) const;

 private:
  Vector3 RandomDirection();
  void EmitOne(const Vector3& emitterPosition, const Quaternion& emitterRotation);

  std::vector<Particle> particles_;
  bool playing_ = false, paused_ = false, emitting_ = false;
  float time_ = 0.f;
  float rateCarry_ = 0.f;
  bool fresh_ = false;
  uint32_t rng_ = 0;
};

}  // namespace engine
