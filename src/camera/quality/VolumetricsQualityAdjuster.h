#pragma once
// The volumetric lighting of a camera by platform graphics setting, camera
// room and switches: on or off, the buffer's resolution and the samples per
// ray. The camera controller's own quality switch writes the same enabled
// state; whichever writes last decides.
#include "camera/quality/QualityAsset.h"
#include "camera/quality/SceneStateQualityLevelAdjuster.h"
#include "camera/quality/SceneStateQualityProfile.h"
#include "engine/core/Json.h"
#include "engine/objects/Ref.h"
#include "engine/rendering/CameraEffects.h"

namespace Kestrune::Lights::Volumetrics {

struct VolumetricsSettings {
  // False switches the camera's volumetric lighting off.
  bool Enabled = true;
  engine::VolumetricLightCamera::Resolution Resolution = engine::VolumetricLightCamera::Resolution::Half;
  int sampleCount = 0;
  int directionalSampleCount = 0;
};
ENGINE_JSON_RECORD(VolumetricsSettings, Enabled, Resolution, sampleCount, directionalSampleCount)

struct VolumetricsConditionsPair : QualityProfileConditionsPair<VolumetricsSettings> {};

class VolumetricsProfile : public SceneStateQualityProfile<VolumetricsSettings, VolumetricsConditionsPair> {};

class VolumetricsQualityAdjuster
    : public SceneStateQualityLevelAdjuster<VolumetricsProfile, VolumetricsSettings, VolumetricsConditionsPair> {
 public:
  engine::Ref<engine::VolumetricLightCamera> volumetricCamera;

  void Awake() override;
  void AdjustQuality(const VolumetricsSettings& settings) override;
};

}  // namespace Kestrune::Lights::Volumetrics
