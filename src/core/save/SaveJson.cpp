/*
 * Writes JSON by appending to the caller's string and reads it by moving one position through a
 * text, with no tree in between. In the writer, each value passes BeforeValue, which places the
 * commas. The reader peeks at a value's kind with Next and then reads it; a value of the wrong
 * kind is left in place so that WrongKind can log and skip it, while broken text goes to Fail,
 * whose flag makes later reads give up. The SaveJson functions at the end build on these reads and
 * change their target only once a value is accepted.
 */
#include "core/save/SaveJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/Utilities.h"
#include "engine/data/Utf8.h"

// ---- writing --------------------------------------------------------------------------

void SaveJsonWriter::BeforeValue() {
  // A value right after its key takes no comma, since Key already placed it. For {"a":1,"b":2} the
  // comma comes from the Key call for b, and the 2 passes through here without one.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!needsComma_.empty()) {
    if (needsComma_.back()) out_ += ',';
    needsComma_.back() = true;
  }
}

void SaveJsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  // Pushed after BeforeValue, so the comma before the brace is settled by the enclosing level and
  // the new level starts without one.
  needsComma_.push_back(false);
}

void SaveJsonWriter::EndObject() {
  out_ += '}';
  needsComma_.pop_back();
}

void SaveJsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  needsComma_.push_back(false);
}

void SaveJsonWriter::EndArray() {
  out_ += ']';
  needsComma_.pop_back();
}

void SaveJsonWriter::Key(std::string_view key) {
  BeforeValue();
  out_ += '"';
  out_ += key;
  out_ += "\":";
  afterKey_ = true;
}

void SaveJsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void SaveJsonWriter::Int(std::int64_t value) {
  BeforeValue();
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, result.ptr);
}

void SaveJsonWriter::Number(double value) {
  // JSON has no infinity: a null would be lost at the next load, so the
  // nearest float that reads back is written instead.
  if (!std::isfinite(value)) {
    // NaN has no nearest number and becomes 0; an infinity becomes the largest float with its sign
    // kept. That maximum passes the range test of the float reader, which refuses only values
    // above it.
    const double written = std::isnan(value) ? 0.0
                                             : std::copysign(static_cast<double>(std::numeric_limits<float>::max()), value);
    Utilities::LogWarning("SerializeData(WARNING): a number that is not finite is written as " +
                          std::to_string(written));
    value = written;
  }
  BeforeValue();
  char buffer[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same double: 0.1f
  // comes out as 0.10000000149011612. A plain 5 gets its .0 below.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  out_ += text;
  // Keep a number written from a float a number with a fraction to the eye.
  if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void SaveJsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

namespace {

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  // start marks the first byte not yet copied, so runs that need no escape are appended whole. For
  // a"b the quote at index 1 flushes the a, writes the escape and sets start to 2; the final
  // append adds the b.
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + start, i - start);
    start = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xf];
    }
  }
  out.append(text.data() + start, text.size() - start);
}

}  // namespace

void SaveJsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendString(value);
}

void SaveJsonWriter::AppendString(std::string_view value) {
  out_ += '"';
  // Valid text is copied without conversion; only text that fails both tests pays for the decode
  // and re-encode that replaces bad bytes.
  if (IsAscii(value) || engine::Utf8::IsValid(value)) {
    AppendEscaped(out_, value);
  } else {
    AppendEscaped(out_, engine::Utf8::Encode(engine::Utf8::Decode(value)));
  }
  out_ += '"';
}

// ---- reading --------------------------------------------------------------------------

std::string SaveJsonPlace::Text() const {
  std::string text(record);
  if (!field.empty()) text += "." + std::string(field);
  if (index >= 0) text += "[" + std::to_string(index) + "]";
  return text;
}

