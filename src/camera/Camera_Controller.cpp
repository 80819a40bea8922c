#include "camera/Camera_Controller.h"

#include "animation/Timeline_Manager.h"
#include "camera/Fade.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/core/LayerMask.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "world/Hotspot.h"

void Camera_Controller::Awake() {
  if (!mainCam) mainCam = GetComponent<engine::Camera>();
}

void Camera_Controller::InitializeCameraController() {
  Manager* hub = Manager::FindHub();
  manager = hub;
  if (!hub) return;
  actorPlayer = hub->actorPlayer.get();
  if (hub->timelineManager && hub->timelineManager->mainMenuCam) mainMenuCam = hub->timelineManager->mainMenuCam.get();
  if (mainCam) mainCam->SetCullingMask(hub->maskMainCam);
  if (secondaryCam) secondaryCam->SetCullingMask(hub->maskSecondaryCam);
}

void Camera_Controller::UpdateCeilingGeometry(engine::Camera* camera) {
  Manager* hub = manager.get();
  if (!hub || !camera || camera != mainCam.get()) return;
  for (auto& ceiling : hub->ceilingMeshList)
    if (ceiling) ceiling->gameObject().SetLayer(8);
}

void Camera_Controller::SwitchToSelectedCamImmediately(engine::Camera* camera) {
  if (!camera) return;
  for (engine::Camera* other : {mainCam.get(), secondaryCam.get(), searchActorCam.get()})
    if (other && other != camera) other->SetEnabled(false);
  camera->SetEnabled(true);
  currentCam = camera;
}

void Camera_Controller::EnableSelectedCam(engine::Camera* camera) {
  if (!camera) return;
  // A detail camera left behind stops drawing too.
  if (currentCam && currentCam.get() != camera) currentCam->SetEnabled(false);
  SwitchToSelectedCamImmediately(camera);
}

void Camera_Controller::ToggleMainMenuCam(bool state) {
  if (state) {
    if (Fade::use) Fade::use->ImmediatelyStopFade();
    currentActiveGameCamDuringMenu = currentCam ? currentCam.get() : mainCam.get();
    SwitchToSelectedCamImmediately(mainMenuCam.get());
    return;
  }
  engine::Camera* back = currentActiveGameCamDuringMenu.get();
  currentActiveGameCamDuringMenu = nullptr;
  if (!back) {
    Utilities::LogError("SwitchToSelectedCam() ERROR: selectedCameraRef is null!");
    return;
  }
  if (mainMenuCam && mainMenuCam.get() != back) mainMenuCam->SetEnabled(false);
  SwitchToSelectedCamImmediately(back);
}

void Camera_Controller::TurnOffAllCameras() {
  currentActiveGameCamDuringMenu = nullptr;
  for (engine::Camera* camera : {mainCam.get(), searchActorCam.get(), secondaryCam.get()})
    if (camera) camera->SetEnabled(false);
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->timelineManager && hub->timelineManager->mainMenuCam) hub->timelineManager->mainMenuCam->SetEnabled(false);
}

// The cameras carry no volumetric light yet; the quality level has nothing to switch on them.
void Camera_Controller::SetAllCamerasQualitySettings() {}

void Camera_Controller::MoveMainCameraImmediately(const Hotspot* room) {
  if (!room || !room->cameraTarget) {
    const Manager* hub = manager ? manager.get() : Manager::FindHub();
    Utilities::LogError(std::string("MoveMainCameraImmediately(): currentSelectedHotspot is null! (Is the game currently "
                                    "loading? isLoadingLevel: ") +
                        (hub && hub->isLoadingNewLevel ? "True" : "False") + ")");
    return;
  }
  const engine::Vector3 target = room->cameraTarget->position();
  const engine::Vector3 destination(target.x, transform().position().y, target.z);
  if ((destination - transform().position()).sqrMagnitude() < 1e-10f) return;
  transform().SetPositionAndRotation(destination, room->cameraTarget->rotation());
}
