// Services the hub offers within a level: the elevator door and its mirrors,
// the ambience emitters and the room tone, the blood emitters and their
// solvers, the hallway test, pick-ups by identity and the wall clock after the
// office flashback.
#include <algorithm>
#include <string>

#include "animation/IKController.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioEventInstanceID.h"
#include "audio/AudioObject.h"
#include "audio/SFX_Interactions.h"
#include "audio/ToolsAudio.h"
#include "camera/BloodQualityProfiles.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/input/Input_Manager.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/Fluid.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Camera.h"
#include "narrative/ActorProperty.h"
#include "core/save/ActorKnowledge.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"
#include "ui/GUI_MainMenu.h"
#include "world/Apartment_Manager.h"
#include "world/BloodEmitter.h"
#include "world/Clock_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

namespace {

using DoorState = Obj_Properties_Class::DoorState;

// Both apartment variants count here. Code that must tell them apart compares activeSceneType
// itself.
bool IsApartmentLevel() {
  return ToolsScenes::activeSceneType == SceneType::Apartment ||
         ToolsScenes::activeSceneType == SceneType::ApartmentAlone;
}

// A missing actor, one without Player_Properties and one that stands on no hotspot all give None.
// For the elevator test below, such an actor is therefore neither in the elevator nor in the hall,
// and does not hold the door open.
Manager::currentLocation LocationOf(const engine::Transform* actor) {
  if (!actor) return Manager::currentLocation::None;
  auto* properties = actor->gameObject().GetComponent<Player_Properties>();
  if (!properties || !properties->currentHotspot) return Manager::currentLocation::None;
  return properties->currentHotspot->location;
}

}  // namespace

void Manager::FixedUpdate() { BloodEmitterManager(); }

// ---- elevator

void Manager::InitializeElevatorDoors() {
  // The mirrors are looked up below the door: hidden, they are still found.
  engine::GameObject* door = engine::GameObject::Find("Door_Elevator");
  // Returns null when the door or any part of the path is missing, so both lookups can run before
  // anything is checked.
  auto child = [door](const char* path) -> engine::GameObject* {
    engine::Transform* t = door ? door->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  };
  engine::GameObject* left = child("DoorPivot/Obj_DoorElevator_Bone/Bone_DoorLeft/Obj_MirrorPlane");
  engine::GameObject* right = child("DoorPivot/Obj_DoorElevator_Bone/Bone_DoorRight/Obj_MirrorPlane");
  Obj_Properties_Class* doorObject = door ? door->GetComponent<Obj_Properties_Class>() : nullptr;
  // It is all or nothing: if the door component or either mirror is missing, none of the hub's
  // slots is touched and the timer keeps its value.
  if (!doorObject || !left || !right) {
    engine::Debug::LogError("InitializeElevatorDoors() Could not find elevator doors!");
    return;
  }
  objElevatorDoor = doorObject;
  elevatorDoorMirrorLeft = left;
  elevatorDoorMirrorRight = right;
  // The closing delay is shared state of AutomaticallyCloseOpenElevatorDoors, so a newly found
  // door must start from zero and not from a half-run delay.
  elevatorDoorTimer = 0.0f;
  SetElevatorMirrors(false);
}

// Each mirror is tested by itself, so the call does nothing in a level where
// InitializeElevatorDoors has stored no mirrors.
void Manager::SetElevatorMirrors(bool show) {
  if (elevatorDoorMirrorLeft) elevatorDoorMirrorLeft->SetActive(show);
  if (elevatorDoorMirrorRight) elevatorDoorMirrorRight->SetActive(show);
}

