#pragma once
// Per-agent bookkeeping of the navigation service.

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshTypes.h"

namespace engine {

struct AgentState {
    int crowdIndex = -1;
    Vector3 lastWritten;  // transform position the service last wrote
    bool hasWritten = false;
    Vector3 destination;
    bool hasDestination = false;
    bool arrived = false;
};

}  // namespace engine
