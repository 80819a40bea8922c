#include "animation/PlayerStates.h"

std::string PlayerStatesName(PlayerStates state) {
  switch (state) {
#define PLAYER_STATES_CASE(name, value) \
  case PlayerStates::name: return #name;
    PLAYER_STATES(PLAYER_STATES_CASE)
#undef PLAYER_STATES_CASE
  }
  return std::to_string(static_cast<int>(state));
}

std::string PlayerStateDetailsName(PlayerStateDetails detail) {
  switch (detail) {
#define PLAYER_STATE_DETAILS_CASE(name, value) \
  case PlayerStateDetails::name: return #name;
    PLAYER_STATE_DETAILS(PLAYER_STATE_DETAILS_CASE)
#undef PLAYER_STATE_DETAILS_CASE
  }
  return std::to_string(static_cast<int>(detail));
}
