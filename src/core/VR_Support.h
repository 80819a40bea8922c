#pragma once
// Fits a head-mounted display's camera to the game's cameras when created.
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
}
class Manager;

class VR_Support : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<Manager> manager;
  // The display rig's templates (resource paths); not used by the behaviour.
  std::string VRCameraRigPrefab;
  std::string VRControllerPrefab;
  // The display's camera.
  engine::Ref<engine::Camera> VRCamera;

  void Awake() override;
};
