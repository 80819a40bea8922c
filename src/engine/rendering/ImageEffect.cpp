/*
 * Passes one target through the camera's enabled effects in turn, so each works on what earlier
 * ones left.
 */
#include "engine/rendering/ImageEffect.h"

#include "engine/rendering/Camera.h"

namespace engine {

void RunImageEffects(const Camera& camera, RenderTarget& image) {
  for (ImageEffect* effect : camera.GetComponents<ImageEffect>())
    if (effect->isActiveAndEnabled()) effect->OnRenderImage(image, camera.pixelRect());
}

}  // namespace engine