// Takes the DoorState as an int. A value with no case below falls to the default and changes
// nothing. Asking for the state the door is already in also does nothing, so repeated calls
// neither restart the animation nor play the sound again.
void Manager::SetElevatorDoors(int state) {
  Obj_Properties_Class* door = objElevatorDoor.get();
  if (!door) {
    Utilities::LogError("SetElevatorDoors() ERROR: there is no elevator door in this level!");
    return;
  }
  auto& block = door->doorProperties;
  switch (static_cast<DoorState>(state)) {
    case DoorState::ForceClosed:
      // This case acts only on an open door. It passes no elevator animation and starts no door
      // sound here, unlike the Closed case.
      if (block.doorState == DoorState::Open) block.SetDoorState(PlayerActionParameter::Close, sfxInteractions.get());
      break;
    case DoorState::Closed:
      if (block.doorState == DoorState::Closed) break;
      block.SetDoorState(PlayerActionParameter::Close, DoorAnimation::ElevatorClose, sfxInteractions.get());
      // The started sound is kept in the door's own block, replacing the instance stored by the
      // previous movement. Without the sound service the door still changes state and the old
      // instance stays.
      if (sfxInteractions)
        block.audioInstance =
            sfxInteractions->PlayObjectWorldEventInstance(block.audioObjectEventPath, TrackID::DoorClose, &door->gameObject());
      break;
    case DoorState::Open:
      if (block.doorState == DoorState::Open) break;
      block.SetDoorState(PlayerActionParameter::Open, DoorAnimation::ElevatorOpen, sfxInteractions.get());
      if (sfxInteractions)
        block.audioInstance =
            sfxInteractions->PlayObjectWorldEventInstance(block.audioObjectEventPath, TrackID::DoorOpen, &door->gameObject());
      break;
    default: break;
  }
}

// Works by polling: each call looks at where the actors are now and closes the door once nobody
// needs it. There are two rules: a delayed one around the player alone, for the tutorial and the
// ApartmentAlone level, and an immediate one that looks at every active actor.
void Manager::AutomaticallyCloseOpenElevatorDoors() {
  if (!IsApartmentLevel() || !objElevatorDoor) return;
  if (objElevatorDoor->doorProperties.doorState != DoorState::Open) return;

  Player_Properties* player = actorPlayerProperties.get();
  // The flag is an object that may be missing, and a missing flag counts as being outside. In the
  // two cases below that selects the delayed rule.
  const bool insideApartment = player && player->isInsideApartment && player->isInsideApartment->state;
  const bool tutorial = ToolsScenes::activeSceneType == SceneType::Apartment && storyPlayer && storyPlayer->inTutorialMode;
  if (!insideApartment && (tutorial || ToolsScenes::activeSceneType == SceneType::ApartmentAlone)) {
    const bool inElevator = LocationOf(actorPlayer.get()) == currentLocation::Elevator;
    // Standing in the elevator or in the door's path holds the door and restarts the delay, so the
    // time that counts is unbroken time away from the door.
    if (inElevator || objElevatorDoor->doorProperties.IsActorInsideDoorMoveArea(actorPlayer.get())) {
      elevatorDoorTimer = 0.0f;
      return;
    }
    elevatorDoorTimer += World_Interactions::worldDeltaTime;
    // The delay must be exceeded, not just reached. With steps of 0.25 the timer reads 1.0 after
    // four calls and the door stays open; the fifth call makes it 1.25 and closes it.
    if (elevatorDoorTimer > 1.0f) {
      elevatorDoorTimer = 0.0f;
      SetElevatorDoors(static_cast<int>(DoorState::Closed));
      if (storyPlayer) storyPlayer->introClosingElevatorDoors = true;
    }
    // Leaves before the actor loop even while the delay is still running; otherwise the immediate
    // rule could close the door early.
    return;
  }
  // One actor in the elevator or the exterior hall is enough to keep the door open. If the list is
  // empty, or nobody is in either place, the door closes in this same call, without the delay.
  for (const auto& actor : allActiveSceneActors) {
    const currentLocation where = LocationOf(actor.get());
    if (where == currentLocation::Elevator || where == currentLocation::ExteriorHall) return;
  }
  SetElevatorDoors(static_cast<int>(DoorState::Closed));
}

