/*
 * Paints canvases into a render target by walking the element tree of each root canvas.
 * RootCanvases picks one kind of canvas and sorts it, then a CanvasPainter draws images as quads
 * and text line by line. Layout is worked out in canvas pixels with y upwards; world-space
 * canvases then pass their points through the camera in ToScreen, while the others use them
 * unchanged.
 */
#include "engine/rendering/CanvasDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawingText.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

using ui::Canvas;

class CanvasPainter {
 public:
  CanvasPainter(const Canvas& canvas, RenderTarget& target, const Camera* camera)
      : canvas_(canvas), target_(target), camera_(camera) {}

  void Element(const ui::RectTransform& rt) const {
    // Returning before the children are visited hides the whole subtree. A disabled graphic, in
    // contrast, skips only itself.
    if (!rt.gameObject().activeInHierarchy()) return;
    for (const ui::Graphic* g : rt.gameObject().GetComponents<ui::Graphic>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (const auto* image = dynamic_cast<const ui::Image*>(g)) Image(rt, *image);
      else if (const auto* text = dynamic_cast<const ui::Text*>(g)) Text(rt, *text);
    }
    for (const ui::RectTransform* child : rt.children()) Element(*child);
  }

 private:
  bool world() const { return canvas_.renderMode == Canvas::RenderMode::WorldSpace; }

  Vector2 ToScreen(const Vector2& p) const { return world() ? canvas_.CanvasToScreenPoint(p, camera_) : p; }

  void Quad(float x0, float y0, float x1, float y1, const Color& color) const {
    if (!world()) {
      target_.FillRect({x0, y0, x1 - x0, y1 - y0}, color);
      return;
    }
    // Each corner is projected on its own, since a canvas seen at an angle is no longer an upright
    // rectangle.
    target_.FillPolygon({ToScreen({x0, y0}), ToScreen({x0, y1}), ToScreen({x1, y1}), ToScreen({x1, y0})}, color);
  }

  void Image(const ui::RectTransform& rt, const ui::Image& image) const {
    const Color c = image.drawnColor();
    if (c.a <= 0.0f) return;
    const ui::ScreenRect r = rt.GetScreenRect();
    float width = r.width;
    // A width of 200 with a fill amount of 0.25 draws the leftmost 50 pixels.
    if (image.type == ui::Image::Type::Filled) width *= image.fillAmount();
    if (width <= 0.0f || r.height <= 0.0f) return;
    Quad(r.x, r.y, r.x + width, r.y + r.height, c);
  }

  void Text(const ui::RectTransform& rt, const ui::Text& text) const {
    const Color c = text.drawnColor();
    if (c.a <= 0.0f || text.text().empty()) return;
    const ui::ScreenRect r = rt.GetScreenRect();
    const Vector2 size = rt.size();
    // Canvas pixels per unit of this element (the canvas scale and any
    // scaling in between); a world canvas adds the camera's view of it.
    const float unit = size.y > 0.0f ? r.height / size.y : canvas_.scaleFactor();
    float seen = 1.0f;
    // The left edge's projected length over its canvas length: 100 pixels seen as 40 give 0.4.
    // This one factor sizes the whole label, so letters do not shrink along a receding line.
    if (world() && r.height > 0.0f) seen = (ToScreen({r.x, r.y + r.height}) - ToScreen({r.x, r.y})).magnitude() / r.height;

    const FontAsset* font = text.effectiveFont();
    const float fontSize = text.renderedFontSize();
    // Without a font, 1.2 times the font size stands in for the line height, as 0.55 per character
    // does for the width below.
    const float lineHeight = (font ? font->LineHeight(fontSize, text.italic) : fontSize * 1.2f) * unit;
    const float spacing = text.lineSpacing * unit;
    const auto lines = text.lines();
    const float n = static_cast<float>(lines.size());
    // Spacing goes between lines only: three lines of 20 with spacing 5 take 70.
    const float total = n * lineHeight + std::max(0.0f, n - 1.0f) * spacing;

    using A = ui::TextAlignment;
    const A align = text.alignment;
    float top = r.y + r.height;
    // Centres the block vertically: with r.y 100, height 100 and total 70, top is 185 and the
    // block ends at 115, leaving 15 on both sides. Alignments not named here start at the
    // element's top edge.
    if (align == A::Left || align == A::Center || align == A::Right) top = r.y + (r.height + total) * 0.5f;
    else if (align == A::BottomLeft || align == A::Bottom || align == A::BottomRight) top = r.y + total;

    for (const std::u32string& line : lines) {
      const float measured = font ? font->MeasureLine(line, fontSize, text.italic).width
                                  : static_cast<float>(line.size()) * fontSize * 0.55f;
      const float w = measured * unit;
      float x = r.x;
      if (align == A::Top || align == A::Center || align == A::Bottom) x = r.x + (r.width - w) * 0.5f;
      else if (align == A::TopRight || align == A::Right || align == A::BottomRight) x = r.x + r.width - w;
      const Vector2 at = ToScreen({x, top});
      // The start is rounded to whole pixels after projection, and the size carries both the
      // canvas scale and the camera's factor.
      DrawFontLine(target_, font, line, fontSize * unit * seen, text.italic, std::round(at.x), std::round(at.y), c);
      top -= lineHeight + spacing;
    }
  }

  const Canvas& canvas_;
  RenderTarget& target_;
  const Camera* camera_;
};

std::vector<const Canvas*> RootCanvases(bool worldSpace) {
  std::vector<const Canvas*> out;
  for (const Canvas* c : Canvas::allCanvases()) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas() || !c->rectTransform()) continue;
    if ((c->renderMode == Canvas::RenderMode::WorldSpace) != worldSpace) continue;
    out.push_back(c);
  }
  // Stable, so canvases with equal sorting order keep the order of allCanvases().
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

}  // namespace

void DrawScreenCanvases(RenderTarget& target) {
  // The camera may be null because ToScreen uses it for world-space canvases only.
  for (const Canvas* c : RootCanvases(false)) CanvasPainter(*c, target, nullptr).Element(*c->rectTransform());
}

void DrawWorldCanvases(const Camera& camera, RenderTarget& target) {
  const Rect rect = camera.pixelRect();
  target.SetClip(&rect);
  for (const Canvas* c : RootCanvases(true)) {
    const int layer = c->gameObject().layer();
    // Only the root canvas's layer is tested. A layer outside 0..31 has no bit in the mask, and
    // shifting by it would be undefined, so such a canvas is drawn.
    if (layer >= 0 && layer < 32 && (camera.cullingMask() & (1 << layer)) == 0) continue;
    CanvasPainter(*c, target, &camera).Element(*c->rectTransform());
  }
  // Without this the camera's clip would carry over to whatever draws into the target next.
  target.SetClip(nullptr);
}

}  // namespace engine
