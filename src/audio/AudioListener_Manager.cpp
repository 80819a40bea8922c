/*
 * Registers the object as a listener while it is enabled and sends its pose to the audio system
 * each frame. The object's address serves as the shared key: OnEnable adds it, Update finds the
 * listener's index by it and OnDisable removes it.
 */
#include "audio/AudioListener_Manager.h"

#include "animation/Player_Properties.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "world/Hotspot.h"

std::uint64_t AudioListener_Manager::ListenerId(const engine::GameObject& object) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&object));
}

void AudioListener_Manager::OnEnable() {
  if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
    runtime->GetService<engine::audio::AudioSystem>().AddListener(ListenerId(gameObject()));
}

void AudioListener_Manager::OnDisable() {
  // Unlike OnEnable, this looks the service up with FindService and checks for null, so disabling
  // works when no audio service is found.
  if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
    if (auto* audio = runtime->FindService<engine::audio::AudioSystem>()) audio->RemoveListener(ListenerId(gameObject()));
}

void AudioListener_Manager::Update() {
  engine::Transform& self = transform();
  self.SetRotation(engine::Quaternion::identity);
  const Player_Properties* player = parentActorProperties.get();
  const engine::Transform* target =
      player && player->currentHotspot ? player->currentHotspot->cameraTarget.get() : nullptr;
  // Without a target the listener keeps its last position, but its pose is still sent.
  if (target) {
    const engine::Vector3 above = target->position();
    // The height is absolute, not an offset: a target at (3, 5, -1) puts the listener at (3, 2,
    // -1).
    self.SetPosition(engine::Vector3(above.x, kListenerHeight, above.z));
  }
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  auto* audio = runtime ? runtime->FindService<engine::audio::AudioSystem>() : nullptr;
  if (!audio) return;
  const std::uint64_t id = ListenerId(gameObject());
  for (int index = 0; index < audio->numListeners(); ++index) {
    if (audio->GetListenerObject(index) != id) continue;
    engine::audio::Attributes3D pose;
    pose.position = self.position();
    pose.forward = self.forward();
    pose.up = self.up();
    audio->SetListenerAttributes(index, pose);
    return;
  }
}
