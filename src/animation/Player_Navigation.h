#pragma once
// Pointer navigation of the player. For now only the part the hub references.
#include "engine/objects/Component.h"

class Player_Navigation : public engine::Component {};
