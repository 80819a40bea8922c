#include "camera/Camera_Controller.h"

#include "animation/Timeline_Manager.h"
#include "core/Manager.h"
#include "engine/core/LayerMask.h"
#include "engine/rendering/Camera.h"

void Camera_Controller::Awake() {
  if (!mainCam) mainCam = GetComponent<engine::Camera>();
}

void Camera_Controller::InitializeCameraController() {
  Manager* hub = Manager::FindHub();
  manager = hub;
  if (!hub) return;
  actorPlayer = hub->actorPlayer.get();
  if (mainCam) mainCam->SetCullingMask(hub->maskMainCam);
  if (secondaryCam) secondaryCam->SetCullingMask(hub->maskSecondaryCam);
}

void Camera_Controller::UpdateCeilingGeometry(engine::Camera* camera) {
  Manager* hub = manager.get();
  if (!hub || !camera || camera != mainCam.get()) return;
  for (auto& ceiling : hub->ceilingMeshList)
    if (ceiling) ceiling->SetLayer(8);
}

void Camera_Controller::SwitchToSelectedCamImmediately(engine::Camera* camera) {
  if (!camera) return;
  for (engine::Camera* other : {mainCam.get(), secondaryCam.get(), searchActorCam.get()})
    if (other && other != camera) other->SetEnabled(false);
  camera->SetEnabled(true);
  currentCam = camera;
}

void Camera_Controller::TurnOffAllCameras() {
  for (engine::Camera* camera : {mainCam.get(), searchActorCam.get(), secondaryCam.get()})
    if (camera) camera->SetEnabled(false);
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->timelineManager && hub->timelineManager->mainMenuCam) hub->timelineManager->mainMenuCam->SetEnabled(false);
}

// The cameras carry no volumetric light yet; the quality level has nothing to switch on them.
void Camera_Controller::SetAllCamerasQualitySettings() {}
