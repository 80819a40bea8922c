#pragma once
// The active state of one executor: what the actor is doing, the animation it
// plays and the step of a running go-to.
#include "actions/ActionTypes.h"
#include "actions/PlayerActionAnims.h"
#include "actions/PlayerActions.h"

struct PlayerInteraction {
  PlayerActions activePlayerAction = PlayerActions::Idle;
  PlayerActionAnims activeActionAnim = PlayerActionAnims::None;
  GoToActionSteps activeGoToActionStep = GoToActionSteps::None;

  void Clear() {
    activePlayerAction = PlayerActions::Idle;
    activeActionAnim = PlayerActionAnims::None;
    activeGoToActionStep = GoToActionSteps::None;
  }
  void Clone(const PlayerInteraction& other) { *this = other; }
};
