#pragma once
// A light's settings by platform graphics setting alone: applied when the
// light is created and at every change of the platform's quality.
#include "camera/quality/LightSettings.h"
#include "camera/quality/QualityProfileSelector.h"
#include "engine/core/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Light_Controller;
class PlatformInterface;

namespace Kestrune {

class LightQualitySelector : public engine::Component, public IQualityProfileSelector<Lights::LightSettings> {
 public:
  KESTRUNE_QUALITY_SELECTOR_FIELDS(Lights::LightSettings)

  engine::Ref<engine::Light> lightComponent;
  // The light's authored values, taken at creation; a timed light keeps its
  // intensities to itself (both stay 0).
  float defaultRange = 0.0f;
  float defaultLightIntensity = 0.0f;
  float defaultIndirectIntensity = 0.0f;
  float defaultSpotAngle = 0.0f;
  engine::Ref<Light_Controller> lightController;

  void Awake() override;
  void OnDestroy() override;
  void ApplyLightSettings();
  void OnQualityLevelChanged(PlatformGraphicsSetting setting);

 private:
  engine::Ref<PlatformInterface> platform_;
  engine::Event<>::Token qualityToken_ = 0;
};

}  // namespace Kestrune
