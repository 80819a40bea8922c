/*
 * Starts world and inventory sounds and keeps the running ones matched to the player's room. The
 * public play presets only fill in defaults and end in Play, which picks a hub list and hands the
 * request to ToolsAudio. World and inventory sounds share one tracking list here but use different
 * hub lists, so Update runs the upkeep once against each. After that it sets the room parameter of
 * the ambience emitters and refreshes the occlusion of the world sounds.
 * DropUnlistedSingleAudioInstances removes tracking entries whose sound is in neither hub list.
 */
#include "audio/SFX_Interactions.h"

#include <algorithm>
#include <string>

#include "animation/Player_Properties.h"
#include "animation/Timeline_Manager.h"
#include "audio/AudioEventInstance.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "audio/ToolsAudioVoice.h"
#include "core/ToolsScenes.h"
#include "core/World_Interactions.h"
#include "narrative/ActorContent.h"
#include "story/Story_World.h"
#include "world/Hotspot.h"

// Gives null when there is no hub or the hub has no sound component, so the result has to be
// checked before use.
SFX_Interactions* SFX_Interactions::FromHub() {
  Manager* hub = Manager::FindHub();
  return hub ? hub->sfxInteractions.get() : nullptr;
}

void SFX_Interactions::Awake() { manager = GetComponent<Manager>(); }

// The callback is stored in ToolsAudio rather than in this component, so it stays set after the
// component is gone unless something replaces it.
void SFX_Interactions::Start() { ToolsAudio::dialogueCallback = ToolsAudio::DialogueEventCallback; }

// Looks only on this component's own object and does not fall back on FindHub as
// Music_Interactions does. The result is null when no Manager sits beside it.
Manager* SFX_Interactions::Hub() {
  if (!manager) manager = GetComponent<Manager>();
  return manager.get();
}

// The common end of all the presets. A new preset should go through here as well, so that its
// sound lands in the tracking list and in the matching hub list.
std::shared_ptr<AudioObject> SFX_Interactions::Play(std::string_view eventPath, TrackID trackID,
                                                    ObjectType objectType, Manager::Actors parentActor,
                                                    engine::GameObject* parentObject, engine::Transform* targetActor,
                                                    PlayerActions targetAction, bool noRoomOcclusion,
                                                    const engine::Vector3& selectedPos, AudioObjecType audioType,
                                                    bool interfaceSound) {
  Manager* hub = Hub();
  ToolsAudio::AudioObjectList* instances = nullptr;
  // Interface sounds join the music list, so UpdateWorldAudioInstances, which walks only the world
  // list, does not change their room occlusion. Without a hub the list stays null and the request
  // is still passed on.
  if (hub) instances = interfaceSound ? &hub->musicWorldAudioEventInstances : &hub->worldAudioEventInstances;
  return ToolsAudio::InternalPlaySingleAudioEventInstance(eventPath, trackID, objectType, parentActor, parentObject,
                                                         targetActor, targetAction, noRoomOcclusion, selectedPos,
                                                         &worldSingleAudioInstancesEventList, instances, audioType);
}

// ---- the presets

namespace {
using Actors = Manager::Actors;
// Stands for "no position" in the presets that attach to an object or play without a place.
const engine::Vector3 kNoPosition;
}  // namespace

// The one preset that sets interfaceSound, which sends its sound to the music list instead of the
// world list.
std::shared_ptr<AudioObject> SFX_Interactions::PlaySingleAudioInventoryEventInstance(std::string_view eventPath,
                                                                                    TrackID trackID) {
  return Play(eventPath, trackID, ObjectType::None, Actors::None, nullptr, nullptr, PlayerActions::Idle, false,
              kNoPosition, AudioObjecType::InventoryWorld, true);
}

// The overloads of this name take the event path as given and fix the type to SfxWorld. They
// differ in what else the caller may choose: track, object type, target, or a position in place of
// the parent.
std::shared_ptr<AudioObject> SFX_Interactions::PlayObjectWorldEventInstance(std::string_view audioObjectEventPath,
                                                                           TrackID trackID,
                                                                           engine::GameObject* parentObject) {
  return Play(audioObjectEventPath, trackID, ObjectType::None, Actors::None, parentObject, nullptr,
              PlayerActions::Idle, false, kNoPosition, AudioObjecType::SfxWorld);
}

// Adds a target and its action to the request, both handed on to ToolsAudio unchanged.
std::shared_ptr<AudioObject> SFX_Interactions::PlayObjectWorldEventInstance(std::string_view audioObjectEventPath,
                                                                           TrackID trackID,
                                                                           engine::GameObject* parentObject,
                                                                           engine::Transform* targetActor,
                                                                           PlayerActions targetAction) {
  return Play(audioObjectEventPath, trackID, ObjectType::None, Actors::None, parentObject, targetActor, targetAction,
              false, kNoPosition, AudioObjecType::SfxWorld);
}

