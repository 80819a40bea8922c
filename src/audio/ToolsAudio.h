#pragma once
// The audio layer's operations: the path table of the sound project, the
// rules that turn the game's sound names into event paths and back, and the
// creation, start, stop and upkeep of sound instances. Nothing here fails
// towards its caller: a sound that could not be made is a record without a
// valid instance, on which every later operation does nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actions/PlayerActions.h"
#include "audio/AudioObjecType.h"
#include "audio/ObjectType.h"
#include "audio/TrackID.h"
#include "core/Manager.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
namespace audio {
enum class StopMode;
enum class Result;
enum class CallbackType : std::uint32_t;
class EventInstance;
}
}  // namespace engine
class AudioObject;
class Obj_Properties_Class;
struct Hotspot;
struct SingleAudioInstance;
enum class MusicStingEvent;
enum class OneShotEvent : int;

namespace ToolsAudio {

using AudioObjectList = std::vector<std::shared_ptr<AudioObject>>;
using SingleAudioInstanceList = std::vector<SingleAudioInstance>;

// ---- the sound project's paths

// Prefixes: a member's name follows.
inline constexpr const char* oneShotEventPath = "event:/Sfx/OneShot/";
inline constexpr const char* objectsEventPath = "event:/Sfx/Objects/";
inline constexpr const char* ambienceEventPath = "event:/Sfx/Ambience/";
inline constexpr const char* musicStingsEventPath = "event:/Sfx/Music/Stings/";
inline constexpr const char* eventMenuSoundsPath = "event:/Music/Menu/";
// Whole events.
inline constexpr const char* whispersDialogEventPath = "event:/Sfx/Characters/WhispersGuide";
inline constexpr const char* dialogLineEventPath = "event:/Sfx/Characters/DialogLine";
inline constexpr const char* dialogLineLocalEventPath = "event:/Sfx/Characters/DialogLine_Local";
inline constexpr const char* eventActorReactionsPath = "event:/Sfx/Characters/Reactions";
inline constexpr const char* musicLayersEventPath = "event:/Sfx/Music/MusicLayers";
inline constexpr const char* musicInventoryEventPath = "event:/Sfx/Music/Inventory";
// Cutscene music and sounds: "/" and a name follow.
inline constexpr const char* eventTimelineSequencesStings = "event:/Music/TimelineSequences";
inline constexpr const char* eventRadioMusic = "event:/Sfx/Music/RadioSongs";
inline constexpr const char* eventFootsteps = "event:/Sfx/Characters/Footsteps";
inline constexpr const char* eventInventory = "event:/Sfx/UI/Inventory";
inline constexpr const char* eventCursor = "event:/Sfx/UI/Cursor";
inline constexpr const char* eventMusicMainMenu = "event:/Music/Music_Menu";
inline constexpr const char* eventMusicLoadingScreen = "event:/Music/Music_Loading";
inline constexpr const char* eventMusicLoadingScreenLogo = "event:/Music/Music_Logo";
// Buses.
inline constexpr const char* busVO = "Bus:/Master/WorldVO";
inline constexpr const char* busWorld = "Bus:/Master/WorldSfx";
inline constexpr const char* busMusic = "Bus:/Master/WorldMusic";
inline constexpr const char* busMenu = "Bus:/Master/Menu";

// What the middleware and its run-time object are called in messages.
inline constexpr const char* middlewareName = "AudioSystem";

// ---- names to paths and back

// The one-shot prefix + the member's name; actorReaction plays the reactions event.
std::string GetPathFromOneShotEvent(OneShotEvent oneShotEvent);
// The one-shot prefix + the text as given; exactly "actorReaction" gives the reactions event.
std::string GetPathFromOneShotEvent(std::string_view oneShotEventAsString);
// The menu prefix + the member's name.
std::string GetPathFromMenuOneShotEvent(OneShotEvent oneShotEvent);
// The sting prefix + the member's name.
std::string GetPathFromMusicSting(MusicStingEvent musicStingEvent);
// The member named by the path after the sting prefix, ignoring case; another
// name is logged and gives None.
MusicStingEvent GetMusicStingFromPath(std::string_view eventPath);
// The objects prefix + the object's kind + "/" + its identity; a door adds
// "Elevator" (its room is the elevator) or else "Sliding" (a sliding door).
std::string GetObjectEventPath(const Obj_Properties_Class& objProperties);
// The member of that name, ignoring case; another name logs "PlaySfx(name)
// Clip name does NOT exist in the OneShotEvent Enum list! ERROR:" and gives None.
OneShotEvent GetOneShotEventFromString(std::string_view oneShotEventAsString);
// The member of that name, ignoring case. A name that is no member logs the
// parse failure; any None result (the name "None" too) logs once more.
TrackID GetTrackIDFromString(std::string_view trackIDAsString);

// ---- creation

// A new record of the kind with an instance of the event at `eventRef`, added
// to the list when one is given. Before the middleware is initialised, or for
// a path without an event, the record has no instance (logged) and joins no list.
std::shared_ptr<AudioObject> InternalCreateAudioEventInstance(std::string_view eventRef,
                                                              AudioObjectList* parentInstanceList,
                                                              AudioObjecType audioType);
std::shared_ptr<AudioObject> CreateAudioEventInstance(std::string_view eventRef, AudioObjecType audioType);
std::shared_ptr<AudioObject> CreateAudioEventInstance(std::string_view eventRef, AudioObjectList& parentInstanceList,
                                                      AudioObjecType audioType);
// The object's own event (GetObjectEventPath).
std::shared_ptr<AudioObject> CreateAudioEventInstance(const Obj_Properties_Class& objProperties,
                                                      AudioObjectList& parentInstanceList, AudioObjecType audioType);

// ---- starting

// Starts the sound attached to the object (it moves with it), else at the
// position when it is not zero; a 3D event with neither is reported and
// starts anyway. World effects, voices and footsteps take the engine's time
// scale as pitch.
void InternalPlayAudioEvent(AudioObject& audioInstance, const engine::Vector3& targetPos,
                            engine::GameObject* parentObject);
// Without position or parent (2D music, menu sounds).
void PlayAudioEvent(AudioObject& audioInstance);
void PlayAudioEvent(AudioObject& audioInstance, engine::GameObject* parentObject);
void PlayAudioEvent(AudioObject& audioInstance, const engine::Vector3& targetPos, engine::GameObject* parentObject);
// Writes "trackID" (whatever its value), then starts.
void PlayAudioEvent(AudioObject& audioInstance, TrackID trackID);
void PlayAudioEvent(AudioObject& audioInstance, TrackID trackID, engine::GameObject* parentObject);

// ---- stopping and releasing

// Stops the instance with the mode; with destroyInstance also releases it and
// forgets the handle. The record stays in its list.
void StopAudioEvent(AudioObject& audioInstance, engine::audio::StopMode mode, bool destroyInstance);
// The same, stopping at once.
void StopAudioEvent(AudioObject& audioInstance, bool destroyInstance);
// Releases every record's instance, without stopping it or removing the record.
void ReleaseAudioObjectListInstances(const AudioObjectList& list);

// ---- one-shots

// Creates the sound into `parentAudioEventInstanceList`, writes the track, object
// type and actor that are set (not 999999999, 999, 0), lists its one-shot entry
// (with the actor and action state when it has a parent object or a position)
// and starts it. None, logged, when a list is missing.
std::shared_ptr<AudioObject> InternalPlaySingleAudioEventInstance(
    std::string_view eventPath, TrackID trackID, ObjectType objectType, Manager::Actors parentActor,
    engine::GameObject* parentObject, engine::Transform* targetActor, PlayerActions targetAction,
    bool noRoomOcclusion, const engine::Vector3& selectedPos, SingleAudioInstanceList* oneShotEventInstancesList,
    AudioObjectList* parentAudioEventInstanceList, AudioObjecType audioType);
// The same with the track, object type and actor as numbers.
std::shared_ptr<AudioObject> InternalPlaySingleAudioEventInstance(
    std::string_view eventPath, int trackID, int objectType, int parentActor, engine::GameObject* parentObject,
    engine::Transform* targetActor, PlayerActions targetAction, bool noRoomOcclusion,
    const engine::Vector3& selectedPos, SingleAudioInstanceList* oneShotEventInstancesList,
    AudioObjectList* parentAudioEventInstanceList, AudioObjecType audioType);
// The per-frame upkeep of one pair of lists: the first entry of this instance
// list that is not paused and has finished (its sound stopped, or its actor
// left the action state) is stopped, released and removed from both lists.
// At most one entry ends per call.
void ManageSingleAudioInstanceList(SingleAudioInstanceList& selectedOneShotInstanceList,
                                   AudioObjectList& parentAudioEventList);

// ---- the world clock

// Pitch := the time scale; a timeline-dependent sound goes to the world clock;
// then its room occlusion.
void SetAudioInstanceToWorldProperties(float selectedTimeScale, AudioObject& audioInstance, Manager* manager);
// The event's length in whole seconds (the milliseconds' fraction dropped); 0
// for a missing record or one without instance.
float GetAudioEventLength(const AudioObject* selectedAudio);

// ---- rooms and doors

using DoorList = std::vector<Obj_Properties_Class*>;

// The doors between two rooms of the apartment, in walking order (at most
// three). Nothing for the same room or a start outside the apartment and its
// corridor (the street, the office). Doors the scene lacks are left out.
DoorList GetAudioConnectionDoors(const Manager* manager, Manager::currentLocation startHotspot,
                                 Manager::currentLocation endHotspot, bool ignoreClosetDoor);
// A closed door lies between the sound's room and the player's (the closet
// door never counts). A door's own sound is not muffled by the doors of its own room.
bool IsAudioInstanceRoomOccluded(const Manager* manager, const Hotspot& instanceHotspot, bool isDoorInstance);
// Writes "roomOcclusion" (0 or 1) for a playing sound that takes part; one in
// no room is reported and keeps its value.
void UpdateAudioObjectRoomOcclusion(AudioObject& audioInstance, const Manager* manager);

// ---- buses

// Whether the bus is muted; false for a bus that cannot be found.
bool GetAudioBusState(std::string_view selectedBusPath);
// Sets the bus's mute only when it differs.
void MuteSpecificAudioBus(std::string_view selectedBus, bool state);
// Mutes or unmutes the bus (the world bus takes the voice bus with it); a
// logged no-op while the middleware is not initialised.
void MuteSelectedAudioBus(std::string_view selectedBus, bool state);
// Stops every event on the bus at once.
void StopAllBusEventsImmediately(std::string_view busPath);

// ---- the radio's song

// Keeps the last marker and bar of the song in the instance's user data (a
// TimelineInfo); other callbacks are ignored. Always succeeds.
engine::audio::Result BeatEventCallback(engine::audio::CallbackType type, engine::audio::EventInstance instance,
                                        void* parameters);

// ---- diagnostics

// Looks up the fixed events the game plays and logs those that are missing.
void CheckIfEventPathsAreValid();

}  // namespace ToolsAudio
