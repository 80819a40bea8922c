#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A computed path: its corners from start to end and how far it got.
class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        polys_.clear();
        status = NavMeshPathStatus::PathInvalid;
    }

    // The polygons the path crosses, for handing it to an agent.
    std::vector<std::uint32_t> polys_;
};

struct NavMeshHit {
    Vector3 position = Vector3::positiveInfinity;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0;  // area bit of the polygon found
    bool hit = false;
};

// Settings of a bake, in metres and degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.0f;     // 0: a third of the agent radius
    float cellHeight = 0.0f;   // 0: half the cell size
    float minRegionArea = 2.0f;  // square metres; smaller islands are dropped
    int tileSize = 0;          // cells per tile side; 0: chosen from the level size
    int layerMask = ~0;        // layers whose colliders are baked (NavMeshModifier overrides)
};

// World-space triangles fed to the bake. Area 1 ("Not Walkable") blocks
// without being walkable; areas 0 and 2..15 are walkable areas.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    int area = 0;
};

namespace NavMeshAreas {
inline constexpr int Walkable = 0;
inline constexpr int NotWalkable = 1;
inline constexpr int AllAreas = -1;
}  // namespace NavMeshAreas

}  // namespace engine
