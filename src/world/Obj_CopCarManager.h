#pragma once
// The police car that brings the officer: it arrives with siren and flashing
// lights and later drives off.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Light;
}

class Obj_CopCarManager : public engine::Component {
 public:
  enum class CarAnimation { Reset = 1, Start = 2, StartFast = 3, Depart = 4 };

  engine::Ref<engine::Light> lightRed;
  engine::Ref<engine::Light> lightBlue;
  engine::Ref<engine::GameObject> flareRed;
  engine::Ref<engine::GameObject> flareBlue;
  bool enableFlickerLights = false;

  // Every level start: no flicker, lights and flares off, the car's animator
  // ("CarAnimation", "doAction") back at its reset.
  void ResetCarArrival();
};
