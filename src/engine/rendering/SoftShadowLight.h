#pragma once
// A light's soft shadows as state: the samples of the blocker search and of
// the filter, contact hardening, and whether this light manages the scene's
// shared shadow settings. Nothing is shadowed by it; Apply stands for pushing
// the properties to the shadow pass, and is counted so callers can see it ran.
#include "engine/objects/Component.h"

namespace engine {

class SoftShadowLight : public Component {
 public:
  // This light's settings are the scene's shared shadow settings.
  bool isGlobal = true;
  int blockerSampleCount = 12;
  int filterSampleCount = 16;
  // Percentage-closer soft shadows: sharper where the caster touches.
  bool contactHardening = true;

  void ApplyProperties(bool global) {
    ++applyCount_;
    lastAppliedGlobal_ = global;
  }
  int applyCount() const { return applyCount_; }
  bool lastAppliedGlobal() const { return lastAppliedGlobal_; }

 private:
  int applyCount_ = 0;
  bool lastAppliedGlobal_ = false;
};

}  // namespace engine
