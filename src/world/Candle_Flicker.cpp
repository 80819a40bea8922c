/*
 * Moves a light's intensity in random steps around the value it had at InitializeFlicker. Update
 * starts the DoFlicker coroutine when FlickerAllowed holds and none is running; the coroutine
 * tests the same condition before each step and clears flickering_ when it ends, so that Update
 * can start the next one.
 */
#include "world/Candle_Flicker.h"

#include <algorithm>

#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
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

bool Candle_Flicker::FlickerAllowed() const {
  const Obj_Properties_Class* candle = parentCandle.get();
  if (stopFlickering || !candle || !candle->gameObject().activeInHierarchy() || !lightSource_ ||
      !lightSource_->enabled())
    return false;
  const auto parent = candle->pickUpProperties.currentParentType;
  return parent == Obj_Properties_Class::PickUpParent::DropSurface ||
         parent == Obj_Properties_Class::PickUpParent::Container;
}

void Candle_Flicker::Update() {
  if (flickering_ || !FlickerAllowed()) return;
  flickering_ = true;
  StartCoroutine(DoFlicker());
}

void Candle_Flicker::OnDisable() {
  StopAllCoroutines();
  // A stopped coroutine never reaches its own last line; without this, Update would not start
  // another.
  flickering_ = false;
}

engine::Routine Candle_Flicker::DoFlicker() {
  while (FlickerAllowed()) {
    // With a base of 1 the target lies between 0.8 and 1.2. At strength 300 a worldDeltaTime of
    // 1/60 gives 5, capped to 1, so the light jumps right to the target; at 0 it holds still.
    const float target = engine::Random::Range(baseIntensity_ - maxReduction, baseIntensity_ + maxIncrease);
    lightSource_->intensity = engine::Mathf::Lerp(lightSource_->intensity, target,
                                                  std::min(1.0f, strength * World_Interactions::worldDeltaTime));
    co_await engine::WaitForSeconds{rateDamping};
  }
  flickering_ = false;
}
