/*
 * Makes the camera, light, shadow, blood and post-processing components known to the engine's
 * component registry, each under a text name with the fields that authored data may fill. A single
 * function does the work and keeps no state of its own. Types with a plain set of fields list them
 * on the spot, while the quality adjusters add theirs through a static function of the class. The
 * strings are what the data refers to, so renaming a C++ member is harmless as long as its string
 * stays the same.
 */
#include "camera/CameraComponents.h"

#include "camera/BloodQualityProfiles.h"
#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "camera/LensCAAndDistortion.h"
#include "camera/quality/PostProcessingProfileSelector.h"
#include "camera/quality/PostProcessingViewSelectors.h"
#include "camera/ShadowRayScan.h"
#include "camera/ShadowRayScanForTargets.h"
#include "camera/quality/LightDoorFader.h"
#include "camera/quality/LightQualityAdjuster.h"
#include "camera/quality/LightQualitySelector.h"
#include "camera/quality/SoftShadowQualityAdjuster.h"
#include "camera/quality/VolumetricsQualityAdjuster.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

// The 16 per-setting fields of a selector, each a settings asset's resource path.
template <class Selector>
engine::ComponentTypeBuilder<Selector>& SelectorFields(engine::ComponentTypeBuilder<Selector>& type) {
  using S = Selector;
  // Works for a class that has members of exactly these names; a missing one fails to compile. The
  // builder comes in by non-const reference, so the caller has to keep it in a variable rather
  // than pass the temporary that Register returns.
  return type.Field("defaultSetting", &S::defaultSetting)
      .Field("desktopHigh", &S::desktopHigh)
      .Field("desktopLow", &S::desktopLow)
      .Field("mobileHigh", &S::mobileHigh)
      .Field("mobileMid", &S::mobileMid)
      .Field("mobileLow", &S::mobileLow)
      .Field("xboxOne", &S::xboxOne)
      .Field("xboxOneX", &S::xboxOneX)
      .Field("xboxOneX4K", &S::xboxOneX4K)
      .Field("scarlett", &S::scarlett)
      .Field("scarlett4K", &S::scarlett4K)
      .Field("switchDocked", &S::switchDocked)
      .Field("switchUndocked", &S::switchUndocked)
      .Field("ps4Base", &S::ps4Base)
      .Field("ps4Neo", &S::ps4Neo)
      .Field("ps5", &S::ps5);
}

}  // namespace

