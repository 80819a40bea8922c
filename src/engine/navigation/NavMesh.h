#pragma once

#include "engine/navigation/NavMeshTypes.h"

namespace engine {

// The navigation mesh of the running engine. Area masks select areas by bit
// (area 0 "Walkable" is mask 1; `AllAreas` is every area).
namespace NavMesh {

inline constexpr int AllAreas = NavMeshAreas::AllAreas;

// Bakes from the scene's solid box and mesh colliders: those on layers of
// `settings.layerMask`, plus those whose object carries a NavMeshModifier
// (which can also exclude an object or give it an area). Walkable floor is
// whatever faces up within the slope limit; everything else is an obstacle.
bool BakeScene(const NavMeshBuildSettings& settings);
// Bakes from explicit geometry.
bool Bake(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources);
void Clear();
bool hasData();

// Path between two points near the mesh. False with status PathInvalid when an
// end is not near the mesh; a path that cannot reach the end stops at the
// nearest reachable point with status PathPartial.
bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask, NavMeshPath& path);
// The nearest point on the mesh within `maxDistance`.
bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
// Walks the mesh surface from source toward target; true when an edge stops it.
bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit, int areaMask);
bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask);

}  // namespace NavMesh
}  // namespace engine
