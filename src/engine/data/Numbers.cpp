/*
 * Converts numbers to and from text independently of the locale. Parsing accepts a value only if
 * it uses up the whole trimmed text. Formatting sorts the format into shortest text, a standard
 * letter with a precision, or a custom pattern. Fixed, grouped and custom output share one routine
 * that rounds on decimal digits. The integer and double overloads of Format call each other:
 * whole-number kinds go to the integer one, and what it does not handle goes to the double one.
 */
#include "engine/data/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::Numbers {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// from_chars takes neither blanks nor a leading plus, so both are removed first. "12abc" fails
// because the end is not reached, and 2147483648 fails as int because it is out of range.
template <class T>
std::optional<T> ParseWith(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// .NET-style exponent: "E+20", "E-05".
std::string FixExponent(std::string s) {
  // Upper-cases the E and keeps a sign and at least two exponent digits: "1e+20" becomes "1E+20".
  // Text without an exponent passes unchanged.
  auto e = s.find('e');
  if (e == std::string::npos) return s;
  std::string mantissa = s.substr(0, e);
  std::string exp = s.substr(e + 1);
  char sign = '+';
  if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
    sign = exp[0];
    exp.erase(0, 1);
  }
  while (exp.size() > 2 && exp[0] == '0') exp.erase(0, 1);
  while (exp.size() < 2) exp.insert(0, "0");
  return mantissa + "E" + sign + exp;
}

// Without a precision, to_chars writes the shortest text that reads back as the same T. Infinity
// and NaN are named first, in the spelling wanted here.
template <class T>
std::string ShortestText(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return FixExponent(std::string(buffer, end));
}

// Exact decimal digits of |value| rounded half away from zero to `decimals`:
// integer part and fraction part as digit strings.
struct Digits {
  std::string integer;
  std::string fraction;
  bool negative = false;
};

Digits RoundedDigits(double value, int decimals) {
  Digits d;
  d.negative = std::signbit(value);
  double a = std::fabs(value);
  // Enough extra places that a tie in the exact value shows as 5000...
  char buffer[512];
  // For up to 99 decimals the longest text is 309 integer digits, the point and 124 places, 434
  // characters, which fits the buffer.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::fixed, decimals + 25);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  if (text.empty()) text = "0";
  auto point = text.find('.');
  std::string intPart = point == std::string::npos ? text : text.substr(0, point);
  std::string fracPart = point == std::string::npos ? std::string() : text.substr(point + 1);
  // The first dropped digit decides. 2.5 to 0 decimals sees '5' and gives 3, where printing
  // directly would round to the even 2. 1.005 is stored as 1.00499..., so two decimals give 1.00.
  bool roundUp = fracPart.size() > static_cast<std::size_t>(decimals) && fracPart[static_cast<std::size_t>(decimals)] >= '5';
  fracPart.resize(static_cast<std::size_t>(decimals), '0');
  // Both parts are joined so that a carry can cross the point. 9.99 to one decimal: "99" turns
  // into "00", a 1 goes in front, and "100" splits into "10" and "0".
  std::string all = intPart + fracPart;
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[static_cast<std::size_t>(i)] == '9') {
        all[static_cast<std::size_t>(i)] = '0';
      } else {
        ++all[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) all.insert(0, "1");
  }
  d.integer = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
  d.fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
  while (d.integer.size() > 1 && d.integer[0] == '0') d.integer.erase(0, 1);
  if (d.integer.empty()) d.integer = "0";
  // A value that rounds to zero loses its sign: -0.001 to two decimals is "0.00".
  bool zero = d.integer == "0" && d.fraction.find_first_not_of('0') == std::string::npos;
  if (zero) d.negative = false;
  return d;
}

std::string Group(const std::string& integer) {
  std::string out;
  int n = static_cast<int>(integer.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in where the digits still to come are a multiple of three: "1234567" gets one
    // before the 2 and one before the 5. Expects digits only, without a sign.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += integer[static_cast<std::size_t>(i)];
  }
  return out;
}

std::optional<int> Precision(std::string_view format, int fallback) {
  if (format.size() == 1) return fallback;
  auto p = ParseWith<int>(format.substr(1));
  if (!p || *p < 0 || *p > 99) return std::nullopt;
  return p;
}

// A letter and at most two digits, such as "N0" or "D10"; whether the letter has a meaning is left
// to Format. "0.00" and "F100" count as custom.
bool IsStandard(std::string_view format) {
  if (format.empty()) return false;
  char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  for (char k : format.substr(1)) {
    if (k < '0' || k > '9') return false;
  }
  return format.size() <= 3;
}

