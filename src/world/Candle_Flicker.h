#pragma once
// The flicker of a candle's flame, on the candle's light.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Light;
}
class Obj_Properties_Class;

class Candle_Flicker : public engine::Component {
 public:
  float maxReduction = 0.2f;
  float maxIncrease = 0.2f;
  float rateDamping = 0.1f;
  float strength = 300.0f;
  engine::Ref<Obj_Properties_Class> parentCandle;

  // Binds the flicker to its candle and takes the light's intensity as the base.
  void InitializeFlicker(Obj_Properties_Class* candle);

 private:
  engine::Ref<engine::Light> lightSource_;
  float baseIntensity_ = 0.0f;
};
