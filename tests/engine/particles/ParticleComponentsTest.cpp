/*
 * Checks the particle and fluid components inside a running runtime. Frames drive the emitters,
 * the updater steps the solvers in its list, and the solver passes contacts to handlers that may
 * change particles directly. The fluid tests share a scene in which drops fall from height 1 onto
 * a box whose top is at 0. Their expected counts depend on the frame length, since emission is
 * given per second.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/Fluid.h"
#include "engine/particles/FluidPhysicsCollision.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

TEST(ParticleSystemComponentTest, PlaysOnAwakeAndEmitsItsBurstsInFrames) {
  Runtime rt{{.fixedStep = 0.1f}};
  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  ps->main().duration = 1.f;
  ps->main().looping = false;
  ps->main().rateOverTime = 0.f;
  ps->main().startLifetime = 5.f;
  // Counting 0.1 seconds a frame, the first frame emits the 12 and the next ten pass 0.5 seconds,
  // adding 4 to make 16. A lifetime of 5 seconds keeps any from dying before the count.
  ps->main().bursts = {{0.f, 12}, {0.5f, 4}};
  rt.RunFrames(1);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 12);
  rt.RunFrames(10);
  EXPECT_EQ(ps->particleCount(), 16);
  EXPECT_FALSE(ps->isEmitting()) << "a one-shot emitter stops emitting after its duration";
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystemComponentTest, ChildrenFollowTheParentsCalls) {
  Runtime rt{{.fixedStep = 0.1f}};
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  auto* a = parent->AddComponent<ParticleSystem>();
  auto* b = child->AddComponent<ParticleSystem>();
  // Turned off before the first frame, so that Play below is what starts both systems.
  a->playOnAwake = b->playOnAwake = false;
  rt.RunFrames(1);
  a->Play();
  EXPECT_TRUE(b->isPlaying());
  a->Pause();
  EXPECT_TRUE(b->isPaused());
  // Passing false leaves the children out: the parent stops while its child stays paused.
  a->Stop(false);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPaused());
}

class FluidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* solverObject = GameObject::Create("BloodSolver");
    solverObject->transform().SetPosition({0, 1, 0});
    solver = solverObject->AddComponent<FluidSolver>();
    GameObject* emitterObject = GameObject::Create("BloodEmitter");
    // Keeping the local values places the emitter exactly at the solver, at height 1.
    emitterObject->transform().SetParent(&solverObject->transform(), false);
    emitter = emitterObject->AddComponent<FluidEmitter>();
    emitter->emissionRate = 60.f;
    emitter->speed = 0.5f;
    renderer = emitterObject->AddComponent<FluidParticleRenderer>();
    updater = GameObject::Create("Updater")->AddComponent<FluidFixedUpdater>();
    // The solver advances through this list; the updater and the solver must both be enabled for
    // it to step.
    updater->solvers.push_back(solver);
    // The floor: a collider whose top lies at height 0.
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  }
  Runtime rt{{.fixedStep = 1.f / 60.f}};
  FluidSolver* solver = nullptr;
  FluidEmitter* emitter = nullptr;
  FluidParticleRenderer* renderer = nullptr;
  FluidFixedUpdater* updater = nullptr;
};

TEST_F(FluidTest, EmittedDropsLandAndAContactHandlerMakesThemStick) {
  int contacts = 0;
  solver->AddCollisionHandler([&](FluidSolver& s, const std::vector<FluidContact>& list) {
    for (const auto& c : list) {
      // Skips contacts that merely come close. A distance of 0 gives 1e-6, which is above 0 and is
      // skipped, while -0.001 counts as a touch.
      if (c.distance + 1e-6f > 0.f) continue;
      ++contacts;
      const auto i = static_cast<size_t>(c.particle);
      // Full drag holds the drop where it landed, and clearing both velocities removes the motion
      // it arrived with. The contact's particle number indexes all of these arrays.
      s.simulation.atmosphericDrag[i] = 1.f;
      s.simulation.velocities[i] = Vector3::zero;
      s.simulation.angularVelocities[i] = Vector3::zero;
    }
  });
  EXPECT_TRUE(emitter->isEmitting());
  // Half a second at 60 drops a second gives about 30, hence the later check for more than 20.
  rt.RunFrames(30);
  // Stops new drops, so the 90 frames that follow let those already falling reach the floor and
  // settle.
  emitter->SetEnabled(false);
  EXPECT_FALSE(emitter->isEmitting());
  rt.RunFrames(90);
  EXPECT_GT(contacts, 0);
  ASSERT_GT(emitter->particleCount(), 20);
  const auto markers = renderer->Markers();
  EXPECT_EQ(static_cast<int>(markers.size()), emitter->particleCount());
  const Vector3 first = emitter->ParticlePosition(0);
  EXPECT_NEAR(first.y, solver->simulation.particleRadius, 1e-3f) << "on the floor collider";
  rt.RunFrames(30);
  EXPECT_FLOAT_EQ(emitter->ParticlePosition(0).z, first.z) << "stuck where it landed";
  for (int idx : emitter->particleIndices())
    EXPECT_LE(0.5f * solver->simulation.velocities[static_cast<size_t>(idx)].sqrMagnitude(), solver->sleepThreshold());
}

TEST_F(FluidTest, WhileFluidCollidersAreEnabledDropsMeetOnlyTheCollidersTheyName) {
  GameObject* shelf = GameObject::Create("Shelf");
  // With a thickness of 0.1 the shelf spans heights 0.45 to 0.55, right between the emitter and
  // the floor, so drops that met it could not reach the floor.
  shelf->transform().SetPosition({0, 0.5f, 0});
  auto* shelfCollider = shelf->AddComponent<BoxCollider>();
  shelfCollider->SetSize({20, 0.1f, 20});
  auto* named = GameObject::Create("FluidFloor")->AddComponent<FluidCollider>();
  named->sourceCollider = GameObject::Find("Floor")->GetComponent<BoxCollider>();
  // Has no source collider, yet still counts as enabled; it must neither add a surface nor disturb
  // the one named above.
  auto* empty = GameObject::Create("FluidNothing")->AddComponent<FluidCollider>();
  ASSERT_EQ(FluidCollider::Enabled().size(), 2u);

  rt.RunFrames(90);
  ASSERT_GT(emitter->particleCount(), 0);
  EXPECT_NEAR(emitter->ParticlePosition(0).y, solver->simulation.particleRadius, 1e-3f) << "through the shelf";

  const FluidPhysicsCollision world;
  FluidRayHit hit;
  ASSERT_TRUE(world.Raycast({3, 2, 3}, Vector3::down, 5, hit));
  EXPECT_EQ(hit.collider, named->sourceCollider.get());
  // Both have to go: the return to testing every collider is expected once the enabled list is
  // empty. The same ray then stops at the shelf instead of the floor.
  named->SetEnabled(false);
  empty->SetEnabled(false);
  EXPECT_TRUE(FluidCollider::Enabled().empty());
  ASSERT_TRUE(world.Raycast({3, 2, 3}, Vector3::down, 5, hit));
  EXPECT_EQ(hit.collider, shelfCollider) << "none enabled: every collider again";
}

TEST_F(FluidTest, DisabledUpdaterOrSolverPausesAndKillRemoves) {
  rt.RunFrames(10);
  const int count = emitter->particleCount();
  ASSERT_GT(count, 0);
  updater->SetEnabled(false);
  rt.RunFrames(10);
  EXPECT_EQ(emitter->particleCount(), count);
  // Switched back on first, so that the second pause can only come from the solver.
  updater->SetEnabled(true);
  solver->SetEnabled(false);
  EXPECT_FALSE(emitter->isEmitting());
  rt.RunFrames(10);
  EXPECT_EQ(emitter->particleCount(), count);
  // The 0 is a position in the emitter's own list, not an index into the solver's arrays.
  emitter->KillParticle(0);
  EXPECT_EQ(emitter->particleCount(), count - 1);
  FluidRenderer* cam = GameObject::Create("Main Camera")->AddComponent<FluidRenderer>();
  cam->particleRenderers.push_back(renderer);
  EXPECT_EQ(static_cast<int>(cam->Markers().size()), count - 1);
  cam->particleRenderers[0] = nullptr;  // emptied entry, same length
  EXPECT_TRUE(cam->Markers().empty());
}

}  // namespace
}  // namespace engine
