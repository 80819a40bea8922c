/*
 * Awake finds the light component on the same object, and each later adjustment writes the chosen
 * settings record straight into it; without that component an adjustment does nothing.
 */
#include "camera/quality/SoftShadowQualityAdjuster.h"

#include "engine/objects/GameObject.h"
#include "engine/rendering/SoftShadowLight.h"

namespace Kestrune::Shadows {

void SoftShadowQualityAdjuster::Awake() {
  SceneStateQualityAdjusterBase::Awake();
  shadowComponent = gameObject().GetComponent<engine::SoftShadowLight>();
}

void SoftShadowQualityAdjuster::AdjustQuality(const SoftShadowSettings& s) {
  engine::SoftShadowLight* shadows = shadowComponent.get();
  if (!shadows) return;
  // Switching off leaves the sample counts and contact hardening untouched; the next enabled
  // record overwrites them all.
  if (s.Enabled) {
    shadows->SetEnabled(true);
    shadows->isGlobal = s.IsGlobal;
    shadows->filterSampleCount = s.SamplingFilter;
    shadows->blockerSampleCount = s.SamplingTest;
    shadows->contactHardening = s.EnabledPCSS;
  } else {
    shadows->SetEnabled(false);
  }
  // Switched off too, the light hands its properties on with the global flag.
  shadows->ApplyProperties(s.IsGlobal);
}

}  // namespace Kestrune::Shadows
