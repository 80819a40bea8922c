#pragma once
// Text in the drawings: lines of a font asset (with the fallback fonts for
// characters it lacks) and the small name labels of the scene view.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class FontAsset;
class RenderTarget;

// One line (visual order) at a pixel size, its line box's top-left at
// (x, top); characters the asset lacks are drawn with the fallback font that
// has them. Returns the width drawn.
float DrawFontLine(RenderTarget& target, const FontAsset* font, std::u32string_view line, float pixelSize,
                   bool italic, float x, float top, const Color& color);

// A name centred above a screen point, in the labels' own font.
void DrawLabel(RenderTarget& target, const std::string& text, const Vector2& screenPoint);

}  // namespace engine
