/*
 * Decides each frame which music track is heard, drives the world track's layer parameters, and
 * starts and stops stings, cutscene sounds and menu sounds. Update calls MusicManager, which
 * pauses and resumes the long-running tracks instead of restarting them, and then runs the upkeep
 * of two one-shot lists. A one-shot is started with a list here and a list on the hub, so removing
 * one by hand means clearing both. Menu and cutscene sounds share the same lists and are told
 * apart by audioType.
 */
#include "audio/Music_Interactions.h"

#include <algorithm>
#include <string>

#include "actions/Player_Interactions.h"
#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "camera/Camera_Controller.h"
#include "core/ToolsScenes.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "core/save/NewSaveGameFile.h"
#include "debug/GUI_Debug.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "narrative/ActorContent.h"
#include "story/Story_World.h"
#include "world/Hotspot.h"

namespace {

using Sting = MusicStingEvent;
const engine::Vector3 kNoPosition;

bool OneOf(Sting sting, std::initializer_list<Sting> group) {
  return std::find(group.begin(), group.end(), sting) != group.end();
}
// Stings in this group may be asked for again within one level, and they also keep playing when
// another sting starts.
bool MayRepeat(Sting sting) {
  return OneOf(sting, {Sting::World_Apartment_Office_Intro, Sting::World_ApartmentAlone_Office_Intro});
}
// A sting in this group starts on top of whatever is playing and cuts nothing. That does not
// protect it later: World_Loop_End layers in, but the next sting outside the group stops it, since
// only the MayRepeat stings are kept then.
bool LayersOver(Sting sting) {
  return OneOf(sting, {Sting::World_Loop_End, Sting::World_Apartment_Office_Intro,
                       Sting::World_ApartmentAlone_Office_Intro, Sting::Wife_Handcuffed, Sting::Wife_Handcuffed_Alone,
                       Sting::Player_FindsHeIsTheKiller});
}
// The rule for the mass stops other than a new sting: Player_FindsHeIsTheKiller plays on through a
// level reset, while Wife_Handcuffed is stopped.
bool SurvivesSequenceAndReset(Sting sting) {
  return OneOf(sting, {Sting::World_Loop_End, Sting::World_Apartment_Office_Intro,
                       Sting::World_ApartmentAlone_Office_Intro, Sting::Player_FindsHeIsTheKiller,
                       Sting::Player_Restart_ExitOffice_Dream, Sting::World_OfficeEndSequence_TomasBeAlone_Before,
                       Sting::World_OfficeEndSequence_TomasBeAlone_After,
                       Sting::World_OfficeEndSequence_UseRevolver_Dream,
                       Sting::World_OfficeEndSequence_UseRevolver_Real});
}

// A null track is skipped, because Update may run MusicManager before the tracks have been
// created.
void SetPaused(const std::shared_ptr<AudioObject>& music, bool paused) {
  if (music) music->eventInstance.setPaused(paused);
}
void SetParameter(const std::shared_ptr<AudioObject>& music, const std::string& name, float value) {
  if (music) music->eventInstance.setParameterByName(name, value);
}

// A stopped sting keeps its record until the upkeep drops it: it is stopped once.
bool IsLiveSting(const std::shared_ptr<AudioObject>& sound) {
  return sound && sound->audioType == AudioObjecType::StingsWorld && sound->eventInstance.isValid();
}

void LogToTimeline(Manager* hub, const std::string& text) {
  if (hub && hub->guiDebug) hub->guiDebug->AddStringToDialogTimeline(text, LogLineType::Audio);
}

}  // namespace

void Music_Interactions::Awake() { manager = GetComponent<Manager>(); }

// While the reference is empty the lookup is repeated, first on this object and then through
// FindHub. The result can still be null, so callers check it.
Manager* Music_Interactions::Hub() {
  if (!manager) manager = GetComponent<Manager>();
  if (!manager) manager = Manager::FindHub();
  return manager.get();
}

void Music_Interactions::Update() {
  if (ToolsScenes::activeSceneType == SceneType::None) return;
  Manager* hub = Hub();
  if (!hub) return;
  MusicManager();
  ToolsAudio::ManageSingleAudioInstanceList(mainMenuOneShotEventInstancesList, hub->musicMenuAudioEventInstances);
  ToolsAudio::ManageSingleAudioInstanceList(musicStingsOneShotEventInstancesList, hub->musicWorldAudioEventInstances);
}

// ---- music tracks