// Switches the IK controllers of the officer, the wife and the player together. Actors or
// controllers that are not there are skipped, so it can be called in levels that lack some of
// them.
void Manager::SetNonElevatorSceneItems(bool enable) {
  for (Player_Properties* actor : {actorCopProperties.get(), actorWifeProperties.get(), actorPlayerProperties.get()})
    if (actor && actor->ikController) actor->ikController->SetEnabled(enable);
}

// ---- ambience

std::shared_ptr<AudioObject> Manager::CreatePlayerRoomToneAudioInstance() {
  // The ordinary apartment tone is the default; ApartmentAlone and Office replace it, and any
  // other scene type keeps the default.
  AudioEventInstanceID id = AudioEventInstanceID::BED_RoomTone;
  if (ToolsScenes::activeSceneType == SceneType::ApartmentAlone) id = AudioEventInstanceID::BED_Alone_RoomTone;
  else if (ToolsScenes::activeSceneType == SceneType::Office) id = AudioEventInstanceID::BED_Office_RoomTone;
  // The caller gets null when there is no sound service, and must be ready for it.
  if (!sfxInteractions) return nullptr;
  auto sound = sfxInteractions->PlayOneShotWorldEventInstance(
      std::string(ToolsAudio::ambienceEventPath) + AudioEventInstanceIDName(id), engine::Vector3(), true,
      AudioObjecType::RoomTone);
  // Without a position the preset leaves the mark off; the room tone is heard everywhere.
  if (sound) sound->noRoomOcclusion = true;
  return sound;
}

// The short forms fill in the missing arguments: no tie to the timeline, and None as the location.
std::shared_ptr<AudioObject> Manager::SetAudioAmbientInstance(AudioEventInstanceID eventID, bool startPlaying) {
  return SetAudioAmbientInstance(eventID, startPlaying, false, currentLocation::None);
}

std::shared_ptr<AudioObject> Manager::SetAudioAmbientInstance(AudioEventInstanceID eventID, bool startPlaying,
                                                              bool isTimelineDependent) {
  return SetAudioAmbientInstance(eventID, startPlaying, isTimelineDependent, currentLocation::None);
}

// Restarts or stops an ambience by its identity. Whatever the matching emitters were playing is
// stopped first, so calling it with startPlaying set to false is the way to silence them; it then
// returns null.
std::shared_ptr<AudioObject> Manager::SetAudioAmbientInstance(AudioEventInstanceID eventID, bool startPlaying,
                                                              bool isTimelineDependent,
                                                              currentLocation locationDependent) {
  std::shared_ptr<AudioObject> result;
  bool matched = false;
  // The loop does not end at the first match. Several emitters may share an identity and each gets
  // its own sound; the returned one belongs to the last match, while the others are reached
  // through their emitters.
  for (const auto& ref : worldAmbientAudioEventInstances) {
    AudioEventInstance* emitter = ref.get();
    if (!emitter || emitter->eventID != eventID) continue;
    matched = true;
    // The old sound must be stopped before its slot is emptied, since the emitter's reference is
    // what this method uses to reach it.
    if (emitter->audioObjectInstance) ToolsAudio::StopAudioEvent(*emitter->audioObjectInstance, true);
    emitter->audioObjectInstance = nullptr;
    if (!startPlaying || !sfxInteractions) continue;
    auto sound = sfxInteractions->PlayOneShotWorldEventInstance(
        std::string(ToolsAudio::ambienceEventPath) + AudioEventInstanceIDName(eventID), emitter->transform().position(),
        emitter->noRoomOcclusion, AudioObjecType::Ambience);
    if (isTimelineDependent) {
      sound->isTimelineDependent = true;
      // Moves the new sound to the place that fits the current world time, so an ambience started
      // late in the loop does not begin from its start.
      sound->MatchTimelinePosition(Story_World::worldTime);
    }
    sound->instanceLocation = locationDependent;
    emitter->audioObjectInstance = sound;
    result = sound;
  }
  // The match is tracked apart from the result, because null is also the normal answer when the
  // caller only wanted the sounds stopped.
  if (!matched)
    Utilities::LogError("SetAudioAmbientInstance(" + AudioEventInstanceIDName(eventID) + ") EventID was not found!");
  return result;
}

