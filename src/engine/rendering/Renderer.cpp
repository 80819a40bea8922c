/*
 * Manages a renderer's materials, which are either shared or its own copies, and computes its
 * world bounds. Setting shared materials clears ownMaterials_, and the next materials() call
 * copies them and sets it again. Pointers from material() or materials() therefore last only while
 * their entries stay in place.
 */
#include "engine/rendering/Renderer.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Mesh.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownMaterials_ = false;
}

// Replaces the first slot only; further materials stay.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.push_back(std::move(material));
  else materials_.front() = std::move(material);
  ownMaterials_ = false;
}

// materials() leaves at least one entry, so front() exists.
Material* Renderer::material() { return materials().front(); }

std::vector<Material*> Renderer::materials() {
  if (!ownMaterials_) {
    if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
    // Empty slots get a new material too, so no returned pointer is null.
    for (auto& m : materials_) m = m ? std::make_shared<Material>(*m) : std::make_shared<Material>();
    ownMaterials_ = true;
  }
  std::vector<Material*> out;
  for (auto& m : materials_) out.push_back(m.get());
  return out;
}

Color Renderer::drawnColor() const {
  if (block_.HasColor("_Color")) return block_.GetColor("_Color");
  if (const Material* m = sharedMaterial(); m && m->HasColor("_Color")) return m->color();
  return Color::white;
}

bool Renderer::isVisible() const {
  return isActiveAndEnabled() && shadowCastingMode != ShadowCastingMode::ShadowsOnly;
}

Bounds Renderer::WorldBoundsOf(const Bounds& local) const {
  const Transform& t = transform();
  const Vector3 lo = local.min();
  const Vector3 hi = local.max();
  Vector3 wlo = t.TransformPoint(lo);
  Vector3 whi = wlo;
  // The bits of i pick the corner: 5 takes hi.x, lo.y, hi.z. All eight are needed under rotation:
  // a unit box turned 45 degrees about z is 1.41 wide, yet its min and max corners alone would
  // give width 0.
  for (int i = 1; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    const Vector3 w = t.TransformPoint(corner);
    wlo = Vector3::Min(wlo, w);
    whi = Vector3::Max(whi, w);
  }
  return Bounds((wlo + whi) * 0.5f, whi - wlo);
}

Bounds Renderer::bounds() const { return WorldBoundsOf(localBounds); }

Bounds MeshRenderer::bounds() const {
  // Without a filter or mesh, localBounds is used.
  if (const MeshFilter* f = GetComponent<MeshFilter>(); f && f->sharedMesh) return WorldBoundsOf(f->sharedMesh->bounds());
  return Renderer::bounds();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < blendShapeCount() ? blendShapeWeights[static_cast<std::size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index >= 0 && index < blendShapeCount()) blendShapeWeights[static_cast<std::size_t>(index)] = weight;
}

}  // namespace engine
