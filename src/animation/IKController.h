#pragma once
// An actor's inverse-kinematics control, enabled and disabled by the hub.
#include "engine/objects/Component.h"

class IKController : public engine::Component {};
