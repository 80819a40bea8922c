/*
 * Turns world-space triangles into a tiled Detour mesh and answers path, sample, ray and edge
 * queries on it. Build gathers the triangles into geom_, fixes the tile grid, then runs BuildTile
 * for each tile; RebuildRegion reruns BuildTile near a changed carve from the same kept geometry.
 * A source's area becomes a Recast id, then a polygon area and a one-bit flag, which MakeFilter's
 * mask selects in queries. Polygon references do not outlive their tile, so version_ rises on a
 * build, a region rebuild or a clear.
 */
#include "engine/navigation/NavMeshData.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Sizes the stack buffers for polygon chains; findPath stops at this many, and a chain cut short
// ends before the goal polygon, so it counts as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
// Detour's own limit, DT_VERTS_PER_POLYGON; dtCreateNavMeshData refuses polygons with more
// vertices.
constexpr int kMaxVertsPerPoly = 6;

// Recast reports build errors only through the context.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) Debug::LogError(std::string("NavMesh bake: ") + msg);
    }
};

// Recast area ids: 0 is "no area"; walkable area a is stored as a + 1.
unsigned char RecastArea(int area) {
    // Areas stop at 15 because each one later becomes a single bit in a 16-bit polygon flag. Area
    // 0 is stored as 1, area 15 as 16; the rest count as unwalkable.
    if (area == NavMeshAreas::NotWalkable || area < 0 || area > 15) return RC_NULL_AREA;
    return static_cast<unsigned char>(area + 1);
}

