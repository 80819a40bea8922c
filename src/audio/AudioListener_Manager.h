#pragma once
// The audio listener, following one actor. While enabled it is one of the
// middleware's listeners (by its object).
#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Player_Properties;

class AudioListener_Manager : public engine::Component {
 public:
  engine::Ref<Player_Properties> parentActorProperties;

  // The id the middleware knows the object's listener by.
  static std::uint64_t ListenerId(const engine::GameObject& object);

  void OnEnable() override;
  void OnDisable() override;
};
