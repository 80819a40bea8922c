// Voice lines: recordings looked up by key in the loaded banks' audio tables and
// handed to the dialogue event's programmer sound.
#include <string>

#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "audio/ToolsAudioVoice.h"
#include "core/Utilities.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/data/Utf8.h"
#include "engine/objects/GameObject.h"

namespace ToolsAudio {

namespace {

engine::audio::AudioSystem* ReadyAudio() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  engine::audio::AudioSystem* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  return audio && audio->isInitialized() ? audio : nullptr;
}

}  // namespace

bool IsAudioKeyValid(std::string_view audioKeyNames) {
  engine::audio::AudioSystem* audio = ReadyAudio();
  if (!audio || audioKeyNames.empty()) return false;
  std::size_t start = 0;
  while (start <= audioKeyNames.size()) {
    const std::size_t comma = audioKeyNames.find(',', start);
    const std::string_view key =
        audioKeyNames.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    engine::audio::SoundInfo info;
    if (key.empty() || audio->GetSoundInfo(key, &info) != engine::audio::Result::Ok) return false;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return true;
}

std::string GetRandomKeyVariation(std::string_view audioKeyName) { return std::string(audioKeyName); }

std::shared_ptr<AudioObject> PlayDialogLine(std::string_view audioKeyName, engine::GameObject* source, int actor,
                                            std::vector<std::shared_ptr<AudioObject>>& worldAudioEventInstances,
                                            bool isLocal) {
  engine::audio::AudioSystem* audio = ReadyAudio();
  if (!audio) {
    Utilities::LogError("PlayDialogLine(" + std::string(audioKeyName) + ") ERROR: the audio runtime is not initialised!");
    return nullptr;
  }
  auto object = std::make_shared<AudioObject>();
  object->eventPath = dialogLineEventPath;
  object->audioType = AudioObjecType::ActorLine;
  object->noRoomOcclusion = isLocal;
  if (audio->CreateInstance(dialogLineEventPath, &object->eventInstance) != engine::audio::Result::Ok) return nullptr;
  const std::string key(audioKeyName);
  object->eventInstance.setCallback([audio, key](engine::audio::CallbackType type, engine::audio::EventInstance,
                                            void* parameters) {
    if (type == engine::audio::CallbackType::CreateProgrammerSound) {
      auto* properties = static_cast<engine::audio::ProgrammerSoundProperties*>(parameters);
      engine::audio::SoundInfo info;
      if (audio->GetSoundInfo(key, &info) == engine::audio::Result::Ok) {
        audio->CreateSound(info, &properties->sound);
        properties->subsoundIndex = info.subsoundIndex;
      }
    } else if (type == engine::audio::CallbackType::DestroyProgrammerSound) {
      static_cast<engine::audio::ProgrammerSoundProperties*>(parameters)->sound.release();
    }
    return engine::audio::Result::Ok;
  });
  object->eventInstance.setParameterByName("Actors", static_cast<float>(actor));
  if (source) audio->AttachInstanceToGameObject(object->eventInstance, source);
  object->eventInstance.start();
  worldAudioEventInstances.push_back(object);
  return object;
}

float GetAudioDialogLineStringLength(std::string_view text) {
  return static_cast<float>(engine::Utf8::Decode(text).size()) * 0.07f + 2.0f;
}

}  // namespace ToolsAudio
