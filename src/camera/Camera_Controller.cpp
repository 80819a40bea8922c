/*
 * Drives the main camera rig towards the room that the player's story and place call for, and
 * keeps shadow blockers, ceilings, tape effects and quality switches in step.
 * InitializeCameraController gathers the player, the hub and the other cameras; until it has run
 * there is no room to follow. Update then picks the target room and the move mode and makes cuts,
 * and LateUpdate glides the rig using the same two values. A cut also refreshes the blockers and
 * starts a short coroutine that clears the camera's temporal history. Several methods look up the
 * hub themselves when none is stored yet.
 */
#include "camera/Camera_Controller.h"

#include <cmath>

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "narrative/ActorContent.h"
#include "animation/Timeline_Manager.h"
#include "camera/Fade.h"
#include "camera/quality/PostProcessingViewSelectors.h"
#include "core/Manager.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "core/save/GamePrefs.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CameraEffects.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Renderer.h"
#include "engine/time/Time.h"
#include "story/Story_Player.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Hotspot_Properties.h"
#include "world/Inventory_Manager.h"

namespace {

// A camera's culling mask selects layers by number, so these have to agree with the masks that the
// hub supplies.
constexpr int kCeilingHiddenLayer = 8;
constexpr int kCeilingShownLayer = 25;

engine::VideoTapeEffect* TapeOf(engine::Camera* camera) {
  return camera ? camera->GetComponent<engine::VideoTapeEffect>() : nullptr;
}

// The room of the room component on a scene manager's transform.
std::shared_ptr<Hotspot> RoomOn(engine::Transform* transform) {
  // A missing transform, or one without a room component, gives null, which callers treat as no
  // room to follow.
  const Hotspot_Properties* room = transform ? transform->GetComponent<Hotspot_Properties>() : nullptr;
  return room ? room->hotspot : nullptr;
}

// A null story matches nothing, so a player without a story is not taken for one whose named story
// is also unset.
bool Is(const std::shared_ptr<Story>& story, const std::shared_ptr<Story>& named) { return story && story == named; }

bool Started(const std::shared_ptr<Story>& story) { return story && story->isStarted; }

}  // namespace

void Camera_Controller::Awake() {
  // Fills only an empty field; a camera assigned in the data is kept.
  if (!mainCam) mainCam = GetComponent<engine::Camera>();
}

