/*
 * Casts a ring of level rays and turns their ends into a triangle fan. Awake fixes the ray count,
 * the directions and the triangle list; LateUpdate then only recasts and moves the vertices, so
 * their order must stay as built. Rays start at this object, while ray ends are stored in the
 * holder's local space and flattened to its y = 0.
 */
#include "camera/ShadowRayScan.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Mesh.h"

void ShadowRayScan::Awake() {
  rays_ = RaysToShoot >= 3 ? RaysToShoot : 0;
  if (rays_ == 0) return;
  const auto n = static_cast<std::size_t>(rays_);
  vertices2d.assign(n, engine::Vector2::zero);
  engine::MeshFilter* filter = lightmeshHolder ? lightmeshHolder->GetComponent<engine::MeshFilter>() : nullptr;
  mesh = filter ? filter->mesh() : nullptr;
  directions_.resize(n);
  const float step = 2.0f * engine::Mathf::PI / static_cast<float>(rays_);
  for (std::size_t i = 0; i < n; ++i) {
    const float a = step * static_cast<float>(i);
    directions_[i] = {std::sin(a), 0.0f, std::cos(a)};
  }
  hits_.resize(n);
  // One vertex per ray, then the centre; the fan closes from the last ray to the first.
  vertices.assign(n + 1, engine::Vector3::zero);
  triangles.clear();
  triangles.reserve(n * 3);
  // With 4 rays the centre is vertex 4: the loop gives (0, 1, 4), (1, 2, 4) and (2, 3, 4), and the
  // line after it closes the ring with (3, 0, 4).
  for (int j = 0; j + 1 < rays_; ++j) triangles.insert(triangles.end(), {j, j + 1, rays_});
  triangles.insert(triangles.end(), {rays_ - 1, 0, rays_});
  if (mesh) {
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetUVs(std::vector<engine::Vector2>(n + 1, engine::Vector2::zero));
    mesh->SetTriangles(triangles);
  }
  // The rays are still cast to the full distance; only the misses are placed 1 unit out, until a
  // LateUpdate replaces them.
  ScanRays(1.0f);
}

void ShadowRayScan::LateUpdate() { ScanRays(static_cast<float>(distance)); }

void ShadowRayScan::ScanRays(float missLength) {
  if (!lightmeshHolder || rays_ == 0) return;
  const engine::Transform& holder = lightmeshHolder->transform();
  const engine::Vector3 origin = transform().position();
  engine::Physics::RaycastFan(origin, directions_, hits_, static_cast<float>(distance));
  const engine::Vector3 holderPos = holder.position();
  for (std::size_t i = 0; i < directions_.size(); ++i) {
    const engine::RaycastHit& hit = hits_[i];
    const engine::Vector3 end = hit.collider ? hit.point : holderPos + directions_[i] * missLength;
    engine::Vector3 local = holder.InverseTransformPoint(end);
    local.y = 0.0f;
    vertices[i] = local;
    vertices2d[i] = {local.x, local.z};
  }
  vertices.back() = holder.InverseTransformPoint(origin);
  if (!mesh) return;
  mesh->SetVertices(vertices);
  mesh->RecalculateBounds();
}
