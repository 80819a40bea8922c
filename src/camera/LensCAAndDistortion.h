#pragma once
// The peephole's door-viewer look on the close-up camera: colour fringes per
// channel pair, a zoom, barrel distortion and an optional border texture,
// written every drawn frame into the material of the authored lens shader.
// Without a shader the picture passes through unchanged.
#include <memory>
#include <string>

#include "engine/rendering/ImageEffect.h"
#include "engine/rendering/Material.h"

class LensCAAndDistortion : public engine::ImageEffect {
 public:
  std::string LensShader;
  float RedCyan = 0.0f;
  float GreenMagenta = 0.0f;
  float BlueYellow = 0.0f;
  bool TrimExtents = false;
  std::string TrimTexture;
  float Zoom = 0.0f;
  float BarrelDistortion = 0.0f;
  // Made from the shader on first use; never saved with the scene.
  std::unique_ptr<engine::Material> curMaterial;

  void OnRenderImage(engine::RenderTarget& image, const engine::Rect& pixels) override;
  void OnDisable() override;
};
