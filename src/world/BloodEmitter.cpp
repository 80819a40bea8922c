/*
 * Runs one fluid emitter and its solver from the first pour until the blood has settled. The
 * constructor looks both up and, for every kind but Pool, hooks a contact handler into the solver
 * that pins drops where they touch. EmitterUpdate then adds up the time, asks
 * CheckIfParticlesAreAsleep whether the drops are calm, calls StopEmitter when they are or when
 * the time is up, and moves the emitter to its bone. Nothing here clears isAsleep once it is set.
 */
#include "world/BloodEmitter.h"

#include <string>

#include "core/Utilities.h"
#include "engine/core/Log.h"
#include "engine/data/Numbers.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/Fluid.h"
#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"

BloodEmitter::BloodEmitter(Manager::Actors actor, Bone_Properties::BoneType bone, engine::Transform* targetFollowBone,
                           engine::GameObject* parentObject, BloodEmitterType type, float emitTime)
    : parentActor(actor), boneType(bone), emitterType(type), targetBoneObj(targetFollowBone), maxEmitTime(emitTime) {
  // Without a parent both refs stay null, which is why the methods below test them before use.
  if (!parentObject) {
    Utilities::LogError("BloodEmitter() has no parent object!");
    return;
  }
  parentSolver = parentObject->GetComponent<engine::FluidSolver>();
  if (parentObject->transform().childCount() > 0)
    bloodEmitter = parentObject->transform().GetChild(0)->gameObject().GetComponent<engine::FluidEmitter>();
  if (!parentSolver) Utilities::LogError("BloodEmitter(" + parentObject->name() + ") is missing its FluidSolver!");
  if (!bloodEmitter)
    Utilities::LogError("BloodEmitter(" + parentObject->name() + ") is missing the FluidEmitter on its first child!");
  // The handler captures this, so it must not outlive the object: the destructor removes it by the
  // id kept here and reads 0 as no handler.
  if (parentSolver && emitterType != BloodEmitterType::Pool)
    collisionHandler_ = parentSolver->AddCollisionHandler(
        [this](engine::FluidSolver& solver, const std::vector<engine::FluidContact>& contacts) {
          OnSolverCollision(solver, contacts);
        });
}

BloodEmitter::~BloodEmitter() {
  if (collisionHandler_ != 0 && parentSolver) parentSolver->RemoveCollisionHandler(collisionHandler_);
}

void BloodEmitter::AddParticleRendererToCamera(engine::Camera* camera) {
  engine::FluidRenderer* renderer = camera ? camera->GetComponent<engine::FluidRenderer>() : nullptr;
  if (!renderer) {
    Utilities::LogError("AddParticleRendererToCamera(" + (camera ? camera->gameObject().name() : std::string()) +
                        ") has no FluidRenderer!");
    return;
  }
  // Without an emitter a null entry is still appended, and a second call with the same camera adds
  // a second entry.
  renderer->particleRenderers.emplace_back(
      bloodEmitter ? bloodEmitter->GetComponent<engine::FluidParticleRenderer>() : nullptr);
}

bool BloodEmitter::EmitterUpdate(int interval) {
  if (isAsleep) return true;
  totalEmittingTime += engine::Time::deltaTime();
  // Latched, because an emitter that has not poured yet has no moving drops and would otherwise
  // pass as calm.
  if (bloodEmitter && bloodEmitter->isEmitting()) startedToEmit = true;
  // With a maxEmitTime of 4 the drops are first checked after 3 seconds, and the first step past 4
  // stops the emitter even if they still move. A maxEmitTime below 3 has no effect before 3
  // seconds.
  if (totalEmittingTime > MinEmitTimeBeforeSleep && startedToEmit &&
      (CheckIfParticlesAreAsleep(interval) || totalEmittingTime > maxEmitTime))
    StopEmitter();
  // Also on the step it stops: asleep, the next step returns before this.
  if (bloodEmitter && targetBoneObj) {
    bloodEmitter->transform().SetPosition(targetBoneObj->position());
    bloodEmitter->transform().SetRotation(targetBoneObj->rotation());
  }
  return !isAsleep;
}

