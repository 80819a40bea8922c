// Blood emitters: when they go to sleep, what they report, how their drops
// stick and how they follow the bone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Numbers.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/Fluid.h"
#include "engine/particles/FluidSimulation.h"
#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"
#include "world/BloodEmitter.h"

namespace {

// The fixture builds the engine objects a BloodEmitter works on, and the tests step time by hand:
// they run a runtime frame, then call the blood's own update or check. They reach into the
// solver's arrays by particle index, to set positions and velocities and to read back what the
// blood changed. A blood made in a test is a local of its body, so it is destroyed before the
// runtime held here.
class BloodEmitterTest : public ::testing::Test {
 protected:
  // A solver with its emitter child 1 m up, four drops poured, and the bone.
  std::unique_ptr<BloodEmitter> Make(BloodEmitterType type, float maxEmitTime) {
    // Each call builds a fresh set and points solver, emitter and bone at it, so the helpers act
    // on the newest blood only. Earlier objects stay in the runtime.
    engine::GameObject* solverObject = engine::GameObject::Create("Blood_Solver");
    solver = solverObject->AddComponent<engine::FluidSolver>();
    engine::GameObject* emitterObject = engine::GameObject::Create("Blood_Emitter");
    emitterObject->transform().SetParent(&solverObject->transform(), false);
    emitterObject->transform().SetPosition({0, 1, 0});
    emitter = emitterObject->AddComponent<engine::FluidEmitter>();
    // At 40 drops a second, a pour of 0.1 s gives 40 x 0.1 = 4 drops.
    emitter->emissionRate = 40.0f;
    emitter->Pour(0.1f);
    bone = &engine::GameObject::Create("Bone_Spine")->transform();
    // The bone starts where the emitter already is, so following it changes nothing until a test
    // moves the bone.
    bone->SetPosition({0, 1, 0});
    return std::make_unique<BloodEmitter>(Manager::Actors::Wife, Bone_Properties::BoneType::Torso, bone, solverObject,
                                          type, maxEmitTime);
  }

  // Reaches just the drops the emitter lists at this moment. Zero makes the blood calm; the tests
  // use any other speed to keep it restless.
  void SetDropVelocities(const engine::Vector3& v) {
    for (int index : emitter->particleIndices()) solver->simulation.velocities[static_cast<size_t>(index)] = v;
  }

  // Frames of 1/60 s until the emitter falls asleep (at most `limit`); the
  // emitting time it slept at, or -1.
  float RunUntilAsleep(BloodEmitter& blood, int interval, int limit) {
    for (int i = 0; i < limit; ++i) {
      runtime.RunFrame();
      // Read before the update, because the update itself sets isAsleep and the change has to be
      // seen within one step.
      const bool wasAsleep = blood.isAsleep;
      const bool awake = blood.EmitterUpdate(interval);
      if (!wasAsleep && blood.isAsleep) {
        EXPECT_FALSE(awake) << "false on the step it falls asleep";
        // A second call in the same frame: the false is a signal given once, and a sleeping
        // emitter answers true like one that is awake.
        EXPECT_TRUE(blood.EmitterUpdate(interval)) << "then true at once";
        return blood.totalEmittingTime;
      }
      EXPECT_TRUE(awake);
    }
    return -1.0f;
  }

