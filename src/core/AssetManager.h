#pragma once
// Marks the "AssetManager" object of each level scene, where the level's own
// set-up component sits. It does nothing when created.
#include "engine/objects/Component.h"

class AssetManager : public engine::Component {};