std::string Custom(double value, std::string_view format) {
  // First pass: the digit pattern.
  int minInt = 0, minFrac = 0, maxFrac = 0;
  bool grouping = false, seenPoint = false, seenDigit = false;
  double scale = 1;
  // Escaped and quoted characters are skipped exactly as in the second pass; a quoted 0 counted
  // here would add a digit that the pattern does not ask for.
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\\') { ++i; continue; }
    if (c == '\'' || c == '"') {
      auto close = format.find(c, i + 1);
      i = close == std::string_view::npos ? format.size() : close;
      continue;
    }
    // The sign scales the value here and is copied as a literal later: 0.25 with "0%" gives "25%".
    if (c == '%') scale *= 100;
    if (c == '0' || c == '#') {
      seenDigit = true;
      if (seenPoint) {
        ++maxFrac;
        // A 0 makes every place up to it compulsory, so "0.#0" always shows two decimals.
        if (c == '0') minFrac = maxFrac;
      } else if (c == '0') {
        ++minInt;
      }
    } else if (c == '.') {
      seenPoint = true;
    } else if (c == ',' && seenDigit && !seenPoint) {
      grouping = true;
    }
  }
  Digits d = RoundedDigits(value * scale, maxFrac);
  // Optional places lose their trailing zeros: 1.5 with "0.0##" is rounded to "500" and cut back
  // to "5".
  while (static_cast<int>(d.fraction.size()) > minFrac && !d.fraction.empty() && d.fraction.back() == '0') {
    d.fraction.pop_back();
  }
  // Without a 0 before the point a zero integer part vanishes: 0.5 with "#.##" gives ".5".
  std::string integer = d.integer == "0" && minInt == 0 ? std::string() : d.integer;
  while (static_cast<int>(integer.size()) < minInt) integer.insert(0, "0");
  // Grouping follows the padding so that added zeros are grouped too: 5 with "0,000" gives
  // "0,005".
  if (grouping) integer = Group(integer);

  // Second pass: literals around the number, which goes where the digits are.
  std::string out;
  // The minus goes ahead of any literal text: -5 with "$0" gives "-$5".
  if (d.negative) out += '-';
  bool numberWritten = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\\') {
      if (i + 1 < format.size()) out += format[++i];
      continue;
    }
    if (c == '\'' || c == '"') {
      auto close = format.find(c, i + 1);
      std::size_t stop = close == std::string_view::npos ? format.size() : close;
      out.append(format.substr(i + 1, stop - i - 1));
      i = stop;
      continue;
    }
    // The first placeholder writes the whole number and the others write nothing: 1234.5 with
    // "#,##0.00 kg" gives "1,234.50 kg".
    if (c == '0' || c == '#' || c == '.' || c == ',') {
      if (!numberWritten) {
        out += integer;
        if (!d.fraction.empty()) out += "." + d.fraction;
        numberWritten = true;
      }
      continue;
    }
    out += c;
  }
  if (!numberWritten) {
    out += integer;
    if (!d.fraction.empty()) out += "." + d.fraction;
  }
  return out;
}

std::string Hex(std::uint64_t v, bool upper, int minDigits) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  // The body runs at least once, so zero gives "0". The value is unsigned, so the shift brings in
  // zeros and the loop ends.
  do {
    out.insert(out.begin(), digits[v & 15]);
    v >>= 4;
  } while (v);
  while (static_cast<int>(out.size()) < minDigits) out.insert(0, "0");
  return out;
}

}  // namespace

std::optional<std::int64_t> ParseInt(std::string_view text) { return ParseWith<std::int64_t>(text); }
std::optional<int> ParseInt32(std::string_view text) { return ParseWith<int>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWith<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseWith<float>(text); }

std::string ToText(double value) { return ShortestText(value); }
// Kept apart from the double version because widening would expose extra digits: 0.1f gives "0.1",
// not "0.10000000149011612".
std::string ToText(float value) { return ShortestText(value); }

std::string Format(double value, std::string_view format) {
  if (std::isnan(value) || std::isinf(value)) return ShortestText(value);
  if (format.empty() || format == "G" || format == "g" || format == "R" || format == "r") return ToText(value);
  if (IsStandard(format)) {
    char kind = format[0];
    switch (kind) {
      case 'F': case 'f': case 'N': case 'n': {
        auto p = Precision(format, 2);
        if (!p) break;
        Digits d = RoundedDigits(value, *p);
        std::string integer = (kind == 'N' || kind == 'n') ? Group(d.integer) : d.integer;
        return (d.negative ? "-" : "") + integer + (d.fraction.empty() ? "" : "." + d.fraction);
      }
      case 'D': case 'd': case 'X': case 'x': {
        double r = std::round(value);  // half away from zero
        // The bound lies just under 2^63, about 9.223e18, so the cast stays in range. Larger
        // values go on to Custom.
        if (std::fabs(r) < 9.2e18) return Format(static_cast<std::int64_t>(r), format);
        break;
      }
      default: break;
    }
  }
  return Custom(value, format);
}

std::string Format(std::int64_t value, std::string_view format) {
  if (IsStandard(format)) {
    char kind = format[0];
    if (kind == 'D' || kind == 'd') {
      if (auto p = Precision(format, 0)) {
        // Negates as unsigned because the lowest value has no positive counterpart in int64:
        // -9223372036854775808 gives magnitude 9223372036854775808.
        std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        std::string digits = std::to_string(magnitude);
        while (static_cast<int>(digits.size()) < *p) digits.insert(0, "0");
        return (value < 0 ? "-" : "") + digits;
      }
    }
    if (kind == 'X' || kind == 'x') {
      // Negative values show their 64-bit two's complement, so -1 gives sixteen F digits with "X".
      if (auto p = Precision(format, 0)) return Hex(static_cast<std::uint64_t>(value), kind == 'X', *p);
    }
  }
  if (format.empty() || format == "G" || format == "g") return std::to_string(value);
  // Going through double is exact up to 2^53; larger integers may be rounded. D and X have
  // returned above, so the two overloads cannot call each other endlessly.
  return Format(static_cast<double>(value), format);
}

}  // namespace engine::Numbers
