#pragma once
// The one camera director, on "Camera_Main": the main camera follows the
// player's room from above (cutting inside the apartment and the office,
// gliding in the hall), one camera draws at a time, and the cameras' effects
// follow fast time, pause and the quality level.
#include <memory>
#include <vector>

#include "actions/PlayerAction.h"
#include "actions/PlayerInteraction.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Camera;
class GameObject;
class VideoTapeEffect;
}  // namespace engine
class Manager;
class Player_Properties;
class Player_Interactions;
struct Hotspot;

class Camera_Controller : public engine::Component {
 public:
  enum class CameraType { None = 0, Main = 1, FirstPerson = 2 };
  // The main camera cuts from room to room, or glides.
  enum class CameraMoveMode { Immediate = 0, Slide = 1 };

  engine::Ref<Manager> manager;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Player_Interactions> playerInteractions;
  // The glide's smoothing time (seconds of frame time) and its velocity.
  float dampTime = 0.8f;
  engine::Vector3 velocity;
  float mainCamFOV = 50.0f;
  float searchCamFOV = 20.0f;
  engine::Ref<engine::VideoTapeEffect> mainCamVHSProComponent;
  engine::Ref<engine::VideoTapeEffect> secondaryCamVHSProComponent;
  engine::Ref<engine::VideoTapeEffect> searchActorCamVHSProComponent;
  float mainCamClippingPlaneNear = 2.0f;
  // The player's first-person view of a held object, and the one at his pelvis.
  engine::Ref<engine::Camera> headCamRef;
  engine::Ref<engine::Camera> pelvisCamRef;
  // The camera drawing the scene now; none after TurnOffAllCameras.
  engine::Ref<engine::Camera> currentActiveCam;
  // The game camera to return to while the main-menu camera shows.
  engine::Ref<engine::Camera> currentActiveGameCamDuringMenu;
  // The target of a camera change under way.
  engine::Ref<engine::Camera> currentCameraBeingEnabled;
  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::Camera> secondaryCam;
  engine::Ref<engine::Camera> searchActorCam;
  // The actor the search camera looks at while the player searches a body.
  engine::Ref<engine::Transform> searchActorCamTargetActor;
  // The reference camera whose view the close-up camera shows.
  engine::Ref<engine::Camera> activeSecondaryCamRef;
  // The cutscene table's menu camera: the view behind the main menu.
  engine::Ref<engine::Camera> mainMenuCam;
  float secondaryCamNearPlane = 0.01f;
  float secondaryCamFarPlane = 10.0f;
  // This object, then the close-up, search and menu cameras' objects.
  std::vector<engine::Ref<engine::GameObject>> allCams;
  engine::Ref<engine::Camera> inventoryCam;
  // The glide's turn, as a fraction per second of world time.
  float maxDegreesDelta = 1.0f;
  // The room the main camera follows, chosen again every frame.
  std::shared_ptr<Hotspot> mainCameraHotspotTarget;
  CameraMoveMode currentCameraMoveMode = CameraMoveMode::Immediate;
  // The floor, through the origin: a gamepad cursor stays over the same point of it.
  engine::Plane groundPlane{engine::Vector3::up, 0.0f};
  // The player's action and interaction as a camera change started.
  std::shared_ptr<PlayerAction> currentPlayerActionAtEnableSelectedCam = std::make_shared<PlayerAction>();
  PlayerInteraction currentPlayerInteractionAtEnableSelectedCam;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Binds to the hub and the player after a scene load; the cameras take
  // their lenses and masks, the effects their start state.
  void InitializeCameraController();
  // The ceilings cast shadows only from above, and are drawn for every other camera.
  void UpdateCeilingGeometry(engine::Camera* camera);
  // The room the main camera follows, by the story's rules.
  std::shared_ptr<Hotspot> GetMainCameraHotspotFromPlayer() const;
  // Gliding in the hall, cutting inside the apartment and in the office.
  void UpdateCameraMoveMode();
  // The rig cuts over the room's camera target, keeping its height and taking
  // the target's rotation; a gamepad cursor stays over the same floor point.
  void MoveMainCameraImmediately(const Hotspot* room);
  // The room's shadow blocker goes, every other room's comes back.
  void RefreshHotspotBlockers(const Hotspot* room);
  // Every room but the player's shows its shadow plane.
  void SetShadowPlanesToPlayer();
  // The main, search, close-up and menu cameras stop drawing.
  void TurnOffAllCameras();
  // The volumetric light and its image effect only at quality level 0.
  void SetAllCamerasQualitySettings();
  void SetCameraQualitySettings(engine::Camera* camera, bool enabled);
  bool IsMainReferenceCamera(const engine::Camera* camera) const;
  // The head camera: the lights drop their cookies while it shows.
  bool IsCookieExclusionCamera(const engine::Camera* camera) const;

  // Every view change: a fade to black over 0.2 s, the transition tasks and
  // the switch, and a fade back over 0.1 s. A request for the camera already
  // shown only brings the screen back.
  void EnableSelectedCam(engine::Camera* camera);
  // The switch without fade and without transition tasks.
  void SwitchToSelectedCamImmediately(engine::Camera* camera);
  // On: the fade stops, the game camera (or a pending one) is remembered and
  // the main-menu camera draws. Off: the pending or remembered camera is
  // switched to at once.
  void ToggleMainMenuCam(bool state);
  // What a new view changes in the world: camera-dependent objects, the closet
  // pointer, the search panel, the rooms hidden for it, the watch's flashback fade.
  void EnableSelectedCameraTransitionTasks(engine::Camera* camera);
  // The camera draws; the main, search, close-up and menu cameras otherwise do not.
  void MakeSelectedCameraActive(engine::Camera* camera);
  // The close-up camera takes the reference camera's view, with its own clip
  // planes, depth of field, post-processing and lens for what it shows.
  void UpdateSecondaryCam(engine::Camera* reference);
  // The camera hovers over the player's held object, looking down on it.
  void SetFirstPersonCameraFocus(engine::Camera* camera);
  // The search camera over the searched body, keeping its height.
  void UpdateSearchActorCameraPosition();

 private:
  // The rig glides (or only its viewport follows) after every other step.
  void UpdateMainCameraPosition();
  // The scene manager applies the main camera's room; the temporal history is
  // reset then and a frame later.
  engine::Routine MainCameraFollowUp();
  void ResetMainCameraTemporalHistory();
  // Fade out, the switch, fade back in: one at a time.
  engine::Routine CameraTransition(engine::Camera* camera);
  void StopCameraTransition();
  bool IsShown(const engine::Camera* camera) const;
  engine::RoutineHandle transitionRoutine_;
  bool transitionRunning_ = false;
  bool startDone_ = false;
};
