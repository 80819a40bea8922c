#include "audio/SFX_Interactions.h"

#include <string>

#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"

namespace {

// The surface value that writes no "ObjectType" parameter.
constexpr int kNoObjectType = 999;

// A started instance of the event; without a running audio runtime or a bank
// holding the path, the record alone (silent).
std::shared_ptr<AudioObject> StartSound(std::string_view eventPath, AudioObjecType type) {
  auto sound = std::make_shared<AudioObject>();
  sound->eventPath = std::string(eventPath);
  sound->audioType = type;
  sound->isPlaying = true;
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  engine::audio::AudioSystem* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  if (audio && audio->isInitialized() && audio->CreateInstance(eventPath, &sound->instance) == engine::audio::Result::Ok)
    sound->instance.start();
  return sound;
}

// The sound sits at the object and follows it.
void FollowObject(AudioObject& sound, engine::GameObject* parent) {
  if (!parent) return;
  sound.position = parent->transform().position();
  if (sound.instance.isValid())
    engine::Runtime::Current().GetService<engine::audio::AudioSystem>().AttachInstanceToGameObject(sound.instance,
                                                                                                   parent);
}

}  // namespace

std::shared_ptr<AudioObject> SFX_Interactions::PlayObjectWorldEventInstance(std::string_view eventPath, TrackID track,
                                                                           engine::GameObject* parent) {
  auto sound = StartSound(eventPath, AudioObjecType::ObjectTrack);
  sound->trackID = static_cast<int>(track);
  FollowObject(*sound, parent);
  return sound;
}

std::shared_ptr<AudioObject> SFX_Interactions::PlayObjectWorldEventInstance(std::string_view eventPath, TrackID track,
                                                                           ObjectType objectType,
                                                                           const engine::Vector3& position) {
  auto sound = StartSound(eventPath, AudioObjecType::ObjectTrack);
  sound->trackID = static_cast<int>(track);
  sound->objectType = static_cast<int>(objectType);
  sound->position = position;
  if (sound->instance.isValid()) {
    engine::audio::Attributes3D attributes;
    attributes.position = position;
    sound->instance.set3DAttributes(attributes);
    if (sound->objectType != kNoObjectType)
      sound->instance.setParameterByName("ObjectType", static_cast<float>(sound->objectType));
  }
  return sound;
}

std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(std::string_view eventPath,
                                                                            const engine::Vector3& position,
                                                                            bool noRoomOcclusion, AudioObjecType type) {
  auto sound = StartSound(eventPath, type);
  sound->position = position;
  sound->noRoomOcclusion = noRoomOcclusion;
  if (sound->instance.isValid()) {
    engine::audio::Attributes3D attributes;
    attributes.position = position;
    sound->instance.set3DAttributes(attributes);
  }
  return sound;
}

std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                                             engine::GameObject* parent,
                                                                             AudioObjecType type) {
  auto sound = StartSound(ToolsAudio::GetPathFromOneShotEvent(oneShotEvent), type);
  FollowObject(*sound, parent);
  return sound;
}