// Has to run before data that names these components is loaded. Only the engine's camera is looked
// up first; the game's own types are registered without such a check.
void RegisterCameraComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The engine's camera, for the camera templates, unless the engine names it itself.
  if (!registry.Find("Camera")) registry.Register<engine::Camera>("Camera");
  // mainCam may stay unset in the data, because the controller's Awake then takes the camera on
  // its own object. The menu, head and pelvis cameras are not fields here: the controller finds
  // them when it is initialised.
  registry.Register<Camera_Controller>("Camera_Controller")
      .Field("mainCam", &Camera_Controller::mainCam)
      .Field("secondaryCam", &Camera_Controller::secondaryCam)
      .Field("searchActorCam", &Camera_Controller::searchActorCam)
      .Field("inventoryCam", &Camera_Controller::inventoryCam);
  // Only the prefab is authored; the fade's current alpha is run-time state, which the camera
  // controller reads to hold the rig still.
  registry.Register<Fade>("Fade").Field("canvasFadePrefab", &Fade::canvasFadePrefab);
  registry.Register<ShadowRayScanForTargets>("ShadowRayScanForTargets")
      .Field("shadowPlanePrefab", &ShadowRayScanForTargets::shadowPlanePrefab)
      .Field("showDebugRays", &ShadowRayScanForTargets::showDebugRays)
      .Field("defaultTargets", &ShadowRayScanForTargets::defaultTargets)
      .Field("distanceFromPlayerLimits", &ShadowRayScanForTargets::distanceFromPlayerLimits);
  registry.Register<ShadowRayScan>("ShadowRayScan")
      .Field("lightmeshHolder", &ShadowRayScan::lightmeshHolder)
      .Field("RaysToShoot", &ShadowRayScan::RaysToShoot)
      .Field("distance", &ShadowRayScan::distance);

  using Kestrune::Lights::LightQualityAdjuster;
  // The builder is kept in a variable so that the adjuster class can add its profile fields to the
  // same registration.
  auto lights = registry.Register<LightQualityAdjuster>("LightQualityAdjuster");
  LightQualityAdjuster::RegisterProfileFields(lights);
  auto selector = registry.Register<Kestrune::LightQualitySelector>("LightQualitySelector");
  // Adds the sixteen settings fields, from the default to the consoles, to the registration just
  // made.
  SelectorFields(selector);
  registry.Register<Kestrune::Lights::LightDoorFader>("LightDoorFader")
      .Field("door", &Kestrune::Lights::LightDoorFader::door)
      .Field("fadeSpeed", &Kestrune::Lights::LightDoorFader::fadeSpeed);
  using Kestrune::Lights::Volumetrics::VolumetricsQualityAdjuster;
  auto volumetrics = registry.Register<VolumetricsQualityAdjuster>("VolumetricsQualityAdjuster");
  VolumetricsQualityAdjuster::RegisterProfileFields(volumetrics);
  using Kestrune::Shadows::SoftShadowQualityAdjuster;
  auto shadows = registry.Register<SoftShadowQualityAdjuster>("SoftShadowQualityAdjuster");
  SoftShadowQualityAdjuster::RegisterProfileFields(shadows);
  // BloodQualityProfiles declares no RegisterProfileFields itself; it inherits the one of its
  // adjuster base, as it does the choosing of a quality.
  auto blood = registry.Register<BloodQualityProfiles>("BloodQualityProfiles");
  BloodQualityProfiles::RegisterProfileFields(blood);

  using namespace Kestrune;
  registry.Register<PostProcessingProfileSelector>("PostProcessingProfileSelector")
      .Field("postProcessingPlatformProfile", &PostProcessingProfileSelector::postProcessingPlatformProfile);
  // The camera controller looks for this component on the main camera and picks the office or the
  // apartment selector by scene type, so both should be filled in.
  registry.Register<MainCameraPostProcessingProfileSelector>("MainCameraPostProcessingProfileSelector")
      .Field("apartmentSelector", &MainCameraPostProcessingProfileSelector::apartmentSelector)
      .Field("officeSelector", &MainCameraPostProcessingProfileSelector::officeSelector);
  registry.Register<MainMenuPostProcessingProfileSelector>("MainMenuPostProcessingProfileSelector")
      .Field("defaultSelector", &MainMenuPostProcessingProfileSelector::defaultSelector)
      .Field("optionsSelector", &MainMenuPostProcessingProfileSelector::optionsSelector);
  registry.Register<SecondaryCameraPostProcessingProfileSelector>("SecondaryCameraPostProcessingProfileSelector")
      .Field("defaultSelector", &SecondaryCameraPostProcessingProfileSelector::defaultSelector)
      .Field("peepholeSelector", &SecondaryCameraPostProcessingProfileSelector::peepholeSelector)
      .Field("closetSelector", &SecondaryCameraPostProcessingProfileSelector::closetSelector);
  registry.Register<LensCAAndDistortion>("LensCAAndDistortion")
      .Field("LensShader", &LensCAAndDistortion::LensShader)
      .Field("RedCyan", &LensCAAndDistortion::RedCyan)
      .Field("GreenMagenta", &LensCAAndDistortion::GreenMagenta)
      .Field("BlueYellow", &LensCAAndDistortion::BlueYellow)
      .Field("TrimExtents", &LensCAAndDistortion::TrimExtents)
      .Field("TrimTexture", &LensCAAndDistortion::TrimTexture)
      .Field("Zoom", &LensCAAndDistortion::Zoom)
      .Field("BarrelDistortion", &LensCAAndDistortion::BarrelDistortion);
}