SaveJsonReader::SaveJsonReader(std::string_view text) : text_(text) {
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

void SaveJsonReader::Fail(std::string_view why) {
  // The first failure wins, so error_ keeps the place where the text broke. The message takes its
  // offset from pos_, which is why ReadEscapedString moves pos_ before it calls this.
  if (failed_) return;
  failed_ = true;
  error_ = std::string(why) + " at byte " + std::to_string(pos_);
}

void SaveJsonReader::SkipSpace() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
    ++pos_;
  }
}

bool SaveJsonReader::Consume(char c) {
  SkipSpace();
  if (pos_ < text_.size() && text_[pos_] == c) {
    ++pos_;
    return true;
  }
  return false;
}

bool SaveJsonReader::Expect(char c) {
  if (failed_) return false;
  if (Consume(c)) return true;
  Fail(pos_ < text_.size() ? "unexpected character" : "unexpected end of text");
  return false;
}

bool SaveJsonReader::AtEnd() {
  SkipSpace();
  return pos_ == text_.size();
}

SaveJsonReader::Kind SaveJsonReader::Next() {
  if (failed_) return Kind::Invalid;
  // Skipping space moves pos_ even though nothing is read. Members and Elements therefore skip
  // space before they note the position by which they recognise an unread value.
  SkipSpace();
  if (pos_ >= text_.size()) return Kind::Invalid;
  switch (text_[pos_]) {
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't':
    case 'f': return Kind::Bool;
    case 'n': return Kind::Null;
    default: {
      const char c = text_[pos_];
      return c == '-' || (c >= '0' && c <= '9') ? Kind::Number : Kind::Invalid;
    }
  }
}

std::string_view SaveJsonReader::KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a boolean";
    case Kind::Number: return "a number";
    case Kind::String: return "a text";
    case Kind::Array: return "a list";
    case Kind::Object: return "an object";
    case Kind::Invalid: break;
  }
  return "nothing";
}

bool SaveJsonReader::ReadBool(bool& out) {
  if (Next() != Kind::Bool) return false;
  const std::string_view rest = text_.substr(pos_);
  if (rest.starts_with("true")) {
    out = true;
    pos_ += 4;
  } else if (rest.starts_with("false")) {
    out = false;
    pos_ += 5;
  } else {
    // Unlike the return above for another kind, this is broken text and ends the whole read.
    Fail("unexpected character");
    return false;
  }
  return true;
}

bool SaveJsonReader::ScanNumber(std::string_view& number, bool& integral) {
  // Works on a copy of the position and leaves pos_ where it is, so a caller can still refuse the
  // number and treat the value as unread.
  const std::size_t start = pos_;
  std::size_t i = pos_;
  auto digits = [&] {
    const std::size_t first = i;
    while (i < text_.size() && text_[i] >= '0' && text_[i] <= '9') ++i;
    return i > first;
  };
  if (i < text_.size() && text_[i] == '-') ++i;
  // JSON allows no digits after a leading zero: of 007 only the first 0 is taken, and the
  // enclosing object or list then fails on the next character.
  if (i < text_.size() && text_[i] == '0') {
    ++i;
  } else if (!digits()) {
    Fail("bad number");
    return false;
  }
  integral = true;
  if (i < text_.size() && text_[i] == '.') {
    ++i;
    integral = false;
    if (!digits()) return Fail("bad number"), false;
  }
  if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
    ++i;
    integral = false;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
    if (!digits()) return Fail("bad number"), false;
  }
  number = text_.substr(start, i - start);
  return true;
}

bool SaveJsonReader::ReadNumber(double& out) {
  if (Next() != Kind::Number) return false;
  std::string_view number;
  bool integral = false;
  if (!ScanNumber(number, integral)) return false;
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc()) return false;  // out of range: left unread
  out = value;
  pos_ += number.size();
  return true;
}

bool SaveJsonReader::ReadInt(std::int64_t& out) {
  if (Next() != Kind::Number) return false;
  std::string_view number;
  bool integral = false;
  if (!ScanNumber(number, integral)) return false;
  if (integral) {
    std::int64_t value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc()) return false;
    out = value;
  } else {
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // 1e3 is accepted as 1000 and 2.5 is refused. The limits lie just inside the int64 range,
    // about 9.223e18, because casting a double beyond that range is undefined.
    if (result.ec != std::errc() || value != std::trunc(value) || value < -9.2e18 || value > 9.2e18) return false;
    out = static_cast<std::int64_t>(value);
  }
  pos_ += number.size();
  return true;
}