// Smallest power of two not below v: 121 gives 128, 128 stays 128, and 0 gives 1.
unsigned NextPow2(unsigned v) {
    unsigned p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down, so it is exact only for powers of two, as NextPow2 supplies: 128 gives 7. Both 0
// and 1 give 0.
unsigned Log2(unsigned v) {
    unsigned r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

}  // namespace

void MakeFilter(int areaMask, dtQueryFilter& filter) {
    // A polygon passes when its flag shares a bit with the mask: mask 5 admits areas 0 and 2
    // (flags 1 and 4), and mask 0 admits nothing. Bits above 15 are dropped to fit the 16-bit
    // flags.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
}

Bounds NavMeshCarve::bounds() const {
    if (box) {
        // The upright box that encloses the turned one. With half extents x 2 and z 0.5, a yaw of
        // 90 gives x 0.5 and z 2; at 45 both become about 1.77.
        const float r = yaw * 3.14159265f / 180.0f;
        const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
        const Vector3 ext(halfExtents.x * c + halfExtents.z * s, halfExtents.y, halfExtents.x * s + halfExtents.z * c);
        return Bounds(center, ext * 2.0f);
    }
    return Bounds(Vector3(center.x, bottom + height * 0.5f, center.z), Vector3(radius * 2, height, radius * 2));
}

// The bake input, kept after Build so that RebuildRegion can rasterise a tile again without the
// sources. The arrays run in step: triangle i has indices at i * 3, its area at i and its bounds
// at i * 4.
struct NavMeshData::Geometry {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<float> triBounds;  // per triangle: minx, minz, maxx, maxz
};

NavMeshData::NavMeshData() = default;
NavMeshData::~NavMeshData() { Clear(); }

void NavMeshData::Clear() {
    // The query holds a pointer to the mesh, so it is freed first. With nav_ and geom_ null,
    // RebuildRegion does nothing until the next Build.
    if (query_) dtFreeNavMeshQuery(query_);
    if (nav_) dtFreeNavMesh(nav_);
    query_ = nullptr;
    nav_ = nullptr;
    geom_.reset();
    ++version_;
}

int NavMeshData::polygonCount() const {
    if (!nav_) return 0;
    // The const pointer matters: Detour's public getTile is the const overload, and the non-const
    // one is private. Unused tile slots have a null header.
    const dtNavMesh* n = nav_;
    int count = 0;
    for (int i = 0; i < n->getMaxTiles(); ++i) {
        const dtMeshTile* t = n->getTile(i);
        if (t && t->header) count += t->header->polyCount;
    }
    return count;
}

Vector3 NavMeshData::queryExtents() const {
    // At least 1 unit each way, so that small agents still find the floor: radius 0.25 and height
    // 2 give (1, 2, 1).
    const float h = std::max(1.0f, settings_.agentRadius * 2.0f);
    return {h, std::max(settings_.agentHeight, 1.0f), h};
}

bool NavMeshData::Build(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources,
                        const std::vector<NavMeshCarve>& carves) {
    Clear();
    settings_ = settings;
    // Without a cell size, three cells span the agent radius: 0.3 gives 0.1, and a cell height of
    // 0.05. The floor of 0.01 keeps a zero radius from giving a zero cell size, which later code
    // divides by.
    cs_ = settings.cellSize > 0 ? settings.cellSize : std::max(settings.agentRadius / 3.0f, 0.01f);
    ch_ = settings.cellHeight > 0 ? settings.cellHeight : cs_ * 0.5f;

    auto g = std::make_unique<Geometry>();
    // Compared with the upward part of each unit normal: 45 degrees gives 0.707. The clamp below
    // 90 keeps the cosine positive, so vertical and downward faces stay unwalkable.
    const float cosSlope = std::cos(std::clamp(settings.agentSlope, 0.0f, 89.9f) * 3.14159265f / 180.0f);
    bool anyBounds = false;
    for (const NavMeshBuildSource& s : sources) {
        // Source indices start at 0 in each source; base shifts them to this source's place in the
        // joined vertex array.
        const int base = static_cast<int>(g->verts.size() / 3);
        const int nv = static_cast<int>(s.vertices.size());
        for (const Vector3& v : s.vertices) {
            g->verts.insert(g->verts.end(), {v.x, v.y, v.z});
            if (!anyBounds) {
                bmin_[0] = bmax_[0] = v.x;
                bmin_[1] = bmax_[1] = v.y;
                bmin_[2] = bmax_[2] = v.z;
                anyBounds = true;
            }
            bmin_[0] = std::min(bmin_[0], v.x), bmin_[1] = std::min(bmin_[1], v.y), bmin_[2] = std::min(bmin_[2], v.z);
            bmax_[0] = std::max(bmax_[0], v.x), bmax_[1] = std::max(bmax_[1], v.y), bmax_[2] = std::max(bmax_[2], v.z);
        }
        // A trailing incomplete triple is ignored, and a triangle with an index outside its own
        // source is skipped.
        for (std::size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
            const int a = s.triangles[i], b = s.triangles[i + 1], c = s.triangles[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
            const Vector3& va = s.vertices[static_cast<std::size_t>(a)];
            const Vector3& vb = s.vertices[static_cast<std::size_t>(b)];
            const Vector3& vc = s.vertices[static_cast<std::size_t>(c)];
            // The winding decides which side is up: vertices in the opposite order flip the normal
            // and make a floor unwalkable. Such faces are still stored, with the null area,
            // because they block and limit headroom when rasterised.
            const Vector3 n = Vector3::Cross(vb - va, vc - va);
            const float len = n.magnitude();
            // A triangle without area has no normal; skipping it also avoids dividing by zero
            // below.
            if (len < 1e-12f) continue;
            g->tris.insert(g->tris.end(), {base + a, base + b, base + c});
            // Faces up within the slope limit: walkable in the source's area.
            g->areas.push_back(n.y / len >= cosSlope ? RecastArea(s.area) : RC_NULL_AREA);
            g->triBounds.insert(g->triBounds.end(), {std::min({va.x, vb.x, vc.x}), std::min({va.z, vb.z, vc.z}),
                                                     std::max({va.x, vb.x, vc.x}), std::max({va.z, vb.z, vc.z})});
        }
    }
    if (g->tris.empty()) {
        Debug::LogWarning("NavMesh bake: no source geometry");
        return false;
    }
    geom_ = std::move(g);
    // Leaves room for an agent standing on the highest surface inside the heightfield's vertical
    // range.
    bmax_[1] += settings.agentHeight;

    int gw = 0, gh = 0;
    rcCalcGridSize(bmin_, bmax_, cs_, &gw, &gh);
    tileSize_ = settings.tileSize > 0 ? settings.tileSize : 48;
    // Keep tile and polygon bits within 22 of the 32-bit polygon reference.
    while (((gw + tileSize_ - 1) / tileSize_) * ((gh + tileSize_ - 1) / tileSize_) > 256) tileSize_ *= 2;
    // Rounded up, so a partly filled last tile counts. At 2000 by 2000 cells, size 48 gives 42
    // tiles a side, 96 gives 21 and 192 gives 11; 121 is the first product within 256, so 192 is
    // used.
    tilesX_ = (gw + tileSize_ - 1) / tileSize_;
    tilesZ_ = (gh + tileSize_ - 1) / tileSize_;
    // 121 tiles round up to 128, hence 7 bits. At most 256 tiles means at most 8 bits, which
    // leaves the full 14 for polygons and 10 for the salt, the fewest Detour accepts.
    const unsigned tileBits = std::max(1u, Log2(NextPow2(static_cast<unsigned>(tilesX_ * tilesZ_))));
    const unsigned polyBits = std::min(22u - tileBits, 14u);

    nav_ = dtAllocNavMesh();
    dtNavMeshParams params{};
    params.orig[0] = bmin_[0];
    params.orig[1] = bmin_[1];
    params.orig[2] = bmin_[2];
    params.tileWidth = static_cast<float>(tileSize_) * cs_;
    params.tileHeight = static_cast<float>(tileSize_) * cs_;
    params.maxTiles = static_cast<int>(1u << tileBits);
    params.maxPolys = static_cast<int>(1u << polyBits);
    if (dtStatusFailed(nav_->init(&params))) {
        Debug::LogError("NavMesh bake: could not create the navigation mesh");
        Clear();
        return false;
    }
    query_ = dtAllocNavMeshQuery();
    // The second argument is the search node limit; a path search that runs out returns its best
    // partial route.
    if (dtStatusFailed(query_->init(nav_, 4096))) {
        Debug::LogError("NavMesh bake: could not create the navigation query");
        Clear();
        return false;
    }
    // A false from BuildTile is not an error here, as a tile over empty space simply stays absent.
    for (int z = 0; z < tilesZ_; ++z)
        for (int x = 0; x < tilesX_; ++x) BuildTile(x, z, carves);
    ++version_;
    if (polygonCount() == 0) {
        Debug::LogWarning("NavMesh bake: nothing walkable");
        // nav_ and geom_ stay allocated on this return, unlike the failures above, so
        // RebuildRegion can still add tiles once carves change.
        return false;
    }
    return true;
}

void NavMeshData::RebuildRegion(const Bounds& region, const std::vector<NavMeshCarve>& carves) {
    // A rebuilt tile keeps no earlier cuts, so `carves` must list those still in force, and
    // `region` must cover the place a moved or removed carve has left.
    if (!nav_ || !geom_) return;
    const float tw = static_cast<float>(tileSize_) * cs_;
    // A carve reaches neighbouring tiles through the agent radius and the tile border.
    const float pad = settings_.agentRadius + 4.0f * cs_;
    // With 4.8-unit tiles, radius 0.25 and cells of 0.1, pad is 0.65: a region from x 10 to 11
    // reaches 9.35 to 11.65, so tiles 1 and 2 are rebuilt. A region off the grid gives an empty
    // range.
    const int x0 = std::max(0, static_cast<int>(std::floor((region.min().x - pad - bmin_[0]) / tw)));
    const int x1 = std::min(tilesX_ - 1, static_cast<int>(std::floor((region.max().x + pad - bmin_[0]) / tw)));
    const int z0 = std::max(0, static_cast<int>(std::floor((region.min().z - pad - bmin_[2]) / tw)));
    const int z1 = std::min(tilesZ_ - 1, static_cast<int>(std::floor((region.max().z + pad - bmin_[2]) / tw)));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) BuildTile(x, z, carves);
    ++version_;
}

bool NavMeshData::BuildTile(int tx, int tz, const std::vector<NavMeshCarve>& carves) {
    BuildContext ctx;
    // Rounded against the agent: height and radius up, climb down, so the mesh never promises more
    // room than asked for. Radius 0.25 with 0.1 cells becomes 3 cells.
    const int walkableHeight = static_cast<int>(std::ceil(settings_.agentHeight / ch_));
    const int walkableClimb = static_cast<int>(std::floor(settings_.agentClimb / ch_));
    const int walkableRadius = static_cast<int>(std::ceil(settings_.agentRadius / cs_));

    rcConfig cfg{};
    cfg.cs = cs_;
    cfg.ch = ch_;
    cfg.walkableSlopeAngle = settings_.agentSlope;
    cfg.walkableHeight = walkableHeight;
    cfg.walkableClimb = walkableClimb;
    cfg.walkableRadius = walkableRadius;
    cfg.maxEdgeLen = static_cast<int>(12.0f / cs_);
    cfg.maxSimplificationError = 1.3f;
    // Recast counts region areas in cells: 2 square units at a cell size of 0.1 is about 200
    // cells.
    cfg.minRegionArea = static_cast<int>(settings_.minRegionArea / (cs_ * cs_));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cs_ * cs_));
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.tileSize = tileSize_;
    // The extra ring lets erosion and region building see the geometry next door, so that
    // neighbouring tiles meet at their shared edge. A radius of 3 cells gives a border of 6 and a
    // grid 60 cells wide for a tile of 48.
    cfg.borderSize = walkableRadius + 3;
    cfg.width = tileSize_ + cfg.borderSize * 2;
    cfg.height = tileSize_ + cfg.borderSize * 2;
    cfg.detailSampleDist = cs_ * 6.0f;
    cfg.detailSampleMaxError = ch_;
    const float tw = static_cast<float>(tileSize_) * cs_;
    // Tile 1 with 4.8-unit tiles and a border of 0.6 covers 4.2 to 10.2 from the mesh origin. The
    // height range is that of the whole mesh.
    cfg.bmin[0] = bmin_[0] + static_cast<float>(tx) * tw - static_cast<float>(cfg.borderSize) * cs_;
    cfg.bmin[1] = bmin_[1];
    cfg.bmin[2] = bmin_[2] + static_cast<float>(tz) * tw - static_cast<float>(cfg.borderSize) * cs_;
    cfg.bmax[0] = bmin_[0] + static_cast<float>(tx + 1) * tw + static_cast<float>(cfg.borderSize) * cs_;
    cfg.bmax[1] = bmax_[1];
    cfg.bmax[2] = bmin_[2] + static_cast<float>(tz + 1) * tw + static_cast<float>(cfg.borderSize) * cs_;

    // Removed before any early return, so a tile whose floor is wholly carved away ends up empty
    // rather than stale. addTile would also refuse a place that is still occupied.
    const dtTileRef old = nav_->getTileRefAt(tx, tz, 0);
    if (old) nav_->removeTile(old, nullptr, nullptr);

    // Triangles touching the tile and its border.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    const std::size_t nt = geom_->areas.size();
    for (std::size_t i = 0; i < nt; ++i) {
        const float* b = &geom_->triBounds[i * 4];
        if (b[0] > cfg.bmax[0] || b[2] < cfg.bmin[0] || b[1] > cfg.bmax[2] || b[3] < cfg.bmin[2]) continue;
        tris.insert(tris.end(), {geom_->tris[i * 3], geom_->tris[i * 3 + 1], geom_->tris[i * 3 + 2]});
        areas.push_back(geom_->areas[i]);
    }
    if (tris.empty()) return false;

    // Frees the intermediate results on each return below; the Recast free functions accept null
    // for stages not reached.
    struct Owned {
        rcHeightfield* hf = nullptr;
        rcCompactHeightfield* chf = nullptr;
        rcContourSet* cset = nullptr;
        rcPolyMesh* pmesh = nullptr;
        rcPolyMeshDetail* dmesh = nullptr;
        ~Owned() {
            rcFreeHeightField(hf);
            rcFreeCompactHeightfield(chf);
            rcFreeContourSet(cset);
            rcFreePolyMesh(pmesh);
            rcFreePolyMeshDetail(dmesh);
        }
    } o;
    o.hf = rcAllocHeightfield();
    if (!rcCreateHeightfield(&ctx, *o.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
    // The full vertex array goes in because the selected triangles keep their indices into it.
    const int nverts = static_cast<int>(geom_->verts.size() / 3);
    if (!rcRasterizeTriangles(&ctx, geom_->verts.data(), nverts, tris.data(), areas.data(),
                              static_cast<int>(areas.size()), *o.hf, cfg.walkableClimb))
        return false;
    // These run on the solid spans, before the compact field takes over their areas. The first
    // makes low steps within the climb walkable, then ledges and spots without headroom lose their
    // walkable mark.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *o.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *o.hf);
    o.chf = rcAllocCompactHeightfield();
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *o.hf, *o.chf)) return false;

    // Carves cut before erosion, so the hole grows by the agent radius.
    const float climb = settings_.agentClimb;
    for (const NavMeshCarve& c : carves) {
        const Bounds b = c.bounds();
        if (b.min().x > cfg.bmax[0] || b.max().x < cfg.bmin[0] || b.min().z > cfg.bmax[2] || b.max().z < cfg.bmin[2])
            continue;
        if (c.box) {
            const float r = c.yaw * 3.14159265f / 180.0f;
            const float cy = std::cos(r), sy = std::sin(r);
            float poly[12];
            // The corners run round the rectangle in order, as the convex test needs; swapping two
            // would cross the outline.
            const float sx[4] = {-1, 1, 1, -1}, sz[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                const float lx = sx[i] * c.halfExtents.x, lz = sz[i] * c.halfExtents.z;
                // Rotation about Y: x' = x cos + z sin, z' = -x sin + z cos.
                poly[i * 3 + 0] = c.center.x + lx * cy + lz * sy;
                poly[i * 3 + 1] = c.center.y;
                poly[i * 3 + 2] = c.center.z - lx * sy + lz * cy;
            }
            // The cut starts one climb below the box, so a box hovering slightly above the floor
            // still removes the floor under it.
            rcMarkConvexPolyArea(&ctx, poly, 4, c.center.y - c.halfExtents.y - climb, c.center.y + c.halfExtents.y,
                                 RC_NULL_AREA, *o.chf);
        } else {
            // The height grows by the same climb the base drops, so the top stays put: bottom 0,
            // height 2 and climb 0.4 cut from -0.4 to 2.
            const float pos[3] = {c.center.x, c.bottom - climb, c.center.z};
            rcMarkCylinderArea(&ctx, pos, c.radius, c.height + climb, RC_NULL_AREA, *o.chf);
        }
    }

    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *o.chf)) return false;
    // The region builder floods outwards from the distances computed here, so this must follow the
    // erosion and precede it.
    if (!rcBuildDistanceField(&ctx, *o.chf)) return false;
    if (!rcBuildRegions(&ctx, *o.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
    o.cset = rcAllocContourSet();
    if (!rcBuildContours(&ctx, *o.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *o.cset)) return false;
    // Nothing walkable is left, for instance under a large carve; the tile stays absent.
    if (o.cset->nconts == 0) return false;
    o.pmesh = rcAllocPolyMesh();
    if (!rcBuildPolyMesh(&ctx, *o.cset, cfg.maxVertsPerPoly, *o.pmesh)) return false;
    o.dmesh = rcAllocPolyMeshDetail();
    if (!rcBuildPolyMeshDetail(&ctx, *o.pmesh, *o.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *o.dmesh))
        return false;
    if (o.pmesh->npolys == 0) return false;

    // The rasteriser rounds a floor up to the top of its cell: the surface
    // goes back down one cell, so a floor baked at a height is walked on at it.
    for (int i = 0; i < o.pmesh->nverts; ++i)
        if (o.pmesh->verts[i * 3 + 1] > 0) --o.pmesh->verts[i * 3 + 1];
    // Detail vertices are floats in world units and drop by the cell height. The polygon vertices
    // above are unsigned cell counts, where going below 0 would wrap round to 65535.
    for (int i = 0; i < o.dmesh->nverts; ++i) o.dmesh->verts[i * 3 + 1] -= ch_;

    // Poly flags carry the area bit so that area masks filter queries.
    for (int i = 0; i < o.pmesh->npolys; ++i) {
        // Undoes the shift made by RecastArea: area 3 was stored as 4, returns to 3 and gets flag
        // 8.
        const int area = o.pmesh->areas[i] == RC_NULL_AREA ? 0 : o.pmesh->areas[i] - 1;
        o.pmesh->areas[i] = static_cast<unsigned char>(area);
        o.pmesh->flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams p{};
    p.verts = o.pmesh->verts;
    p.vertCount = o.pmesh->nverts;
    p.polys = o.pmesh->polys;
    p.polyAreas = o.pmesh->areas;
    p.polyFlags = o.pmesh->flags;
    p.polyCount = o.pmesh->npolys;
    p.nvp = o.pmesh->nvp;
    p.detailMeshes = o.dmesh->meshes;
    p.detailVerts = o.dmesh->verts;
    p.detailVertsCount = o.dmesh->nverts;
    p.detailTris = o.dmesh->tris;
    p.detailTriCount = o.dmesh->ntris;
    // Detour takes these three in world units, not in the cell counts that cfg holds.
    p.walkableHeight = settings_.agentHeight;
    p.walkableRadius = settings_.agentRadius;
    p.walkableClimb = settings_.agentClimb;
    p.tileX = tx;
    // Detour's second tile axis is world z.
    p.tileY = tz;
    p.tileLayer = 0;
    // Taken from the polygon mesh, not from cfg: contour building has already removed the border
    // from these bounds.
    rcVcopy(p.bmin, o.pmesh->bmin);
    rcVcopy(p.bmax, o.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return false;
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added, and frees it on
    // removal. On failure it still belongs to this function.
    if (dtStatusFailed(nav_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return false;
    }
    return true;
}

std::uint32_t NavMeshData::NearestPoly(const Vector3& p, const dtQueryFilter& filter, float nearest[3]) const {
    // Dereferences query_ unchecked, so a mesh must exist. When the result is 0, `nearest` may be
    // unset and must not be read.
    const Vector3 e = queryExtents();
    const float ext[3] = {e.x, e.y, e.z};
    const float pos[3] = {p.x, p.y, p.z};
    dtPolyRef ref = 0;
    query_->findNearestPoly(pos, ext, &filter, &ref, nearest);
    return ref;
}

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    if (!query_) return false;
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    const float epos[3] = {to.x, to.y, to.z};
    float snear[3], enear[3];
    const dtPolyRef sref = NearestPoly(from, filter, snear);
    const dtPolyRef eref = NearestPoly(to, filter, enear);
    if (!sref || !eref) return false;

    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    const dtStatus st = query_->findPath(sref, eref, snear, enear, &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // An unreachable goal still succeeds in findPath, with a chain that leads to the closest
    // polygon found; such a path is partial.
    const bool complete = polys[npolys - 1] == eref && !dtStatusDetail(st, DT_PARTIAL_RESULT);
    float end[3] = {enear[0], enear[1], enear[2]};
    // A partial path ends at the point of its last polygon closest to the requested target, since
    // enear lies on a polygon the chain never reaches.
    if (polys[npolys - 1] != eref) query_->closestPointOnPoly(polys[npolys - 1], epos, end, nullptr);

    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int ncorners = 0;
    // Pulls the polygon chain tight into its turning points, start and end included.
    query_->findStraightPath(snear, end, polys, npolys, corners, flags, refs, &ncorners, kMaxCorners, 0);
    if (ncorners == 0) return false;
    path.corners.reserve(static_cast<std::size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.polys_.assign(polys, polys + npolys);
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

bool NavMeshData::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit{};
    // Written as a negated comparison so that NaN is refused as well as zero and negative
    // distances.
    if (!query_ || !(maxDistance > 0.0f)) return false;
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    const float pos[3] = {position.x, position.y, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(pos, ext, &filter, &ref, nearest);
    if (!ref) return false;
    const Vector3 p(nearest[0], nearest[1], nearest[2]);
    const float d = Vector3::Distance(p, position);
    // The search box is a cube, so its corners lie beyond maxDistance: with 1, a point offset by
    // 0.9 in x and z is in the box but 1.27 away, and is refused.
    if (d > maxDistance) return false;
    unsigned char area = 0;
    nav_->getPolyArea(ref, &area);
    hit.position = p;
    hit.normal = Vector3::up;
    hit.distance = d;
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

bool NavMeshData::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    // True means blocked, which includes having no mesh or no polygon near the start; `hit` then
    // keeps its default values.
    if (!query_) return true;
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    float snear[3];
    const dtPolyRef sref = NearestPoly(from, filter, snear);
    if (!sref) return true;
    const float epos[3] = {to.x, to.y, to.z};
    float t = 0, normal[3] = {0, 0, 0};
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    query_->raycast(sref, snear, epos, &filter, &t, normal, polys, &npolys, kMaxPathPolys);
    const Vector3 start(snear[0], snear[1], snear[2]);
    // Detour reports FLT_MAX when the ray reaches its end without meeting a wall. Otherwise t is
    // the fraction of the way: from x 0 to 10, 0.3 stops at 3.
    if (t == FLT_MAX) {
        hit.position = to;
        hit.distance = Vector3::Distance(start, to);
        hit.hit = false;
        return false;
    }
    hit.position = start + (to - start) * t;
    hit.normal = Vector3(normal[0], normal[1], normal[2]);
    hit.distance = Vector3::Distance(start, hit.position);
    hit.hit = true;
    // The last polygon visited is the one in which the ray stopped.
    if (npolys > 0) {
        unsigned char area = 0;
        nav_->getPolyArea(polys[npolys - 1], &area);
        hit.mask = 1 << area;
    }
    return true;
}

bool NavMeshData::FindClosestEdge(const Vector3& position, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    if (!query_) return false;
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    float nearest[3];
    const dtPolyRef ref = NearestPoly(position, filter, nearest);
    if (!ref) return false;
    float dist = 0, hitPos[3], hitNormal[3];
    // Wider than the whole mesh, so a border is in reach from any point on it: a 50 by 30 mesh
    // searches 51 units. Polygons the filter excludes count as walls too.
    const float radius = std::max(bmax_[0] - bmin_[0], bmax_[2] - bmin_[2]) + 1.0f;
    if (dtStatusFailed(query_->findDistanceToWall(ref, nearest, radius, &filter, &dist, hitPos, hitNormal)))
        return false;
    hit.position = Vector3(hitPos[0], hitPos[1], hitPos[2]);
    hit.normal = Vector3(hitNormal[0], hitNormal[1], hitNormal[2]);
    hit.distance = dist;
    // The mask describes the polygon under the position, not what lies across the edge.
    unsigned char area = 0;
    nav_->getPolyArea(ref, &area);
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

}  // namespace engine