  // Declared before the runtime, so it is built first and destroyed last and is there for the
  // runtime's whole life.
  engine::LogCapture log;
  engine::Runtime runtime{{.fixedStep = 1.0f / 60.0f}};
  engine::FluidSolver* solver = nullptr;
  engine::FluidEmitter* emitter = nullptr;
  engine::Transform* bone = nullptr;
};

// Each case runs up to 600 frames, which is 10 s, and compares the emitting time at which the
// blood slept with a narrow window.
TEST_F(BloodEmitterTest, SleepsWhenItsBloodIsCalmOrItsTimeIsUpButNeverInTheFirstThreeSeconds) {
  const engine::Vector3 restless{0, 0, 1};
  struct Case {
    const char* name;
    BloodEmitterType type;
    float maxEmitTime;
    engine::Vector3 velocity;
    // Both bounds are exclusive. The windows are 0.02 s wide and a frame takes about 0.0167 s, so
    // falling asleep two frames late already fails.
    float sleptFrom, sleptTo;  // -1: never within 10 s
    const char* message;       // the info line, else the warning
    bool forced;
  };
  // The first case has still drops and a limit of only 0.5 s, yet must wait for 3 s. Restless
  // drops hold out until the limit: at 4 s a Spurt sleeps with an info line, at 5.5 s a Punch
  // sleeps with a warning, and a Pool of the same age still gets the info line.
  const std::vector<Case> cases = {
      {"calm blood", BloodEmitterType::Default, 0.5f, {}, 3.0f, 3.02f, "Blood Emitter Blood_Solver is SLEEPING! (", false},
      {"time up", BloodEmitterType::Spurt, 4.0f, restless, 4.0f, 4.02f, "Blood Emitter Blood_Solver is SLEEPING! (", false},
      {"forced", BloodEmitterType::Punch, 5.5f, restless, 5.5f, 5.52f,
       "Blood Emitter Blood_Solver is FORCED SLEEPING! (", true},
      {"pool is never forced", BloodEmitterType::Pool, 5.5f, restless, 5.5f, 5.52f,
       "Blood Emitter Blood_Solver is SLEEPING! (", false},
      {"restless for long", BloodEmitterType::Default, 100.0f, restless, -1.0f, -1.0f, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto blood = Make(c.type, c.maxEmitTime);
    SetDropVelocities(c.velocity);
    // Cleared after the setup, so the single line expected below can only come from the run
    // itself.
    log.Clear();
    const float slept = RunUntilAsleep(*blood, 1, 600);
    if (c.sleptFrom < 0.0f) {
      EXPECT_EQ(slept, -1.0f);
      EXPECT_FALSE(blood->isAsleep);
    } else {
      EXPECT_GT(slept, c.sleptFrom);
      EXPECT_LT(slept, c.sleptTo);
      EXPECT_FALSE(solver->enabled());
      EXPECT_FALSE(emitter->enabled());
      const auto lines = c.forced ? log.Warnings() : log.Messages(engine::LogLevel::Info);
      // An assertion that ends the test, since lines[0] must not be read from an empty list.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], c.message + engine::Numbers::ToText(slept) + ")");
      if (!c.forced) {
        EXPECT_TRUE(log.Warnings().empty());
      }
    }
  }
}

// With the engine's emitter disabled from the start, startedToEmit stays false and neither the
// calm drops nor the 4 s limit ends the blood in 10 s. Only the explicit stop does.
TEST_F(BloodEmitterTest, AnEmitterThatNeverEmittedNeverStopsByItself) {
  auto blood = Make(BloodEmitterType::Default, 4.0f);
  emitter->SetEnabled(false);
  EXPECT_EQ(RunUntilAsleep(*blood, 1, 600), -1.0f);
  EXPECT_FALSE(blood->startedToEmit);
  blood->StopEmitter();  // the hub or the actor still can
  EXPECT_TRUE(blood->isAsleep);
}

// The first half pins the rhythm of the check, the second its walk through the drops.
TEST_F(BloodEmitterTest, TheSleepCheckRunsEveryIntervalFramesAndKillsDropsBelowTheGround) {
  auto blood = Make(BloodEmitterType::Default, 100.0f);
  ASSERT_EQ(emitter->particleCount(), 4);
  SetDropVelocities({});
  const int sunk = emitter->particleIndices()[2];
  solver->simulation.positions[static_cast<size_t>(sunk)] = {0, -0.25f, 0};
  runtime.RunFrames(1);
  // Counting starts at this frame, so with an interval of 3 the checks fall on the third and sixth
  // passes of the loop. The other passes return false without looking at the drops, although all
  // of them are calm.
  blood->lastCheckedFrame = engine::Time::frameCount();
  std::vector<bool> checks;
  for (int frame = 0; frame < 7; ++frame) {
    runtime.RunFrame();
    checks.push_back(blood->CheckIfParticlesAreAsleep(3));
    if (frame == 1) {
      EXPECT_TRUE(solver->simulation.IsActive(sunk)) << "left alone between checks";
    }
  }
  EXPECT_EQ(checks, (std::vector<bool>{false, false, true, false, false, true, false}));
  EXPECT_FALSE(solver->simulation.IsActive(sunk));
  EXPECT_EQ(solver->simulation.activeCount(), 3);
  // A killed drop leaves one warning with the emitter's name, the drop's number and the place
  // where it was.
  EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Blood_Emitter(2): (0.00, -0.25, 0.00)"}));

  // One restless drop keeps the blood awake and ends the check: of two sunk
  // drops around it, the one behind waits for a later check.
  auto second = Make(BloodEmitterType::Default, 100.0f);
  SetDropVelocities({});
  const std::vector<int> drops = emitter->particleIndices();
  for (const int sunkDrop : {drops[0], drops[2]}) solver->simulation.positions[static_cast<size_t>(sunkDrop)] = {0, -0.5f, 0};
  solver->simulation.velocities[static_cast<size_t>(drops[1])] = {0.1f, 0, 0};
  // Drops the warning of the first half; from here both kills of the second blood gather in one
  // list.
  log.Clear();
  // False here means restless, not skipped: drops[0] is killed in this very call. The walk then
  // meets drops[1] at speed 0.1 and stops before it reaches drops[2].
  EXPECT_FALSE(second->CheckIfParticlesAreAsleep(3));
  EXPECT_FALSE(solver->simulation.IsActive(drops[0]));
  EXPECT_TRUE(solver->simulation.IsActive(drops[2]));
  solver->simulation.velocities[static_cast<size_t>(drops[1])] = {};
  // A full interval has to pass before the next check. With drops[1] now still, the walk gets to
  // the end, kills drops[2] and returns true.
  runtime.RunFrames(3);
  EXPECT_TRUE(second->CheckIfParticlesAreAsleep(3));
  EXPECT_FALSE(solver->simulation.IsActive(drops[2]));
  EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Blood_Emitter(0): (0.00, -0.50, 0.00)",
                                                      "Blood_Emitter(2): (0.00, -0.50, 0.00)"}));
}