// Can run again for another level: the player, head and pelvis references are looked up anew and
// the camera list is rebuilt. The menu camera is the exception, keeping its earlier reference when
// the hub offers none.
void Camera_Controller::InitializeCameraController() {
  Manager* hub = Manager::FindHub();
  manager = hub;
  engine::GameObject* player = engine::GameObject::Find("ACTOR_PLAYER");
  playerProperties = player ? player->GetComponent<Player_Properties>() : nullptr;
  playerInteractions = player ? player->GetComponent<Player_Interactions>() : nullptr;

  if (hub && hub->timelineManager && hub->timelineManager->mainMenuCam)
    mainMenuCam = hub->timelineManager->mainMenuCam.get();
  else
    Utilities::LogError("GUI_MainMenu CAMERA has not been assigned!");

  mainCamFOV = 50.0f;
  searchCamFOV = 20.0f;
  if (mainCam) {
    mainCam->SetFieldOfView(mainCamFOV);
    if (hub) mainCam->SetCullingMask(hub->maskMainCam);
    mainCam->SetNearClipPlane(mainCamClippingPlaneNear);
  }
  if (searchActorCam) {
    searchActorCam->SetFieldOfView(searchCamFOV);
    // Shares the main camera's mask, so both draw the same layers; only the narrower field of view
    // differs.
    if (hub) searchActorCam->SetCullingMask(hub->maskMainCam);
    searchActorCam->SetNearClipPlane(mainCamClippingPlaneNear);
  }
  // Only the mask is set here; field of view and near plane stay as they are on the camera.
  if (secondaryCam && hub) secondaryCam->SetCullingMask(hub->maskSecondaryCam);

  engine::GameObject* head = engine::GameObject::Find("Camera_Head");
  engine::GameObject* pelvis = engine::GameObject::Find("Camera_Pelvis");
  headCamRef = head ? head->GetComponent<engine::Camera>() : nullptr;
  pelvisCamRef = pelvis ? pelvis->GetComponent<engine::Camera>() : nullptr;

  // The order is fixed: this object, then the secondary, search and menu cameras. A missing camera
  // leaves a null in its place, so users of the list must test each entry.
  allCams.clear();
  allCams.push_back(&gameObject());
  for (engine::Camera* camera : {secondaryCam.get(), searchActorCam.get(), mainMenuCam.get()})
    allCams.push_back(camera ? &camera->gameObject() : nullptr);

  mainCamVHSProComponent = TapeOf(mainCam.get());
  searchActorCamVHSProComponent = TapeOf(searchActorCam.get());
  secondaryCamVHSProComponent = TapeOf(secondaryCam.get());
  // The tape effects start switched off; Update turns them on when time runs fast or the world is
  // paused.
  for (engine::VideoTapeEffect* tape :
       {mainCamVHSProComponent.get(), searchActorCamVHSProComponent.get(), secondaryCamVHSProComponent.get()})
    if (tape) tape->SetEnabled(false);

  SetAllCamerasQualitySettings();

  // Every scene type other than Office, None included, gets the apartment look.
  if (auto* views = mainCam ? mainCam->GetComponent<Kestrune::MainCameraPostProcessingProfileSelector>() : nullptr) {
    if (ToolsScenes::activeSceneType == SceneType::Office)
      views->SetForOffice();
    else
      views->SetForApartment();
  }

  UpdateCameraMoveMode();
  // Within this class the blockers are otherwise refreshed only by a cut, and no cut happens while
  // the rig glides or already stands at its target. The first room is therefore opened here.
  if (std::shared_ptr<Hotspot> room = GetMainCameraHotspotFromPlayer()) RefreshHotspotBlockers(room.get());
}

void Camera_Controller::Start() {
  // These overwrite whatever the two fields held before Start, so tuning them elsewhere has to
  // happen later.
  dampTime = 0.8f;
  maxDegreesDelta = 1.0f;
  const int level = engine::QualitySettings::GetQualityLevel();
  // Ambient occlusion is turned off only on objects already in allCams, so the list has to be
  // filled before Start for this to have an effect.
  if (level == engine::QualitySettings::IndexOf("Low")) {
    for (auto& object : allCams)
      if (object)
        if (auto* occlusion = object->GetComponent<engine::AmbientOcclusionEffect>()) occlusion->SetEnabled(false);
  }
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->inventoryManager) hub->inventoryManager->UpdateMenuPlacement(mainCam.get());
}

// ---- the followed room

