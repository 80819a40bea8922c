#pragma once
// A light's soft shadows by platform graphics setting, camera room and
// switches: on or off, whether the light manages the shared shadow settings,
// the two sample counts and contact hardening, re-applied every time.
#include "camera/quality/QualityAsset.h"
#include "camera/quality/SceneStateQualityLevelAdjuster.h"
#include "camera/quality/SceneStateQualityProfile.h"
#include "engine/core/Json.h"
#include "engine/objects/Ref.h"

namespace engine {
class SoftShadowLight;
}

namespace Kestrune::Shadows {

struct SoftShadowSettings {
  // False switches the light's soft shadows off.
  bool Enabled = true;
  // The light manages the scene's shared shadow settings.
  bool IsGlobal = true;
  // Samples of the blocker search and of the filter.
  int SamplingTest = 12;
  int SamplingFilter = 16;
  // Contact hardening (percentage-closer soft shadows).
  bool EnabledPCSS = true;
};
ENGINE_JSON_RECORD(SoftShadowSettings, Enabled, IsGlobal, SamplingTest, SamplingFilter, EnabledPCSS)

struct SoftShadowConditionsPair : QualityProfileConditionsPair<SoftShadowSettings> {};

class SoftShadowProfile : public SceneStateQualityProfile<SoftShadowSettings, SoftShadowConditionsPair> {};

class SoftShadowQualityAdjuster
    : public SceneStateQualityLevelAdjuster<SoftShadowProfile, SoftShadowSettings, SoftShadowConditionsPair> {
 public:
  engine::Ref<engine::SoftShadowLight> shadowComponent;

  void Awake() override;
  void AdjustQuality(const SoftShadowSettings& settings) override;
};

}  // namespace Kestrune::Shadows
