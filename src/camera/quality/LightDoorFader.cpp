/*
 * Follows a door's state with a light's intensity. Door events go to SetIntensity, which either
 * writes the value at once or starts a fade that Update carries on. Enabling and disabling set the
 * intensity without a fade, and the subscription made in Awake lasts until OnDestroy, so events
 * reaching a disabled fader are ignored.
 */
#include "camera/quality/LightDoorFader.h"

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Light.h"
#include "engine/time/Time.h"

namespace Kestrune::Lights {

void LightDoorFader::Awake() {
  lightComponent = gameObject().GetComponent<engine::Light>();
  // Has to be read before the first SetIntensity, which may write 0 for a closed door.
  if (const engine::Light* light = lightComponent.get()) defaultIntensity = light->intensity;
  currentIntensity = defaultIntensity;
  if (Obj_Properties_Class* followed = door.get()) {
    // Remembered apart from the public door field, so that the token goes back to the door that
    // issued it even if the field changes.
    subscribedDoor_ = followed;
    doorToken_ = followed->doorProperties.DoorStateChanged.Subscribe([this](DoorState state) { OnDoorStateChanged(state); });
  }
}

// Destroyed before its door, the fader must not be called by it again.
void LightDoorFader::OnDestroy() {
  if (Obj_Properties_Class* followed = subscribedDoor_.get())
    followed->doorProperties.DoorStateChanged.Unsubscribe(doorToken_);
  subscribedDoor_ = nullptr;
}

void LightDoorFader::OnEnable() {
  const bool closed = door && door->doorProperties.doorState == DoorState::Closed;
  SetIntensity(closed ? 0.0f : defaultIntensity, true);
}

void LightDoorFader::OnDisable() { SetIntensity(defaultIntensity, true); }

void LightDoorFader::OnDoorStateChanged(DoorState state) {
  if (!isActiveAndEnabled()) return;
  switch (state) {
    case DoorState::Opening: SetIntensity(defaultIntensity, false); break;
    case DoorState::Open: SetIntensity(defaultIntensity, true); break;
    case DoorState::Closing: SetIntensity(0.0f, false); break;
    case DoorState::Closed:
    case DoorState::ForceClosed: SetIntensity(0.0f, true); break;
    case DoorState::None: break;
  }
}

void LightDoorFader::SetIntensity(float intensity, bool instant) {
  if (instant) {
    currentIntensity = intensity;
    if (engine::Light* light = lightComponent.get()) light->intensity = intensity;
    currentFadeAmount = 0.0f;
    return;
  }
  if (intensity == currentIntensity) {
    currentFadeAmount = 0.0f;
    return;
  }
  currentFadeAmount = intensity > currentIntensity ? fadeSpeed : -fadeSpeed;
  targetIntensity = intensity;
}

void LightDoorFader::Update() {
  if (engine::Mathf::Approximately(currentFadeAmount, 0.0f)) return;
  const float before = currentIntensity;
  currentIntensity += currentFadeAmount * engine::Time::deltaTime();
  // A frame can step past the target: from 0.03 towards 0, a 0.1 s frame at the default speed
  // gives about -0.026, which is then set to exactly 0.
  const bool reached = (before < targetIntensity && currentIntensity >= targetIntensity) ||
                       (before > targetIntensity && currentIntensity <= targetIntensity);
  if (reached) {
    currentIntensity = targetIntensity;
    currentFadeAmount = 0.0f;
  }
  if (engine::Light* light = lightComponent.get()) light->intensity = currentIntensity;
}

}  // namespace Kestrune::Lights