void Music_Interactions::InitializeMusicInteractions() {
  Manager* hub = Hub();
  if (!hub) return;
  musicMenuEventInstance = ToolsAudio::CreateAudioEventInstance(
      ToolsAudio::eventMusicMainMenu, hub->musicMenuAudioEventInstances, AudioObjecType::MusicMenu);
  musicWorldEventInstance = ToolsAudio::CreateAudioEventInstance(
      ToolsAudio::musicLayersEventPath, hub->musicWorldAudioEventInstances, AudioObjecType::MusicWorld);
  musicWorldEventInstance->isTimelineDependent = true;
  musicInventoryEventInstance = ToolsAudio::CreateAudioEventInstance(
      ToolsAudio::musicInventoryEventPath, hub->musicWorldAudioEventInstances, AudioObjecType::MusicWorld);
  playedStingEvents.clear();
  // Runs before the starts, so the tracks that MusicManager silences already carry their pause
  // flag when PlayAudioEvent is called.
  MusicManager();
  ToolsAudio::PlayAudioEvent(*musicWorldEventInstance);
  ToolsAudio::PlayAudioEvent(*musicInventoryEventInstance);
  ToolsAudio::PlayAudioEvent(*musicMenuEventInstance);
  musicWorldEventInstance->MatchTimelinePosition(Story_World::worldTime);
  CacheEnumStrings();
}

void Music_Interactions::CacheEnumStrings() {
  locationStrings.clear();
  // KitchenFridge is the upper bound of the scan, so a location numbered above it would not be
  // reset in UpdateWorldMusicTracks. Values with a null or empty name are skipped.
  for (int value = 0; value <= static_cast<int>(Manager::currentLocation::KitchenFridge); ++value) {
    const char* name = LocationName(static_cast<Manager::currentLocation>(value));
    if (name && *name) locationStrings.emplace_back(name);
  }
  musicLayerStrings = {"None", "FastForward", "FastForward_Speech", "Main_Locations"};
  ffwdString = "FastForward";
  ffwdSpeechString = "FastForward_Speech";
}

void Music_Interactions::MusicManager() {
  Manager* hub = Hub();
  if (!hub) return;
  // The cutscene is tested before the main menu, so it wins when both are active.
  if (hub->timelineManager && hub->timelineManager->inCutscene) {
    SetPaused(musicWorldEventInstance, true);
    SetPaused(musicMenuEventInstance, true);
  } else if (hub->worldInteractions && hub->worldInteractions->showingMainMenu) {
    SetPaused(musicWorldEventInstance, true);
    DefineMenuMusicTracks();
  } else {
    SetPaused(musicMenuEventInstance, true);
    UpdateWorldMusicTracks();
  }
}

void Music_Interactions::DefineMenuMusicTracks() {
  if (!musicMenuEventInstance) return;
  // Without a current save this is false, and the menu track gets a trackID of 0.
  const bool backToReality = Manager::currentSaveGame && Manager::currentSaveGame->backToReality;
  musicMenuEventInstance->eventInstance.setParameterByName("trackID", backToReality ? 1.0f : 0.0f);
  if (musicMenuEventInstance->IsPaused()) musicMenuEventInstance->eventInstance.setPaused(false);
}

void Music_Interactions::UpdateWorldMusicTracks() {
  Manager* hub = Hub();
  const Player_Properties* player = hub ? hub->actorPlayerProperties.get() : nullptr;
  if (!player || !player->currentActorContent || !player->currentActorContent->isActive) {
    SetPaused(musicWorldEventInstance, true);
    SetPaused(musicInventoryEventInstance, true);
    return;
  }
  const World_Interactions* world = hub->worldInteractions.get();
  if (world && world->inGamePaused) {
    SetPaused(musicWorldEventInstance, true);
    SetPaused(musicInventoryEventInstance, false);
    return;
  }
  SetPaused(musicWorldEventInstance, false);
  SetPaused(musicInventoryEventInstance, true);
  if (musicWorldEventInstance) musicWorldEventInstance->eventInstance.setVolume(1.0f);
  // Every listed parameter drops to 0 before one is raised to 1, so the layer of the room just
  // left cannot stay on.
  for (const std::string& name : locationStrings) SetParameter(musicWorldEventInstance, name, 0.0f);
  for (const std::string& name : musicLayerStrings) SetParameter(musicWorldEventInstance, name, 0.0f);
  // Off the default time scale one fast-time layer replaces the room layer: ffwdString with the
  // menu camera active, ffwdSpeechString otherwise. The early return leaves the listed rooms at 0.
  if (world && world->timeScaleCurrent != world->timeScaleDefault) {
    const Camera_Controller* cameras = hub->cameraController.get();
    const bool menuCamera = cameras && cameras->mainMenuCam && cameras->currentActiveCam == cameras->mainMenuCam;
    SetParameter(musicWorldEventInstance, menuCamera ? ffwdString : ffwdSpeechString, 1.0f);
    return;
  }
  // With no current hotspot the last location is kept, so its layer stays on until the player has
  // a new one.
  if (player->currentHotspot) currentMusicLocation = player->currentHotspot->location;
  // Both exterior locations share the Outside layer, and the stored location is changed along with
  // the parameter.
  if (currentMusicLocation == Manager::currentLocation::ExteriorHall ||
      currentMusicLocation == Manager::currentLocation::Exterior)
    currentMusicLocation = Manager::currentLocation::Outside;
  SetParameter(musicWorldEventInstance, LocationName(currentMusicLocation), 1.0f);
}

