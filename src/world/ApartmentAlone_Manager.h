#pragma once
// The apartment-alone level's own set-up, on its "AssetManager" object.
#include <vector>

#include "core/Manager.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine
class Obj_Properties_Class;

class ApartmentAlone_Manager : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  // The doors between the rooms, the front door to the corridor and the elevator.
  engine::Ref<Obj_Properties_Class> doorFront;
  engine::Ref<Obj_Properties_Class> doorBathroom;
  engine::Ref<Obj_Properties_Class> doorBedroom;
  engine::Ref<Obj_Properties_Class> doorCloset;
  engine::Ref<Obj_Properties_Class> doorElevator;
  engine::Ref<Obj_Properties_Class> objPocketWatch;
  engine::Ref<Obj_Properties_Class> objVent_Bathroom;
  engine::Ref<Obj_Properties_Class> objHouseKeys;
  engine::Ref<Obj_Properties_Class> switchLivingRoom;
  engine::Ref<engine::Transform> waypointHouseEntry;
  engine::Ref<engine::Transform> waypointElevatorStart;
  engine::Ref<engine::Transform> waypointPlayerStart;
  engine::Ref<engine::Transform> hotspotEntry;
  engine::Ref<engine::Transform> hotspotOutside;
  // Navigation blockers, shown or hidden as a whole.
  engine::Ref<engine::GameObject> blockerCorridor;
  engine::Ref<engine::GameObject> blockerApartment;
  std::vector<engine::Ref<engine::Transform>> shadowPlaneCollisionTargets;
  std::vector<engine::Ref<engine::GameObject>> corridorLights;
  engine::Ref<engine::Camera> cameraElevator;
  // The light of the evening coming home: the sun and the ambient colours it fades between.
  engine::Color sunStartColor;
  engine::Color sunEndColor;
  engine::Color ambientStartColor;
  engine::Color ambientEndColor;
  engine::Color worldAmbientStartColor;
  engine::Color worldAmbientEndColor;
  engine::Ref<engine::Light> lightWorldAmbient;

  // The hub takes the shadow plane's collision targets.
  void Awake() override;
  // Objects, actors, then the inventory's tutorial texts.
  void SetApartmentAloneInitialState();
  void SetObjectsInitialState();
  void SetActorsInitialState();
  void ResetInventoryTutorials();
  void StartApartmentAloneAmbientAudio();
  void ToggleCorridorLights(bool enable);
  // Nothing is hidden here; the camera's room is only announced.
  void SetHideForCameraState(engine::Camera* camera);
  engine::Event<Manager::currentLocation, engine::Camera*> CameraStateChanged;
};
