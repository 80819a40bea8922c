#pragma once
// The audio listener, following one actor.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Player_Properties;

class AudioListener_Manager : public engine::Component {
 public:
  engine::Ref<Player_Properties> parentActorProperties;
};
