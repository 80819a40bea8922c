/*
 * Applies quality settings to one light. Awake stores the authored values, and AdjustQuality works
 * from those rather than from the light's present ones, so repeated calls do not compound.
 * SetDesiredState sends the game's wish through the same path, and the light is on only when both
 * the settings and that wish allow it.
 */
#include "camera/quality/LightQualityAdjuster.h"

#include "camera/quality/LightDoorFader.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Light.h"
#include "world/Light_Controller.h"

namespace Kestrune::Lights {

void LightQualityAdjuster::Awake() {
  SceneStateQualityAdjusterBase::Awake();
  lightController = gameObject().GetComponent<Light_Controller>();
  lightComponent = gameObject().GetComponent<engine::Light>();
  doorFaderComponent = gameObject().GetComponent<LightDoorFader>();
  engine::Light* light = lightComponent.get();
  if (!light) return;
  defaultRange = light->range;
  defaultIndirectIntensity = light->bounceIntensity;
  if (const Light_Controller* timed = lightController.get()) {
    defaultLightIntensity = timed->startIntensity;
    defaultLightIntensityEnd = timed->endIntensity;
  } else {
    defaultLightIntensity = light->intensity;
  }
  // Other light types keep 0 here, which is why AdjustQuality tests the type again before writing
  // the angle.
  if (light->type == engine::LightType::Spot) defaultSpotAngle = light->spotAngle;
  desiredState = light->enabled();
}

void LightQualityAdjuster::SetDesiredState(bool enabled) {
  desiredState = enabled;
  // Before the creation step the light's authored values are not known yet.
  if (lightComponent) UpdateQuality(lastLocation);
}

void LightQualityAdjuster::AdjustQuality(const LightSettings& s) {
  engine::Light* light = lightComponent.get();
  if (!light) return;
  if (!s.Enabled || !desiredState) {
    light->SetEnabled(false);
    return;
  }
  light->SetEnabled(true);
  light->shadows = s.ShadowMode;
  light->range = s.RangeMultiplier * defaultRange;
  light->bounceIntensity = s.IndirectIntensityMultiplier * defaultIndirectIntensity;
  if (Light_Controller* timed = lightController.get()) {
    // The timed light drives the intensity itself, between these.
    timed->startIntensity = s.LightIntensityMultiplier * defaultLightIntensity;
    timed->endIntensity = s.LightIntensityMultiplier * defaultLightIntensityEnd;
  } else {
    // An authored 2 with a multiplier of 0.5 gives 1 on every call; scaling the light's own
    // intensity would give 1, then 0.5.
    light->intensity = s.LightIntensityMultiplier * defaultLightIntensity;
  }
  if (light->type == engine::LightType::Spot) light->spotAngle = s.SpotAngleMultiplier * defaultSpotAngle;
  light->cookie = s.SkipCookieInSecondary && secondaryCameraState ? std::string() : s.LightCookie;
  light->shadowStrength = s.ShadowStrength;
  // Comes after the intensity is written, because the fader's OnEnable sets it too: 0 behind a
  // closed door, which a later write would undo.
  if (LightDoorFader* fader = doorFaderComponent.get()) fader->SetEnabled(s.EnableDoorFader);
}

}  // namespace Kestrune::Lights
