#pragma once
// A timed light of the level: it fades from its start to its end intensity
// between two world times. Registers itself with the hub when created.
#include "engine/objects/Component.h"

class Light_Controller : public engine::Component {
 public:
  float startIntensity = 1.0f;
  float endIntensity = 1.0f;
  float startTiming = 0.0f;  // world seconds
  float endTiming = 0.0f;
  float intensity = 1.0f;
  bool lightEnabled = true;

  void Awake() override;
  // On, at its start intensity.
  void ResetLight();
};
