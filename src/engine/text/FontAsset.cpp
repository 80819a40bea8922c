/*
 * Measures text by splitting it into runs that share a font, opening each run's font file at a
 * whole point size and scaling the result back to the requested size. FontLibrary picks the font
 * for each character by asking HasCharacter, and FontFiles owns the opened fonts. When a file
 * cannot be opened, estimates proportional to the size take over, so layout still gets numbers.
 */
#include "engine/text/FontAsset.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/text/FontFiles.h"
#include "engine/text/FontLibrary.h"
#include "engine/data/Utf8.h"

namespace engine {
namespace {

// Rounds to the nearest whole point and never below 1, so 15.5 gives 16 and 0.3 gives 1.
int PointSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Without a readable font file layout still needs numbers: a plain estimate.
constexpr float kEstimatedAdvance = 0.55f;
constexpr float kEstimatedLineHeight = 1.2f;

struct Face {
    TTF_Font* font = nullptr;
    // Turns whole-point metrics back into the requested size: 15.5 opens at 16 points with scale
    // 0.96875.
    float scale = 1;
};

Face FaceOf(const FontAsset& asset, float size, bool italic) {
    const int pt = PointSize(size);
    // Slanting is synthesized only when the asset names no italic file; otherwise a real italic
    // would be slanted twice.
    const bool ownItalic = italic && !asset.italicFile().empty();
    const std::string& path = ownItalic ? asset.italicFile() : asset.file();
    return {FontFiles::Open(path, pt, italic && !ownItalic), size / static_cast<float>(pt)};
}

}  // namespace

FontAsset::FontAsset(std::string name, std::string file, std::string italicFile,
                     std::vector<std::pair<char32_t, char32_t>> coverage)
    : name_(std::move(name)), file_(std::move(file)), italicFile_(std::move(italicFile)), coverage_(std::move(coverage)) {}

bool FontAsset::Covers(char32_t c) const {
    if (coverage_.empty()) return true;
    return std::any_of(coverage_.begin(), coverage_.end(),
                       [c](const auto& r) { return c >= r.first && c <= r.second; });
}

bool FontAsset::HasCharacter(char32_t c) const {
    if (!Covers(c)) return false;
    Face face = FaceOf(*this, 16, false);
    // With no readable file, coverage alone decides, so the asset keeps its characters and they
    // are measured by estimate.
    return face.font == nullptr || TTF_GlyphIsProvided32(face.font, static_cast<Uint32>(c)) != 0;
}

float FontAsset::LineHeight(float size, bool italic) const {
    Face face = FaceOf(*this, size, italic);
    if (!face.font) return size * kEstimatedLineHeight;
    return static_cast<float>(TTF_FontLineSkip(face.font)) * face.scale;
}

TextExtent FontAsset::MeasureLine(std::u32string_view text, float size, bool italic) const {
    // Starting from this font's own line height gives empty text a height; taller fallback fonts
    // can only raise it.
    TextExtent extent{0, LineHeight(size, italic)};
    size_t i = 0;
    while (i < text.size()) {
        // Runs of characters drawn with the same font.
        const FontAsset* font = FontLibrary::FontFor(this, text[i]);
        size_t j = i + 1;
        while (j < text.size() && FontLibrary::FontFor(this, text[j]) == font) ++j;
        const std::u32string_view run = text.substr(i, j - i);
        Face face = FaceOf(*font, size, italic);
        int w = 0;
        int h = 0;
        if (face.font && TTF_SizeUTF8(face.font, Utf8::Encode(run).c_str(), &w, &h) == 0) {
            extent.width += static_cast<float>(w) * face.scale;
            extent.height = std::max(extent.height, font->LineHeight(size, italic));
        } else {
            // Also used when sizing fails: 4 characters at size 20 add 4 * 20 * 0.55 = 44.
            extent.width += static_cast<float>(run.size()) * size * kEstimatedAdvance;
        }
        i = j;
    }
    return extent;
}

}  // namespace engine
