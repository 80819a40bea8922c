#pragma once
// Right-to-left Arabic for fonts drawn left to right without a shaping engine:
// letters become their contextual presentation forms and each display line is
// put into visual order, so the renderer can draw it as plain left-to-right text.
#include <string>
#include <string_view>

namespace engine {

struct ArabicShapeOptions {
    bool showTashkeel = false;          // diacritics are hidden unless asked for
    bool useArabicIndicDigits = true;   // 0-9 become U+0660..U+0669
};

namespace ArabicText {

// True when the text holds a right-to-left letter (Arabic or Hebrew blocks).
bool ContainsRightToLeft(std::u32string_view text);

// Presentation forms in logical order, diacritics and digits handled. This is the
// form to wrap: wrap it, then ReorderLine each wrapped line.
std::u32string ShapeLogical(std::u32string_view text, const ArabicShapeOptions& options = {});

// Visual (left-to-right drawing) order of one display line of shaped text.
std::u32string ReorderLine(std::u32string_view shapedLine);

// Shapes and reorders every '\n'-separated line. Text without right-to-left
// letters comes back unchanged.
std::string Fix(std::string_view utf8, const ArabicShapeOptions& options = {});

}  // namespace ArabicText
}  // namespace engine
