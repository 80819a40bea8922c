#pragma once
// A boat on the water seen from the windows, rocking with game time.
#include "engine/objects/Component.h"

class BobbingBoat : public engine::Component {
 public:
  // Height cos(t) x 0.06 - 0.15; pitch sin(t) x 5 and roll sin(0.8 t) x 5
  // degrees; x, z and yaw kept.
  void Update() override;
};
