/*
 * Steps the registered animators in registration order and caches controller assets by name. The
 * step walks the list by index, so animators may come and go from inside an update: additions land
 * past the range being walked, and removals leave null slots that are compacted once the walk
 * ends.
 */
#include "engine/animation/AnimatorService.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

void AnimatorService::OnAnimate() {
  stepping_ = true;
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  const size_t n = animators_.size();  // animators enabled during the step wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (!a) continue;
    a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  }
  stepping_ = false;
  if (holes_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    holes_ = false;
  }
}

std::shared_ptr<const AnimatorController> AnimatorService::LoadController(const std::string& name) {
  auto it = controllers_.find(name);
  if (it != controllers_.end()) return it->second;
  const auto dir = Runtime::Current().config().contentDir;
  auto controller = AnimatorController::LoadFromFile((dir / "Animators" / (name + ".json")).string());
  // A failed load is not cached, so the next request for that name tries the file again.
  if (controller) controllers_[name] = controller;
  return controller;
}

void AnimatorService::Register(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

// The list holds raw pointers, so an animator has to be unregistered before it is destroyed.
void AnimatorService::Unregister(Animator* animator) {
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  if (stepping_) {
    *it = nullptr;
    holes_ = true;
  } else {
    animators_.erase(it);
  }
}

int AnimatorService::animatorCount() const {
  return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace engine