std::shared_ptr<Hotspot> Camera_Controller::GetMainCameraHotspotFromPlayer() const {
  // The tests run from the most special case to the most general and the first match wins, so
  // their order matters. Null means there is no room to follow: the player, a manager or its room
  // component is missing.
  const Player_Properties* player = playerProperties.get();
  if (!player) return nullptr;
  const Manager* hub = manager.get();
  const Story_Player* script = hub ? hub->storyPlayer.get() : nullptr;
  const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  const ApartmentAlone_Manager* alone = hub ? hub->apartmentAloneManager.get() : nullptr;
  const std::shared_ptr<Story> story =
      player->currentActorContent ? player->currentActorContent->currentStory : std::shared_ptr<Story>();
  const SceneType scene = ToolsScenes::activeSceneType;

  // Stands before the inside test on purpose: in this story the outside room stays in view until
  // introUsingKeyLockOnDoor is set, even if the player already counts as inside.
  if (script && Is(story, script->FirstDayStory) && !script->introUsingKeyLockOnDoor)
    return apartment ? RoomOn(apartment->hotspotOutside.get()) : nullptr;
  if (script && Is(story, script->FirstDayAloneStory)) return alone ? RoomOn(alone->hotspotOutside.get()) : nullptr;
  if (player->isInsideApartment && player->isInsideApartment->state) return player->currentHotspot;
  if (scene == SceneType::Apartment) {
    // True only while the restart counter exists and is 0. With a total of 1, an idle player
    // outside the apartment is shown from the entry room instead of the room they stand in.
    const bool firstLoop = script && script->restartDay && script->restartDay->total == 0;
    if (script && (Is(story, script->IdleStory) || Is(story, script->ElevatorStartStory)) && firstLoop &&
        !Started(script->FirstDayInsideStory))
      return player->currentHotspot;
    return apartment ? RoomOn(apartment->hotspotEntry.get()) : nullptr;
  }
  if (scene == SceneType::ApartmentAlone) {
    // The same rule as for the other apartment scene, but without the first-loop condition.
    if (script && (Is(story, script->IdleStory) || Is(story, script->ElevatorAloneStartStory)) &&
        !Started(script->FirstDayInsideAloneStory))
      return player->currentHotspot;
    return alone ? RoomOn(alone->hotspotEntry.get()) : nullptr;
  }
  return player->currentHotspot;
}

void Camera_Controller::UpdateCameraMoveMode() {
  // Gliding is used only outside the apartment and not in the Office scene; everywhere else the
  // camera cuts. Without player properties the player counts as outside, so a scene other than
  // Office then glides.
  const bool inside = playerProperties && playerProperties->isInsideApartment && playerProperties->isInsideApartment->state;
  currentCameraMoveMode = ToolsScenes::activeSceneType != SceneType::Office && !inside ? CameraMoveMode::Slide
                                                                                        : CameraMoveMode::Immediate;
}

// ---- per frame

void Camera_Controller::Update() {
  // Room and mode are settled first because the cut below and the glide in LateUpdate both depend
  // on them.
  mainCameraHotspotTarget = GetMainCameraHotspotFromPlayer();
  UpdateCameraMoveMode();
  Manager* hub = manager.get();

  // Cuts only while the main camera is the active one and is not just being enabled. During a
  // level load the room may be missing, which would log an error on each frame. Calling this every
  // frame is cheap, as it returns early once the rig is in place.
  if (currentCameraMoveMode == CameraMoveMode::Immediate && currentActiveCam && currentActiveCam == mainCam &&
      !currentCameraBeingEnabled && !(hub && hub->isLoadingNewLevel))
    MoveMainCameraImmediately(mainCameraHotspotTarget.get());

  const World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
  // Without a world the effects are off. The setter is called only when the state differs.
  const bool tape = world && (world->timeScaleCurrent == world->timeScaleFast || world->worldIsPaused);
  for (engine::VideoTapeEffect* effect :
       {mainCamVHSProComponent.get(), searchActorCamVHSProComponent.get(), secondaryCamVHSProComponent.get()})
    if (effect && effect->enabled() != tape) effect->SetEnabled(tape);

  const Player_Interactions* executor = playerInteractions.get();
  // While the player looks at a picked-up object through the head view, the secondary camera is
  // placed again every frame, so it keeps up with the object as it moves.
  if (playerProperties && executor && ToolsScenes::activeSceneType != SceneType::None && secondaryCam &&
      currentActiveCam == secondaryCam && headCamRef && activeSecondaryCamRef == headCamRef &&
      executor->currentPlayerIdleObject && executor->currentPlayerIdle == PlayerActionIdles::ObservePickUpObject &&
      executor->activeActionInteraction.activePlayerAction == PlayerActions::Idle)
    SetFirstPersonCameraFocus(secondaryCam.get());
}

