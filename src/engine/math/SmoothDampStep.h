#pragma once
// The critically damped spring step shared by the vector types' SmoothDamp.
// V needs +, -, * and / by float, Dot and ClampMagnitude.
#include "engine/math/Mathf.h"

namespace engine::detail {

template <class V>
V SmoothDampStep(const V& current, const V& targetIn, V& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  // The speed limit bounds the whole step, not each axis.
  const V change = V::ClampMagnitude(current - targetIn, maxSpeed * smoothTime);
  const V target = current - change;

  const V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  V output = target + (change + temp) * exp;

  // Never overshoot: stop at the target.
  if (V::Dot(targetIn - current, output - targetIn) > 0.0f) {
    output = targetIn;
    currentVelocity = (output - targetIn) / deltaTime;
  }
  return output;
}

}  // namespace engine::detail
