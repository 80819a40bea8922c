#include "world/Obj_CameraDisplay.h"

#include "core/Manager.h"

void Obj_CameraDisplay::Awake() {
  if (Manager* hub = Manager::FindHub()) hub->onAwakeCameraDisplayDependentObjectList.push_back(this);
}

void Obj_CameraDisplay::SetObjectDisplay(Camera_Controller::CameraType cameraType) {
  const bool show = cameraType == activeDisplayCamera;
  if (gameObject().activeSelf() != show) gameObject().SetActive(show);
}
