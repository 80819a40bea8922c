#include "audio/AudioEventInstance.h"

#include "audio/AudioObject.h"
#include "core/Manager.h"
#include "core/Utilities.h"

void AudioEventInstance::Awake() {
  if (eventID == 0) {
    Utilities::LogError("AudioEventInstance(" + gameObject().name() + ") was created but no eventID was assigned!");
    return;
  }
  audioObjectInstance = std::make_shared<AudioObject>();
  audioObjectInstance->noRoomOcclusion = noRoomOcclusion;
  audioObjectInstance->isPlaying = true;
  if (Manager* hub = Manager::FindHub()) hub->onAwakeWorldAmbientAudioEventInstances.push_back(this);
}
