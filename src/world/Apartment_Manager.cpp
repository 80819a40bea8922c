/*
 * Sets up and runs the apartment level. SetApartmentInitialState places the objects, then the
 * actors, rebuilds the per-room visibility lists and picks painting variants from what the player
 * knows. Update keeps a few facts and the street light current while the apartment scene is
 * active. Where things start depends on the saved flag gotInsideApartment, which the object step
 * and the actor step each read through GotInsideBefore, so it must not change between them. The
 * small helpers at the top skip empty references, which lets a partly filled level still be set
 * up.
 */
#include "world/Apartment_Manager.h"

#include <string>

#include "actions/ToolsActions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioEventInstanceID.h"
#include "audio/AudioObject.h"
#include "camera/Camera_Controller.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/NewSaveGameFile.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "world/Floor_Reference_Manager.h"
#include "world/HideForCameraManager.h"
#include "world/Hotspot.h"
#include "world/Obj_CarManager.h"
#include "world/Obj_CopCarManager.h"
#include "world/Obj_Properties_Class.h"
#include "world/RoomAssociation.h"
#include "world/ToolsObject.h"

// Static, so both values outlive the level's object; Awake puts them back to false for each new
// one.
bool Apartment_Manager::redLightState = false;
bool Apartment_Manager::copsArrivalState = false;

