#include "actions/ActionTypes.h"

#include "actions/PlayerActions.h"
#include "core/EnumName.h"

DEFINE_ENUM_NAME(ActionIDName, ActionID, ACTION_IDS)
DEFINE_ENUM_NAME(PlayerActionsName, PlayerActions, PLAYER_ACTIONS)

std::string PlayerActionParameterName(PlayerActionParameter parameter) {
  switch (parameter) {
#define PLAYER_ACTION_PARAMETER_CASE(name, value) \
  case PlayerActionParameter::name: return #name;
    PLAYER_ACTION_PARAMETERS(PLAYER_ACTION_PARAMETER_CASE)
#undef PLAYER_ACTION_PARAMETER_CASE
  }
  return std::to_string(static_cast<int>(parameter));
}

std::string GoToActionStepsName(GoToActionSteps step) {
  switch (step) {
#define GO_TO_ACTION_STEPS_CASE(name, value) \
  case GoToActionSteps::name: return #name;
    GO_TO_ACTION_STEPS(GO_TO_ACTION_STEPS_CASE)
#undef GO_TO_ACTION_STEPS_CASE
  }
  return std::to_string(static_cast<int>(step));
}
