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

}  // namespace engine::TextWrap