namespace {

using Mode = Obj_Properties_Class::ObjectTriggerMode;
using Location = Manager::currentLocation;

// A fact that does not exist counts as not known.
bool Granted(const std::shared_ptr<ActorKnowledge>& fact) { return fact && fact->state; }

// Without a current save the level is treated as a first arrival.
bool GotInsideBefore() {
  const NewSaveGameFile* save = Manager::currentSaveGame.get();
  return save && save->gotInsideApartment;
}

void SetListState(const Apartment_Manager::ObjectList& list, bool on) {
  for (const auto& object : list)
    if (object) object->SetActive(on);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Snap(const engine::Ref<engine::Transform>& actor, const engine::Ref<engine::Transform>& point) {
  if (actor && point) ToolsActors::SnapActorToTransform(actor.get(), point.get(), true);
}

void ForceMainIdle(const engine::Ref<engine::Transform>& actor) {
  if (!actor) return;
  if (auto* control = actor->gameObject().GetComponent<AnimController>())
    control->SetAnimatorToForcedTargetIdleState(ReturnToIdleStates::Main_Idle);
}

void Carry(const engine::Ref<Obj_Properties_Class>& item, const engine::Ref<engine::Transform>& actor) {
  if (item && actor) ToolsActors::PlaceInActorInventoryImmediately(item.get(), actor.get());
}

}  // namespace

void Apartment_Manager::Awake() {
  rainShaderScale = 0.6f;
  Manager* hub = Manager::FindHub();
  if (hub) hub->currentShadowPlaneCollisionTargets = shadowPlaneCollisionTargets;
  redLightState = false;
  copsArrivalState = false;
  // These lists copy the references once, so a field reassigned after Awake does not change them.
  dinnerItemsList = {objBowlMira, objBowlTomas, objSpoonMira, objSpoonTomas, objMugMira, objMugTomas};
  apartmentLightSwitches = {switchBathroom, switchBedroom, switchLivingRoom};
  if (switchBathroom)
    if (auto* box = switchBathroom->GetComponent<engine::BoxCollider>()) box->SetSize(bathroomLightColliderSize);
  if (allTrafficCars.empty()) Utilities::LogWarning("allTrafficCars has not been defined!");
  const Floor_Reference_Manager* floors = floorReferenceManager.get();
  if (!floors || floors->allAvailableFloorReferences.empty() || !floors->electrocutedFloorReference)
    Utilities::LogWarning("floorReferenceManager is NOT correctly setup!");
}

void Apartment_Manager::Update() {
  if (ToolsScenes::activeSceneType != SceneType::Apartment) return;
  // Held only while the actor's current hotspot lies in the bathroom; having no hotspot at all
  // clears it too.
  if (actorLockedInBathroom) {
    auto* locked = actorLockedInBathroom->gameObject().GetComponent<Player_Properties>();
    if (!locked || !locked->currentHotspot || locked->currentHotspot->location != Location::Bathroom)
      actorLockedInBathroom = nullptr;
  }
  Manager* hub = Manager::FindHub();
  // Worked out afresh on each update from where the clipping is held, so the fact turns false
  // again once the player no longer has it.
  if (hub && hub->storyPlayer && hub->storyPlayer->playerHasPolaroid)
    hub->storyPlayer->playerHasPolaroid->state =
        objPaperClipping && hub->actorPlayer &&
        objPaperClipping->pickUpProperties.objParentContainer.get() == hub->actorPlayer.get();

  // The street light: red 15 s, green 40 s; green for as long as the police car is there.
  if (copsArrivalState) {
    redLightState = false;
    return;
  }
  // When the new time is chosen, redLightState still holds the phase that has just ended: leaving
  // red sets 40 s and turns green, leaving green sets 15 s and turns red. Toggling first would
  // swap the two durations. The timer stands still while the police car is there, so afterwards
  // green lasts for whatever time was left.
  redLightStateTimer -= World_Interactions::worldDeltaTime;
  if (redLightStateTimer <= 0.0f) {
    redLightStateTimer = redLightState ? 40.0f : 15.0f;
    redLightState = !redLightState;
  }
}

void Apartment_Manager::SetApartmentInitialState() {
  // Objects go first because the actor step builds on them: it hands out the keys whose models
  // were just set and, if the player has been inside before, removes the key box.
  SetObjectsInitialState();
  SetActorsInitialState();
  // The tutorial prompts are built with the interface's tutorial texts.
  if (floorReferenceManager) floorReferenceManager->ResetFloorReferenceManager();
  RegenerateHideForCameraLists();
  SetPaintingVariants();
}

void Apartment_Manager::SetObjectsInitialState() {
  Manager* hub = Manager::FindHub();
  SFX_Interactions* sfx = hub ? hub->sfxInteractions.get() : nullptr;
  SetRainState(RainState::None);
  if (copCarManager) copCarManager->ResetCarArrival();
  SetShown(objClothesCloset_Pointer, false);
  for (auto& car : allTrafficCars)
    if (car) car->ResetCarTravel();

  // What lies about the apartment goes back into its holders' first free slots.
  const auto place = [](const engine::Ref<Obj_Properties_Class>& object, const engine::Ref<Obj_Properties_Class>& holder) {
    if (object && holder) object->UpdatePickUpParent(holder.get());
  };
  place(objPhoneWife, objClothesCloset);
  // With slots filled in order, the sequence of calls decides who gets which: on the kitchen table
  // both candles come before the spoons.
  for (const auto* item : {&objFakeCandle01, &objFakeCandle02, &objSpoonMira, &objSpoonTomas}) place(*item, objKitchenTable);
  place(objMugMira, objCoffeeTable);
  place(objMugTomas, ObjCounterOven);
  place(objKnife, ObjCounterOven);
  place(objPocketWatch, objVent_Bathroom);
  for (const auto* item : {&objPaperClipping, &objBowlMira, &objBowlTomas}) place(*item, objFridge);
  place(objPresent, objDrawer);
  place(objSleepingPills, objCabinet);

  using Keys = Obj_Properties_Class::keySetType;
  if (objHouseKeys) objHouseKeys->keyVariables.SetKeyModel(Keys::SpareEmbossed);
  if (objHouseKeysMira) objHouseKeysMira->keyVariables.SetKeyModel(Keys::Wife);

  // The common start state goes first, so that the bathroom lock and the front door unlock are
  // applied on top of it.
  ToolsObject::SetDoorsStartState({doorBathroom.get(), doorFront.get(), doorCloset.get(), doorElevator.get()},
                                  doorBedroom.get());
  if (doorBathroom) doorBathroom->doorProperties.LockDoor(Mode::Remote, sfx);
  if (doorFront) doorFront->doorProperties.UnlockDoor(Mode::Remote, sfx);

  if (switchLivingRoom) switchLivingRoom->UpdateSwitchState(false, Mode::Remote, sfx);
  if (switchBedroom) switchBedroom->UpdateSwitchState(false, Mode::Remote, sfx);
  if (switchBathroom) switchBathroom->UpdateSwitchState(true, Mode::Remote, sfx);

  // If the player has been inside before, the radio plays and the method ends here. On a first
  // arrival the key box goes to the plant vase and the front door's bolt is set to false. Anything
  // meant for both cases has to stand above this block.
  if (GotInsideBefore()) {
    if (objRadio) objRadio->audioProperties.StartRadioMusic();
    return;
  }
  place(objKeyBox, objPlantVase);
  if (doorFront && doorFront->doorProperties.doorLockObject)
    doorFront->doorProperties.doorLockObject->boltLockProperties.SetBoltLock(false, Mode::Remote, sfx);
}

void Apartment_Manager::SetActorsInitialState() {
  Manager* hub = Manager::FindHub();
  if (!hub) return;
  const bool gotInside = GotInsideBefore();
  // Counterpart to the key box placed by SetObjectsInitialState: a player who has been inside
  // before carries the keys from the start, and the box is taken out of the world.
  if (gotInside) {
    Carry(objHouseKeys, hub->actorPlayer);
    if (objKeyBox) objKeyBox->RemoveObjectFromWorld();
  }
  Carry(objHouseKeysMira, hub->actorWife);
  Carry(objBookWife, hub->actorWife);
  for (const auto* item : {&objRevolver, &objHandcuffs01, &objHandcuffs02, &objKnifeCop, &objPhoneCop})
    Carry(*item, hub->actorCop);

  // Defaults that the branches below override. First arrival: elevator start, corridor open.
  // Inside before: house entry, corridor blocked, elevator doors forced closed. Debug mode is
  // tested ahead of the saved flag: the wife starts in the living room, and debugFromElevator
  // chooses between the elevator with an open corridor and the house entry with a blocked one.
  engine::Ref<engine::Transform> playerStart = waypointElevatorStart;
  engine::Ref<engine::Transform> wifeStart = waypointWifeStart;
  bool corridorBlocked = true;
  if (hub->debugMode) {
    wifeStart = waypointLivingRoom;
    if (hub->debugFromElevator) {
      corridorBlocked = false;
    } else {
      playerStart = waypointHouseEntry;
    }
    if (hub->knowledgeInteractions && hub->storyWife)
      hub->knowledgeInteractions->GetKnowledge(hub->storyWife->gaveUpDinner);
  } else if (gotInside) {
    playerStart = waypointHouseEntry;
    hub->SetElevatorDoors(static_cast<int>(Obj_Properties_Class::DoorState::ForceClosed));
  } else {
    corridorBlocked = false;
  }
  // The two blockers are opposites, so the player is held on one side: either the corridor is
  // closed or the apartment is.
  SetShown(blockerCorridor, corridorBlocked);
  SetShown(blockerApartment, !corridorBlocked);

  Snap(hub->actorPlayer, playerStart);
  Snap(hub->actorCop, waypointCopStart);
  Snap(hub->actorWife, wifeStart);
  ForceMainIdle(hub->actorCop);
  ForceMainIdle(hub->actorWife);
}

void Apartment_Manager::SetRainState(RainState state) {
  engine::Material* rain = rainShader ? rainShader->material() : nullptr;
  // A pause only stops the movement and returns before currentRainState is written, so that field
  // still names the rain to go back to; passing it in again restores the speed.
  if (state == RainState::Paused) {
    if (rain) rain->SetFloat("_RainSpeed", 0.0f);
    return;
  }
  // Recorded before the material is tested, so the state is right even when there is no rain
  // shader to show it.
  currentRainState = state;
  if (!rain) return;
  struct Values {
    float amount, distortion, speed;
  };
  Values values{0.0f, 0.0f, 0.0f};
  // With rainShaderScale at 0.6 from Awake, Medium sets _Scale to 3.6 and High to 6.6. None leaves
  // _Scale as it was and sets the other three values to zero.
  switch (state) {
    case RainState::Medium:
      rain->SetFloat("_Scale", 6.0f * rainShaderScale);
      values = {0.2f, 1.0f, 0.2f};
      break;
    case RainState::High:
      rain->SetFloat("_Scale", 11.0f * rainShaderScale);
      values = {1.0f, 0.1f, 0.2f};
      break;
    default: break;
  }
  rain->SetFloat("_RainAmount", values.amount);
  rain->SetFloat("_Distortion", values.distortion);
  rain->SetFloat("_RainSpeed", values.speed);
}

void Apartment_Manager::StartApartmentAmbientAudio() {
  Manager* hub = Manager::FindHub();
  if (!hub) return;
  using ID = AudioEventInstanceID;
  // The fridge is started without a room, whereas each sound in the table below is given one. The
  // living-room sounds are tied to Kitchen.
  hub->SetAudioAmbientInstance(ID::FridgeHumming, true);
  const std::pair<ID, Location> beds[] = {
      {ID::PS_LivingRoom_Window, Location::Kitchen},       {ID::PS_LivingRoom_Corridor, Location::Kitchen},
      {ID::PS_Bathroom_Neighbor, Location::Bathroom},      {ID::PS_Bathroom_Pipes, Location::Bathroom},
      {ID::PS_Bathroom_Window, Location::Bathroom},        {ID::PS_Bedroom_Window, Location::Bedroom},
      {ID::PS_Bedroom_Neighbor_Left, Location::Bedroom},   {ID::PS_Bedroom_Neighbor_Bottom, Location::Bedroom},
      {ID::PS_Closet_Wall_Left, Location::Closet}};
  for (const auto& [id, room] : beds) hub->SetAudioAmbientInstance(id, true, true, room);
}

void Apartment_Manager::StartBabyCry() {
  Manager* hub = Manager::FindHub();
  if (!hub) return;
  AudioEventInstance* baby = hub->GetAudioAmbientInstance(AudioEventInstanceID::NeighbourBaby);
  const bool crying = baby && baby->audioObjectInstance &&
                      baby->audioObjectInstance->PlaybackState() != engine::audio::PlaybackState::Stopped;
  // A cry that is already playing is not started again, but the method goes on, so a repeated call
  // can still reach the action below.
  if (!crying) hub->SetAudioAmbientInstance(AudioEventInstanceID::NeighbourBaby, true);
  Player_Properties* player = hub->actorPlayerProperties.get();
  // Outside has to be known: if the player or the fact is missing, the player does not count as
  // outside and no talk action is added.
  const bool outside = player && player->isInsideApartment && !player->isInsideApartment->state;
  if (!outside || !player->currentActorContent || !hub->dialogManager) return;
  ToolsActions::AddAction(*player->currentActorContent, ActionID::TalkToAction, hub->actorCopWife.get(),
                          hub->dialogManager->neighbourBaby);
}

void Apartment_Manager::UpdateWindowDescription(ActorLineID id) {
  Manager* hub = Manager::FindHub();
  if (!hub) return;
  // The description receives the name of the ID as text, not the spoken line itself.
  for (auto& window : hub->allWindowsList)
    if (window) window->baseDescription.objDescription = std::string(ActorLineIDName(id));
}

Obj_Properties_Class* Apartment_Manager::SelectAvailableHandcuffs(engine::Transform* actor) {
  auto* properties = actor ? actor->gameObject().GetComponent<Player_Properties>() : nullptr;
  // The outer loop runs over the cuffs, so the first pair wins whenever the actor carries both,
  // whatever the order of the inventory. Carrying neither, or having no Player_Properties, logs an
  // error and returns null, which callers must expect.
  if (properties)
    for (const auto* cuffs : {&objHandcuffs01, &objHandcuffs02})
      for (const auto& item : properties->currentInventory)
        if (*cuffs && item == *cuffs) return cuffs->get();
  const std::string name = properties ? properties->actorName : (actor ? actor->gameObject().name() : std::string());
  Utilities::LogError("SelectAvailableHandcuffs() for " + name + " didn't find any handcuffs.");
  return nullptr;
}

void Apartment_Manager::ToggleCorridorLights(bool enable) { SetListState(corridorLights, enable); }

void Apartment_Manager::ToggleMainCorridorLight(bool enable) { SetShown(corridorLightToTurnOffInElevator, enable); }

bool Apartment_Manager::GetLightSwitchState(Location room) const {
  const auto on = [](const engine::Ref<Obj_Properties_Class>& lightSwitch) {
    return lightSwitch && lightSwitch->switchProperties.switchActive;
  };
  // Kitchen and closet share the living-room switch. A missing switch reads as off, and so does a
  // room that is not listed.
  switch (room) {
    case Location::Bathroom: return on(switchBathroom);
    case Location::Bedroom: return on(switchBedroom);
    case Location::Kitchen:
    case Location::Closet: return on(switchLivingRoom);
    default: return false;
  }
}

void Apartment_Manager::SetClosetCameraState(bool state) {
  // Stored before the cameras are looked up, so the flag follows the request even when there is no
  // camera to switch.
  closetCameraState = state;
  Manager* hub = Manager::FindHub();
  Camera_Controller* cameras = hub ? hub->cameraController.get() : nullptr;
  if (!cameras || !cameraCloset) return;
  if (state) {
    cameras->EnableSelectedCam(cameraCloset.get());
    cameras->activeSecondaryCamRef = cameraCloset.get();
  } else if (cameras->activeSecondaryCamRef.get() == cameraCloset.get()) {
    // Reached only while the closet camera is still the secondary one; if another camera has taken
    // that place, leaving the closet does not disturb it.
    cameras->activeSecondaryCamRef = nullptr;
    cameras->EnableSelectedCam(cameras->mainCam.get());
  }
}

// ---- hide for camera

void Apartment_Manager::RegenerateHideForCameraLists() {
  // The six room lists come first and objectListAll last, an order the loop further down relies
  // on. They are emptied before being filled because join only appends, and a second call would
  // otherwise double every entry.
  ObjectList* lists[] = {&objectListBathroom, &objectListBedroom, &objectListCloset, &objectListKitchen,
                         &objectListOutside,  &objectListBedroomFlower, &objectListAll};
  for (ObjectList* list : lists) list->clear();
  const auto join = [this](const HideForCameraManager* source) {
    if (!source) return;
    const auto append = [](ObjectList& to, const ObjectList& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(objectListBathroom, source->objectListBathroom);
    append(objectListBedroom, source->objectListBedroom);
    append(objectListCloset, source->objectListCloset);
    append(objectListKitchen, source->objectListKitchen);
    append(objectListOutside, source->objectListOutside);
    append(objectListBedroomFlower, source->objectListBedroomFlower);
  };
  const HideForCameraManager* own = GetComponent<HideForCameraManager>();
  join(own);
  if (engine::GameObject* named = engine::GameObject::Find("HideForCameraManager")) {
    const HideForCameraManager* shared = named->GetComponent<HideForCameraManager>();
    // The object found by name may be this very one; joining it again would enter its lists twice.
    if (shared != own) join(shared);
  }
  // Stops at 6 to leave out objectListAll itself, since a vector must not be given its own range
  // to insert. An object listed under two rooms appears twice, which merely repeats the same
  // SetActive call.
  for (int i = 0; i < 6; ++i) objectListAll.insert(objectListAll.end(), lists[i]->begin(), lists[i]->end());
  Manager* hub = Manager::FindHub();
  if (hub && hub->cameraController && hub->cameraController->mainCam)
    SetHideForCameraState(hub->cameraController->mainCam.get());
}

void Apartment_Manager::SetHideForCameraState(engine::Camera* camera) {
  if (!camera) return;
  const Location room = CameraRoom(*camera);
  // Visibility is switched before the event is raised, so subscribers find the new room's objects
  // already in place.
  SetHideForCameraState(room);
  CameraStateChanged.Raise(room, camera);
}

void Apartment_Manager::SetHideForCameraState(Location location) {
  const ObjectList* shown = nullptr;
  switch (location) {
    case Location::Bathroom: shown = &objectListBathroom; break;
    case Location::Bedroom: shown = &objectListBedroom; break;
    case Location::Kitchen:
    case Location::KitchenFridge: shown = &objectListKitchen; break;
    case Location::Exterior: shown = &objectListOutside; break;
    case Location::Closet: shown = &objectListCloset; break;
    case Location::BedroomFlower: shown = &objectListBedroomFlower; break;
    default: break;
  }
  // With no list for the location everything is shown. Otherwise everything is hidden first and
  // the room's own list is shown after it; the order matters for an object in several lists, which
  // would end up hidden if the full list came last.
  SetListState(objectListAll, shown == nullptr);
  if (shown) SetListState(*shown, true);
}

void Apartment_Manager::SetHideForCameraState(TimelineSequences sequence) {
  // The elevator intro shows the outside objects alone, the same result as Exterior but without an
  // event; other sequences change nothing.
  if (sequence != TimelineSequences::Elevator_Intro) return;
  SetListState(objectListAll, false);
  SetListState(objectListOutside, true);
}

// ---- paintings

void Apartment_Manager::SetPaintingVariants() {
  Manager* hub = Manager::FindHub();
  const Story_Player* story = hub ? hub->storyPlayer.get() : nullptr;
  if (!story) return;
  const bool lived = Granted(story->livedOfficeFlashback);
  const bool brotherKiller = Granted(story->knowsMiraBrotherIsKiller);
  const auto show = [](const engine::Ref<Obj_Properties_Class>& painting, int state) {
    if (painting) painting->paintingVariables.SetPaintingState(state);
  };
  // A painting whose leading fact is not known is left in the state it already has, since nothing
  // here sets a base state. Here the confession is the leading fact, and the office flashback
  // raises the clipping from 2 to 3.
  if (Granted(story->heardConfession)) show(objPaperClipping, lived ? 3 : 2);
  // Knowing of the pregnancy alone gives 2, with the brother's guilt 3, and with the office
  // flashback as well 4. The flashback without the brother's guilt stays at 2.
  if (Granted(story->knowsAboutPregnancy)) show(paintingLandscape, brotherKiller ? (lived ? 4 : 3) : 2);
  if (brotherKiller) show(paintingPoster, Granted(story->knowsTomasIsKiller) ? 3 : 2);
  if (lived) show(paintingEgg, Granted(story->endBeAlone) ? 3 : 2);
}

void Apartment_Manager::CompleteTutorial(TutorialText& tutorial) {
  tutorial.isCompleted = true;
  ManageTutorialDisplayUpdate();
}

void Apartment_Manager::ManageTutorialDisplayUpdate() {
  // The prompts come with the interface's tutorial texts; until then no prompt shows.
}
