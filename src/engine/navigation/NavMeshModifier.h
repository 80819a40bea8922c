#pragma once

#include "engine/objects/Component.h"

namespace engine {

// Marks an object's colliders for the navigation bake: included whatever its
// layer (as floor or obstacle), left out, or baked with a given area.
class NavMeshModifier : public Component {
public:
    bool ignoreFromBuild = false;
    bool overrideArea = false;
    int area = 0;
};

}  // namespace engine
