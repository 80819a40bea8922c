#pragma once
// An object shown only while one kind of camera is active. Registers itself
// with the hub when created.
#include "camera/Camera_Controller.h"
#include "engine/objects/Component.h"

class Obj_CameraDisplay : public engine::Component {
 public:
  Camera_Controller::CameraType activeDisplayCamera = Camera_Controller::CameraType::Main;

  void Awake() override;
  // Active exactly when cameraType is this object's display camera.
  void SetObjectDisplay(Camera_Controller::CameraType cameraType);
};
