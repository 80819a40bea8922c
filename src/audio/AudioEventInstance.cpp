/*
 * Gives each instance its own AudioObject and, on Awake, queues it on the hub if it has an event
 * id.
 */
#include "audio/AudioEventInstance.h"

#include "audio/AudioObject.h"
#include "core/Manager.h"
#include "engine/core/Log.h"

AudioEventInstance::AudioEventInstance() : audioObjectInstance(std::make_shared<AudioObject>()) {}

void AudioEventInstance::Awake() {
  manager = Manager::FindHub();
  if (eventID == AudioEventInstanceID::None) {
    // Without an id the instance stays off the hub's list.
    engine::Debug::LogError("AudioEventInstance(" + gameObject().name() + ") was created but no eventID was assigned!");
    return;
  }
  if (manager) manager->onAwakeWorldAmbientAudioEventInstances.push_back(this);
}
