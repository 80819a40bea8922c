#include "audio/ToolsAudio.h"

#include <string>
#include <unordered_map>

#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "core/Utilities.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/data/Culture.h"
#include "engine/core/Runtime.h"
#include "story/Story_World.h"
#include "world/Obj_Properties_Class.h"

namespace ToolsAudio {

namespace {

// The bus when the audio runtime is up; invalid otherwise.
engine::audio::Bus FindBus(std::string_view busPath, std::string_view what) {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  engine::audio::AudioSystem* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  engine::audio::Bus bus;
  if (!audio || !audio->isInitialized()) {
    Utilities::LogWarning(std::string(what) + "(" + std::string(busPath) + "): the audio runtime is not initialised");
    return bus;
  }
  audio->GetBus(busPath, &bus);
  return bus;
}

}  // namespace

std::shared_ptr<AudioObject> CreateAudioEventInstance(std::string_view eventPath, AudioObjecType type) {
  auto object = std::make_shared<AudioObject>();
  object->eventPath = std::string(eventPath);
  object->audioType = type;
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  engine::audio::AudioSystem* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  if (!audio || !audio->isInitialized()) {
    Utilities::LogWarning("CreateAudioEventInstance(" + object->eventPath + "): the audio runtime is not initialised");
    return object;
  }
  audio->CreateInstance(eventPath, &object->instance);
  return object;
}

void PlayAudioEvent(AudioObject& instance) {
  instance.isPlaying = true;
  if (instance.instance.isValid()) instance.instance.start();
}

void StopAudioEvent(AudioObject& instance, engine::audio::StopMode mode, bool destroy) {
  instance.isPlaying = false;
  if (instance.instance.isValid()) instance.instance.stop(mode);
  if (destroy) {
    if (instance.instance.isValid()) instance.instance.release();
    instance.isReleased = true;
  }
}

void StopAudioEvent(AudioObject& instance, bool destroy) {
  instance.isPlaying = false;
  if (instance.instance.isValid()) instance.instance.stop(engine::audio::StopMode::Immediate);
  if (destroy) {
    if (instance.instance.isValid()) instance.instance.release();
    instance.isReleased = true;
  }
}

void MuteSelectedAudioBus(std::string_view busPath, bool mute) {
  engine::audio::Bus bus = FindBus(busPath, "MuteSelectedAudioBus");
  if (!bus.isValid()) return;
  bus.setMute(mute);
  if (busPath == busWorld) {
    engine::audio::Bus voice = FindBus(busVoice, "MuteSelectedAudioBus");
    if (voice.isValid()) voice.setMute(mute);
  }
}

void StopAllBusEventsImmediately(std::string_view busPath) {
  engine::audio::Bus bus = FindBus(busPath, "StopAllBusEvents");
  if (bus.isValid()) bus.stopAllEvents(engine::audio::StopMode::Immediate);
}

void ReleaseAudioObjectListInstances(const std::vector<std::shared_ptr<AudioObject>>& list) {
  for (const auto& item : list) {
    if (!item) continue;
    if (item->instance.isValid()) item->instance.release();
    item->isReleased = true;
  }
}

void SetAudioInstanceToWorldProperties(float timeScale, AudioObject& instance, Manager* /*manager*/) {
  instance.SetPitch(timeScale);
  if (instance.isTimelineDependent) instance.MatchTimelinePosition(Story_World::worldTime);
}

std::string GetPathFromOneShotEvent(OneShotEvent oneShotEvent) {
  return GetPathFromOneShotEvent(OneShotEventName(oneShotEvent));
}

std::string GetPathFromOneShotEvent(std::string_view oneShotEventAsString) {
  if (oneShotEventAsString == "actorReaction") return eventActorReactionsPath;
  return oneShotEventPath + std::string(oneShotEventAsString);
}

OneShotEvent GetOneShotEventFromString(std::string_view oneShotEventAsString) {
  static const std::unordered_map<std::string, OneShotEvent> byLowerName = [] {
    std::unordered_map<std::string, OneShotEvent> names;
#define ONE_SHOT_EVENT_ENTRY(name) names.emplace(engine::Culture::ToLowerInvariant(#name), OneShotEvent::name);
    ONE_SHOT_EVENTS(ONE_SHOT_EVENT_ENTRY)
#undef ONE_SHOT_EVENT_ENTRY
    return names;
  }();
  const auto found = byLowerName.find(engine::Culture::ToLowerInvariant(oneShotEventAsString));
  if (found != byLowerName.end()) return found->second;
  engine::Debug::LogError("PlaySfx(" + std::string(oneShotEventAsString) +
                          ") Clip name does NOT exist in the OneShotEvent Enum list! ERROR:");
  return OneShotEvent::None;
}

std::string GetObjectEventPath(const Obj_Properties_Class& objProperties) {
  using C = Obj_Properties_Class::objectClassList;
  std::string path = std::string(objectsEventPath) + std::string(Obj_Properties_Class::ObjectClassName(objProperties.objectClass)) +
                     "/" + std::string(ObjectIDName(objProperties.baseDescription.objectID));
  if (objProperties.objectClass == C::Door) {
    if (objProperties.doorProperties.location == Manager::currentLocation::Elevator) path += "Elevator";
    else if (objProperties.doorProperties.isSlidingDoor) path += "Sliding";
  }
  return path;
}

}  // namespace ToolsAudio