bool SaveJsonReader::ReadString(std::string& out) {
  if (Next() != Kind::String) return false;
  const std::size_t start = pos_ + 1;
  for (std::size_t i = start; i < text_.size(); ++i) {
    const auto c = static_cast<unsigned char>(text_[i]);
    if (c == '"') {
      out.assign(text_.data() + start, i - start);
      pos_ = i + 1;
      return true;
    }
    if (c == '\\' || c < 0x20) break;
  }
  // An escape, a control byte or a missing closing quote leads here. pos_ has not moved, so the
  // slow path starts again from the opening quote.
  return ReadEscapedString(out);
}

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool SaveJsonReader::ReadEscapedString(std::string& out) {
  // Collected apart from out, which stays as it was when the text turns out to be broken.
  std::string text;
  std::size_t i = pos_ + 1;
  auto hex4 = [&](char32_t& unit) {
    if (i + 4 > text_.size()) return false;
    unit = 0;
    for (int k = 0; k < 4; ++k) {
      const int v = HexValue(text_[i + static_cast<std::size_t>(k)]);
      if (v < 0) return false;
      unit = (unit << 4) | static_cast<char32_t>(v);
    }
    i += 4;
    return true;
  };
  while (i < text_.size()) {
    const auto c = static_cast<unsigned char>(text_[i]);
    if (c == '"') {
      out = std::move(text);
      pos_ = i + 1;
      return true;
    }
    if (c < 0x20) {
      pos_ = i;
      Fail("control character in text");
      return false;
    }
    if (c != '\\') {
      text += static_cast<char>(c);
      ++i;
      continue;
    }
    if (++i >= text_.size()) break;
    const char e = text_[i++];
    switch (e) {
      case '"': text += '"'; break;
      case '\\': text += '\\'; break;
      case '/': text += '/'; break;
      case 'b': text += '\b'; break;
      case 'f': text += '\f'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      case 't': text += '\t'; break;
      case 'u': {
        char32_t unit = 0;
        if (!hex4(unit)) {
          pos_ = i;
          Fail("bad \\u escape");
          return false;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          char32_t low = 0;
          if (i + 1 >= text_.size() || text_[i] != '\\' || text_[i + 1] != 'u' || (i += 2, !hex4(low)) ||
              low < 0xDC00 || low > 0xDFFF) {
            pos_ = i;
            Fail("lone surrogate in \\u escape");
            return false;
          }
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
          pos_ = i;
          Fail("lone surrogate in \\u escape");
          return false;
        }
        engine::Utf8::Append(text, unit);
        break;
      }
      default:
        pos_ = i - 1;
        Fail("bad escape in text");
        return false;
    }
  }
  pos_ = text_.size();
  Fail("unexpected end of text");
  return false;
}

bool SaveJsonReader::ReadKey(std::string_view& key, std::string& buffer) {
  if (Next() != Kind::String) {
    Fail(pos_ < text_.size() ? "expected a key" : "unexpected end of text");
    return false;
  }
  const std::size_t start = pos_ + 1;
  for (std::size_t i = start; i < text_.size(); ++i) {
    const char c = text_[i];
    if (c == '"') {
      // A plain key is a view into the text and costs no copy; one with escapes becomes a view
      // into buffer, which must outlive it and is overwritten by a later escaped key.
      key = text_.substr(start, i - start);
      pos_ = i + 1;
      return true;
    }
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20) break;
  }
  if (!ReadEscapedString(buffer)) return false;
  key = buffer;
  return true;
}

