#pragma once
// An empty holder component on the hub object.
#include "engine/objects/Component.h"

class Analytics_Manager : public engine::Component {};
