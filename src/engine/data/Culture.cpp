/*
 * Maps letters between upper and lower case one code point at a time, and compares text on top of
 * that mapping. The code point functions try ASCII, the special i letters, fixed offsets,
 * alternating ranges and single pairs in that order; the first match decides, and anything else
 * comes back unchanged. The string versions settle the culture once and then send each decoded
 * code point through them. The culture test itself rests on the case-insensitive comparison.
 */
#include "engine/data/Culture.h"


#include "engine/data/Utf8.h"

namespace engine::Culture {
namespace {

// Ranges where upper and lower case alternate: even code point upper, odd
// lower (or the reverse when upperOdd).
struct PairRange {
  char32_t first, last;
  bool upperOdd;
};
// The gaps matter: 0x0130 and 0x0131 have tests of their own, and 0x0178 pairs with 0x00FF in
// kSingles. Each range starts on an upper-case letter and ends on a lower-case one, so a step of
// one never leaves it.
constexpr PairRange kPairs[] = {
    {0x0100, 0x012F, false}, {0x0132, 0x0137, false}, {0x0139, 0x0148, true},  {0x014A, 0x0177, false},
    {0x0179, 0x017E, true},  {0x0460, 0x0481, false}, {0x048A, 0x04BF, false}, {0x04C1, 0x04CE, true},
    {0x04D0, 0x052F, false}, {0x1E00, 0x1E95, false}, {0x1EA0, 0x1EFF, false},
};

// Lower to upper outside the alternating ranges and the fixed offsets.
constexpr std::pair<char32_t, char32_t> kSingles[] = {
    {0x00FF, 0x0178}, {0x00B5, 0x039C}, {0x017F, 0x0053}, {0x03C2, 0x03A3}, {0x03AC, 0x0386},
    {0x03AD, 0x0388}, {0x03AE, 0x0389}, {0x03AF, 0x038A}, {0x03CC, 0x038C}, {0x03CD, 0x038E},
    {0x03CE, 0x038F}, {0x04CF, 0x04C0},
};

bool InPair(char32_t c, const PairRange& r) { return c >= r.first && c <= r.last; }

}  // namespace

bool IsTurkic(std::string_view culture) {
  // A bare "tr" has no separator, so substr takes the whole name; "tr-TR" is cut to "tr".
  std::string_view lang = culture.substr(0, culture.find_first_of("-_"));
  auto is = [&](std::string_view code) { return EqualsIgnoreCase(lang, code); };
  return is("tr") || is("az");
}

char32_t ToUpper(char32_t c, bool turkic) {
  if (c < 0x80) {
    if (turkic && c == U'i') return 0x0130;
    return (c >= U'a' && c <= U'z') ? c - 0x20 : c;
  }
  if (c == 0x0131) return U'I';
  // Here lower case lies 0x20 above upper case: 0x00E9 becomes 0x00C9. The division sign 0x00F7 is
  // no letter, and final sigma 0x03C2 would land on the unassigned 0x03A2, so kSingles maps it
  // instead.
  if ((c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) || (c >= 0x03B1 && c <= 0x03CB && c != 0x03C2) ||
      (c >= 0x0430 && c <= 0x044F) || (c >= 0xFF41 && c <= 0xFF5A)) {
    return c - 0x20;
  }
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
  for (const auto& r : kPairs) {
    // 0x0101 is odd, hence lower case, and goes to 0x0100. With upperOdd the parity flips: 0x013A
    // goes to 0x0139.
    if (InPair(c, r)) return ((c & 1) == (r.upperOdd ? 0u : 1u)) ? c - 1 : c;
  }
  for (const auto& [lower, upper] : kSingles) {
    if (c == lower) return upper;
  }
  return c;
}

char32_t ToLower(char32_t c, bool turkic) {
  if (c < 0x80) {
    if (turkic && c == U'I') return 0x0131;
    return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
  }
  if (c == 0x0130) return U'i';
  if ((c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) || (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) ||
      (c >= 0x0410 && c <= 0x042F) || (c >= 0xFF21 && c <= 0xFF3A)) {
    return c + 0x20;
  }
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
  for (const auto& r : kPairs) {
    if (InPair(c, r)) {
      bool isUpper = (c & 1) == (r.upperOdd ? 1u : 0u);
      return (isUpper && c + 1 <= r.last) ? c + 1 : c;
    }
  }
  for (const auto& [lower, upper] : kSingles) {
    // Long s, micro sign and final sigma share their capital with the ordinary letter, so they are
    // not mapped back: 0x03A3 becomes 0x03C3, not 0x03C2.
    if (c == upper && upper != 0x0053 && upper != 0x039C && upper != 0x03A3) return lower;
  }
  return c;
}

std::string ToUpper(std::string_view text, std::string_view culture) {
  const bool turkic = IsTurkic(culture);
  std::string out;
  out.reserve(text.size());
  for (char32_t c : Utf8::Decode(text)) Utf8::Append(out, ToUpper(c, turkic));
  return out;
}

std::string ToLower(std::string_view text, std::string_view culture) {
  const bool turkic = IsTurkic(culture);
  std::string out;
  out.reserve(text.size());
  for (char32_t c : Utf8::Decode(text)) Utf8::Append(out, ToLower(c, turkic));
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  bool ascii = true;
  for (char c : a) ascii &= static_cast<unsigned char>(c) < 0x80;
  for (char c : b) ascii &= static_cast<unsigned char>(c) < 0x80;
  // This path must not call the string ToUpper: that asks IsTurkic, which comes back here with
  // ASCII codes, and the calls would never end.
  if (ascii) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (ToUpper(static_cast<char32_t>(a[i])) != ToUpper(static_cast<char32_t>(b[i]))) return false;
    }
    return true;
  }
  // Byte lengths prove nothing here, since case mapping can change them: two-byte 0x0131
  // upper-cases to one-byte I.
  return ToUpperInvariant(a) == ToUpperInvariant(b);
}

}  // namespace engine::Culture
