/*
 * Puts the apartment-alone level into its starting state: doors and keys first, then the player
 * and the blockers, then the inventory's tutorial texts. It also starts the ambient sounds,
 * switches the corridor lights and announces the camera's room to subscribers. Awake stores the
 * hub, and the set-up and audio methods search for it again if that reference is empty, so they do
 * not depend on Awake having found it.
 */
#include "world/ApartmentAlone_Manager.h"

#include "actions/ToolsActors.h"
#include "audio/AudioEventInstanceID.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "world/Inventory_Manager.h"
#include "world/Obj_Properties_Class.h"
#include "world/RoomAssociation.h"
#include "world/ToolsObject.h"

namespace {
using Mode = Obj_Properties_Class::ObjectTriggerMode;
}

void ApartmentAlone_Manager::Awake() {
  manager = Manager::FindHub();
  if (manager) manager->currentShadowPlaneCollisionTargets = shadowPlaneCollisionTargets;
}

void ApartmentAlone_Manager::SetApartmentAloneInitialState() {
  SetObjectsInitialState();
  SetActorsInitialState();
  ResetInventoryTutorials();
}

void ApartmentAlone_Manager::SetObjectsInitialState() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  SFX_Interactions* sfx = hub ? hub->sfxInteractions.get() : nullptr;
  // The common start state goes first, so that the bathroom lock, the front door unlock and the
  // bolts below are applied on top of it.
  ToolsObject::SetDoorsStartState({doorBathroom.get(), doorFront.get(), doorCloset.get(), doorElevator.get()},
                                  doorBedroom.get());
  if (objPocketWatch && objVent_Bathroom) objPocketWatch->UpdatePickUpParent(objVent_Bathroom.get());
  if (doorBathroom) doorBathroom->doorProperties.LockDoor(Mode::Remote, sfx);
  if (doorFront) doorFront->doorProperties.UnlockDoor(Mode::Remote, sfx);
  // A bolt belongs to the door's separate lock object, so a door without one is skipped. The front
  // door's bolt is set to false and the bathroom's to true.
  const auto bolt = [sfx](const engine::Ref<Obj_Properties_Class>& door, bool open) {
    if (door && door->doorProperties.doorLockObject)
      door->doorProperties.doorLockObject->boltLockProperties.SetBoltLock(open, Mode::Remote, sfx);
  };
  bolt(doorFront, false);
  bolt(doorBathroom, true);
  if (objHouseKeys) objHouseKeys->keyVariables.SetKeyModel(Obj_Properties_Class::keySetType::SparePlain);
}

void ApartmentAlone_Manager::SetActorsInitialState() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  if (objHouseKeys && hub->actorPlayer)
    ToolsActors::PlaceInActorInventoryImmediately(objHouseKeys.get(), hub->actorPlayer.get());
  if (blockerCorridor) blockerCorridor->SetActive(false);
  if (blockerApartment) blockerApartment->SetActive(true);
  // Debug mode changes only where the player starts; the blockers are set the same way in both
  // cases. Without the chosen waypoint the player stays put.
  engine::Transform* start = hub->debugMode ? waypointHouseEntry.get() : waypointElevatorStart.get();
  if (hub->actorPlayer && start) ToolsActors::SnapActorToTransform(hub->actorPlayer.get(), start, true);
}

void ApartmentAlone_Manager::ResetInventoryTutorials() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Inventory_Manager* inventory = hub ? hub->inventoryManager.get() : nullptr;
  if (!inventory) return;
  for (const auto* text : {&inventory->tutorialText02a, &inventory->tutorialText03})
    if (*text) (*text)->SetActive(false);
}

void ApartmentAlone_Manager::StartApartmentAloneAmbientAudio() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  using ID = AudioEventInstanceID;
  using L = Manager::currentLocation;
  struct Bed {
    ID id;
    bool cutsceneDependent;
    L room;
  };
  // The living-room window is tied to Kitchen. The windows are the entries that do not depend on
  // cutscenes, while the neighbour and the pipes do.
  const Bed beds[] = {{ID::PS_Alone_LivingRoom_Window, false, L::Kitchen},
                      {ID::PS_Alone_Bathroom_Neighbor, true, L::Bathroom},
                      {ID::PS_Alone_Bathroom_Pipes, true, L::Bathroom},
                      {ID::PS_Alone_Bathroom_Window, false, L::Bathroom},
                      {ID::PS_Alone_Bedroom_Window, false, L::Bedroom}};
  for (const Bed& bed : beds) hub->SetAudioAmbientInstance(bed.id, true, bed.cutsceneDependent, bed.room);
}

void ApartmentAlone_Manager::ToggleCorridorLights(bool enable) {
  for (auto& light : corridorLights)
    if (light) light->SetActive(enable);
}

void ApartmentAlone_Manager::SetHideForCameraState(engine::Camera* camera) {
  if (!camera) return;
  const Manager::currentLocation room = CameraRoom(*camera);
  if (CameraStateChanged.HasSubscribers()) CameraStateChanged.Raise(room, camera);
}
