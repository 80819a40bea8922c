/*
 * Forwards a component's identity queries to its game object, enable changes to the ObjectWorld
 * and routines to the RoutineScheduler. The forwarding getters need gameObject_, which GameObject
 * sets when attaching.
 */
#include "engine/objects/Component.h"

#include "engine/core/Log.h"
#include "engine/objects/ObjectWorld.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroying_) return;
  // The object's own Transform cannot be disabled.
  if (gameObject_ && static_cast<Component*>(&gameObject_->transform()) == this) return;
  enabled_ = enabled;
  // The flag is set first because Refresh works from the component's new state.
  if (auto* world = ObjectWorld::Current()) world->Refresh(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  auto* scheduler = RoutineScheduler::Current();
  if (!scheduler) {
    Debug::LogError("StartCoroutine (" + name() + ") ERROR: no runtime is running");
    return {};
  }
  return scheduler->Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (auto* scheduler = RoutineScheduler::Current()) scheduler->Stop(handle, this);
}

void Component::StopAllCoroutines() {
  // Components without routines skip the scheduler lookup altogether.
  if (routineCount_ == 0) return;
  if (auto* scheduler = RoutineScheduler::Current()) scheduler->StopAll(this);
}

}  // namespace engine
