/*
 * Drives one light's intensity from the story's world time. Awake registers the controller with
 * the hub and fetches the light; after that each update recomputes the intensity from the clock
 * alone, so a jump in time needs no catching up. Switching on or off goes through SetLightOn,
 * which keeps the quality adjuster's desired state in step with the light.
 */
#include "world/Light_Controller.h"

#include "camera/quality/LightQualityAdjuster.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Light.h"
#include "story/Story_World.h"

void Light_Controller::Awake() {
  if (Manager* hub = Manager::FindHub()) hub->onAwakeLightControllerList.push_back(this);
  InitializeLight();
}

void Light_Controller::OnEnable() {
  // Looks for the light again if none was found earlier, and gives up when there is still none.
  if (!lightComponent && !InitializeLight()) return;
  IntensityUpdate();
}

bool Light_Controller::InitializeLight() {
  lightComponent = gameObject().GetComponent<engine::Light>();
  qualityAdjuster = gameObject().GetComponent<Kestrune::Lights::LightQualityAdjuster>();
  if (!lightComponent) {
    Utilities::LogError("Light_Controller assigned to object (" + gameObject().name() + ") WITHOUT a light component!");
    return false;
  }
  ResetLight();
  return true;
}

void Light_Controller::ResetLight() {
  if (!lightComponent) return;
  SetLightOn(true);
  lightComponent->intensity = startIntensity;
  // Evaluating time 0 last can override the two lines above: a start intensity of 0 with a later
  // start time leaves the light switched off.
  UpdateIntensity(0.0f, lightComponent.get());
}

void Light_Controller::IntensityUpdate() {
  if (lightComponent) UpdateIntensity(Story_World::worldTime, lightComponent.get());
}

void Light_Controller::UpdateIntensity(float worldTime, engine::Light* light) {
  if (!light) return;
  const float start = static_cast<float>(startTiming);
  const float end = static_cast<float>(endTiming);
  if (worldTime < start) return SetFixedIntensity(startIntensity);
  // The end value is fixed only after one extra second. For a fade from 100 to 230, time 165 gives
  // factor 0.5, 230.5 still takes the fade path, and past 231 an end intensity of 0 switches the
  // light off.
  if (worldTime > end + 1.0f) return SetFixedIntensity(endIntensity);
  if (!light->enabled()) SetLightOn(true);
  // A zero-length fade is at its end from its start on.
  const float factor = end > start ? (worldTime - start) / (end - start) : 1.0f;
  light->intensity = engine::Mathf::Lerp(startIntensity, endIntensity, factor);
}

void Light_Controller::SetFixedIntensity(float intensity) {
  if (!lightComponent) return;
  lightComponent->intensity = intensity;
  SetLightOn(intensity > 0.0f);
}

void Light_Controller::SetLightOn(bool on) {
  lightComponent->SetEnabled(on);
  if (qualityAdjuster) qualityAdjuster->SetDesiredState(on);
}