// Gives the first emitter with this identity, whether or not it is playing; its
// audioObjectInstance may be null.
AudioEventInstance* Manager::GetAudioAmbientInstance(AudioEventInstanceID eventID) {
  for (const auto& emitter : worldAmbientAudioEventInstances)
    if (emitter && emitter->eventID == eventID) return emitter.get();
  Utilities::LogError("GetAudioAmbientInstance(" + AudioEventInstanceIDName(eventID) + ") No instance was found!");
  return nullptr;
}

// ---- blood

void Manager::BloodEmitterManager() {
  // The interval is read once per step, so every emitter in this pass works with the same value.
  const int interval = BloodQualityProfiles::SleepCheckInterval(bloodProfiles.get());
  // A copy: an emitter's update may not change the list, but the list is the hub's.
  const auto emitters = activeBloodEmitterList;
  // An emitter whose update returns false only loses its solver's place in the shared updater. It
  // stays in activeBloodEmitterList and is asked again on the next step, until DeleteBloodEmitters
  // clears the list.
  for (const auto& emitter : emitters)
    if (emitter && !emitter->EmitterUpdate(interval)) RemoveBloodSolver(emitter.get());
}

void Manager::RegisterBloodEmitter(std::shared_ptr<BloodEmitter> emitter) {
  if (!emitter) return;
  // The solver has to be added first: the next statement moves the pointer into the list and
  // leaves this one empty.
  if (sharedFixedUpdater && emitter->parentSolver) sharedFixedUpdater->solvers.push_back(emitter->parentSolver);
  activeBloodEmitterList.push_back(std::move(emitter));
}

// Removes every entry that points at the emitter's solver. If none is left the list stays as it
// is, so repeated calls for a finished emitter do no harm.
void Manager::RemoveBloodSolver(BloodEmitter* emitter) {
  if (!emitter || !sharedFixedUpdater) return;
  auto& solvers = sharedFixedUpdater->solvers;
  engine::FluidSolver* solver = emitter->parentSolver.get();
  solvers.erase(std::remove_if(solvers.begin(), solvers.end(),
                               [&](const engine::Ref<engine::FluidSolver>& s) { return s.get() == solver; }),
                solvers.end());
}

// Disabling the shared updater leaves its list of solvers and the emitter list intact, so
// ResumeFluid continues with the same set.
void Manager::PauseFluid() {
  if (sharedFixedUpdater) sharedFixedUpdater->SetEnabled(false);
}

void Manager::ResumeFluid() {
  if (sharedFixedUpdater) sharedFixedUpdater->SetEnabled(true);
}

// Tears down in order: the renderer's references go first, then each emitter is stopped and its
// solver object destroyed, and the lists are emptied last. The renderer's entries are set to null
// but not erased, so their number stays the same.
void Manager::DeleteBloodEmitters() {
  if (engine::Camera* camera = engine::Camera::main())
    if (auto* renderer = camera->GetComponent<engine::FluidRenderer>())
      for (auto& entry : renderer->particleRenderers) entry = nullptr;
  for (auto it = activeBloodEmitterList.rbegin(); it != activeBloodEmitterList.rend(); ++it) {
    BloodEmitter* emitter = it->get();
    if (!emitter) continue;
    // The emitter is stopped while its solver's object has not yet been handed to Destroy.
    emitter->StopEmitter();
    if (emitter->parentSolver) engine::Destroy(&emitter->parentSolver->gameObject());
  }
  activeBloodEmitterList.clear();
  if (sharedFixedUpdater) sharedFixedUpdater->solvers.clear();
}

// Points each fluid collider below the parent at the mesh collider on its own object, inactive
// children included. One without a mesh collider ends up with a null source.
void Manager::ResetObiCollision(engine::GameObject* parent) {
  if (!parent) return;
  for (engine::FluidCollider* fluidCollider : parent->GetComponentsInChildren<engine::FluidCollider>(true))
    fluidCollider->sourceCollider = fluidCollider->GetComponent<engine::MeshCollider>();
}