bool BloodEmitter::CheckIfParticlesAreAsleep(int interval) {
  const std::int64_t frame = engine::Time::frameCount();
  // Too soon counts as not calm. With an interval of 10 and a last check at frame 100, frames 101
  // to 109 give false and frame 110 checks again.
  if (frame - lastCheckedFrame < interval) return false;
  lastCheckedFrame = frame;
  if (!bloodEmitter || !parentSolver) return true;
  auto& simulation = parentSolver->simulation;
  const float sleepThreshold = parentSolver->sleepThreshold();
  const std::vector<int>& particles = bloodEmitter->particleIndices();
  // In drop order: a drop below the ground is reported and killed, then the
  // first restless drop ends the check. Found in one quiet pass first.
  size_t checked = particles.size();
  bool sunk = false;
  bool restless = false;
  for (size_t i = 0; i < particles.size(); ++i) {
    const int particle = particles[i];
    if (!simulation.IsActive(particle)) continue;
    const auto index = static_cast<size_t>(particle);
    sunk = sunk || simulation.positions[index].y < 0.0f;
    // Kinetic energy per unit of mass: a speed of 0.2 gives 0.02 to compare with the solver's
    // threshold.
    if (0.5f * simulation.velocities[index].sqrMagnitude() > sleepThreshold) {
      restless = true;
      // One past the restless drop, so the second pass still covers it. If drop 2 of 0 to 4 is
      // restless, drops 3 and 4 wait for a later check.
      checked = i + 1;
      break;
    }
  }
  for (size_t i = 0; sunk && i < checked; ++i) {
    const int particle = particles[i];
    const auto index = static_cast<size_t>(particle);
    if (!simulation.IsActive(particle) || simulation.positions[index].y >= 0.0f) continue;
    Utilities::LogWarning(bloodEmitter->gameObject().name() + "(" + std::to_string(i) +
                          "): " + engine::ToString(simulation.positions[index]));
    // The slot goes dead; the emitter drops it from its list when it next pours.
    simulation.KillParticle(particle);
  }
  // Decided before the kills: a fast drop that was just killed still makes this false.
  return !restless;
}

void BloodEmitter::StopEmitter() {
  isAsleep = true;
  if (parentSolver) parentSolver->SetEnabled(false);
  if (bloodEmitter) bloodEmitter->SetEnabled(false);
  const std::string solverName = parentSolver ? parentSolver->gameObject().name() : std::string();
  const std::string total = engine::Numbers::ToText(totalEmittingTime);
  // Judged by the total time alone, so blood that settled by itself after 6 seconds also gets the
  // warning.
  if (totalEmittingTime > ForcedSleepTime && emitterType != BloodEmitterType::Pool)
    Utilities::LogWarning("Blood Emitter " + solverName + " is FORCED SLEEPING! (" + total + ")");
  else
    engine::Debug::Log("Blood Emitter " + solverName + " is SLEEPING! (" + total + ")");
}

void BloodEmitter::OnSolverCollision(engine::FluidSolver& solver, const std::vector<engine::FluidContact>& contacts) {
  auto& simulation = solver.simulation;
  for (const engine::FluidContact& contact : contacts) {
    // A positive distance is still a gap. The index is checked because it goes straight into the
    // simulation's arrays.
    if (contact.distance > 0.0f || contact.particle < 0 || contact.particle >= simulation.capacity()) continue;
    const auto index = static_cast<size_t>(contact.particle);
    simulation.atmosphericDrag[index] = 1.0f;
    simulation.velocities[index] = engine::Vector3::zero;
    simulation.angularVelocities[index] = engine::Vector3::zero;
  }
}
