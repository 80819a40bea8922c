/*
 * Each fixed step, the listed solvers first let their emitters pour, then move the particles and
 * hand any contacts to their handlers. The solver owns the particle data; an emitter keeps only
 * indices into it, which it prunes before pouring or killing. Emitters join a solver when enabled
 * and leave it when destroyed. Enabled fluid colliders are kept in a service of the current
 * runtime, where the collision test reads them.
 */
#include "engine/particles/Fluid.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Service.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/FluidPhysicsCollision.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace engine {

int FluidSolver::AddCollisionHandler(CollisionHandler h) {
  handlers_.push_back({++lastHandler_, std::move(h)});
  return lastHandler_;
}

void FluidSolver::RemoveCollisionHandler(int id) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [id](const auto& p) { return p.first == id; }),
                  handlers_.end());
}

void FluidSolver::AddEmitter(FluidEmitter* e) {
  if (std::find(emitters_.begin(), emitters_.end(), e) == emitters_.end()) emitters_.push_back(e);
}

void FluidSolver::RemoveEmitter(FluidEmitter* e) {
  emitters_.erase(std::remove(emitters_.begin(), emitters_.end(), e), emitters_.end());
}

void FluidSolver::Step(float dt, const FluidCollisionWorld& world) {
  if (!isActiveAndEnabled() || dt <= 0.f) return;
  // Pouring comes first so that new particles already move in this step; the clear is needed
  // because the simulation only appends contacts.
  for (FluidEmitter* e : emitters_) e->Pour(dt);
  contacts_.clear();
  simulation.Step(dt, world, contacts_);
  if (contacts_.empty()) return;
  // A copy, so that a handler can add or remove handlers while the loop runs; the change shows
  // from the next step with contacts.
  const auto handlers = handlers_;
  for (const auto& [id, h] : handlers) h(*this, contacts_);
}

bool FluidEmitter::isEmitting() const {
  return isActiveAndEnabled() && solver_ && solver_->isActiveAndEnabled() && emissionRate > 0.f;
}

// A solver is looked up only while none is held, so enabling again does not repeat the search.
// Disabling leaves the emitter in the solver's list; Pour then prunes but adds nothing.
void FluidEmitter::OnEnable() {
  if (!solver_) {
    solver_ = GetComponentInParent<FluidSolver>();
    if (solver_) solver_->AddEmitter(this);
  }
}

void FluidEmitter::OnDestroy() {
  // The solver's list holds plain pointers, so the emitter must leave it before it is gone.
  if (solver_) solver_->RemoveEmitter(this);
  solver_.reset();
}

void FluidEmitter::Prune() {
  if (!solver_) {
    indices_.clear();
    return;
  }
  indices_.erase(std::remove_if(indices_.begin(), indices_.end(),
                                [this](int i) { return !solver_->simulation.IsActive(i); }),
                 indices_.end());
}

void FluidEmitter::Pour(float dt) {
  Prune();
  if (!isEmitting()) return;
  // Fractions carry over between steps: at 60 per second and dt 0.02, 1.2 gives one particle and
  // leaves about 0.2 for the next step.
  carry_ += emissionRate * dt;
  const Vector3 pos = transform().position();
  const Vector3 fwd = transform().forward();
  const Vector3 side = transform().right();
  while (carry_ >= 1.f) {
    carry_ -= 1.f;
    const float s = (emitted_++ % 2 == 0 ? 1.f : -1.f) * spread;
    indices_.push_back(solver_->simulation.AddParticle(pos, (fwd + side * s) * speed, lifespan));
  }
}

void FluidEmitter::KillParticle(int i) {
  // Pruning can shift the list, so i is checked and used against the pruned one.
  Prune();
  if (i < 0 || i >= particleCount() || !solver_) return;
  solver_->simulation.KillParticle(indices_[static_cast<size_t>(i)]);
  indices_.erase(indices_.begin() + i);
}

Vector3 FluidEmitter::ParticlePosition(int i) const {
  if (!solver_ || i < 0 || i >= particleCount()) return Vector3::zero;
  return solver_->simulation.positions[static_cast<size_t>(indices_[static_cast<size_t>(i)])];
}

std::vector<Vector3> FluidParticleRenderer::Markers() const {
  std::vector<Vector3> out;
  if (const FluidEmitter* e = GetComponent<FluidEmitter>()) {
    const FluidSolver* s = e->solver();
    // The index list is pruned only when the emitter pours or kills, so particles that died since
    // then are skipped here.
    for (int idx : e->particleIndices())
      if (s && s->simulation.IsActive(idx)) out.push_back(s->simulation.positions[static_cast<size_t>(idx)]);
  }
  return out;
}

std::vector<Vector3> FluidRenderer::Markers() const {
  std::vector<Vector3> out;
  for (const auto& r : particleRenderers)
    if (r)
      for (const Vector3& p : r->Markers()) out.push_back(p);
  return out;
}

namespace {

// The fluid colliders of one runtime, so that a new world starts with none.
class FluidColliderService : public Service {
 public:
  std::vector<FluidCollider*> enabled;
};

}  // namespace

const std::vector<FluidCollider*>& FluidCollider::Enabled() {
  static const std::vector<FluidCollider*> none;
  Runtime* rt = Runtime::CurrentOrNull();
  FluidColliderService* service = rt ? rt->FindService<FluidColliderService>() : nullptr;
  return service ? service->enabled : none;
}

void FluidCollider::OnEnable() {
  auto& enabled = Runtime::Current().GetService<FluidColliderService>().enabled;
  if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) enabled.push_back(this);
}

void FluidCollider::OnDisable() {
  Runtime* rt = Runtime::CurrentOrNull();
  if (FluidColliderService* service = rt ? rt->FindService<FluidColliderService>() : nullptr)
    service->enabled.erase(std::remove(service->enabled.begin(), service->enabled.end(), this),
                           service->enabled.end());
}

void FluidFixedUpdater::FixedUpdate() {
  static const FluidPhysicsCollision kPhysics;
  const FluidCollisionWorld& world = collisionWorld ? *collisionWorld : kPhysics;
  const float dt = Time::fixedDeltaTime();
  // Goes over a copy, since a contact handler run inside Step may change the list of solvers.
  for (const auto& s : std::vector<Ref<FluidSolver>>(solvers))
    if (s) s->Step(dt, world);
}

}  // namespace engine
