/*
 * Awake looks up the volumetric component on the same object, and each adjustment copies a
 * settings record into it, or does nothing without one.
 */
#include "camera/quality/VolumetricsQualityAdjuster.h"

#include "engine/objects/GameObject.h"

namespace Kestrune::Lights::Volumetrics {

void VolumetricsQualityAdjuster::Awake() {
  SceneStateQualityAdjusterBase::Awake();
  volumetricCamera = gameObject().GetComponent<engine::VolumetricLightCamera>();
}

void VolumetricsQualityAdjuster::AdjustQuality(const VolumetricsSettings& s) {
  engine::VolumetricLightCamera* camera = volumetricCamera.get();
  if (!camera) return;
  // Only the enabled flag changes here; resolution and sample counts keep their last values.
  if (!s.Enabled) {
    camera->SetEnabled(false);
    return;
  }
  camera->SetEnabled(true);
  camera->resolution = s.Resolution;
  camera->sampleCount = s.sampleCount;
  camera->directionalSampleCount = s.directionalSampleCount;
}

}  // namespace Kestrune::Lights::Volumetrics
