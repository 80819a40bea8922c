#pragma once
// The canvas interface drawn over the scene: images as rectangles in their
// drawn colour (colour x the control's tint x the canvas groups' alpha; a
// filled image shows its fill amount from the left), text labels line by
// line with their font assets as laid out by the label (right-to-left text
// is already in visual order). Elements draw in hierarchy order, parents
// first; inactive objects and disabled graphics are skipped.
namespace engine {

class Camera;
class RenderTarget;

// Screen-space canvases (overlay and camera), in rising sorting order.
void DrawScreenCanvases(RenderTarget& target);
// World-space canvases as the camera sees them.
void DrawWorldCanvases(const Camera& camera, RenderTarget& target);

}  // namespace engine
