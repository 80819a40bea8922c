#pragma once
// An empty marker on a quad that plays nothing.
#include "engine/objects/Component.h"

class quadPlay : public engine::Component {};
