/*
 * Awake puts the object on the hub's list of camera-dependent objects, and SetObjectDisplay then
 * shows or hides it by comparing camera types.
 */
#include "world/Obj_CameraDisplay.h"

#include "core/Manager.h"
#include "core/Utilities.h"

void Obj_CameraDisplay::Awake() {
  manager = Manager::FindHub();
  if (manager) manager->onAwakeCameraDisplayDependentObjectList.push_back(this);
  if (activeDisplayCamera == Camera_Controller::CameraType::None)
    Utilities::LogError("CameraDisplay ERROR - Object has a CameraDisplay script, but no activeDisplayCamera is assigned!");
}

void Obj_CameraDisplay::SetObjectDisplay(Camera_Controller::CameraType cameraType) {
  const bool show = cameraType == activeDisplayCamera;
  // SetActive is called only on a real change.
  if (gameObject().activeSelf() != show) gameObject().SetActive(show);
}
