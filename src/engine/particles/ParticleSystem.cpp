/*
 * Forwards an emitter's playback calls to its simulation and steps the registered emitters after
 * LateUpdate. Enabling a system puts it on the service's list and disabling takes it off; the
 * service walks that list and calls Simulate, which hands the transform's current position and
 * rotation to the simulation.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleService.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// With children, self gets no call of its own: it is reached only through the list the lookup
// returns.
template <class F>
void Each(ParticleSystem& self, bool withChildren, F f) {
  if (!withChildren) {
    f(self);
    return;
  }
  for (ParticleSystem* p : self.GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
  Each(*this, withChildren, [](ParticleSystem& p) { p.sim_.Play(); });
}
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  Each(*this, withChildren, [behavior](ParticleSystem& p) { p.sim_.Stop(behavior); });
}
void ParticleSystem::Pause(bool withChildren) {
  Each(*this, withChildren, [](ParticleSystem& p) { p.sim_.Pause(); });
}
void ParticleSystem::Clear(bool withChildren) {
  Each(*this, withChildren, [](ParticleSystem& p) { p.sim_.Clear(); });
}
void ParticleSystem::Emit(int count) { sim_.Emit(count, transform().position(), transform().rotation()); }

Vector3 ParticleSystem::ParticleWorldPosition(int i) const {
  return sim_.WorldPosition(i, transform().position(), transform().rotation());
}

void ParticleSystem::Simulate(float dt) { sim_.Step(dt, transform().position(), transform().rotation()); }

void ParticleSystem::Start() {
  if (playOnAwake) sim_.Play();
}

void ParticleSystem::OnEnable() { Runtime::Current().GetService<ParticleService>().Register(this); }
void ParticleSystem::OnDisable() {
  if (Runtime* rt = Runtime::CurrentOrNull())
    if (auto* s = rt->FindService<ParticleService>()) s->Unregister(this);
}

void ParticleService::OnAfterLateUpdate() {
  stepping_ = true;
  // The count is fixed and entries are read by index, because a system enabled during a step is
  // appended, which may reallocate the vector. Its first step here comes next frame.
  const size_t n = systems_.size();
  for (size_t i = 0; i < n; ++i)
    if (ParticleSystem* p = systems_[i]) p->Simulate(p->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  stepping_ = false;
  systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
}

void ParticleService::Register(ParticleSystem* p) {
  // Registering twice changes nothing, so a system is not stepped twice in one frame.
  if (std::find(systems_.begin(), systems_.end(), p) == systems_.end()) systems_.push_back(p);
}

void ParticleService::Unregister(ParticleSystem* p) {
  auto it = std::find(systems_.begin(), systems_.end(), p);
  if (it == systems_.end()) return;
  // Erasing during the step would shift later entries under the loop's index, so the slot is
  // nulled, skipped, and swept out after the loop.
  if (stepping_)
    *it = nullptr;
  else
    systems_.erase(it);
}

}  // namespace engine
