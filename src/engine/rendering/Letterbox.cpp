/*
 * Fits the target aspect ratio into the screen and derives the rest from that one rectangle:
 * camera viewports as fractions of the screen, and pointer positions relative to the area. The
 * area is computed afresh at each call, but cameras follow a change only through Refit.
 */
#include "engine/rendering/Letterbox.h"

#include <cmath>

#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"

namespace engine {

// A 2560x1080 screen at 16:9 gives an area 1920 wide with left at 320; 1920x1200 gives one 1080
// high with bottom at 60.
Rect Letterbox::Compute(int width, int height, float aspect) {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  if (aspect <= 0.0f || width <= 0 || height <= 0) return {0.0f, 0.0f, w, h};
  if (w / h > aspect) {
    // Wider than the game: bars left and right.
    const int areaWidth = static_cast<int>(std::lround(h * aspect));
    const int left = (width - areaWidth) / 2;
    return {static_cast<float>(left), 0.0f, static_cast<float>(areaWidth), h};
  }
  const int areaHeight = static_cast<int>(std::lround(w / aspect));
  const int bottom = (height - areaHeight) / 2;
  return {0.0f, static_cast<float>(bottom), w, static_cast<float>(areaHeight)};
}

Rect Letterbox::area() { return Compute(Screen::width(), Screen::height(), aspect_); }

void Letterbox::Refit() {
  const Rect a = area();
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Viewports are fractions of the screen: 320 of 2560 becomes 0.125.
  const Rect viewport{a.x / w, a.y / h, a.width / w, a.height / h};
  for (Camera* c : Camera::everyCamera()) {
    // Cameras that draw into a texture keep their own viewport.
    if (c->targetTexture().empty()) c->SetRect(viewport);
  }
}

Vector2 Letterbox::ToAreaPoint(const Vector2& screenPoint) {
  const Rect a = area();
  return {screenPoint.x - a.x, screenPoint.y - a.y};
}

Vector2 Letterbox::areaSize() {
  const Rect a = area();
  return {a.width, a.height};
}

// Points exactly on the area's edges count as inside.
bool Letterbox::Contains(const Vector2& screenPoint) {
  const Vector2 p = ToAreaPoint(screenPoint);
  const Vector2 s = areaSize();
  return p.x >= 0.0f && p.y >= 0.0f && p.x <= s.x && p.y <= s.y;
}

}  // namespace engine
