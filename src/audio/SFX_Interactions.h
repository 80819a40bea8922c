#pragma once
// One-shot and object sounds. On the hub object.
#include "engine/objects/Component.h"

class SFX_Interactions : public engine::Component {};
