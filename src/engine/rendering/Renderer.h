#pragma once
// Renderers as state: whether they draw, their materials and per-renderer
// property block, shadows, and their world bounds. The layer is the object's.
// The top-down drawing outlines a renderer's bounds in its colour, or fills
// the triangles of a mesh renderer's mesh.
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/rendering/Material.h"

namespace engine {

class Mesh;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component {
 public:
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;

  // The materials as shared with other renderers.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // The renderer's own copies: the first call copies every shared material
  // (a renderer without one gets a new "Standard" material), so changes stay
  // on this renderer.
  Material* material();
  std::vector<Material*> materials();

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }

  // "_Color" of the property block, else of the first material, else white.
  Color drawnColor() const;
  // Drawn by cameras: enabled, on an active object, and not shadows only.
  bool isVisible() const;

  // Local box of what it draws; world bounds enclose it after the transform.
  Bounds localBounds{Vector3::zero, Vector3::one};
  virtual Bounds bounds() const;

 protected:
  Bounds WorldBoundsOf(const Bounds& local) const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  MaterialPropertyBlock block_;
  bool ownMaterials_ = false;
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
};

// A skinned mesh; its bounds are its local bounds (the pose is not tracked).
class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  bool updateWhenOffscreen = false;
  // One weight (0 to 100) per blend shape of the mesh.
  std::vector<float> blendShapeWeights;
  int blendShapeCount() const { return static_cast<int>(blendShapeWeights.size()); }
  // An index outside the shapes is ignored (0 read).
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
};

}  // namespace engine
