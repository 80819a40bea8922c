#pragma once
// A tiled Recast/Detour navigation mesh built from world-space triangles, with
// carved volumes cut out of the tiles they touch. Knows nothing of components.

#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshTypes.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A carved volume: a box (rotated about Y) or an upright cylinder.
struct NavMeshCarve {
    bool box = true;
    Vector3 center;
    Vector3 halfExtents;  // box
    float yaw = 0.0f;     // box rotation about Y, degrees
    float radius = 0.0f;  // cylinder
    float bottom = 0.0f;  // cylinder
    float height = 0.0f;  // cylinder
    Bounds bounds() const;
};

class NavMeshData {
public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Replaces the mesh. False (and an empty mesh) when nothing walkable came out.
    bool Build(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources,
               const std::vector<NavMeshCarve>& carves = {});
    // Rebuilds the tiles touching `region` with the given carves.
    void RebuildRegion(const Bounds& region, const std::vector<NavMeshCarve>& carves);
    void Clear();

    bool empty() const { return nav_ == nullptr; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int polygonCount() const;

    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const;
    bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) const;
    bool FindClosestEdge(const Vector3& position, NavMeshHit& hit, int areaMask) const;

    // Half extents used to find the polygon under a path end or an agent.
    Vector3 queryExtents() const;
    // The polygon nearest to p within the query extents (0 when none), and the
    // nearest point on it.
    std::uint32_t NearestPoly(const Vector3& p, const dtQueryFilter& filter, float nearest[3]) const;

    dtNavMesh* nav() const { return nav_; }
    dtNavMeshQuery* query() const { return query_; }
    // Increments whenever the polygons change.
    unsigned version() const { return version_; }

private:
    struct Geometry;
    bool BuildTile(int tx, int tz, const std::vector<NavMeshCarve>& carves);

    NavMeshBuildSettings settings_;
    std::unique_ptr<Geometry> geom_;
    dtNavMesh* nav_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    float cs_ = 0.1f, ch_ = 0.05f;
    int tileSize_ = 48;
    int tilesX_ = 0, tilesZ_ = 0;
    float bmin_[3] = {0, 0, 0}, bmax_[3] = {0, 0, 0};
    unsigned version_ = 0;
};

// Query filter for an area mask (areas 0..15).
void MakeFilter(int areaMask, dtQueryFilter& filter);

}  // namespace engine
