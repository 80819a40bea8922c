#pragma once
// A simple particle fluid for blood: a solver holds particles (position,
// velocity, angular velocity, atmospheric drag, lifetime), steps them under
// gravity and drag, keeps them out of colliders and reports contacts. Emitters
// pour particles into one solver. What the particles hit comes through a small
// interface: a floor plane by default, the physics world's raycasts in play.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct FluidRayHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.f;
  Collider* collider = nullptr;
};

class FluidCollisionWorld {
 public:
  virtual ~FluidCollisionWorld() = default;
  virtual bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, FluidRayHit& hit) const = 0;
};

// A horizontal floor at a height.
class FluidFloorPlane : public FluidCollisionWorld {
 public:
  explicit FluidFloorPlane(float height = 0.f) : height_(height) {}
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, FluidRayHit& hit) const override;

 private:
  float height_;
};

struct FluidContact {
  int particle = -1;
  // Signed distance from the particle's surface to the collider before the
  // particle was pushed back out: below 0 when it moved into it.
  float distance = 0.f;
  Vector3 point;
  Vector3 normal;
  Collider* collider = nullptr;
};

class FluidSolverSimulation {
 public:
  Vector3 gravity{0.f, -9.81f, 0.f};
  float particleRadius = 0.01f;
  float sleepThreshold = 0.001f;  // kinetic energy per unit mass (0.5 v^2) below which a particle sleeps
  float defaultDrag = 0.f;

  // Returns the new particle's index (slots of dead particles are reused).
  int AddParticle(const Vector3& position, const Vector3& velocity, float lifetime);
  void KillParticle(int index);
  bool IsActive(int index) const {
    return index >= 0 && index < capacity() && active_[static_cast<size_t>(index)];
  }
  int activeCount() const;
  int capacity() const { return static_cast<int>(positions.size()); }
  void Clear();

  // Per particle, indexed alike; inactive slots keep their last values.
  std::vector<Vector3> positions;
  std::vector<Vector3> velocities;
  std::vector<Vector3> angularVelocities;
  std::vector<float> atmosphericDrag;  // 0..1: share of the velocity lost per step; 1 pins the particle
  std::vector<float> lifetimes;        // seconds left

  // One step: lifetime, gravity, drag, motion, collisions. Contacts of this step are appended.
  void Step(float dt, const FluidCollisionWorld& world, std::vector<FluidContact>& contacts);

 private:
  std::vector<uint8_t> active_;
  std::vector<int> free_;
};

}  // namespace engine
