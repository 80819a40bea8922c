/*
 * Generates both enums' name functions from their member lists.
 */
#include "animation/PlayerStates.h"

#include "core/EnumName.h"

DEFINE_ENUM_NAME(PlayerStatesName, PlayerStates, PLAYER_STATES)
DEFINE_ENUM_NAME(PlayerStateDetailsName, PlayerStateDetails, PLAYER_STATE_DETAILS)
