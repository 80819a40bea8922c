#pragma once
// Blood pouring from a bone of a wounded actor: a fluid emitter below its own
// solver. It follows the bone, makes drops stick where they land and goes to
// sleep for good once its blood has settled or its time is up. The hub steps
// it at every physics step.
#include <cstdint>
#include <vector>

#include "animation/Bone_Properties.h"
#include "core/Manager.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
class FluidEmitter;
class FluidSolver;
class GameObject;
class Transform;
struct FluidContact;
}  // namespace engine

enum class BloodEmitterType { Default = 0, Pool = 1, Spurt = 2, Punch = 3 };

class BloodEmitter {
 public:
  // No emitter sleeps before it has poured for this long.
  static constexpr float MinEmitTimeBeforeSleep = 3.0f;
  // A stop after this long (pool blood aside) is reported as forced.
  static constexpr float ForcedSleepTime = 5.0f;

  Manager::Actors parentActor = Manager::Actors::None;
  Bone_Properties::BoneType boneType = Bone_Properties::BoneType::None;
  std::int64_t lastCheckedFrame = 0;
  bool isAsleep = false;
  bool startedToEmit = false;
  BloodEmitterType emitterType = BloodEmitterType::Default;
  engine::Ref<engine::FluidSolver> parentSolver;
  engine::Ref<engine::FluidEmitter> bloodEmitter;
  engine::Ref<engine::Transform> targetBoneObj;
  float totalEmittingTime = 0.0f;
  float maxEmitTime = 0.0f;

  // The solver is on parentObject, the emitter on its first child. Every
  // kind but Pool makes its drops stick where they land.
  BloodEmitter(Manager::Actors actor, Bone_Properties::BoneType bone, engine::Transform* targetFollowBone,
               engine::GameObject* parentObject, BloodEmitterType type, float emitTime);
  ~BloodEmitter();
  BloodEmitter(const BloodEmitter&) = delete;
  BloodEmitter& operator=(const BloodEmitter&) = delete;

  // The camera's fluid renderer draws this blood too (its list grows by one).
  void AddParticleRendererToCamera(engine::Camera* camera);
  // One physics step: true at once when asleep; otherwise advances the time,
  // stops when due, follows the bone, and gives false exactly on the step it
  // went to sleep.
  bool EmitterUpdate(int interval);
  // At most once per interval frames: kills (and reports) drops below the
  // ground, then true when every drop is calm.
  bool CheckIfParticlesAreAsleep(int interval);
  // Asleep for good: solver and emitter disabled.
  void StopEmitter();
  // Touching or inside a collider, a drop stops dead and stays.
  void OnSolverCollision(engine::FluidSolver& solver, const std::vector<engine::FluidContact>& contacts);

 private:
  int collisionHandler_ = 0;
};
