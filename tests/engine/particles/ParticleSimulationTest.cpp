/*
 * Checks the particle simulation alone, with the emitter's position and rotation handed to each
 * Step. The tests fill in settings, call Play, step by chosen times and compare counts or
 * positions. Nothing is emitted before the first step, and a step of zero length is enough to
 * release the burst at time 0.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSimulation.h"

namespace engine {
namespace {

// One cycle of 2 seconds yields 5 + 3 = 8 particles. The lifetime of 10 seconds outlasts these
// tests, so unless a test shortens it, counts show emission alone.
ParticleSystemSettings Bursty() {
  ParticleSystemSettings s;
  s.duration = 2.f;
  s.looping = false;
  s.startLifetime = 10.f;
  s.startSpeed = 1.f;
  s.rateOverTime = 0.f;
  s.bursts = {{0.f, 5}, {1.f, 3}};
  return s;
}

TEST(ParticleSimulationTest, BurstsEmitTheirCountAtTheirTime) {
  const struct {
    float dt;
    int steps;
    int expected;
  } cases[] = {{0.1f, 1, 5}, {0.1f, 10, 8}, {5.f, 1, 8}, {0.f, 1, 5}};
  for (const auto& c : cases) {
    ParticleSimulation sim;
    sim.settings = Bursty();
    sim.Play();
    for (int i = 0; i < c.steps; ++i) sim.Step(c.dt, Vector3::zero, Quaternion::identity);
    EXPECT_EQ(sim.particleCount(), c.expected) << c.dt << " x " << c.steps;
  }
}

TEST(ParticleSimulationTest, LoopingBurstsRepeatEachCycleAndRateAccumulates) {
  ParticleSimulation sim;
  sim.settings = Bursty();
  sim.settings.looping = true;
  sim.settings.rateOverTime = 4.f;
  sim.Play();
  for (int i = 0; i < 15; ++i) sim.Step(0.25f, Vector3::zero, Quaternion::identity);  // 3.75 s: two cycles
  // Bursts fall at 0, 1, 2 and 3 seconds, giving 5 + 3 + 5 + 3 = 16, and 4 a second over 3.75
  // seconds adds 15, for 31 in all.
  EXPECT_EQ(sim.particleCount(), 2 * 8 + 15);
  EXPECT_TRUE(sim.isEmitting());
}

TEST(ParticleSimulationTest, LifetimeGravityAndStop) {
  ParticleSimulation sim;
  sim.settings = Bursty();
  sim.settings.startLifetime = 0.5f;
  sim.settings.startSpeed = 0.f;
  sim.settings.gravityModifier = 1.f;
  sim.settings.simulationSpace = ParticleSystemSimulationSpace::World;
  sim.Play();
  sim.Step(0.f, Vector3{0, 2, 0}, Quaternion::identity);
  ASSERT_EQ(sim.particleCount(), 5);
  for (int i = 0; i < 4; ++i) sim.Step(0.1f, Vector3{0, 2, 0}, Quaternion::identity);
  EXPECT_LT(sim.particles()[0].position.y, 2.f - 0.4f) << "falls under gravity";
  // Brings the age to 0.6 seconds, past the lifetime of 0.5 but well inside the duration of 2.
  sim.Step(0.2f, Vector3{0, 2, 0}, Quaternion::identity);
  EXPECT_EQ(sim.particleCount(), 0) << "lifetime over";
  EXPECT_TRUE(sim.isPlaying()) << "still inside its duration";
  sim.Stop();
  EXPECT_FALSE(sim.isPlaying());
  EXPECT_TRUE(sim.isStopped());
}

TEST(ParticleSimulationTest, LocalSpaceFollowsTheEmitterAndWorldSpaceDoesNot) {
  for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    ParticleSimulation sim;
    sim.settings = Bursty();
    sim.settings.startSpeed = 0.f;
    sim.settings.simulationSpace = space;
    sim.Play();
    sim.Step(0.f, Vector3{1, 0, 0}, Quaternion::identity);
    sim.Step(0.1f, Vector3{5, 0, 0}, Quaternion::identity);
    const float x = sim.WorldPosition(0, Vector3{5, 0, 0}, Quaternion::identity).x;
    // Born with the emitter at x = 1, which then moves to 5: a local particle is carried along, a
    // world one stays behind.
    EXPECT_FLOAT_EQ(x, space == ParticleSystemSimulationSpace::Local ? 5.f : 1.f);
  }
}

TEST(ParticleSimulationTest, PauseFreezesAndClearEmpties) {
  ParticleSimulation sim;
  sim.settings = Bursty();
  sim.Play();
  sim.Step(0.1f, Vector3::zero, Quaternion::identity);
  sim.Pause();
  const Vector3 before = sim.particles()[0].position;
  // Unpaused, this step would reach 1.6 seconds and set off the burst due at 1.
  sim.Step(1.5f, Vector3::zero, Quaternion::identity);
  EXPECT_EQ(sim.particleCount(), 5) << "no burst while paused";
  EXPECT_FLOAT_EQ(sim.particles()[0].position.z, before.z);
  sim.Play();
  EXPECT_FALSE(sim.isPaused());
  sim.Clear();
  EXPECT_EQ(sim.particleCount(), 0);
}

}  // namespace
}  // namespace engine
