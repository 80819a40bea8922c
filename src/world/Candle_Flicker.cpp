#include "world/Candle_Flicker.h"

#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Light.h"
#include "world/Obj_Properties_Class.h"

void Candle_Flicker::InitializeFlicker(Obj_Properties_Class* candle) {
  parentCandle = candle;
  lightSource_ = gameObject().GetComponent<engine::Light>();
  if (!lightSource_) {
    Utilities::LogError("Candle_Flicker(" + gameObject().name() + ") is missing its light!");
    return;
  }
  baseIntensity_ = lightSource_->intensity;
}
