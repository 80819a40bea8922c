#pragma once
// The audio listener. While enabled it is one of the middleware's listeners
// (by its object). It hovers above the camera target of the room the player
// is in: it jumps from room to room and holds still within one.
#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class Player_Properties;

class AudioListener_Manager : public engine::Component {
 public:
  // The player; set at every level set-up, cleared by a reload.
  engine::Ref<Player_Properties> parentActorProperties;

  // The height the listener hovers at.
  static constexpr float kListenerHeight = 2.0f;

  // The id the middleware knows the object's listener by.
  static std::uint64_t ListenerId(const engine::GameObject& object);

  void OnEnable() override;
  void OnDisable() override;
  // Level rotation; over the player's room when there is a player; the pose
  // goes to the middleware.
  void Update() override;
};
