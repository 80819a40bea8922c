#pragma once
// An image effect on a camera's object: after the camera has drawn, the
// drawing runs the effect's pass over what it drew (the camera's pixel rect of
// the target), in component order, for each enabled effect. The base pass
// leaves the picture as it is.
#include "engine/math/Rect.h"
#include "engine/objects/Component.h"

namespace engine {

class Camera;
class RenderTarget;

class ImageEffect : public Component {
 public:
  virtual void OnRenderImage(RenderTarget& image, const Rect& pixels) {
    (void)image;
    (void)pixels;
  }
};

// The passes of every enabled image effect on the camera's object.
void RunImageEffects(const Camera& camera, RenderTarget& image);

}  // namespace engine