// ---- other

bool Manager::IsInHallway() const {
  // True only during the tutorial in the Apartment level, with no menu showing, the world running
  // and no cutscene. A missing menu or story player gives false, whereas a missing world
  // controller or timeline manager does not stand in the way.
  if (ToolsScenes::activeSceneType != SceneType::Apartment) return false;
  if (!guiMainMenu || guiMainMenu->IsShowing()) return false;
  if (!storyPlayer || !storyPlayer->inTutorialMode) return false;
  if (worldInteractions && worldInteractions->worldIsPaused) return false;
  return !(timelineManager && timelineManager->inCutscene);
}

// In the Apartment level the phone is taken from the apartment manager and the list is not
// searched, even if that slot is empty. For other identities the first match wins, and since
// RebuildPerLevelLists sorts the list by object name, the name decides between duplicates.
Obj_Properties_Class* Manager::GetPickUpObjectFromID(ObjectID id) const {
  if (ToolsScenes::activeSceneType == SceneType::Apartment && id == ObjectID::Phone)
    return apartmentManager ? apartmentManager->objPhoneWife.get() : nullptr;
  for (const auto& object : allPickUpObjectsList)
    if (object && object->baseDescription.objectID == id) return object.get();
  return nullptr;
}

void Manager::SetWallClockFadeToOfficeFlashbackClockDials(bool /*enablingMainMenu*/) {
  // Nothing happens until the flashback has been lived through; a missing flag counts as not
  // lived.
  if (!storyPlayer || !storyPlayer->livedOfficeFlashback || !storyPlayer->livedOfficeFlashback->state) return;
  if (!currentPocketWatch || !wallClockManager) return;
  const auto& watch = currentPocketWatch->clockVariables;
  // Either sign of a running fade is enough. The wall clock then goes to game time, except in
  // ApartmentAlone, where this branch leaves its mode alone.
  if (watch.isFadingToOfficeFlashback || watch.startedApartmentFadeToOfficeFlashback) {
    if (ToolsScenes::activeSceneType != SceneType::ApartmentAlone) {
      wallClockManager->currentClockMode = Clock_Manager::ClockModes::GameTime;
      wallClockManager->UpdateClockMode();
    }
  } else if (wallClockManager->currentClockMode == Clock_Manager::ClockModes::GameTimeNegative) {
    wallClockManager->currentClockMode = Clock_Manager::ClockModes::GameTime;
  }
}

// ---- the world controller's calls into the hub and the input keys

namespace {

// Takes a pointer to the key's member, so one function serves every key. The hub is looked up at
// each call and not stored, so the answer comes from the hub that exists at that moment. With no
// hub, input manager or key the answer is false.
bool KeyHeld(std::shared_ptr<Input_Manager::InputKey> Input_Manager::*key) {
  Manager* hub = Manager::FindHub();
  Input_Manager* input = hub ? hub->inputManager.get() : nullptr;
  return input && input->*key && (input->*key)->state;
}

}  // namespace

// Fills the world controller's function slots. The functions capture nothing: they use the hub
// they are given or find it through KeyHeld, so they hold no pointer that could outlive a hub, and
// installing them twice simply assigns them again.
void InstallHubServicesForWorldController() {
  World_Interactions::Seams& seams = World_Interactions::seams();
  seams.pauseFluid = [](Manager& hub) { hub.PauseFluid(); };
  seams.resumeFluid = [](Manager& hub) { hub.ResumeFluid(); };
  seams.timeScaleFastHeld = [] { return KeyHeld(&Input_Manager::inputTimeScaleFast); };
  seams.timeScaleSlowHeld = [] { return KeyHeld(&Input_Manager::inputTimeScaleSlow); };
  seams.onGoingDayWorldSetup = [](Manager& hub) {
    if (hub.storyPlayer) hub.storyPlayer->OnGoingDayWorldSetup();
  };
}
