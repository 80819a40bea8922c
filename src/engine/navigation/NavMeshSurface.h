#pragma once

#include "engine/navigation/NavMeshTypes.h"
#include "engine/objects/Component.h"

namespace engine {

// The settings of a level's navigation mesh. BuildNavMesh bakes it from the
// colliders of every loaded scene that are marked for it (a NavMeshModifier
// on the object or a parent, or a layer of `layerMask`); the mesh goes when
// the surface that built it is destroyed, so a level's mesh leaves with its scene.
class NavMeshSurface : public Component {
 public:
  float agentRadius = 0.25f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;
  float cellSize = 0.1f;
  float minRegionArea = 2.0f;
  // Layers baked without a marker; none by default: only marked colliders count.
  int layerMask = 0;

  NavMeshBuildSettings settings() const;
  // False, with an error logged, when no walkable floor came out.
  bool BuildNavMesh();
  // This surface's mesh is the one in use.
  bool hasBuiltMesh() const { return built_; }

  void OnDestroy() override;

 private:
  bool built_ = false;
};

}  // namespace engine
