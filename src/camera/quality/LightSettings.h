#pragma once
// How a light shines at one quality: multipliers of its authored range, spot
// angle and intensities, its shadows and cookie, and whether its door fader
// runs. A profile pairs such settings with conditions on the scene's state.
#include <string>

#include "camera/quality/QualityAsset.h"
#include "camera/quality/SceneStateQualityProfile.h"
#include "engine/core/Json.h"
#include "engine/rendering/Light.h"

namespace Kestrune::Lights {

struct LightSettings {
  // False switches the light off.
  bool Enabled = true;
  engine::LightShadows ShadowMode = engine::LightShadows::None;
  float RangeMultiplier = 1.0f;
  // Spot lights only.
  float SpotAngleMultiplier = 1.0f;
  float LightIntensityMultiplier = 1.0f;
  float IndirectIntensityMultiplier = 1.0f;
  // Cookie texture by name; empty for none.
  std::string LightCookie;
  // No cookie while the head camera shows (adjusters only).
  bool SkipCookieInSecondary = false;
  // The light's door fader runs (adjusters only).
  bool EnableDoorFader = false;
  float ShadowStrength = 1.0f;
};
ENGINE_JSON_RECORD(LightSettings, Enabled, ShadowMode, RangeMultiplier, SpotAngleMultiplier, LightIntensityMultiplier,
                   IndirectIntensityMultiplier, LightCookie, SkipCookieInSecondary, EnableDoorFader, ShadowStrength)

struct LightProfileConditionsPair : QualityProfileConditionsPair<LightSettings> {};

class LightProfile : public SceneStateQualityProfile<LightSettings, LightProfileConditionsPair> {};

}  // namespace Kestrune::Lights
