#pragma once
// The depth of field of a camera's post-processing profile: a focus distance,
// given or measured to a target, and an aperture. The profile is the shared
// one the camera's view selector chose, so the change holds for every camera
// using it until the next call.
namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace ToolsCamera {

// An aperture of 0 keeps the one in force.
void SetCameraFocusDistance(engine::Camera* camera, float focusDistance, float aperture);
// Focuses at the target's distance from the camera; the aperture in force
// stays, whatever aperture is passed.
void SetCameraFocusDistance(engine::Camera* camera, const engine::Transform* target, float aperture);
void SetCameraFocusDistance(engine::Camera* camera, const engine::Transform* target);

}  // namespace ToolsCamera
