#pragma once
// The flicker of a candle's flame, on the candle's light: only while the lit
// candle stands on a surface or in a container, never while carried.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Light;
}
class Obj_Properties_Class;

class Candle_Flicker : public engine::Component {
 public:
  float maxReduction = 0.2f;
  float maxIncrease = 0.2f;
  // Seconds between two steps.
  float rateDamping = 0.1f;
  float strength = 300.0f;
  bool stopFlickering = false;
  engine::Ref<Obj_Properties_Class> parentCandle;

  // Binds the flicker to its candle and takes the light's intensity as the base.
  void InitializeFlicker(Obj_Properties_Class* candle);
  void Update() override;
  // A flame switched off stops its steps; the next allowed frame starts them again.
  void OnDisable() override;
  bool isFlickering() const { return flickering_; }

 private:
  bool FlickerAllowed() const;
  engine::Routine DoFlicker();

  engine::Ref<engine::Light> lightSource_;
  float baseIntensity_ = 0.0f;
  bool flickering_ = false;
};
