#pragma once
// The per-actor action executor. For now the parts the hub and the world
// controller use: the active action state and pausing.
#include "core/PauseType.h"
#include "engine/objects/Component.h"

// The action states the game code names so far.
enum class PlayerActions { Idle = 0, InDialog = 8, Paused = 29, SayingLine = 30, SpeedingUpTime = 42 };

class Player_Interactions : public engine::Component {
 public:
  struct ActiveActionInteraction {
    PlayerActions activePlayerAction = PlayerActions::Idle;
  };

  ActiveActionInteraction activeActionInteraction;
  // The state the actor had when the world paused.
  PlayerActions currentPlayerActionAtPausedState = PlayerActions::Idle;

  // Unless the actor is in a dialogue: remembers its state, switches to
  // Paused, stops its agent and halts its animator.
  void PauseActor(PauseType type);
  // The agent and animator go on; outside a dialogue the remembered state
  // comes back. The remembered state is then Idle.
  void UnPauseActor();
};
