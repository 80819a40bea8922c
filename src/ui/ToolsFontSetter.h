#pragma once
// Per-language font choice: for each language, a map from the font asset name
// authored on a label to the font asset to use in that language.
#include <array>
#include <string>
#include <unordered_map>

namespace ToolsFontSetter {

inline constexpr int LanguageCount = 18;
using FontMap = std::unordered_map<std::string, std::string>;

// One map per language value, in value order.
std::array<FontMap, LanguageCount>& FontDictionary();

}  // namespace ToolsFontSetter
