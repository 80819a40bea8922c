#include "audio/AudioListener_Manager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

std::uint64_t AudioListener_Manager::ListenerId(const engine::GameObject& object) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&object));
}

void AudioListener_Manager::OnEnable() {
  if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
    runtime->GetService<engine::audio::AudioSystem>().AddListener(ListenerId(gameObject()));
}

void AudioListener_Manager::OnDisable() {
  if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
    if (auto* audio = runtime->FindService<engine::audio::AudioSystem>()) audio->RemoveListener(ListenerId(gameObject()));
}
