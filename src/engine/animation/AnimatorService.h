#pragma once
// Runs every enabled animator once per frame in the animation phase, by the
// frame's scaled or unscaled delta time (per animator), and keeps the
// controller assets loaded from content/Animators/ by name.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Service.h"

namespace engine {

class Animator;

class AnimatorService : public Service {
 public:
  void OnAnimate() override;

  // content/Animators/<name>.json, loaded once; null (logged) when missing or bad.
  std::shared_ptr<const AnimatorController> LoadController(const std::string& name);

  void Register(Animator* animator);
  void Unregister(Animator* animator);
  int animatorCount() const;

 private:
  std::vector<Animator*> animators_;
  bool stepping_ = false;
  bool holes_ = false;
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace engine
