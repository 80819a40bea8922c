#pragma once
// The police car that brings the officer: it arrives with siren and flashing
// lights and later drives off.
#include <memory>
#include <string>

#include "engine/animation/AnimationEvent.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Light;
}
class AudioObject;
class Manager;

class Obj_CopCarManager : public engine::Component, public engine::AnimationEventReceiver {
 public:
  Obj_CopCarManager();
  enum class CarAnimation { Reset = 1, Start = 2, StartFast = 3, Depart = 4 };

  engine::Ref<Manager> manager;
  engine::Ref<engine::Light> lightRed;
  engine::Ref<engine::Light> lightBlue;
  engine::Ref<engine::GameObject> flareRed;
  engine::Ref<engine::GameObject> flareBlue;
  bool enableFlickerLights = false;
  engine::RoutineHandle flickerRedRoutine;
  engine::RoutineHandle flickerBlueRoutine;
  std::shared_ptr<AudioObject> activeCopSirenAudioObject;

  // Its animator joins the hub's animated objects; lights and flares off.
  void Awake() override;
  // Siren, flashing lights, and the arrival clip (the fast one in demo mode).
  void TriggerCarArrival(bool demoMode);
  // The siren stops and the car drives off.
  void TriggerCarDeparture();
  // Every level start: no flicker, lights and flares off, the car's animator
  // ("CarAnimation", "doAction") back at its reset, no siren.
  void ResetCarArrival();

  // Events of the car's clips.
  void CopsArrivalEvent();
  void CopsDepartureEvent();
  // The one-shot of that name at the car; an unknown name plays nothing.
  void PlaySfx(const std::string& oneShotEventName);

 private:
  void PlayCarAnimation(CarAnimation animation);
  // Toggles the light and its flare at random short intervals while flickering is on.
  engine::Routine FlickerLight(engine::Light* light, engine::GameObject* flare);
};