// The test never calls the collision handler itself; the contact reaches the blood through the
// solver's step.
TEST_F(BloodEmitterTest, DropsTouchingAColliderStickUnlessTheBloodIsAPool) {
  for (const BloodEmitterType type : {BloodEmitterType::Default, BloodEmitterType::Pool}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto blood = Make(type, 100.0f);
    // No new drops may join during the step, so the one placed by hand is the one judged.
    emitter->emissionRate = 0.0f;
    // Sliding along the floor.
    const auto drop = static_cast<size_t>(emitter->particleIndices()[0]);
    // A centre exactly one radius above the floor means the drop touches it without sinking in.
    solver->simulation.positions[drop] = {0, solver->simulation.particleRadius, 0};
    solver->simulation.velocities[drop] = {1, 0, 0};
    solver->simulation.angularVelocities[drop] = {0, 3, 0};
    solver->Step(1.0f / 60.0f, engine::FluidFloorPlane(0.0f));
    if (type == BloodEmitterType::Pool) {
      EXPECT_EQ(solver->simulation.atmosphericDrag[drop], 0.0f);
      // A pool drop may lose some speed to the floor but must keep sliding, hence a bound rather
      // than the full 1.
      EXPECT_GT(solver->simulation.velocities[drop].x, 0.5f);
    } else {
      // Sticking means full drag plus both velocities set to zero.
      EXPECT_EQ(solver->simulation.atmosphericDrag[drop], 1.0f);
      EXPECT_EQ(solver->simulation.velocities[drop], engine::Vector3::zero);
      EXPECT_EQ(solver->simulation.angularVelocities[drop], engine::Vector3::zero);
    }
  }
}