// ---- cutscenes

std::shared_ptr<AudioObject> Music_Interactions::PlayOneShotCutsceneEventInstance(const std::string& eventName) {
  Manager* hub = Hub();
  // The sound goes into the menu lists with the type Cutscene. StopAllActiveCutsceneStings filters
  // on that type, which leaves the menu sounds in the same list alone.
  return ToolsAudio::InternalPlaySingleAudioEventInstance(
      std::string(ToolsAudio::eventTimelineSequencesStings) + "/" + eventName, TrackID::None, ObjectType::None,
      Manager::Actors::None, nullptr, nullptr, PlayerActions::Idle, false, kNoPosition,
      &mainMenuOneShotEventInstancesList, hub ? &hub->musicMenuAudioEventInstances : nullptr,
      AudioObjecType::Cutscene);
}

void Music_Interactions::StopAllActiveCutsceneStings() {
  Manager* hub = Hub();
  if (!hub) return;
  for (const auto& sound : hub->musicMenuAudioEventInstances)
    if (sound && sound->audioType == AudioObjecType::Cutscene) ToolsAudio::StopAudioEvent(*sound, true);
}

// ---- stings

bool Music_Interactions::StingStartsPaused() {
  Manager* hub = Hub();
  if (!hub) return false;
  if (hub->timelineManager && hub->timelineManager->inCutscene) return true;
  const Camera_Controller* cameras = hub->cameraController.get();
  if (cameras && cameras->mainMenuCam && cameras->currentActiveGameCamDuringMenu == cameras->mainMenuCam) return true;
  const Player_Interactions* player = hub->actorPlayerInteractions.get();
  if (!player) return false;
  // The speed-up counts in two forms: as the running action, or as the action remembered while the
  // current one is Paused.
  const PlayerActions active = player->activeActionInteraction.activePlayerAction;
  return active == PlayerActions::SpeedingUpTime ||
         (active == PlayerActions::Paused && player->currentPlayerActionAtPausedState == PlayerActions::SpeedingUpTime);
}

void Music_Interactions::PlayOneShotMusicStingEvent(MusicStingEvent musicEvent) {
  Manager* hub = Hub();
  if (!hub) return;
  const std::string name(MusicStingEvents::Name(musicEvent));
  // The check uses the event asked for, not the child that a set resolves to, so a set that may
  // not repeat sounds at most once per level start.
  if (!MayRepeat(musicEvent) &&
      std::find(playedStingEvents.begin(), playedStingEvents.end(), musicEvent) != playedStingEvents.end()) {
    Utilities::LogWarning("PlayOneShotMusicStingEvent(" + name +
                          ") is being called AGAIN! Is this on purpose? Skipping this sting trigger.");
    return;
  }
  // Listed before the sound is created, so a sting whose creation fails still counts as played.
  playedStingEvents.push_back(musicEvent);
  MusicStingEvent playing = musicEvent;
  // Only a sting that cuts the others has its set resolved; one that layers over is played under
  // its own event.
  if (!LayersOver(musicEvent)) {
    StopAllMusicEventStings(StingStoppingType::StartingNewMusicSting);
    if (MusicStingEvents::IsSet(musicEvent) && Manager::currentSaveGame) {
      // The child is picked before the save is written, so the file on disk includes the set's
      // progress.
      playing = Manager::currentSaveGame->GetActiveMusicStingFromEventSet(musicEvent);
      if (hub->worldInteractions)
        hub->worldInteractions->SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(*Manager::currentSaveGame);
    }
  }
  LogToTimeline(hub, "Playing Music STING: " + std::string(MusicStingEvents::Name(playing)));
  std::shared_ptr<AudioObject> sound = ToolsAudio::InternalPlaySingleAudioEventInstance(
      ToolsAudio::GetPathFromMusicSting(playing), 0, static_cast<int>(ObjectType::None),
      static_cast<int>(Manager::Actors::None), nullptr, nullptr, PlayerActions::Idle, false, kNoPosition,
      &musicStingsOneShotEventInstancesList, &hub->musicWorldAudioEventInstances, AudioObjecType::StingsWorld);
  // The call above has already started the sound, so the pause follows directly after it.
  // SetMusicStingsPausedState(false) can resume it later.
  if (sound && StingStartsPaused()) sound->eventInstance.setPaused(true);
}

