#pragma once
// Font assets: a name the interface refers to, the font file it draws with (an
// optional separate italic file) and the characters it covers. Measuring uses the
// real font metrics; characters the font lacks are measured with the first font
// of the global fallback list that has them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct TextExtent {
    float width = 0;
    float height = 0;
};

class FontAsset {
public:
    FontAsset() = default;
    FontAsset(std::string name, std::string file, std::string italicFile = {},
              std::vector<std::pair<char32_t, char32_t>> coverage = {});

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const std::string& italicFile() const { return italicFile_; }
    // Inclusive code point ranges; empty means whatever the font file provides.
    const std::vector<std::pair<char32_t, char32_t>>& coverage() const { return coverage_; }

    // The asset lists the character and its font file has a glyph for it.
    bool HasCharacter(char32_t c) const;

    // One line of text at a size in pixels (no wrapping; '\n' is not special).
    TextExtent MeasureLine(std::u32string_view text, float size, bool italic = false) const;
    float LineHeight(float size, bool italic = false) const;

private:
    bool Covers(char32_t c) const;

    std::string name_;
    std::string file_;
    std::string italicFile_;
    std::vector<std::pair<char32_t, char32_t>> coverage_;
};

}  // namespace engine
