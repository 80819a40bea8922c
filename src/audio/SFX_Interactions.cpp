#include "audio/SFX_Interactions.h"

#include <string>

#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/ToolsAudio.h"
#include "audio/ToolsAudioVoice.h"
#include "engine/objects/GameObject.h"

namespace {

// A started instance of the event with the track and object type that are set;
// without the middleware or an event at the path, the record alone (silent).
std::shared_ptr<AudioObject> StartSound(std::string_view eventPath, AudioObjecType type, TrackID track,
                                        ObjectType objectType, const engine::Vector3& position,
                                        engine::GameObject* parent) {
  auto sound = ToolsAudio::CreateAudioEventInstance(eventPath, type);
  if (track != TrackID::None) sound->eventInstance.setParameterByName("trackID", static_cast<float>(track));
  if (objectType != ObjectType::None)
    sound->eventInstance.setParameterByName("ObjectType", static_cast<float>(objectType));
  ToolsAudio::PlayAudioEvent(*sound, position, parent);
  return sound;
}

}  // namespace

std::shared_ptr<AudioObject> SFX_Interactions::singleInventoryEventInstance;
TrackID SFX_Interactions::singleInventoryEventTrack = TrackID::None;

std::shared_ptr<AudioObject> SFX_Interactions::PlaySingleAudioInventoryEventInstance(std::string_view eventPath,
                                                                                    TrackID track) {
  singleInventoryEventInstance =
      StartSound(eventPath, AudioObjecType::InventoryWorld, track, ObjectType::None, engine::Vector3(), nullptr);
  singleInventoryEventTrack = track;
  return singleInventoryEventInstance;
}

void SFX_Interactions::Start() { ToolsAudio::dialogueCallback = ToolsAudio::DialogueEventCallback; }

std::shared_ptr<AudioObject> SFX_Interactions::PlayObjectWorldEventInstance(std::string_view eventPath, TrackID track,
                                                                           engine::GameObject* parent) {
  return StartSound(eventPath, AudioObjecType::SfxWorld, track, ObjectType::None, engine::Vector3(), parent);
}

std::shared_ptr<AudioObject> SFX_Interactions::PlayObjectWorldEventInstance(std::string_view eventPath, TrackID track,
                                                                           ObjectType objectType,
                                                                           const engine::Vector3& position) {
  return StartSound(eventPath, AudioObjecType::SfxWorld, track, objectType, position, nullptr);
}

std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(std::string_view eventPath,
                                                                            const engine::Vector3& position,
                                                                            bool noRoomOcclusion, AudioObjecType type) {
  auto sound = StartSound(eventPath, type, TrackID::None, ObjectType::None, position, nullptr);
  sound->noRoomOcclusion = noRoomOcclusion;
  return sound;
}

std::shared_ptr<AudioObject> SFX_Interactions::PlayOneShotWorldEventInstance(OneShotEvent oneShotEvent,
                                                                             engine::GameObject* parent,
                                                                             AudioObjecType type) {
  return StartSound(ToolsAudio::GetPathFromOneShotEvent(oneShotEvent), type, TrackID::None, ObjectType::None,
                    engine::Vector3(), parent);
}
