#pragma once
// Camera control: the game's cameras, bound to the hub at each level load.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
}
class Manager;
struct Hotspot;

class Camera_Controller : public engine::Component {
 public:
  enum class CameraType { None = 0, Main = 1, FirstPerson = 2 };
  // The main camera cuts from room to room, or glides.
  enum class CameraMoveMode { Immediate = 0, Slide = 1 };
  CameraMoveMode currentCameraMoveMode = CameraMoveMode::Immediate;

  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::Camera> secondaryCam;
  engine::Ref<engine::Camera> searchActorCam;
  // The actor the search camera looks at while the player searches a body.
  engine::Ref<engine::Transform> searchActorCamTargetActor;
  engine::Ref<engine::Camera> inventoryCam;
  // The view behind the main menu, also shown while time runs fast.
  engine::Ref<engine::Camera> mainMenuCam;
  // The game camera to return to while the main-menu camera shows.
  engine::Ref<engine::Camera> currentActiveGameCamDuringMenu;
  // The game camera drawing the scene now.
  engine::Ref<engine::Camera> currentCam;
  // The close-up camera in use, when one is.
  engine::Ref<engine::Camera> activeSecondaryCamRef;
  engine::Ref<Manager> manager;
  engine::Ref<engine::Transform> actorPlayer;

  void Awake() override;
  // Binds to the hub and the player for a new level; the cameras take the hub's masks.
  void InitializeCameraController();
  // Cuts to the camera at once: it draws, the other game cameras do not.
  void SwitchToSelectedCamImmediately(engine::Camera* camera);
  // The camera becomes the one drawing: a detail camera, or the main one back.
  void EnableSelectedCam(engine::Camera* camera);
  // For the main camera the ceiling goes on the static layer.
  void UpdateCeilingGeometry(engine::Camera* camera);
  // On: the fade stops, the game camera is remembered and the main-menu camera
  // draws. Off: the remembered camera draws again.
  void ToggleMainMenuCam(bool state);
  // The main, search, close-up and menu cameras stop drawing.
  void TurnOffAllCameras();
  // The volumetric light and its image effect only at quality level 0.
  void SetAllCamerasQualitySettings();
  // The camera rig cuts over the room's camera target, keeping its height and
  // taking the target's rotation.
  void MoveMainCameraImmediately(const Hotspot* room);
};