std::shared_ptr<AudioObject> SFX_Interactions::PlayObjectWorldEventInstance(std::string_view audioObjectEventPath,
                                                                           engine::GameObject* parentObject) {
  return Play(audioObjectEventPath, TrackID::None, ObjectType::None, Actors::None, parentObject, nullptr,
              PlayerActions::Idle, false, kNoPosition, AudioObjecType::SfxWorld);
}

// The variant for a sound that depends on the object it is about: objectType is passed through,
// where the shorter overloads send None.
std::shared_ptr<AudioObject> SFX_Interactions::PlayObjectWorldEventInstance(std::string_view audioObjectEventPath,
                                                                           TrackID trackID, ObjectType objectType,
                                                                           engine::GameObject* parentObject) {
  return Play(audioObjectEventPath, trackID, objectType, Actors::None, parentObject, nullptr, PlayerActions::Idle,
              false, kNoPosition, AudioObjecType::SfxWorld);
}

// Plays at a fixed point, so no parent object is passed and the sound is not tied to one.
std::shared_ptr<AudioObject> SFX_Interactions::PlayObjectWorldEventInstance(std::string_view audioObjectEventPath,
                                                                           TrackID trackID, ObjectType objectType,
                                                                           const engine::Vector3& selectedPos) {
  return Play(audioObjectEventPath, trackID, objectType, Actors::None, nullptr, nullptr, PlayerActions::Idle, false,
              selectedPos, AudioObjecType::SfxWorld);
}

// Translates the id to a path first, as do the other overloads that take a OneShotEvent. The type
// is fixed to SfxWorld here, but the caller may switch room occlusion off.
std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                                            engine::GameObject* parentObject,
                                                                            bool noRoomOcclusion) {
  return Play(ToolsAudio::GetPathFromOneShotEvent(oneShotEvent), TrackID::None, ObjectType::None, Actors::None,
              parentObject, nullptr, PlayerActions::Idle, noRoomOcclusion, kNoPosition, AudioObjecType::SfxWorld);
}

// Of the one-shot presets this is the one that accepts a track; the others send TrackID::None.
std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotReactionEventInstance(OneShotEvent oneShotEvent,
                                                                               TrackID trackID,
                                                                               engine::GameObject* parentObject,
                                                                               AudioObjecType selectedAudioType) {
  return Play(ToolsAudio::GetPathFromOneShotEvent(oneShotEvent), trackID, ObjectType::None, Actors::None,
              parentObject, nullptr, PlayerActions::Idle, false, kNoPosition, selectedAudioType);
}

std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                                            const engine::Vector3& selectedPos,
                                                                            bool noRoomOcclusion,
                                                                            AudioObjecType selectedAudioType) {
  return Play(ToolsAudio::GetPathFromOneShotEvent(oneShotEvent), TrackID::None, ObjectType::None, Actors::None,
              nullptr, nullptr, PlayerActions::Idle, noRoomOcclusion, selectedPos, selectedAudioType);
}

// Shorthand for the overload above with noRoomOcclusion set to false, so room occlusion applies.
std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                                            const engine::Vector3& selectedPos,
                                                                            AudioObjecType selectedAudioType) {
  return PlayOneShotWorldEventInstance(oneShotEvent, selectedPos, false, selectedAudioType);
}

// The string here is a complete event path and is used as it is. The overloads that call their
// string oneShotEventName translate it first, so the two kinds of string must not be swapped.
std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(std::string_view oneShotEventPath,
                                                                            const engine::Vector3& selectedPos,
                                                                            bool noRoomOcclusion,
                                                                            AudioObjecType selectedAudioType) {
  return Play(oneShotEventPath, TrackID::None, ObjectType::None, Actors::None, nullptr, nullptr, PlayerActions::Idle,
              noRoomOcclusion, selectedPos, selectedAudioType);
}

// Takes an event name, not a path, and is the only preset that passes a parent actor; the others
// send Actors::None.
std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(std::string_view oneShotEventName,
                                                                            Manager::Actors parentActor,
                                                                            engine::GameObject* parentObject,
                                                                            AudioObjecType selectedAudioType) {
  return Play(ToolsAudio::GetPathFromOneShotEvent(oneShotEventName), TrackID::None, ObjectType::None, parentActor,
              parentObject, nullptr, PlayerActions::Idle, false, kNoPosition, selectedAudioType);
}

std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                                            engine::GameObject* parentObject,
                                                                            AudioObjecType selectedAudioType) {
  return Play(ToolsAudio::GetPathFromOneShotEvent(oneShotEvent), TrackID::None, ObjectType::None, Actors::None,
              parentObject, nullptr, PlayerActions::Idle, false, kNoPosition, selectedAudioType);
}

// Combines a fixed position with a target and action; the position is where the sound plays, and
// no parent is given.
std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                                            const engine::Vector3& selectedPos,
                                                                            engine::Transform* targetActor,
                                                                            PlayerActions targetAction,
                                                                            AudioObjecType selectedAudioType) {
  return Play(ToolsAudio::GetPathFromOneShotEvent(oneShotEvent), TrackID::None, ObjectType::None, Actors::None,
              nullptr, targetActor, targetAction, false, selectedPos, selectedAudioType);
}

