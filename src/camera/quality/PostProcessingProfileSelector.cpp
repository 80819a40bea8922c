/*
 * Looks up the profile for the platform's current graphics setting, writes this component's colour
 * grading and antialiasing flag into it, and hands it to the camera. OnEnable captures the
 * profile's grading and derives the brightness range from it; brightness and antialiasing changes
 * update the stored values, and every change ends in ApplyProfile. OnDisable writes the captured
 * grading into the profile then selected. The profile object is shared, not copied, so the grading
 * has to be captured before the first ApplyProfile overwrites it.
 */
#include "camera/quality/PostProcessingProfileSelector.h"

#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"

namespace Kestrune {

namespace {

const char* const kMissing = "Post Processing Platform Profile is missing";

// Without preferences, 0.5 lands in the middle of BrightnessRange, which leaves the captured
// exposure unchanged.
float StoredBrightness() { return Manager::currentGamePrefs ? Manager::currentGamePrefs->brightness : 0.5f; }

}  // namespace

// GetProfile yields a bare pointer, possibly to another setting's profile through a fallback, so
// the owning shared_ptr is recovered by comparing addresses with each field. Two fields holding
// the same profile are harmless, as the first match gives the same object.
std::shared_ptr<engine::PostProcessingProfile> CurrentPostProcessingProfile(const PostProcessingPlatformProfile& set) {
  const engine::PostProcessingProfile* chosen = QualityProfileSelectorExtensions::GetProfile(set);
  if (!chosen) return nullptr;
  for (const PostProcessingProfileAsset* held :
       {&set.defaultProfile, &set.desktopHighProfile, &set.desktopLowProfile, &set.mobileHighProfile,
        &set.mobileMidProfile, &set.mobileLowProfile, &set.xboxOneProfile, &set.xboxOneXProfile,
        &set.xboxOneX4KProfile, &set.scarlettProfile, &set.scarlett4KProfile, &set.switchDockedProfile,
        &set.switchUndockedProfile, &set.ps4BaseProfile, &set.ps4NeoProfile, &set.ps5Profile})
    if (held->get() == chosen) return held->asset;
  // Reached when the chosen profile is held by none of the listed fields; a field added to the set
  // must join the list too.
  return nullptr;
}

std::shared_ptr<engine::PostProcessingProfile> PostProcessingProfileSelector::Profile() const {
  const PostProcessingPlatformProfile* set = postProcessingPlatformProfile.get();
  return set ? CurrentPostProcessingProfile(*set) : nullptr;
}

void PostProcessingProfileSelector::OnEnable() {
  if (PlatformInterface* platform = PlatformInterface::Instance()) {
    platform_ = platform;
    qualityToken_ = platform->QualityLevelChanged.Subscribe(
        [this](PlatformGraphicsSetting setting) { OnQualityLevelChanged(setting); });
    brightnessToken_ = platform->BrightnessChanged.Subscribe([this](float b) { OnBrightnessChanged(b); });
  }
  if (!postProcessingPlatformProfile.get()) {
    Utilities::LogWarning(kMissing);
  } else if (std::shared_ptr<engine::PostProcessingProfile> profile = Profile()) {
    StartingColorGrade = profile->colorGrading.settings;
    const float exposure = StartingColorGrade.basic.postExposure;
    // A captured exposure of 0.2 gives the range -0.3 to 0.7; brightness 0.5 then yields 0.2
    // again, and 0.75 yields 0.45.
    BrightnessRange = engine::Vector2(exposure - 0.5f, exposure + 0.5f);
    UpdatedColorGrade = StartingColorGrade;
    AntiAliasingOn = profile->antialiasing.enabled;
    UpdatedColorGrade.basic.postExposure = engine::Mathf::Lerp(BrightnessRange.x, BrightnessRange.y, StoredBrightness());
  }
  ApplyProfile();
}

void PostProcessingProfileSelector::OnDisable() {
  // The tokens go back to the platform that issued them, which is why it was stored rather than
  // looked up again.
  if (PlatformInterface* subscribed = platform_.get()) {
    subscribed->QualityLevelChanged.Unsubscribe(qualityToken_);
    subscribed->BrightnessChanged.Unsubscribe(brightnessToken_);
  }
  platform_ = nullptr;
  if (!PlatformInterface::Instance()) return;
  if (!postProcessingPlatformProfile.get()) {
    Utilities::LogWarning(kMissing);
    return;
  }
  if (std::shared_ptr<engine::PostProcessingProfile> profile = Profile()) profile->colorGrading.settings = StartingColorGrade;
}

void PostProcessingProfileSelector::ApplyProfile() {
  // Events can call this at any time, so a disabled component must not write into the shared
  // profile.
  if (!isActiveAndEnabled() || !postProcessingPlatformProfile.get()) return;
  std::shared_ptr<engine::PostProcessingProfile> profile = Profile();
  if (!profile) return;
  engine::Debug::Log("[PERFORMANCE] Applying profile " + profile->name + " to camera " + gameObject().name() + ".");
  profile->antialiasing.enabled = AntiAliasingOn;
  profile->colorGrading.settings = UpdatedColorGrade;
  if (auto* post = GetComponent<engine::CameraPostProcessing>())
    post->profile = profile;

  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera || !(camera->depthTextureMode() & engine::DepthTextureMotionVectors)) return;
  // Reads the flag written above, so with AntiAliasingOn false a temporal method no longer counts
  // as needing motion vectors.
  const bool temporal =
      profile->antialiasing.enabled && profile->antialiasing.settings.method == engine::AntialiasingModel::Method::Taa;
  if (temporal || profile->motionBlur.enabled) return;
  engine::Debug::Log("[PERFORMANCE] Disabling motion vectors for selected profile.");
  // Clears the motion vector bit alone and keeps the camera's other depth texture modes.
  camera->SetDepthTextureMode(camera->depthTextureMode() & ~engine::DepthTextureMotionVectors);
}

void PostProcessingProfileSelector::OnBrightnessChanged(float brightness) {
  UpdatedColorGrade.basic.postExposure = engine::Mathf::Lerp(BrightnessRange.x, BrightnessRange.y, brightness);
  ApplyProfile();
}

// The argument is not needed, since Profile() asks the platform for its setting on each call.
void PostProcessingProfileSelector::OnQualityLevelChanged(PlatformGraphicsSetting) { ApplyProfile(); }

void PostProcessingProfileSelector::OnAntiAliasingChanged(bool on) {
  AntiAliasingOn = on;
  ApplyProfile();
}

}  // namespace Kestrune
