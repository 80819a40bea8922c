/*
 * Keeps quality settings in step with the scene by turning camera, light switch and platform
 * events into calls of UpdateQuality. Awake finds the managers and subscribes; each handler then
 * passes lastLocation on, so a light or quality change is judged for the room last shown. The
 * derived adjuster picks a settings asset by testing its conditions through
 * ProfileConditionMatches. Unsubscribe serves both a repeated Awake and OnDestroy.
 */
#include "camera/quality/SceneStateQualityLevelAdjuster.h"

#include "camera/Camera_Controller.h"
#include "core/platform/PlatformInterface.h"
#include "engine/objects/GameObject.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"

namespace Kestrune {

void SceneStateQualityAdjusterBase::Awake() {
  // The managers are found by object name and the hub by tag, so renaming either in a scene leaves
  // the matching reference null and its events unfollowed.
  engine::GameObject* assets = engine::GameObject::Find("AssetManager");
  apartmentManager = assets ? assets->GetComponent<Apartment_Manager>() : nullptr;
  apartmentAloneManager = assets ? assets->GetComponent<ApartmentAlone_Manager>() : nullptr;
  engine::GameObject* hub = engine::GameObject::FindWithTag("PlayerInputReader");
  manager = hub ? hub->GetComponent<Manager>() : nullptr;

  // A second creation step replaces the subscriptions of the first.
  Unsubscribe();
  if (Apartment_Manager* apartment = apartmentManager.get()) {
    subscribedApartment_ = apartment;
    apartmentCameraToken_ = apartment->CameraStateChanged.Subscribe(
        [this](Location location, engine::Camera* camera) { OnCameraStateChanged(location, camera); });
    apartmentSwitchToken_ = apartment->LightSwitchStateChanged.Subscribe(
        [this](Obj_Properties_Class* lightSwitch) { OnLightStateChanged(lightSwitch); });
  }
  // This manager is followed for camera changes only; switch events and switch states both come
  // from Apartment_Manager.
  if (ApartmentAlone_Manager* alone = apartmentAloneManager.get()) {
    subscribedAlone_ = alone;
    aloneCameraToken_ = alone->CameraStateChanged.Subscribe(
        [this](Location location, engine::Camera* camera) { OnCameraStateChanged(location, camera); });
  }
  if (PlatformInterface* platform = PlatformInterface::Instance()) {
    platform_ = platform;
    qualityToken_ =
        platform->QualityLevelChanged.Subscribe([this](PlatformGraphicsSetting setting) { OnQualityChanged(setting); });
  }
}

void SceneStateQualityAdjusterBase::OnDestroy() { Unsubscribe(); }

// A manager or the platform already destroyed (a scene unload may take the
// manager first) has no handler of ours left to remove.
void SceneStateQualityAdjusterBase::Unsubscribe() {
  if (Apartment_Manager* apartment = subscribedApartment_.get()) {
    apartment->CameraStateChanged.Unsubscribe(apartmentCameraToken_);
    apartment->LightSwitchStateChanged.Unsubscribe(apartmentSwitchToken_);
  }
  if (ApartmentAlone_Manager* alone = subscribedAlone_.get()) alone->CameraStateChanged.Unsubscribe(aloneCameraToken_);
  if (PlatformInterface* platform = platform_.get()) platform->QualityLevelChanged.Unsubscribe(qualityToken_);
  // Clearing the references and tokens makes a second call do nothing.
  subscribedApartment_ = nullptr;
  subscribedAlone_ = nullptr;
  platform_ = nullptr;
  apartmentCameraToken_ = apartmentSwitchToken_ = aloneCameraToken_ = qualityToken_ = 0;
}

// Maps a coarse room to the detailed locations it covers: the Kitchen filter accepts both Kitchen
// and KitchenFridge. A filter value outside the enumerators matches nothing.
bool SceneStateQualityAdjusterBase::TestLocation(Room filter, Location testLocation, Location cameraLocation) {
  switch (filter) {
    case Room::CurrentCameraLocation: return testLocation == cameraLocation;
    case Room::Bathroom: return testLocation == Location::Bathroom;
    case Room::Bedroom: return testLocation == Location::Bedroom || testLocation == Location::BedroomFlower;
    case Room::Closet: return testLocation == Location::Closet;
    case Room::Kitchen: return testLocation == Location::Kitchen || testLocation == Location::KitchenFridge;
    case Room::Outside:
      return testLocation == Location::Outside || testLocation == Location::Exterior ||
             testLocation == Location::ExteriorHall || testLocation == Location::Elevator ||
             testLocation == Location::Street;
  }
  return false;
}

// Without an Apartment_Manager every switch reads as off, so conditions asking for off hold and
// those asking for on fail.
bool SceneStateQualityAdjusterBase::LightSwitchState(Location location) const {
  const Apartment_Manager* apartment = apartmentManager.get();
  return apartment && apartment->GetLightSwitchState(location);
}

// All parts must hold, and a condition with no position check and no light entries matches
// everywhere. The two position filters are ignored unless considerCurrentCameraPosition is set.
bool SceneStateQualityAdjusterBase::ProfileConditionMatches(const QualitySelectionCondition& condition,
                                                            Location location) const {
  if (condition.considerCurrentCameraPosition) {
    // The location is passed as both arguments, so a CurrentCameraLocation filter lets every room
    // through and leaves the choice to locationFilter.
    if (!TestLocation(condition.cameraPositionFilter, location, location)) return false;
    if (condition.locationFilter != Location::None && condition.locationFilter != location) return false;
  }
  for (const LightStateSelectionCondition& entry : condition.lightStateConditions) {
    // An entry for the current room asks for the switch of the exact location, so BedroomFlower is
    // not turned into Bedroom here.
    Location switchRoom = location;
    switch (entry.room) {
      case Room::CurrentCameraLocation: break;
      case Room::Bathroom: switchRoom = Location::Bathroom; break;
      case Room::Bedroom: switchRoom = Location::Bedroom; break;
      case Room::Kitchen: switchRoom = Location::Kitchen; break;
      // As authored: a closet entry never matches, an outside entry ends the test matched.
      case Room::Closet: return false;
      // Entry order counts: an outside entry placed first skips the later ones, while a failing
      // kitchen entry before it has already returned false.
      case Room::Outside: return true;
    }
    if (LightSwitchState(switchRoom) != entry.lightState) return false;
  }
  return true;
}

void SceneStateQualityAdjusterBase::OnCameraStateChanged(Location location, engine::Camera* camera) {
  // None keeps the previous room: after Kitchen, an announcement of None evaluates Kitchen again,
  // though with the new camera.
  if (location != Location::None) lastLocation = location;
  const Manager* hub = manager.get();
  const Camera_Controller* cameras = hub ? hub->cameraController.get() : nullptr;
  // Set before UpdateQuality so that an adjuster reading it while applying settings sees the new
  // camera. A missing hub or controller counts as false.
  secondaryCameraState = cameras && cameras->IsCookieExclusionCamera(camera);
  UpdateQuality(lastLocation);
}

void SceneStateQualityAdjusterBase::OnLightStateChanged(Obj_Properties_Class* /*lightSwitch*/) {
  UpdateQuality(lastLocation);
}

void SceneStateQualityAdjusterBase::OnQualityChanged(PlatformGraphicsSetting /*setting*/) { UpdateQuality(lastLocation); }

}  // namespace Kestrune
