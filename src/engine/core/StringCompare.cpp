#include "engine/core/StringCompare.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine::StringCompare {

namespace {

// Next code point of s from i; a malformed byte stands for itself, placed
// after every valid code point so the order stays total.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  std::uint8_t b0 = byte(i);
  std::size_t len = 0;
  std::uint32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1Fu;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0Fu;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07u;
  }
  bool ok = len != 0 && i + len <= s.size();
  for (std::size_t k = 1; ok && k < len; ++k) {
    std::uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) ok = false;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  if (!ok) {
    ++i;
    return 0x110000u + b0;
  }
  i += len;
  return cp;
}

bool IsUpper(std::uint32_t c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(std::uint32_t c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(std::uint32_t c) { return c >= '0' && c <= '9'; }

// Weight for the case-blind pass: other ASCII < digits < letters < the rest.
std::uint64_t PrimaryWeight(std::uint32_t c) {
  if (IsUpper(c)) c = c - 'A' + 'a';
  if (IsLower(c)) return (std::uint64_t{2} << 32) | c;
  if (IsDigit(c)) return (std::uint64_t{1} << 32) | c;
  if (c < 0x80) return c;
  return (std::uint64_t{3} << 32) | c;
}

}  // namespace

int CompareInvariant(std::string_view a, std::string_view b) {
  // Pass 1: without case.
  int caseTieBreak = 0;
  // A shared ASCII start weighs the same and holds no case difference (names
  // sorted together mostly share a long one).
  std::size_t i = 0;
  const std::size_t shorter = std::min(a.size(), b.size());
  while (i < shorter && a[i] == b[i] && static_cast<std::uint8_t>(a[i]) < 0x80) ++i;
  std::size_t j = i;
  while (i < a.size() && j < b.size()) {
    std::uint32_t ca = NextCodePoint(a, i);
    std::uint32_t cb = NextCodePoint(b, j);
    std::uint64_t wa = PrimaryWeight(ca);
    std::uint64_t wb = PrimaryWeight(cb);
    if (wa != wb) return wa < wb ? -1 : 1;
    // Pass 2 rides along: the first case difference, lower case first.
    if (caseTieBreak == 0 && ca != cb) caseTieBreak = IsLower(ca) ? -1 : 1;
  }
  bool aDone = i >= a.size();
  bool bDone = j >= b.size();
  if (aDone != bDone) return aDone ? -1 : 1;
  if (caseTieBreak != 0) return caseTieBreak;
  // Pass 3: the bytes.
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace engine::StringCompare
