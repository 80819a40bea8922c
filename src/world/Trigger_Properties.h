#pragma once
// An empty marker on a trigger volume.
#include "engine/objects/Component.h"

class Trigger_Properties : public engine::Component {};
