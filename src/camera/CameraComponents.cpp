#include "camera/CameraComponents.h"

#include "camera/Camera_Controller.h"
#include "camera/Fade.h"
#include "camera/LensCAAndDistortion.h"
#include "camera/quality/PostProcessingProfileSelector.h"
#include "camera/quality/PostProcessingViewSelectors.h"
#include "camera/ShadowRayScanForTargets.h"
#include "camera/quality/LightQualityAdjuster.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterCameraComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The engine's camera, for the camera templates, unless the engine names it itself.
  if (!registry.Find("Camera")) registry.Register<engine::Camera>("Camera");
  registry.Register<Camera_Controller>("Camera_Controller")
      .Field("mainCam", &Camera_Controller::mainCam)
      .Field("secondaryCam", &Camera_Controller::secondaryCam)
      .Field("searchActorCam", &Camera_Controller::searchActorCam)
      .Field("inventoryCam", &Camera_Controller::inventoryCam);
  registry.Register<Fade>("Fade").Field("canvasFadePrefab", &Fade::canvasFadePrefab);
  registry.Register<ShadowRayScanForTargets>("ShadowRayScanForTargets");
  registry.Register<Kestrune::Lights::LightQualityAdjuster>("LightQualityAdjuster");
  using namespace Kestrune;
  registry.Register<PostProcessingProfileSelector>("PostProcessingProfileSelector")
      .Field("postProcessingPlatformProfile", &PostProcessingProfileSelector::postProcessingPlatformProfile);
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
