#pragma once
// A perspective camera. Screen coordinates are pixels with the origin at the
// bottom left; viewport coordinates run 0..1 over the camera's rect; the z of
// a screen or viewport point is the distance in world units in front of the
// camera. Camera space follows the usual convention: it looks down -z.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

// What a camera fills its rect with before it draws.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Extra buffers a camera renders (flags).
enum DepthTextureMode : int { DepthTextureNone = 0, DepthTextureDepth = 1, DepthTextureDepthNormals = 2, DepthTextureMotionVectors = 4 };

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // Vertical field of view, degrees.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float d) { nearClipPlane_ = d; }
  float farClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float d) { farClipPlane_ = d; }
  // Part of the screen the camera draws to, normalized (0..1).
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& r) { rect_ = r; }
  // The rect in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Cameras draw in rising depth order.
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  // Width over height of pixelRect, unless set; ResetAspect goes back to that.
  float aspect() const;
  void SetAspect(float a) { aspectOverride_ = a; }
  void ResetAspect() { aspectOverride_ = 0.0f; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  const Color& backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
  // DepthTextureMode flags.
  int depthTextureMode() const { return depthTextureMode_; }
  void SetDepthTextureMode(int flags) { depthTextureMode_ = flags; }

  // Name of the render target this camera draws into; empty for the screen.
  // Its pixel rect is then a part of that render texture (RenderTexture.h).
  const std::string& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::string name) { targetTexture_ = std::move(name); }

  Matrix4x4 projectionMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the screen point (z ignored).
  Ray ScreenPointToRay(const Vector3& screen) const;

  // The first enabled camera, in the order they were enabled, whose object is
  // tagged "MainCamera"; null when there is none.
  static Camera* main();
  // Every enabled camera on an active object, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
  // Every camera that exists, enabled or not, in creation order.
  static const std::vector<Camera*>& everyCamera();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();

  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  float depth_ = 0.0f;
  int cullingMask_ = -1;
  float aspectOverride_ = 0.0f;
  std::string targetTexture_;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{0.192157f, 0.301961f, 0.47451f, 0.0f};
  int depthTextureMode_ = DepthTextureNone;
};

}  // namespace engine
