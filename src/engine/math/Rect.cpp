/*
 * Tests and maps points against rectangles, first reordering inverted ones into min-max form when
 * the caller allows it.
 */
#include "engine/math/Rect.h"

namespace engine {

namespace {
// Same rect with non-negative width and height.
Rect OrderMinMax(const Rect& r) {
  Rect o = r;
  // x = 10 with width = -4 becomes x = 6 with width = 4, the same span.
  if (o.width < 0) {
    o.x += o.width;
    o.width = -o.width;
  }
  if (o.height < 0) {
    o.y += o.height;
    o.height = -o.height;
  }
  return o;
}
}  // namespace

bool Rect::Contains(const Vector3& p, bool allowInverse) const {
  Rect r = allowInverse ? OrderMinMax(*this) : *this;
  return r.Contains(Vector2(p.x, p.y));
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  Rect a = allowInverse ? OrderMinMax(*this) : *this;
  Rect b = allowInverse ? OrderMinMax(other) : other;
  // The strict comparisons mean touching edges do not overlap: 0..2 and 2..4 give false.
  return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

Vector2 Rect::NormalizedToPoint(const Vector2& n) const {
  return {Mathf::Lerp(xMin(), xMax(), n.x), Mathf::Lerp(yMin(), yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Vector2& p) const {
  return {Mathf::InverseLerp(xMin(), xMax(), p.x), Mathf::InverseLerp(yMin(), yMax(), p.y)};
}

}  // namespace engine
