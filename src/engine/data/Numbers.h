#pragma once
// Invariant number text: a point as decimal separator and no locale in play,
// whatever the process locale is. Parsing accepts surrounding spaces and a
// leading sign; anything else left over fails.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Numbers {

std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<int> ParseInt32(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Shortest text that reads back to the same value ("2.5", "0.1", "1E+20").
std::string ToText(double value);
std::string ToText(float value);

// Number format strings as the game writes them:
//   ""/"G"    shortest round trip
//   "F<n>"    fixed, n decimals (default 2)
//   "N<n>"    fixed with thousands groups "1,234.50"
//   "D<n>"    integers, at least n digits ("D2": 07); doubles are rounded
//   "X<n>"    integers in upper-case hex ("x" lower case)
//   custom    '0' digit, '#' optional digit, '.' decimals, ',' groups,
//             quoted or backslash-escaped literals ("00", "0.0#", "#,##0")
// Rounding is half away from zero on the exact value. A result that rounds
// to zero carries no minus sign.
std::string Format(double value, std::string_view format);
std::string Format(std::int64_t value, std::string_view format);
inline std::string Format(int value, std::string_view format) {
  return Format(static_cast<std::int64_t>(value), format);
}

}  // namespace engine::Numbers
