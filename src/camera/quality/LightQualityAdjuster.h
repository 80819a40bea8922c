#pragma once
// A light's settings by platform graphics setting, the room the camera shows
// and the apartment's switches, and whether the game wants the light on at
// all: switches and timed lights turn such a light on and off through it.
// It applies on events only: a camera change, a switch, a quality change, or
// a new wanted state.
#include "camera/quality/LightSettings.h"
#include "camera/quality/SceneStateQualityLevelAdjuster.h"
#include "engine/objects/Ref.h"

class Light_Controller;
namespace engine {
class Light;
}

namespace Kestrune::Lights {

class LightDoorFader;

class LightQualityAdjuster
    : public SceneStateQualityLevelAdjuster<LightProfile, LightSettings, LightProfileConditionsPair> {
 public:
  engine::Ref<engine::Light> lightComponent;
  engine::Ref<LightDoorFader> doorFaderComponent;
  // The light's authored values, taken once at creation (a timed light's
  // start and end intensities in place of the light's own).
  float defaultRange = 0.0f;
  float defaultLightIntensity = 0.0f;
  float defaultIndirectIntensity = 0.0f;
  float defaultLightIntensityEnd = 0.0f;
  float defaultSpotAngle = 0.0f;
  // Whether the game wants the light on.
  bool desiredState = true;
  engine::Ref<Light_Controller> lightController;

  void Awake() override;
  void SetDesiredState(bool enabled);
  void AdjustQuality(const LightSettings& settings) override;
};

}  // namespace Kestrune::Lights
