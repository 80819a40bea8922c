#pragma once
// Greedy line breaking for labels. Lines break at spaces, at zero-width spaces
// (U+200B, which the game puts between words of scripts written without spaces;
// they are dropped from the output) and at '\n'. A word wider than the line is
// broken between characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::TextWrap {

using Measure = std::function<float(std::u32string_view)>;

// maxWidth <= 0 means no width limit: only '\n' breaks.
std::vector<std::u32string> Wrap(std::u32string_view text, float maxWidth, const Measure& measure);

// For right-to-left text already in visual order (see ArabicText::Fix): a
// paragraph reads from its right end, so the top line takes the words at the
// right that fit, the next line those before them, and so on. Each line stays
// in visual order.
std::vector<std::u32string> WrapVisualRightToLeft(std::u32string_view text, float maxWidth, const Measure& measure);

}  // namespace engine::TextWrap
