/*
 * Generates the functions that turn animation enum values into names, each from its enum's list
 * macro.
 */
#include "animation/AnimControllerTypes.h"

#include "core/EnumName.h"

DEFINE_ENUM_NAME(AnimLayerName, AnimLayer, ANIM_LAYERS)
DEFINE_ENUM_NAME(ReturnToIdleStatesName, ReturnToIdleStates, RETURN_TO_IDLE_STATES)
DEFINE_ENUM_NAME(PlayerTorsoIntroActionAnimsName, PlayerTorsoIntroActionAnims, PLAYER_TORSO_INTRO_ACTION_ANIMS)
