#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

// A volume that agents keep out of. Not carving, agents steer around it as
// they do around a standing agent. While carving it cuts a hole (grown by
// the agent radius) in the navigation mesh; with `carveOnlyStationary` it cuts
// once it has stayed within `carvingMoveThreshold` for
// `carvingTimeToStationary` seconds and lifts the cut when it moves on.
class NavMeshObstacle : public Component {
public:
    enum class Shape { Capsule = 0, Box = 1 };

    ~NavMeshObstacle() override;

    Shape shape = Shape::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};  // box
    float radius = 0.5f;             // capsule
    float height = 2.0f;             // capsule
    bool carving = false;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;

    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace engine
