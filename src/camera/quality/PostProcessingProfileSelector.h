#pragma once
// A camera's post-processing for one view: while enabled it applies the
// profile its platform profile set gives for the platform's graphics setting,
// with the brightness preference shifting the colour grading's exposure by up
// to half a stop either way, and follows brightness and quality changes.
// Disabled, it gives its profile back the colour grading it found.
#include <memory>

#include "camera/quality/PostProcessingPlatformProfile.h"
#include "camera/quality/QualityAsset.h"
#include "core/platform/PlatformInterface.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/rendering/PostProcessing.h"

namespace Kestrune {

class PostProcessingProfileSelector : public engine::Component {
 public:
  QualityAsset<PostProcessingPlatformProfile> postProcessingPlatformProfile;
  bool AntiAliasingOn = true;
  engine::ColorGradingModel::Settings StartingColorGrade;
  engine::ColorGradingModel::Settings UpdatedColorGrade;
  // The post-exposure at brightness 0 and 1.
  engine::Vector2 BrightnessRange;

  void OnEnable() override;
  void OnDisable() override;

  void ApplyProfile();
  void OnBrightnessChanged(float brightness);
  void OnQualityLevelChanged(PlatformGraphicsSetting setting);
  // Bound to no event on this build: the profile's own state holds from each enabling.
  void OnAntiAliasingChanged(bool on);

 private:
  std::shared_ptr<engine::PostProcessingProfile> Profile() const;
  engine::Ref<PlatformInterface> platform_;
  PlatformEvent<PlatformGraphicsSetting>::Token qualityToken_ = 0;
  PlatformEvent<float>::Token brightnessToken_ = 0;
};

}  // namespace Kestrune