void SaveJsonReader::Skip() {
  std::string ignored;
  bool flag = false;
  switch (Next()) {
    // The empty callbacks read nothing, so Members and Elements call Skip for each value inside.
    // Their depth limit of 64 also bounds this recursion.
    case Kind::Object: Members([](std::string_view) {}); return;
    case Kind::Array: Elements([](std::size_t) {}); return;
    case Kind::String:
      if (!ReadString(ignored)) Fail("bad text");
      return;
    case Kind::Bool: ReadBool(flag); return;
    case Kind::Number: {
      std::string_view text;
      bool integral = false;
      // The number is not converted, so one too large for a double, such as 1e999, can still be
      // skipped.
      if (ScanNumber(text, integral)) pos_ += text.size();
      return;
    }
    case Kind::Null:
      if (text_.substr(pos_).starts_with("null")) {
        pos_ += 4;
      } else {
        Fail("unexpected character");
      }
      return;
    case Kind::Invalid:
      Fail(pos_ < text_.size() ? "unexpected character" : "unexpected end of text");
      return;
  }
}

void SaveJsonReader::WrongKind(const SaveJsonPlace& place, std::string_view expected) {
  if (failed_) return;
  const Kind found = Next();
  if (found == Kind::Invalid) return Skip();  // the text is broken: fail the read
  Utilities::LogError("DeserializeData(ERROR)\n" + place.Text() + ": expected " + std::string(expected) +
                      ", found " + std::string(KindName(found)) + "; kept its value");
  Skip();
}

// ---- field readers --------------------------------------------------------------------

namespace SaveJson {

bool Read(SaveJsonReader& r, const SaveJsonPlace& place, bool& out) {
  if (r.ReadBool(out)) return true;
  r.WrongKind(place, "a boolean");
  return false;
}

bool Read(SaveJsonReader& r, const SaveJsonPlace& place, std::int64_t& out) {
  if (r.ReadInt(out)) return true;
  r.WrongKind(place, "an integer");
  return false;
}

bool Read(SaveJsonReader& r, const SaveJsonPlace& place, int& out) {
  std::int64_t value = 0;
  if (!Read(r, place, value)) return false;
  // The value was read as 64 bits and is already consumed: 3000000000 is logged and left out here
  // instead of being cut to fit.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    Utilities::LogError("DeserializeData(ERROR)\n" + place.Text() + ": " + std::to_string(value) +
                        " is out of range; kept its value");
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

bool Read(SaveJsonReader& r, const SaveJsonPlace& place, float& out) {
  double value = 0;
  if (r.ReadNumber(value)) {
    // Tested before the cast, since converting a double beyond the float range is undefined; 1e39
    // is refused and out stays as it was.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
      Utilities::LogWarning("DeserializeData(WARNING)\n" + place.Text() + ": " + std::to_string(value) +
                            " is out of float range; kept its value");
      return false;
    }
    out = static_cast<float>(value);
    return true;
  }
  r.WrongKind(place, "a number");
  return false;
}

bool Read(SaveJsonReader& r, const SaveJsonPlace& place, std::string& out) {
  if (r.ReadString(out)) return true;
  r.WrongKind(place, "a text");
  return false;
}

void WarnUnknown(const SaveJsonPlace& place, std::string_view owner, std::int64_t value) {
  std::string text = "DeserializeData(WARNING)\n" + place.Text();
  if (!owner.empty()) text += " of " + std::string(owner);
  text += ": " + std::to_string(value) + " names no member; skipped";
  Utilities::LogWarning(text);
}

bool ReadEnumNumber(SaveJsonReader& r, const SaveJsonPlace& place, std::string_view owner,
                    bool (*isMember)(std::int64_t), std::int64_t& out) {
  std::int64_t value = 0;
  if (!Read(r, place, value)) return false;
  // The number has been consumed by now, so a refusal costs only this value and reading goes on.
  // ReadEnum casts only what got past this test.
  if (!isMember(value)) {
    WarnUnknown(place, owner, value);
    return false;
  }
  out = value;
  return true;
}

}  // namespace SaveJson