void Camera_Controller::LateUpdate() {
  // With no active camera, as after TurnOffAllCameras, neither the rig nor the elevator view is
  // updated.
  if (!currentActiveCam) return;
  UpdateMainCameraPosition();
  Manager* hub = manager.get();
  if (!hub || !secondaryCam || currentActiveCam != secondaryCam || !activeSecondaryCamRef) return;
  engine::Camera* elevator = nullptr;
  if (ToolsScenes::activeSceneType == SceneType::Apartment && hub->apartmentManager)
    elevator = hub->apartmentManager->cameraElevator.get();
  else if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone && hub->apartmentAloneManager)
    elevator = hub->apartmentAloneManager->cameraElevator.get();
  // Copied in LateUpdate, after the frame's Update calls, so movement made there by the elevator
  // camera is included.
  if (elevator && activeSecondaryCamRef.get() == elevator)
    secondaryCam->transform().SetPositionAndRotation(elevator->transform().position(), elevator->transform().rotation());
}

void Camera_Controller::UpdateMainCameraPosition() {
  if (!mainCameraHotspotTarget || !mainCameraHotspotTarget->cameraTarget) return;
  engine::Transform& rig = transform();
  const engine::Transform& target = *mainCameraHotspotTarget->cameraTarget;
  // Only x and z come from the room; the rig keeps its own height. A rig at (0, 5, 0) with a
  // target at (3, 2, 4) heads for (3, 5, 4).
  const engine::Vector3 destination(target.position().x, rig.position().y, target.position().z);
  Manager* hub = manager.get();
  const World_Interactions* world = hub ? hub->worldInteractions.get() : nullptr;
  // Any alpha other than 0 counts as faded, so the rig stands still until the fade has fully
  // cleared.
  const bool faded = Fade::use && Fade::use->alpha() != 0.0f;
  if (!faded && !(world && world->inGamePaused)) {
    if (currentCameraMoveMode == CameraMoveMode::Slide) {
      // velocity carries the speed from one frame to the next; clearing it during a glide would
      // make the rig falter. Position uses the engine's frame time and rotation the world's, so
      // the two can progress at different rates.
      rig.SetPosition(engine::Vector3::SmoothDamp(rig.position(), destination, velocity, dampTime,
                                                  engine::Mathf::Infinity, engine::Time::deltaTime()));
      // The last argument is a fraction of the remaining turn, not an angle: with maxDegreesDelta
      // 1 and a world step of 0.02, a rig 10 degrees off turns 0.2 degrees this frame.
      rig.SetRotation(engine::Quaternion::Slerp(rig.rotation(), target.rotation(),
                                                maxDegreesDelta * World_Interactions::worldDeltaTime));
    }
    const Story_Player* script = hub ? hub->storyPlayer.get() : nullptr;
    Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
    if (script && script->inTutorialMode && apartment && playerProperties) {
      const Manager::currentLocation room =
          playerProperties->currentHotspot ? playerProperties->currentHotspot->location : Manager::currentLocation::None;
      // Measured after this frame's glide. Height adds nothing, since the destination took over
      // the rig's own.
      const float distance = (rig.position() - destination).magnitude();
      // Once set, this flag stays set here, even when the rig leaves the spot again.
      if (!apartment->tutorial_cameraInExteriorHallCenter && room != Manager::currentLocation::Elevator &&
          distance < 0.5f)
        apartment->tutorial_cameraInExteriorHallCenter = true;
      // Unlike the flag above, this one is worked out anew each frame and drops as soon as a
      // condition fails.
      apartment->tutorial_cameraInOutsideCenter = room == Manager::currentLocation::Outside && distance < 0.1f &&
                                                  rig.eulerAngles().x - target.eulerAngles().x < 3.0f;
    }
  }
  if (inventoryCam && currentActiveCam) {
    // Only the horizontal start of the viewport follows the active camera; its other values are
    // kept. This also runs while faded or paused, because it lies outside the block above.
    engine::Rect viewport = inventoryCam->rect();
    viewport.x = currentActiveCam->rect().x;
    inventoryCam->SetRect(viewport);
  }
}

// ---- the cut