// Hands the blood made-up contacts directly, so that the limit can be tested at exact distances.
TEST_F(BloodEmitterTest, OnlyContactsAtOrInsideAColliderStopADrop) {
  auto blood = Make(BloodEmitterType::Spurt, 100.0f);
  const std::vector<int> drops = emitter->particleIndices();
  SetDropVelocities({0, -1, 0});
  std::vector<engine::FluidContact> contacts(3);
  const float distances[] = {-0.01f, 0.0f, 0.01f};
  for (size_t i = 0; i < contacts.size(); ++i) {
    contacts[i].particle = drops[i];
    contacts[i].distance = distances[i];
  }
  blood->OnSolverCollision(*solver, contacts);
  for (size_t i = 0; i < contacts.size(); ++i) {
    const auto drop = static_cast<size_t>(drops[i]);
    // Zero counts as touching: the drops at -0.01 and 0 stop, while the one at 0.01 keeps falling
    // at its old speed with no drag.
    const bool stuck = distances[i] <= 0.0f;
    EXPECT_EQ(solver->simulation.atmosphericDrag[drop], stuck ? 1.0f : 0.0f) << distances[i];
    EXPECT_EQ(solver->simulation.velocities[drop] == engine::Vector3::zero, stuck) << distances[i];
  }
}

TEST_F(BloodEmitterTest, FollowsItsBoneUntilItSleeps) {
  auto blood = Make(BloodEmitterType::Default, 3.5f);
  SetDropVelocities({0, 0, 1});
  bone->SetPosition({2, 1.5f, -1});
  runtime.RunFrame();
  blood->EmitterUpdate(1);
  EXPECT_EQ(emitter->transform().position(), (engine::Vector3{2, 1.5f, -1}));
  // Restless drops make it sleep by its 3.5 s limit, well within 300 frames or 5 s. A result of -1
  // would mean it never slept and the rest would prove nothing.
  ASSERT_GT(RunUntilAsleep(*blood, 1, 300), 0.0f);
  const engine::Vector3 rest = emitter->transform().position();
  bone->SetPosition({5, 1, 5});
  runtime.RunFrame();
  blood->EmitterUpdate(1);
  EXPECT_EQ(emitter->transform().position(), rest);
}

// Calling twice with the same camera leaves two entries, as there is no check for duplicates;
// callers must call once per camera.
TEST_F(BloodEmitterTest, EachCameraCallAddsItsParticleRenderer) {
  auto blood = Make(BloodEmitterType::Default, 10.0f);
  auto* particles = emitter->gameObject().AddComponent<engine::FluidParticleRenderer>();
  engine::GameObject* cameraObject = engine::GameObject::Create("Camera_Main");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* renderer = cameraObject->AddComponent<engine::FluidRenderer>();
  blood->AddParticleRendererToCamera(camera);
  blood->AddParticleRendererToCamera(camera);
  ASSERT_EQ(renderer->particleRenderers.size(), 2u);
  EXPECT_EQ(renderer->particleRenderers[1].get(), particles);

  blood->AddParticleRendererToCamera(engine::GameObject::Create("Camera_Bare")->AddComponent<engine::Camera>());
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"AddParticleRendererToCamera(Camera_Bare) has no FluidRenderer!"}));
}

// Construction reports both missing parts, the solver first, and still leaves an object whose
// update, check and stop can be called, even with a null bone.
TEST_F(BloodEmitterTest, AParentWithoutSolverOrEmitterIsReportedAndTheBloodSleepsQuietly) {
  BloodEmitter blood(Manager::Actors::Player, Bone_Properties::BoneType::Arm, nullptr,
                     engine::GameObject::Create("Blood_Empty"), BloodEmitterType::Default, 4.0f);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "BloodEmitter(Blood_Empty) is missing its FluidSolver!",
                              "BloodEmitter(Blood_Empty) is missing the FluidEmitter on its first child!"}));
  runtime.RunFrames(2);
  EXPECT_TRUE(blood.EmitterUpdate(1));
  EXPECT_TRUE(blood.CheckIfParticlesAreAsleep(1)) << "no drops, nothing restless";
  blood.StopEmitter();
  EXPECT_TRUE(blood.isAsleep);
}

}  // namespace