// The same request as the overload above, but with the event given by name and translated to its
// path.
std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(std::string_view oneShotEventName,
                                                                            const engine::Vector3& selectedPos,
                                                                            engine::Transform* targetActor,
                                                                            PlayerActions targetAction,
                                                                            AudioObjecType selectedAudioType) {
  return Play(ToolsAudio::GetPathFromOneShotEvent(oneShotEventName), TrackID::None, ObjectType::None, Actors::None,
              nullptr, targetActor, targetAction, false, selectedPos, selectedAudioType);
}

// ---- per frame

void SFX_Interactions::Update() {
  Manager* hub = Hub();
  if (!hub) return;
  // The tracking list holds sounds from both hub lists, so the upkeep is run against each of them.
  ToolsAudio::ManageSingleAudioInstanceList(worldSingleAudioInstancesEventList, hub->worldAudioEventInstances);
  ToolsAudio::ManageSingleAudioInstanceList(worldSingleAudioInstancesEventList, hub->musicWorldAudioEventInstances);
  UpdateLocationDependentWorldAmbientAudioInstances();
  UpdateWorldAudioInstances();
}

// Refreshes room occlusion only during active play. In the main menu, in a cutscene, during a
// level set-up or without an active actor it returns early, and the sounds keep the occlusion they
// last had.
void SFX_Interactions::UpdateWorldAudioInstances() {
  Manager* hub = Hub();
  if (!hub || ToolsScenes::activeSceneType == SceneType::None) return;
  if (hub->worldInteractions && hub->worldInteractions->showingMainMenu) return;
  if (hub->timelineManager && hub->timelineManager->inCutscene) return;
  if (hub->isStartingNewLevelSetup) return;
  const Story_World* world = hub->storyWorld.get();
  if (!world || !world->currentActorContent || !world->currentActorContent->isActive) return;
  for (const auto& sound : hub->worldAudioEventInstances)
    if (sound) ToolsAudio::UpdateAudioObjectRoomOcclusion(*sound, hub);
}

// Switches each location-dependent ambience by the player's room: roomID becomes 1 on emitters in
// that room and 0 on those elsewhere. While the world is paused nothing is changed.
void SFX_Interactions::UpdateLocationDependentWorldAmbientAudioInstances() {
  Manager* hub = Hub();
  if (!hub || hub->worldAmbientAudioEventInstances.empty()) return;
  if (hub->worldInteractions && hub->worldInteractions->worldIsPaused) return;
  const Player_Properties* player = hub->actorPlayerProperties.get();
  // Without a player or hotspot the room is None. Emitters whose own location is None are skipped
  // below, so the two never count as a match and the remaining emitters are set to 0.
  const Manager::currentLocation playerRoom =
      player && player->currentHotspot ? player->currentHotspot->location : Manager::currentLocation::None;
  for (const auto& emitter : hub->worldAmbientAudioEventInstances) {
    AudioObject* sound = emitter ? emitter->audioObjectInstance.get() : nullptr;
    if (!sound || sound->instanceLocation == Manager::currentLocation::None) continue;
    const float wanted = sound->instanceLocation == playerRoom ? 1.0f : 0.0f;
    // Stays 0 if the read fails, in which case a wanted 1 is still written and a wanted 0 is not.
    float value = 0.0f;
    sound->eventInstance.getParameterByName("roomID", &value);
    // Written only on a change, so an ambience whose room state holds gets no call each frame. The
    // exact comparison works because the values written here are just 0 and 1.
    if (value != wanted) sound->eventInstance.setParameterByName("roomID", wanted);
  }
}

// Removes the tracking entries whose sound is in neither hub list, stopping the sound first if its
// instance is still valid. For use after hub lists have been emptied or trimmed from outside the
// upkeep.
void SFX_Interactions::DropUnlistedSingleAudioInstances() {
  Manager* hub = Hub();
  if (!hub) return;
  // Compares the shared pointers, so it looks for the same record and not for one with an equal
  // path.
  const auto listed = [](const ToolsAudio::AudioObjectList& list, const std::shared_ptr<AudioObject>& sound) {
    return std::find(list.begin(), list.end(), sound) != list.end();
  };
  auto& entries = worldSingleAudioInstancesEventList;
  // The predicate also stops sounds. That works because remove_if applies it exactly once to each
  // entry, so no sound is stopped twice through the same entry.
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [&](const SingleAudioInstance& entry) {
                                 const auto& sound = entry.audioInstance;
                                 // One list is enough to keep the entry: an inventory sound is
                                 // found only in the music list, a world sound only in the world
                                 // list. An entry without a sound fails the test and is dropped.
                                 if (sound && (listed(hub->worldAudioEventInstances, sound) ||
                                               listed(hub->musicWorldAudioEventInstances, sound)))
                                   return false;
                                 // An instance that is no longer valid has nothing left to stop,
                                 // so only its entry goes.
                                 if (sound && sound->eventInstance.isValid()) ToolsAudio::StopAudioEvent(*sound, true);
                                 return true;
                               }),
                entries.end());
}
