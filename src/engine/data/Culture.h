#pragma once
// Culture-dependent text operations: case mapping (with the Turkic dotted
// and dotless i for "tr" and "az" cultures) and case-insensitive equality.
// The sort order for names is engine::StringCompare (core/StringCompare.h). Cultures are names such as
// "en-US", "tr-TR" or "" (invariant). Case mapping is one code point to one
// (ß stays ß), as the game's text expects; scripts without case pass through.
#include <string>
#include <string_view>

namespace engine::Culture {

// True for cultures whose language is Turkish or Azerbaijani.
bool IsTurkic(std::string_view culture);

char32_t ToUpper(char32_t c, bool turkic = false);
char32_t ToLower(char32_t c, bool turkic = false);

std::string ToUpper(std::string_view text, std::string_view culture);
std::string ToLower(std::string_view text, std::string_view culture);
inline std::string ToUpperInvariant(std::string_view text) { return ToUpper(text, ""); }
inline std::string ToLowerInvariant(std::string_view text) { return ToLower(text, ""); }

// Equal when both upper-case (invariantly) to the same text.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::Culture
