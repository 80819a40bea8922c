/*
 * Keeps two static lists of cameras, those that exist and those that are enabled, and converts
 * points between world, viewport and screen space. The constructor and destructor maintain the
 * first list, OnEnable and OnDisable the second, which main() searches. Matrices and pixel sizes
 * are worked out afresh at each call, so a changed transform or lens setting takes effect at once.
 * Conversions between world and screen go through viewport space.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}
std::vector<Camera*>& Existing() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() { Existing().push_back(this); }

Camera::~Camera() {
  // Also done here, so a camera destroyed while still enabled leaves no dangling pointer in the
  // enabled list.
  Unregister();
  std::erase(Existing(), this);
}

const std::vector<Camera*>& Camera::everyCamera() { return Existing(); }

void Camera::OnEnable() {
  auto& cams = Registry();
  // The search keeps a repeated enable from listing the camera twice or moving it in the order.
  if (std::find(cams.begin(), cams.end(), this) == cams.end()) cams.push_back(this);
}

void Camera::OnDisable() { Unregister(); }

void Camera::Unregister() {
  auto& cams = Registry();
  cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

Camera* Camera::main() {
  for (Camera* c : Registry()) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

// Edges are clamped rather than the size: a rect from -0.5 to 0.5 on a screen 1920 wide gives x 0
// and width 960. A target texture that cannot be found falls back to the screen's size.
Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  if (!targetTexture_.empty()) {
    if (const RenderTexture* t = RenderTexture::Find(targetTexture_)) {
      w = static_cast<float>(t->width());
      h = static_cast<float>(t->height());
    }
  }
  // Only the part of the rect that lies on the screen draws.
  float x0 = Mathf::Clamp01(rect_.xMin()), x1 = Mathf::Clamp01(rect_.xMax());
  float y0 = Mathf::Clamp01(rect_.yMin()), y1 = Mathf::Clamp01(rect_.yMax());
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  Rect r = pixelRect();
  // An empty rect gives 1, which avoids a division by zero.
  if (r.height <= 0.0f || r.width <= 0.0f) return 1.0f;
  return r.width / r.height;
}

Matrix4x4 Camera::projectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  const Transform& t = transform();
  // Camera space looks down -z, the object looks down +z: flip z.
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one) * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
  float distance = -view.z;
  // A point with w of 0 has no projection, so it is put at the centre of the view.
  if (clip.w == 0.0f) return {0.5f, 0.5f, distance};
  // Maps -1..1 to 0..1: clip.x 5 with w 10 gives 0.5, then 0.75.
  return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, distance};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  Rect r = pixelRect();
  float vx = r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f;
  float vy = r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f;
  return {vx, vy, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  // Undoes the projection without inverting the matrix: at 60 degrees and distance 10, the top
  // edge (v.y = 1) lies 0.577 * 10 = 5.77 units above the axis.
  float halfHeight = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  float halfWidth = halfHeight * aspect();
  float d = v.z;
  Vector3 view{(v.x * 2.0f - 1.0f) * halfWidth * d, (v.y * 2.0f - 1.0f) * halfHeight * d, -d};
  return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  Vector3 v = ScreenToViewportPoint(screen);
  // Two points under the same pixel, one unit of depth apart, give the direction.
  Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane_});
  Vector3 farther = ViewportToWorldPoint({v.x, v.y, nearClipPlane_ + 1.0f});
  return Ray(nearPoint, farther - nearPoint);
}

}  // namespace engine
