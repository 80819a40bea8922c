#pragma once
// Sound instance and bus operations.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {
enum class StopMode;
}
class AudioObject;
class Manager;
class Obj_Properties_Class;
enum class AudioObjecType;
enum class OneShotEvent : int;

namespace ToolsAudio {

inline constexpr const char* busWorld = "bus:/Master/WorldSfx";
inline constexpr const char* busVoice = "bus:/Master/WorldVO";
inline constexpr const char* busMusic = "bus:/Master/WorldMusic";
inline constexpr const char* busMenu = "bus:/Master/Menu";

inline constexpr const char* eventMusicLoadingScreen = "event:/Music/Music_Loading";
inline constexpr const char* eventMusicLoadingScreenLogo = "event:/Music/Music_Logo";

// A new sound instance of the event, not yet playing; its middleware instance
// stays invalid (logged) when no loaded bank holds the path.
std::shared_ptr<AudioObject> CreateAudioEventInstance(std::string_view eventPath, AudioObjecType type);
// Starts the instance.
void PlayAudioEvent(AudioObject& instance);

// Stops the instance at once; releases it when destroy is set.
void StopAudioEvent(AudioObject& instance, bool destroy);
// Stops the instance (AllowFadeOut lets its authored release run); releases it when destroy is set.
void StopAudioEvent(AudioObject& instance, engine::audio::StopMode mode, bool destroy);
// Mutes or unmutes the bus (the world bus takes the voice bus with it); a
// logged no-op while the audio runtime is not initialised.
void MuteSelectedAudioBus(std::string_view busPath, bool mute);
// Stops every event on the bus at once.
void StopAllBusEventsImmediately(std::string_view busPath);
// Releases each instance's event.
void ReleaseAudioObjectListInstances(const std::vector<std::shared_ptr<AudioObject>>& list);
// Pitch := the scale; a timeline-dependent instance goes to the world clock.
void SetAudioInstanceToWorldProperties(float timeScale, AudioObject& instance, Manager* manager);

// The one-shot sounds' folder; the reactions play their own event.
inline constexpr const char* oneShotEventPath = "event:/Sfx/OneShot/";
inline constexpr const char* eventActorReactionsPath = "event:/Sfx/Characters/Reactions";
// The one-shot's event path: the folder + its name, the reactions event for actorReaction.
std::string GetPathFromOneShotEvent(OneShotEvent oneShotEvent);
// The folder + the text as given; exactly "actorReaction" gives the reactions event.
std::string GetPathFromOneShotEvent(std::string_view oneShotEventAsString);
// The member of that name, ignoring case; another name logs "PlaySfx(name)
// Clip name does NOT exist in the OneShotEvent Enum list! ERROR:" and gives None.
OneShotEvent GetOneShotEventFromString(std::string_view oneShotEventAsString);

// The sounds of the interactive objects.
inline constexpr const char* objectsEventPath = "event:/Sfx/Objects/";
// The folder + the object's kind + "/" + its identity; a door adds "Elevator"
// (its room is the elevator) or "Sliding".
std::string GetObjectEventPath(const Obj_Properties_Class& objProperties);

// The folder of the ambience events; an emitter's event is this + its ID's name.
inline constexpr const char* ambienceEventPath = "event:/Ambience/";

}  // namespace ToolsAudio
