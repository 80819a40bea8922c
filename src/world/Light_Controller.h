#pragma once
// A controllable light of the level. Registers itself with the hub when created.
#include "engine/objects/Component.h"

class Light_Controller : public engine::Component {
 public:
  float startIntensity = 1.0f;
  float intensity = 1.0f;
  bool lightEnabled = true;

  void Awake() override;
  // On, at its start intensity.
  void ResetLight();
};
