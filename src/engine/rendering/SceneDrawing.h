#pragma once
// What a camera sees, drawn through its own projection into its pixel rect:
// the point a camera maps a world position to (Camera::WorldToScreenPoint) is
// the pixel where the drawing shows it, so the pointer's rays meet what is
// drawn under them.
//   - static geometry (colliders without a rigid body): floors and walls as
//     filled shapes, lowest first, walls being the taller ones; one whose own
//     renderer casts shadows only is left out, as such renderers are;
//   - moving objects as the outlines of their colliders, renderers without a
//     collider as the outline of their bounds, both with their names;
//   - navigation agents (the actors) as discs with a line along their facing;
//   - fluid particles as dots, development debug lines on top;
//   - the scene's enabled point and spot lights brighten the floors and walls
//     within their range by their colour and intensity, over the ambient
//     light (a scene without any light is drawn flat; directional lights have
//     no range and add nothing);
//   - a mesh renderer whose filter holds a mesh shows that mesh's triangles
//     filled in its colour, blended by its alpha (an empty mesh shows
//     nothing), over everything but the debug lines.
// Colours come from the object's renderer (or one below it); trigger volumes
// are not drawn. Objects outside the camera's culling mask are skipped.
namespace engine {

class Camera;
class RenderTarget;

void DrawCameraView(const Camera& camera, RenderTarget& target);

}  // namespace engine
