#pragma once
// Thai marks for fonts drawn without a shaping engine: tone marks and the vowels
// above and below a consonant are swapped for the font's Private Use Area
// variants (shifted left under a tall consonant, lowered where no upper vowel
// sits, moved below a consonant's tail, consonant tails cut off), in the
// layout that Thai fonts carry at U+F700..U+F71A.
#include <string>
#include <string_view>

namespace engine::ThaiGlyphAdjuster {

std::u32string Adjust(std::u32string_view text);
std::string Adjust(std::string_view utf8);

}  // namespace engine::ThaiGlyphAdjuster
