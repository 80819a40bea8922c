/*
 * Lines are split into runs of characters that share a font, and each run is opened, drawn and
 * measured through SDL_ttf, its width moving the pen for the next run. Labels reuse that path: the
 * text is measured once to centre it, then drawn twice, a dark copy first and the white one over
 * it.
 */
#include "engine/rendering/DrawingText.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/rendering/RenderTarget.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontFiles.h"
#include "engine/text/FontLibrary.h"
#include "engine/data/Utf8.h"

namespace engine {
namespace {

// Labels and text without any font asset use the system's sans font.
constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kLabelSize = 13;

// A font with its own italic file is opened from that file with the italic flag off, so the style
// isn't applied twice; otherwise the regular file gets the flag.
TTF_Font* Open(const FontAsset* font, int pt, bool italic) {
  if (!font) return FontFiles::Open(kDefaultFontFile, pt, italic);
  const bool ownItalic = italic && !font->italicFile().empty();
  return FontFiles::Open(ownItalic ? font->italicFile() : font->file(), pt, italic && !ownItalic);
}

}  // namespace

float DrawFontLine(RenderTarget& target, const FontAsset* font, std::u32string_view line, float pixelSize, bool italic,
                   float x, float top, const Color& color) {
  // Rounded to whole points and kept at 1 or more: 12.5 gives 13, 0.3 gives 1.
  const int pt = std::max(1, static_cast<int>(std::lround(pixelSize)));
  const float start = x;
  std::size_t i = 0;
  while (i < line.size()) {
    // Runs of characters drawn with the same font.
    const FontAsset* runFont = font ? FontLibrary::FontFor(font, line[i]) : nullptr;
    std::size_t j = i + 1;
    while (j < line.size() && (font ? FontLibrary::FontFor(font, line[j]) : nullptr) == runFont) ++j;
    const std::string run = Utf8::Encode(line.substr(i, j - i));
    // A run whose font can't be opened is skipped and adds no width, and the loop still moves past
    // it.
    if (TTF_Font* ttf = Open(runFont, pt, italic)) {
      int w = 0;
      int h = 0;
      target.DrawText(ttf, run, x, top, color);
      if (TTF_SizeUTF8(ttf, run.c_str(), &w, &h) == 0) x += static_cast<float>(w);
    }
    i = j;
  }
  return x - start;
}

void DrawLabel(RenderTarget& target, const std::string& text, const Vector2& screenPoint) {
  if (text.empty()) return;
  const auto& fallbacks = FontLibrary::fallbackFontAssets();
  const FontAsset* font = fallbacks.empty() ? nullptr : fallbacks.front();
  TTF_Font* ttf = Open(font, kLabelSize, false);
  if (!ttf) return;
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(ttf, text.c_str(), &w, &h) != 0) return;
  const float x = screenPoint.x - static_cast<float>(w) * 0.5f;
  // Screen y grows upwards here, so the label's bottom edge ends 2 pixels above the point.
  const float top = screenPoint.y + static_cast<float>(h) + 2.0f;
  // A dark copy under the text keeps it readable on any floor.
  DrawFontLine(target, font, Utf8::Decode(text), kLabelSize, false, x + 1.0f, top - 1.0f, Color(0, 0, 0, 0.8f));
  DrawFontLine(target, font, Utf8::Decode(text), kLabelSize, false, x, top, Color::white);
}

}  // namespace engine
