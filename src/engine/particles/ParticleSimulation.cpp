/*
 * Step ages and moves the live particles, then, while emitting, adds new ones from bursts and a
 * steady rate. Particles are kept in world space or in the emitter's own space, and WorldPosition
 * gives the world position for both. Play, Pause and Stop set the flags that Step obeys. A
 * one-shot emitter stops emitting at the end of its duration but counts as playing until its last
 * particle is gone.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}  // namespace

void ParticleSimulation::Play() {
  // Resuming keeps the cycle time and the rate carry; only a real start resets them.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.f;
  rateCarry_ = 0.f;
  fresh_ = true;
  if (rng_ == 0) rng_ = settings.randomSeed ? settings.randomSeed : 1u;
}

void ParticleSimulation::Stop(ParticleSystemStopBehavior behavior) {
  emitting_ = false;
  playing_ = false;
  paused_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSimulation::Pause() {
  if (playing_) paused_ = true;
}

Vector3 ParticleSimulation::RandomDirection() {
  auto next = [this] {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xFFFFFFu) / static_cast<float>(0x1000000);
  };
  // Zero is the one state the shifts above can never leave, so a zero seed becomes 1.
  if (rng_ == 0) rng_ = settings.randomSeed ? settings.randomSeed : 1u;
  const float spread = std::clamp(settings.coneAngle, 0.f, 180.f) * kDegToRad;
  const float cosMin = std::cos(spread);
  // Drawn evenly in the cosine, which spreads directions evenly over the cone's cap: at 60 degrees
  // cosMin is 0.5, and a draw of 0.5 gives c = 0.75.
  const float c = 1.f - next() * (1.f - cosMin);
  const float s = std::sqrt(std::max(0.f, 1.f - c * c));
  const float phi = next() * 2.f * 3.14159265358979f;
  return {s * std::cos(phi), s * std::sin(phi), c};
}

void ParticleSimulation::EmitOne(const Vector3& pos, const Quaternion& rot) {
  if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
  Particle p;
  const Vector3 dir = RandomDirection() * settings.startSpeed;
  if (settings.simulationSpace == ParticleSystemSimulationSpace::World) {
    p.position = pos;
    p.velocity = rot * dir;
  } else {
    p.position = Vector3::zero;
    p.velocity = dir;
  }
  p.remainingLifetime = p.startLifetime = settings.startLifetime;
  particles_.push_back(p);
}

void ParticleSimulation::Emit(int count, const Vector3& pos, const Quaternion& rot) {
  for (int i = 0; i < count; ++i) EmitOne(pos, rot);
}

void ParticleSimulation::Step(float dt, const Vector3& pos, const Quaternion& rot) {
  if (paused_ || dt < 0.f) return;
  // Age and move what lives.
  Vector3 g = Vector3{0.f, -kGravity * settings.gravityModifier, 0.f};
  // Turned into emitter space, so that it points down in the world again once WorldPosition
  // applies the rotation.
  if (settings.simulationSpace == ParticleSystemSimulationSpace::Local) g = Quaternion::Inverse(rot) * g;
  for (auto& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.remainingLifetime <= 0.f; }),
                   particles_.end());

  if (emitting_) {
    const float duration = std::max(settings.duration, 1e-4f);
    float from = time_, to = time_ + dt;
    // Bursts fire for times after from; from itself counts only on the first step or in a new
    // cycle, so a burst at 0 is not repeated by the step that follows.
    bool inclusive = fresh_;
    fresh_ = false;
    // Bursts of every cycle crossed, then the continuous rate.
    for (int cycles = 0; cycles < 1000; ++cycles) {
      const float end = std::min(to, duration);
      for (const auto& b : settings.bursts)
        if ((b.time > from || (inclusive && b.time == from)) && b.time <= end) Emit(b.count, pos, rot);
      if (to < duration) break;
      if (!settings.looping) {
        emitting_ = false;
        to = duration;
        break;
      }
      // With duration 5, time 4.9 and dt 0.2, the first pass covers bursts up to 5, then to
      // becomes 0.1 and the next pass covers 0 to 0.1.
      to -= duration;
      from = 0.f;
      inclusive = true;
    }
    rateCarry_ += settings.rateOverTime * dt;
    // Whole particles are emitted and the rest is kept: at 10 per second and dt 0.25, 2.5 gives 2,
    // and the next step's 3.0 gives 3.
    const int n = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(n);
    Emit(n, pos, rot);
    time_ = to;
  }
  if (!emitting_ && playing_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSimulation::WorldPosition(int i, const Vector3& pos, const Quaternion& rot) const {
  const Particle& p = particles_[static_cast<size_t>(i)];
  return settings.simulationSpace == ParticleSystemSimulationSpace::World ? p.position : pos + rot * p.position;
}

}  // namespace engine
