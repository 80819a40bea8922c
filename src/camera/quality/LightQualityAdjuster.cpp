#include "camera/quality/LightQualityAdjuster.h"

#include "engine/objects/GameObject.h"
#include "engine/rendering/Light.h"

namespace Kestrune::Lights {

void LightQualityAdjuster::Awake() {
  lightComponent = gameObject().GetComponent<engine::Light>();
  if (lightComponent) desiredState = lightComponent->enabled();
}

void LightQualityAdjuster::SetDesiredState(bool enabled) {
  desiredState = enabled;
  if (lightComponent) lightComponent->SetEnabled(desiredState);
}

}  // namespace Kestrune::Lights
