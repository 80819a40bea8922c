#pragma once
// An actor's animation control. For now only the part the hub references.
#include "engine/objects/Component.h"

class AnimController : public engine::Component {};
