#pragma once
// Fluid components for blood. A FluidSolver holds the particles of the
// emitters below it and steps them when a FluidFixedUpdater lists it (the
// updater runs at every fixed step while enabled; the game fills and empties
// its list). A FluidEmitter pours particles along its forward axis. A
// FluidParticleRenderer on an emitter gives its particles as markers; a
// FluidRenderer on a camera lists the particle renderers it draws. While any
// FluidCollider is enabled, particles in the physics world meet only the
// colliders those name.
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/particles/FluidSimulation.h"

namespace engine {

class Collider;
class FluidEmitter;

class FluidSolver : public Component {
 public:
  FluidSolverSimulation simulation;
  float sleepThreshold() const { return simulation.sleepThreshold; }

  // Called after each step that had contacts.
  using CollisionHandler = std::function<void(FluidSolver&, const std::vector<FluidContact>&)>;
  int AddCollisionHandler(CollisionHandler h);
  void RemoveCollisionHandler(int id);

  // One step: emitters below it pour, then the particles move. Nothing while disabled.
  void Step(float dt, const FluidCollisionWorld& world);

  void AddEmitter(FluidEmitter* e);
  void RemoveEmitter(FluidEmitter* e);

 private:
  std::vector<std::pair<int, CollisionHandler>> handlers_;
  int lastHandler_ = 0;
  std::vector<FluidEmitter*> emitters_;
  std::vector<FluidContact> contacts_;
};

class FluidEmitter : public Component {
 public:
  float speed = 1.f;          // m/s along the forward axis
  float emissionRate = 60.f;  // particles per second
  float lifespan = 60.f;      // seconds
  float spread = 0.1f;        // sideways share of the speed, alternating

  FluidSolver* solver() const { return solver_.get(); }
  // Enabled, attached to an enabled solver, pouring.
  bool isEmitting() const;
  // This emitter's live particles as solver indices, oldest first.
  const std::vector<int>& particleIndices() const { return indices_; }
  int particleCount() const { return static_cast<int>(indices_.size()); }
  // i counts this emitter's particles (not solver indices).
  void KillParticle(int i);
  Vector3 ParticlePosition(int i) const;

  // Called by the solver before it steps.
  void Pour(float dt);

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Prune();
  Ref<FluidSolver> solver_;
  std::vector<int> indices_;
  float carry_ = 0.f;
  int emitted_ = 0;
};

class FluidParticleRenderer : public Component {
 public:
  // World positions of the emitter's particles on this object.
  std::vector<Vector3> Markers() const;
};

class FluidRenderer : public Component {
 public:
  // Entries may be null: cleared slots keep the list's length.
  std::vector<Ref<FluidParticleRenderer>> particleRenderers;
  std::vector<Vector3> Markers() const;
};

class FluidCollider : public Component {
 public:
  // The collider the particles meet; none names nothing.
  Ref<Collider> sourceCollider;

  // The enabled fluid colliders of the running world.
  static const std::vector<FluidCollider*>& Enabled();

  void OnEnable() override;
  void OnDisable() override;
};

class FluidFixedUpdater : public Component {
 public:
  std::vector<Ref<FluidSolver>> solvers;
  // What particles collide with; the physics world's colliders when none is set.
  std::shared_ptr<const FluidCollisionWorld> collisionWorld;
  void FixedUpdate() override;
};

}  // namespace engine
