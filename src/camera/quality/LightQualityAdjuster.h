#pragma once
// The quality adjuster of a light: the game says whether it wants the light
// on, the quality profile decides how it shines. Until the profiles exist the
// wanted state is applied as it is.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Light;
}

namespace Kestrune::Lights {

class LightQualityAdjuster : public engine::Component {
 public:
  engine::Ref<engine::Light> lightComponent;
  // Whether the game wants the light on.
  bool desiredState = true;

  void Awake() override;
  void SetDesiredState(bool enabled);
};

}  // namespace Kestrune::Lights
