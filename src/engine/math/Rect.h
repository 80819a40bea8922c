#pragma once
// Axis-aligned rectangle: x, y is the min corner. Contains includes the min
// edges and excludes the max edges.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }
  static const Rect zero;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Moving one edge keeps the opposite edge in place.
  void SetXMin(float v) { width += x - v; x = v; }
  void SetYMin(float v) { height += y - v; y = v; }
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

  bool Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Uses x and y; allowInverse also accepts rects with negative width or height.
  bool Contains(const Vector3& p, bool allowInverse = false) const;
  bool Overlaps(const Rect& other, bool allowInverse = false) const;
  // (0,0) is the min corner, (1,1) the max one.
  Vector2 NormalizedToPoint(const Vector2& normalized) const;
  Vector2 PointToNormalized(const Vector2& point) const;
};

inline constexpr Rect Rect::zero{0, 0, 0, 0};

inline bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
