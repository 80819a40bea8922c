/*
 * Turns scene colliders into world-space triangle lists for baking and forwards mesh queries to
 * the navigation service. BakeScene filters each collider through Included, converts it with
 * BoxSource or MeshSource, and hands the whole list to the service in one call. The query
 * functions reach the service's mesh through Mesh(), so this code keeps no mesh of its own.
 */
#include "engine/navigation/NavMesh.h"

#include <cmath>

#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavigationService.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

namespace {

// A box as 12 triangles facing out, in world space.
NavMeshBuildSource BoxSource(const BoxCollider& box, int area) {
    NavMeshBuildSource s;
    s.area = area;
    const Transform& t = box.transform();
    const Vector3 c = box.center, h = box.size * 0.5f;
    // The bits of i choose the sign per axis: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
    // (binary 101) is therefore +x, -y, +z. The face table below depends on this numbering.
    for (int i = 0; i < 8; ++i)
        s.vertices.push_back(t.TransformPoint(
            c + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z)));
    const Vector3 centre = t.TransformPoint(c);
    // Each row walks around one face, so splitting it at the diagonal f[0]-f[2] gives two
    // triangles that cover it.
    static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        const int tri[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto& tr : tri) {
            int a = tr[0], b = tr[1], d = tr[2];
            const Vector3& va = s.vertices[static_cast<std::size_t>(a)];
            const Vector3& vb = s.vertices[static_cast<std::size_t>(b)];
            const Vector3& vd = s.vertices[static_cast<std::size_t>(d)];
            const Vector3 n = Vector3::Cross(vb - va, vd - va);
            // Compares the triangle's normal with the direction from the box centre and swaps two
            // corners if it points inward. With an identity transform, triangle 0, 1, 3 has normal
            // +z on the -z face and becomes 0, 3, 1. Testing after the transform also handles
            // mirrored scales.
            if (Vector3::Dot(n, (va + vb + vd) * (1.0f / 3.0f) - centre) < 0) std::swap(b, d);
            s.triangles.insert(s.triangles.end(), {a, b, d});
        }
    }
    return s;
}

NavMeshBuildSource MeshSource(const MeshCollider& mc, int area) {
    NavMeshBuildSource s;
    s.area = area;
    const auto& mesh = mc.sharedMesh;
    // A collider without a mesh still yields a source, with its area set and no triangles.
    if (!mesh) return s;
    const Transform& t = mc.transform();
    s.vertices.reserve(mesh->vertices.size());
    for (const Vector3& v : mesh->vertices) s.vertices.push_back(t.TransformPoint(v));
    // Indices stay valid because the vertices were transformed in their original order; winding is
    // taken over from the mesh.
    s.triangles = mesh->triangles;
    return s;
}

// Whether a collider goes into the bake, and with which area.
bool Included(const Collider& c, int layerMask, int& area) {
    if (!c.isActiveAndEnabled() || c.isTrigger) return false;
    area = NavMeshAreas::Walkable;
    // A modifier decides alone: the layer mask is not consulted once one is found.
    if (const auto* m = c.GetComponentInParent<NavMeshModifier>()) {
        if (m->ignoreFromBuild) return false;
        if (m->overrideArea) area = m->area;
        return true;
    }
    // The range test comes before the shift because shifting a 32-bit value by 32 or more is
    // undefined.
    const int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

NavMeshData& Mesh() { return NavigationService::Get().mesh(); }

}  // namespace

namespace NavMesh {

bool BakeScene(const NavMeshBuildSettings& settings) {
    std::vector<NavMeshBuildSource> sources;
    // Shared by both loops; Included resets it to Walkable for each collider it considers, so an
    // override cannot carry over to the next one.
    int area = 0;
    for (BoxCollider* b : FindObjectsOfType<BoxCollider>())
        if (Included(*b, settings.layerMask, area)) sources.push_back(BoxSource(*b, area));
    for (MeshCollider* m : FindObjectsOfType<MeshCollider>())
        if (Included(*m, settings.layerMask, area)) sources.push_back(MeshSource(*m, area));
    return NavigationService::Get().Bake(settings, sources);
}

bool Bake(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources) {
    return NavigationService::Get().Bake(settings, sources);
}

void Clear() { NavigationService::Get().Clear(); }

bool hasData() { return !Mesh().empty(); }

bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask, NavMeshPath& path) {
    return Mesh().CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    return Mesh().SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit, int areaMask) {
    return Mesh().Raycast(sourcePosition, targetPosition, hit, areaMask);
}

bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask) {
    return Mesh().FindClosestEdge(sourcePosition, hit, areaMask);
}

}  // namespace NavMesh
}  // namespace engine
