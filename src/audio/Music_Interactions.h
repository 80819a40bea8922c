#pragma once
// The music component on the hub object: the menu, world and inventory music
// and which of them is heard, the world music's room and fast-time layers,
// the cutscene one-shots, the story's stings and the menu sounds.
#include <memory>
#include <string>
#include <vector>

#include "audio/SingleAudioInstance.h"
#include "core/Manager.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class AudioObject;
enum class MusicStingEvent;
enum class OneShotEvent : int;

class Music_Interactions : public engine::Component {
 public:
  // The layer parameters of the world music, besides one per room.
  enum class MusicLayers { None = 0, FastForward = 1, FastForward_Speech = 2, Main_Locations = 3 };
  // Which stings a mass stop leaves playing.
  enum class StingStoppingType { StartingSequence, ResetLevel, StartingNewMusicSting };

  engine::Ref<Manager> manager;
  // The boot's loading music: it plays on until the press to continue.
  std::shared_ptr<AudioObject> loadGameMusicInstance;
  std::shared_ptr<AudioObject> musicMenuEventInstance;
  std::shared_ptr<AudioObject> musicWorldEventInstance;
  std::shared_ptr<AudioObject> musicInventoryEventInstance;
  // Menu sounds and cutscene sounds.
  std::vector<SingleAudioInstance> mainMenuOneShotEventInstancesList;
  std::vector<SingleAudioInstance> musicStingsOneShotEventInstancesList;
  // Asked for since the level started; a set is listed as the set.
  std::vector<MusicStingEvent> playedStingEvents;
  Manager::currentLocation currentMusicLocation = Manager::currentLocation::None;
  std::vector<std::string> locationStrings;
  std::vector<std::string> musicLayerStrings;
  std::string ffwdString;
  std::string ffwdSpeechString;

  void Awake() override;
  // While a scene is active: the music state, then the upkeep of the menu and
  // the sting one-shots.
  void Update() override;

  // ---- music tracks

  // Once per run, at the first level set-up: creates and starts the three
  // musics and fills the name lists.
  void InitializeMusicInteractions();
  // Which music is heard: none in a cutscene, the menu's under the main menu,
  // else the world's (or the inventory's while play is paused in game).
  void MusicManager();
  // The menu music's "trackID" follows the save's back-to-reality flag.
  void DefineMenuMusicTracks();
  // World and inventory music by the player's state; every room and layer
  // parameter rewritten: a fast-time layer off the default scale, else the
  // player's room.
  void UpdateWorldMusicTracks();
  void CacheEnumStrings();

  // ---- cutscenes

  // The sequence's music or sound, "event:/Music/TimelineSequences/" + name.
  std::shared_ptr<AudioObject> PlayOneShotCutsceneEventInstance(const std::string& eventName);
  // Stops and releases every cutscene sound at once; the upkeep drops them.
  void StopAllActiveCutsceneStings();

  // ---- stings

  // Once per level start (the office intros may repeat); most stings cut the
  // playing ones; a set plays its next child and saves the progress at once.
  void PlayOneShotMusicStingEvent(MusicStingEvent musicEvent);
  // Stops the playing stings whose path is exactly this sting's.
  void StopOneShotMusicEventSting(MusicStingEvent musicEvent);
  void InternalStopMusicEventSting(AudioObject& audioInstance);
  void StopAllMusicEventStings(StingStoppingType selectedStopType);
  // Pausing pauses every sting; un-pausing resumes only the paused ones.
  void SetMusicStingsPausedState(bool isPaused);
  static void SetSelectedStingPausedState(AudioObject& audioInstance, bool isPaused);
  // A level start: the played list empties and the stings stop by the reset rule.
  void ResetMusicInteractions();

  // ---- menu sounds

  // A menu sound never overlaps itself: the last one of its path is cut first.
  std::shared_ptr<AudioObject> PlayOneShotMenuEventInstance(OneShotEvent selectedOneShot);
  void RemoveDuplicateMenuAudioInstance(OneShotEvent selectedOneShot);

 private:
  Manager* Hub();
  // A sting that plays now is paused at once during the speed-up, a cutscene
  // or with the menu camera shown.
  bool StingStartsPaused();
};
