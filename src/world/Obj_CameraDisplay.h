#pragma once
// An object shown only while one kind of camera is active. Registers itself
// with the hub when created.
#include "camera/Camera_Controller.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Manager;

class Obj_CameraDisplay : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  Camera_Controller::CameraType activeDisplayCamera = Camera_Controller::CameraType::None;

  void Awake() override;
  // Active exactly when cameraType is this object's display camera.
  void SetObjectDisplay(Camera_Controller::CameraType cameraType);
};
