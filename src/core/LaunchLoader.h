#pragma once
// The launch scene's only job: load "SceneLoad" as the only scene.
#include "engine/objects/Component.h"

class LaunchLoader : public engine::Component {
 public:
  void Start() override;
};
