#include "actions/ActionTypes.h"

#include "actions/PlayerActions.h"

std::string ActionIDName(ActionID id) {
  switch (id) {
#define ACTION_ID_CASE(name, value) \
  case ActionID::name: return #name;
    ACTION_IDS(ACTION_ID_CASE)
#undef ACTION_ID_CASE
  }
  return std::to_string(static_cast<int>(id));
}

std::string PlayerActionsName(PlayerActions state) {
  switch (state) {
#define PLAYER_ACTIONS_CASE(name, value) \
  case PlayerActions::name: return #name;
    PLAYER_ACTIONS(PLAYER_ACTIONS_CASE)
#undef PLAYER_ACTIONS_CASE
  }
  return std::to_string(static_cast<int>(state));
}
