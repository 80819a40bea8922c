#pragma once
// The per-actor action executor. For now only the part the hub references.
#include "engine/objects/Component.h"

class Player_Interactions : public engine::Component {};
