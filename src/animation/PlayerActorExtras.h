#pragma once
// Components the player's object carries in authored scenes without any
// behaviour of their own, and the slow-motion switch an authored control may use.
#include "engine/objects/Component.h"

class Player_Actions : public engine::Component {};

class Player_DestinationMarker : public engine::Component {
 public:
  bool rotationIsValid = false;
};

class Player_InputRecorder : public engine::Component {};

class SlowmoToggler : public engine::Component {
 public:
  static constexpr float slowTimeScale = 0.25f;
  // The engine's clock at a quarter speed, or back to normal.
  void Slowmo(bool slow);
};
