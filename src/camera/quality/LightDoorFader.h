#pragma once
// Dims a light behind a door while the door is closed, fading it with the
// door's movement at a fixed speed per second of the engine's frame time.
// Idle at the intensity it last wrote, or fading towards a target.
#include "engine/core/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "world/Obj_Properties_Class.h"

namespace engine {
class Light;
}

namespace Kestrune::Lights {

class LightDoorFader : public engine::Component {
 public:
  using DoorState = Obj_Properties_Class::DoorState;

  // The door the light follows.
  engine::Ref<Obj_Properties_Class> door;
  // Intensity change per second of a fade: 1.8 s from 1 to 0.
  float fadeSpeed = 0.5555556f;
  engine::Ref<engine::Light> lightComponent;
  // The open-door intensity: the light's at creation.
  float defaultIntensity = 0.0f;
  float currentIntensity = 0.0f;
  // Signed change per second of the running fade; 0 when none runs.
  float currentFadeAmount = 0.0f;
  float targetIntensity = 0.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void OnDoorStateChanged(DoorState state);
  // At once, or a fade towards the intensity.
  void SetIntensity(float intensity, bool instant);

 private:
  engine::Ref<Obj_Properties_Class> subscribedDoor_;
  engine::Event<>::Token doorToken_ = 0;
};

}  // namespace Kestrune::Lights
