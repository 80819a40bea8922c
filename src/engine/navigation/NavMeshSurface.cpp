/*
 * Bakes the loaded scenes with this component's settings and tracks in g_current which surface
 * owns the one shared mesh. Ownership moves before the bake, so even a failed one takes it from
 * the previous surface.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
// The surface whose mesh is in use; another bake or a clear takes it over.
NavMeshSurface* g_current = nullptr;
}  // namespace

NavMeshBuildSettings NavMeshSurface::settings() const {
  NavMeshBuildSettings s;
  s.agentRadius = agentRadius;
  s.agentHeight = agentHeight;
  s.agentClimb = agentClimb;
  s.agentSlope = agentSlope;
  s.cellSize = cellSize;
  s.minRegionArea = minRegionArea;
  s.layerMask = layerMask;
  return s;
}

bool NavMeshSurface::BuildNavMesh() {
  if (g_current && g_current != this) g_current->built_ = false;
  g_current = this;
  built_ = NavMesh::BakeScene(settings());
  if (!built_) Debug::LogError("NavMeshSurface.BuildNavMesh (" + gameObject().name() + ") ERROR: no walkable floor was baked");
  return built_;
}

void NavMeshSurface::OnDestroy() {
  // A surface that has lost ownership must leave the newer surface's mesh alone.
  if (g_current != this) return;
  g_current = nullptr;
  if (built_) NavMesh::Clear();
  built_ = false;
}

}  // namespace engine