void Camera_Controller::MoveMainCameraImmediately(const Hotspot* room) {
  // Places the rig at the room's target in a single step. A room without a camera target is logged
  // and leaves everything as it was.
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!room || !room->cameraTarget) {
    Utilities::LogError(std::string("MoveMainCameraImmediately(): currentSelectedHotspot is null! (Is the game currently "
                                    "loading? isLoadingLevel: ") +
                        (hub && hub->isLoadingNewLevel ? "True" : "False") + ")");
    return;
  }
  engine::Transform& rig = transform();
  const engine::Vector3 target = room->cameraTarget->position();
  const engine::Vector3 destination(target.x, rig.position().y, target.z);
  // The limit is on the squared distance, so it means 0.00001 units. This return keeps Update,
  // which calls every frame, from refreshing the blockers and starting a new coroutine each time.
  if ((destination - rig.position()).sqrMagnitude() < 1e-10f) return;

  // A gamepad cursor keeps pointing at the same spot of the floor.
  bool keepCursor = false;
  engine::Vector3 floorPoint;
  if (Input_Manager::currentInputMode == Input_Manager::InputMode::Gamepad && mainCam && Input_Manager::inputPlayerAction) {
    // The floor point has to be taken before the rig moves, while the camera still shows what the
    // player was pointing at. If the ray misses the ground plane, the cursor stays where it is on
    // the screen.
    const engine::Ray ray = mainCam->ScreenPointToRay(Input_Manager::inputPlayerAction->rawPosition);
    float enter = 0.0f;
    if (groundPlane.Raycast(ray, enter)) {
      keepCursor = true;
      floorPoint = ray.GetPoint(enter);
    }
  }
  rig.SetPositionAndRotation(destination, room->cameraTarget->rotation());
  // Projects the remembered floor point through the camera after the move, which gives the
  // cursor's new screen position.
  if (keepCursor && hub && hub->inputManager) hub->inputManager->cursorPosition = mainCam->WorldToScreenPoint(floorPoint);

  RefreshHotspotBlockers(room);
  StartCoroutine(MainCameraFollowUp());
}

engine::Routine Camera_Controller::MainCameraFollowUp() {
  Manager* hub = manager.get();
  if (hub && mainCam) {
    if (ToolsScenes::activeSceneType == SceneType::Apartment && hub->apartmentManager)
      hub->apartmentManager->SetHideForCameraState(mainCam.get());
    else if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone && hub->apartmentAloneManager)
      hub->apartmentAloneManager->SetHideForCameraState(mainCam.get());
  }
  ResetMainCameraTemporalHistory();
  // Temporal effects blend in earlier frames, which after a cut still show the old place. The
  // second reset, one frame later, also drops what was gathered in between.
  co_await engine::WaitForNextFrame{};
  ResetMainCameraTemporalHistory();
}

void Camera_Controller::ResetMainCameraTemporalHistory() {
  if (auto* post = mainCam ? mainCam->GetComponent<engine::CameraPostProcessing>() : nullptr) post->ResetTemporalEffects();
}

// ---- ceilings, blockers and shadow planes

void Camera_Controller::UpdateCeilingGeometry(engine::Camera* camera) {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub || !camera) return;
  // The ceilings are shared objects, so this changes them for every camera at once and has to be
  // called again when another camera takes over.
  const bool fromAbove = camera == mainCam.get();
  for (auto& ceiling : hub->ceilingMeshList) {
    if (!ceiling) continue;
    ceiling->gameObject().SetLayer(fromAbove ? kCeilingHiddenLayer : kCeilingShownLayer);
    // For the main camera a ceiling is not drawn but still casts its shadow, so the room stays
    // visible from above without light falling in through the top.
    ceiling->shadowCastingMode = fromAbove ? engine::ShadowCastingMode::ShadowsOnly : engine::ShadowCastingMode::On;
  }
}

