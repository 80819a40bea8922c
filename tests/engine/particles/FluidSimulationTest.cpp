/*
 * Checks the fluid solver without a runtime: the tests add particles, step the solver against a
 * floor plane and read its per-particle arrays. The index from AddParticle is the key into those
 * arrays and into the contacts.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/particles/FluidSimulation.h"

namespace engine {
namespace {

TEST(FluidSimulationTest, ParticlesFallOntoTheFloorAndReportContacts) {
  FluidSolverSimulation solver;
  FluidFloorPlane floor(0.f);
  const int a = solver.AddParticle({0, 1, 0}, {1, 0, 0}, 100.f);
  const int b = solver.AddParticle({0, 3, 0}, Vector3::zero, 100.f);
  std::vector<FluidContact> contacts;
  std::set<int> touched;
  for (int i = 0; i < 120; ++i) {
    // Emptied before each step so that the distances checked below belong to this step alone.
    contacts.clear();
    solver.Step(1.f / 60.f, floor, contacts);
    for (const auto& c : contacts) {
      EXPECT_LE(c.distance, 0.f);
      touched.insert(c.particle);
    }
  }
  EXPECT_EQ(touched, (std::set<int>{a, b}));
  for (int i : {a, b}) {
    EXPECT_NEAR(solver.positions[static_cast<size_t>(i)].y, solver.particleRadius, 1e-4f) << "rests on the floor";
    EXPECT_GE(solver.positions[static_cast<size_t>(i)].y, 0.f) << "never below it";
  }
  // Over 2 seconds (120 steps of 1/60), a start speed of 1 would cover about 2 units if nothing
  // slowed it.
  EXPECT_GT(solver.positions[static_cast<size_t>(a)].x, 0.5f) << "slides on without drag";
}

TEST(FluidSimulationTest, FullDragPinsAParticleWhereItIs) {
  FluidSolverSimulation solver;
  FluidFloorPlane floor;
  const int p = solver.AddParticle({0, 0.5f, 0}, {2, 0, 0}, 100.f);
  // Full drag must cancel both the sideways speed and the fall.
  solver.atmosphericDrag[static_cast<size_t>(p)] = 1.f;
  std::vector<FluidContact> contacts;
  for (int i = 0; i < 30; ++i) solver.Step(1.f / 60.f, floor, contacts);
  EXPECT_FLOAT_EQ(solver.positions[static_cast<size_t>(p)].x, 0.f);
  EXPECT_FLOAT_EQ(solver.positions[static_cast<size_t>(p)].y, 0.5f);
  EXPECT_TRUE(contacts.empty());
  EXPECT_FLOAT_EQ(0.5f * solver.velocities[static_cast<size_t>(p)].sqrMagnitude(), 0.f);
}

TEST(FluidSimulationTest, LifetimeKillsAndSlotsAreReused) {
  FluidSolverSimulation solver;
  FluidFloorPlane floor;
  const int p = solver.AddParticle({0, 1, 0}, Vector3::zero, 0.05f);
  std::vector<FluidContact> contacts;
  // Four steps last about 0.067 seconds, just past the lifetime of 0.05.
  for (int i = 0; i < 4; ++i) solver.Step(1.f / 60.f, floor, contacts);
  EXPECT_FALSE(solver.IsActive(p));
  EXPECT_EQ(solver.activeCount(), 0);
  // The freed slot is handed out again, so an index kept after a particle's death may name a
  // different one.
  EXPECT_EQ(solver.AddParticle({0, 1, 0}, Vector3::zero, 1.f), p);
  solver.KillParticle(p);
  EXPECT_EQ(solver.activeCount(), 0);
}

}  // namespace
}  // namespace engine
