#include "actions/ActionTypes.h"

#include "actions/PlayerActions.h"
#include "core/EnumName.h"

DEFINE_ENUM_NAME(ActionIDName, ActionID, ACTION_IDS)
DEFINE_ENUM_NAME(PlayerActionsName, PlayerActions, PLAYER_ACTIONS)