void Camera_Controller::RefreshHotspotBlockers(const Hotspot* room) {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  // Opens the given room and closes the others, so at most this one is left without its blocker.
  // With a null room every listed blocker goes on; without a hub only the given room changes.
  if (room && room->shadowBlocker && room->shadowBlocker->activeSelf()) room->shadowBlocker->SetActive(false);
  if (!hub) return;
  for (auto& other : hub->allHotspotsList) {
    if (!other || !other->hotspot || other->hotspot.get() == room) continue;
    engine::GameObject* blocker = other->hotspot->shadowBlocker.get();
    if (blocker && !blocker->activeSelf()) blocker->SetActive(true);
  }
}

void Camera_Controller::SetShadowPlanesToPlayer() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  const Hotspot* playerRoom = hub->actorPlayerProperties ? hub->actorPlayerProperties->currentHotspot.get() : nullptr;
  // Every listed room except the player's gets its shadow plane. If the player has no room, all of
  // them do.
  for (auto& room : hub->allHotspotsList)
    if (room && room->hotspot) room->hotspot->shadowPlaneActive = room->hotspot.get() != playerRoom;
}

// ---- cameras on and off

void Camera_Controller::TurnOffAllCameras() {
  // Clearing this also stops the per-frame work: Update makes no cut and LateUpdate returns at
  // once until a camera is made active again.
  currentActiveCam = nullptr;
  currentActiveGameCamDuringMenu = nullptr;
  // Before the first level's set-up the menu camera is still only the cutscene table's.
  engine::Camera* menu = mainMenuCam.get();
  if (!menu) {
    const Manager* hub = manager ? manager.get() : Manager::FindHub();
    if (hub && hub->timelineManager) menu = hub->timelineManager->mainMenuCam.get();
  }
  // The head, pelvis and inventory cameras are not part of this and keep their state.
  for (engine::Camera* camera : {mainCam.get(), searchActorCam.get(), secondaryCam.get(), menu})
    if (camera) camera->SetEnabled(false);
}

void Camera_Controller::SetAllCamerasQualitySettings() {
  // Level 0 turns the volumetric light components on; any other level, or missing preferences,
  // turns them off.
  const bool highest = Manager::currentGamePrefs && Manager::currentGamePrefs->qualityLevel == 0;
  for (engine::Camera* camera : {mainCam.get(), secondaryCam.get(), mainMenuCam.get(), searchActorCam.get()})
    SetCameraQualitySettings(camera, highest);
}

void Camera_Controller::SetCameraQualitySettings(engine::Camera* camera, bool enabled) {
  if (!camera) return;
  if (auto* volumetric = camera->GetComponent<engine::VolumetricLightCamera>()) volumetric->SetEnabled(enabled);
  if (auto* effect = camera->GetComponent<engine::VolumetricLightImageEffect>()) effect->SetEnabled(enabled);
}

bool Camera_Controller::IsMainReferenceCamera(const engine::Camera* camera) const {
  // Null is ruled out first, since it would otherwise equal a camera field that is unset.
  return camera && (camera == mainCam.get() || camera == mainMenuCam.get() || camera == searchActorCam.get());
}

bool Camera_Controller::IsCookieExclusionCamera(const engine::Camera* camera) const {
  return camera && camera == headCamRef.get();
}

void Camera_Controller::SetFirstPersonCameraFocus(engine::Camera* camera) {
  const engine::Transform* held = playerInteractions ? playerInteractions->currentPlayerIdleObject.get() : nullptr;
  if (!camera || !held) return;
  // Puts the camera 0.3 units from the object along the object's own up axis. For an upright
  // object at (0, 1, 0) that is (0, 1.3, 0), looking straight down.
  const engine::Vector3 at = held->position() + held->up().normalized() * 0.3f;
  camera->transform().SetPosition(at);
  // The view runs along the object's up axis, so that axis cannot also serve as the camera's up
  // direction; the object's reversed forward, at right angles to it, is used instead.
  camera->transform().SetRotation(engine::Quaternion::LookRotation(held->position() - at, -held->forward()));
}
