/*
 * Applies the settings of the profile picked for the platform to one light, in Awake and again on
 * each quality event. Awake must store the authored values before its first apply, since
 * ApplyLightSettings overwrites the light with multiples of them. The subscription exists only if
 * a platform was found, and OnDestroy gives it back.
 */
#include "camera/quality/LightQualitySelector.h"

#include "core/platform/PlatformInterface.h"
#include "engine/objects/GameObject.h"
#include "world/Light_Controller.h"

namespace Kestrune {

void LightQualitySelector::Awake() {
  if (PlatformInterface* platform = PlatformInterface::Instance()) {
    platform_ = platform;
    qualityToken_ = platform->QualityLevelChanged.Subscribe(
        [this](PlatformGraphicsSetting setting) { OnQualityLevelChanged(setting); });
  }
  lightController = gameObject().GetComponent<Light_Controller>();
  lightComponent = gameObject().GetComponent<engine::Light>();
  if (engine::Light* light = lightComponent.get()) {
    defaultRange = light->range;
    if (!lightController) {
      defaultLightIntensity = light->intensity;
      defaultIndirectIntensity = light->bounceIntensity;
    }
    if (light->type == engine::LightType::Spot) defaultSpotAngle = light->spotAngle;
  }
  ApplyLightSettings();
}

void LightQualitySelector::OnDestroy() {
  // The reference is empty when Awake found no platform, and then there is no token to return.
  if (PlatformInterface* platform = platform_.get()) platform->QualityLevelChanged.Unsubscribe(qualityToken_);
  platform_ = nullptr;
}

void LightQualitySelector::OnQualityLevelChanged(PlatformGraphicsSetting /*setting*/) { ApplyLightSettings(); }

void LightQualitySelector::ApplyLightSettings() {
  const Lights::LightSettings* s = QualityProfileSelectorExtensions::GetProfile<Lights::LightSettings>(*this);
  engine::Light* light = lightComponent.get();
  // Without a profile the light keeps its present state; it is not switched off.
  if (!s || !light) return;
  if (!s->Enabled) {
    light->SetEnabled(false);
    return;
  }
  light->SetEnabled(true);
  light->shadows = s->ShadowMode;
  // Scaled from the stored value: an authored range of 10 at 0.5 stays 5 however often the quality
  // changes.
  light->range = s->RangeMultiplier * defaultRange;
  // As authored: a timed light's indirect intensity is 0 whenever this applies.
  light->bounceIntensity = s->IndirectIntensityMultiplier * defaultIndirectIntensity;
  if (!lightController) light->intensity = s->LightIntensityMultiplier * defaultLightIntensity;
  if (light->type == engine::LightType::Spot) light->spotAngle = s->SpotAngleMultiplier * defaultSpotAngle;
  light->cookie = s->LightCookie;
  light->shadowStrength = s->ShadowStrength;
}

}  // namespace Kestrune
