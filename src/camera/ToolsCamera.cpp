/*
 * Sets the depth of field in a camera's post-processing profile. The target overloads measure the
 * distance from the camera and end in the overload that writes the settings. A null camera or
 * target is ignored silently, while a camera without a profile is logged.
 */
#include "camera/ToolsCamera.h"

#include <string>

#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DebugLines.h"
#include "engine/rendering/PostProcessing.h"

namespace ToolsCamera {

void SetCameraFocusDistance(engine::Camera* camera, float focusDistance, float aperture) {
  if (!camera) return;
  auto* post = camera->GetComponent<engine::CameraPostProcessing>();
  // A behaviour without a profile has no depth of field to set either.
  if (!post || !post->profile) {
    Utilities::LogError("SetCameraFocusDistance(" + camera->gameObject().name() + ") Camera is MISSING a CameraPostProcessing!");
    return;
  }
  // This must stay a reference: the assignments below change the profile itself, and with a copy
  // they would be lost.
  engine::DepthOfFieldModel::Settings& depth = post->profile->depthOfField.settings;
  depth.focusDistance = focusDistance;
  if (aperture != 0.0f) depth.aperture = aperture;
}

void SetCameraFocusDistance(engine::Camera* camera, const engine::Transform* target, float) {
  SetCameraFocusDistance(camera, target);
}

void SetCameraFocusDistance(engine::Camera* camera, const engine::Transform* target) {
  if (!camera || !target) return;
  const engine::Vector3 from = camera->transform().position();
  engine::Debug::DrawLine(from, target->position(), engine::Color::green, 5.0f);
  SetCameraFocusDistance(camera, (target->position() - from).magnitude(), 0.0f);
}

}  // namespace ToolsCamera
