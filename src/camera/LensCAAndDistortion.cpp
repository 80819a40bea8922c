/*
 * Copies the lens fields into a material made on the first draw, then leaves the drawing to the
 * base effect; disabling drops the material.
 */
#include "camera/LensCAAndDistortion.h"

void LensCAAndDistortion::OnRenderImage(engine::RenderTarget& image, const engine::Rect& pixels) {
  if (LensShader.empty()) {
    ImageEffect::OnRenderImage(image, pixels);
    return;
  }
  if (!curMaterial) curMaterial = std::make_unique<engine::Material>(LensShader);
  // Written on every draw, so a changed field needs no other call to reach the material: RedCyan
  // 0.5 arrives as 5.
  curMaterial->SetFloat("_RedCyan", RedCyan * 10.0f);
  curMaterial->SetFloat("_GreenMagenta", GreenMagenta * 10.0f);
  curMaterial->SetFloat("_BlueYellow", BlueYellow * 10.0f);
  curMaterial->SetFloat("_Zoom", -Zoom);
  curMaterial->SetFloat("_BarrelDistortion", BarrelDistortion);
  curMaterial->SetTexture("_BorderTex", TrimTexture);
  curMaterial->SetInt("_BorderOnOff", TrimExtents ? 1 : 0);
  // The shader's pass is the authored asset's; the drawing keeps the picture.
  ImageEffect::OnRenderImage(image, pixels);
}

void LensCAAndDistortion::OnDisable() { curMaterial.reset(); }