void Music_Interactions::StopOneShotMusicEventSting(MusicStingEvent musicEvent) {
  Manager* hub = Hub();
  if (!hub) return;
  // No set is resolved here: a child that was started through its set is stopped only if this path
  // equals the child's own.
  const std::string path = ToolsAudio::GetPathFromMusicSting(musicEvent);
  for (const auto& sound : hub->musicWorldAudioEventInstances)
    if (IsLiveSting(sound) && sound->eventPath == path) InternalStopMusicEventSting(*sound);
}

void Music_Interactions::InternalStopMusicEventSting(AudioObject& audioInstance) {
  LogToTimeline(Hub(), "Stopped Music STING: " + audioInstance.eventPath);
  // Only the instance is stopped, with its fade-out allowed. The hub's list is not changed, which
  // lets the callers stop stings while looping over it.
  ToolsAudio::StopAudioEvent(audioInstance, engine::audio::StopMode::AllowFadeOut, true);
}

void Music_Interactions::StopAllMusicEventStings(StingStoppingType selectedStopType) {
  Manager* hub = Hub();
  if (!hub) return;
  for (const auto& sound : hub->musicWorldAudioEventInstances) {
    if (!IsLiveSting(sound)) continue;
    const MusicStingEvent sting = ToolsAudio::GetMusicStingFromPath(sound->eventPath);
    // StartingSequence and ResetLevel share one rule; a new sting uses the narrower one.
    const bool keep = selectedStopType == StingStoppingType::StartingNewMusicSting ? MayRepeat(sting)
                                                                                    : SurvivesSequenceAndReset(sting);
    if (!keep) InternalStopMusicEventSting(*sound);
  }
}

void Music_Interactions::SetMusicStingsPausedState(bool isPaused) {
  Manager* hub = Hub();
  if (!hub) return;
  for (const auto& sound : hub->musicWorldAudioEventInstances)
    if (sound && sound->audioType == AudioObjecType::StingsWorld) SetSelectedStingPausedState(*sound, isPaused);
}

void Music_Interactions::SetSelectedStingPausedState(AudioObject& audioInstance, bool isPaused) {
  // Pausing is unconditional, while resuming first asks IsPaused, which is false for an invalid
  // instance, so a released sting is not resumed.
  if (isPaused)
    audioInstance.eventInstance.setPaused(true);
  else if (audioInstance.IsPaused())
    audioInstance.eventInstance.setPaused(false);
}

void Music_Interactions::ResetMusicInteractions() {
  // Clearing the list lets every sting be asked for again, including one that survives the stop
  // below and is still sounding.
  playedStingEvents.clear();
  StopAllMusicEventStings(StingStoppingType::ResetLevel);
}

// ---- menu sounds

void Music_Interactions::RemoveDuplicateMenuAudioInstance(OneShotEvent selectedOneShot) {
  Manager* hub = Hub();
  const std::string path = ToolsAudio::GetPathFromMenuOneShotEvent(selectedOneShot);
  auto& entries = mainMenuOneShotEventInstancesList;
  // Searches from the back, so the last entry with this path is taken, and at most one entry is
  // removed per call.
  const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                 [&](const SingleAudioInstance& entry) { return entry.eventPath == path; });
  if (last == entries.rend()) return;
  // This copy keeps the sound alive after its entry is erased, so it can still be compared with
  // the hub's records below.
  const std::shared_ptr<AudioObject> sound = last->audioInstance;
  if (sound) ToolsAudio::StopAudioEvent(*sound, true);
  // Converts the reverse iterator to a forward one on the same entry: for a match at index 1,
  // last.base() points at index 2 and next(last).base() at index 1.
  entries.erase(std::next(last).base());
  if (!hub) return;
  auto& records = hub->musicMenuAudioEventInstances;
  records.erase(std::remove(records.begin(), records.end(), sound), records.end());
}

std::shared_ptr<AudioObject> Music_Interactions::PlayOneShotMenuEventInstance(OneShotEvent selectedOneShot) {
  // The old sound is cut before the new one starts, because a later search by path could match the
  // new sound itself.
  RemoveDuplicateMenuAudioInstance(selectedOneShot);
  Manager* hub = Hub();
  return ToolsAudio::InternalPlaySingleAudioEventInstance(
      ToolsAudio::GetPathFromMenuOneShotEvent(selectedOneShot), TrackID::None, ObjectType::None,
      Manager::Actors::None, nullptr, nullptr, PlayerActions::Idle, false, kNoPosition,
      &mainMenuOneShotEventInstancesList, hub ? &hub->musicMenuAudioEventInstances : nullptr, AudioObjecType::SfxMenu);
}
