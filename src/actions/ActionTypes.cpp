/*
 * Defines the functions that turn action enumeration values into text, each driven by its
 * enumeration's own X-macro list.
 */
#include "actions/ActionTypes.h"

#include "actions/PlayerActions.h"
#include "core/EnumName.h"

DEFINE_ENUM_NAME(ActionIDName, ActionID, ACTION_IDS)
DEFINE_ENUM_NAME(PlayerActionsName, PlayerActions, PLAYER_ACTIONS)
DEFINE_ENUM_NAME(PlayerActionParameterName, PlayerActionParameter, PLAYER_ACTION_PARAMETERS)
DEFINE_ENUM_NAME(GoToActionStepsName, GoToActionSteps, GO_TO_ACTION_STEPS)
