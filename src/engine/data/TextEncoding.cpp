#include "engine/data/TextEncoding.h"

#include "engine/data/Files.h"
#include "engine/data/Utf8.h"

namespace engine::TextEncoding {
namespace {

bool StartsWith(ByteView b, std::initializer_list<std::uint8_t> prefix) {
  if (b.size() < prefix.size()) return false;
  std::size_t i = 0;
  for (std::uint8_t p : prefix) {
    if (b[i++] != p) return false;
  }
  return true;
}

std::string DecodeUtf16(ByteView b, bool bigEndian) {
  std::string out;
  auto unit = [&](std::size_t i) -> char32_t {
    return bigEndian ? static_cast<char32_t>(b[i] << 8 | b[i + 1]) : static_cast<char32_t>(b[i + 1] << 8 | b[i]);
  };
  std::size_t i = 0;
  for (; i + 1 < b.size(); i += 2) {
    char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 < b.size()) {
        char32_t low = unit(i + 2);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          Utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          i += 2;
          continue;
        }
      }
      Utf8::Append(out, Utf8::kReplacement);
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      Utf8::Append(out, Utf8::kReplacement);
    } else {
      Utf8::Append(out, u);
    }
  }
  if (i < b.size()) Utf8::Append(out, Utf8::kReplacement);  // odd trailing byte
  return out;
}

std::string DecodeUtf32(ByteView b, bool bigEndian) {
  std::string out;
  std::size_t i = 0;
  for (; i + 3 < b.size(); i += 4) {
    char32_t cp = bigEndian ? (char32_t{b[i]} << 24 | char32_t{b[i + 1]} << 16 | char32_t{b[i + 2]} << 8 | b[i + 3])
                            : (char32_t{b[i + 3]} << 24 | char32_t{b[i + 2]} << 16 | char32_t{b[i + 1]} << 8 | b[i]);
    Utf8::Append(out, cp);
  }
  if (i < b.size()) Utf8::Append(out, Utf8::kReplacement);
  return out;
}

}  // namespace

Encoding Detect(ByteView b) {
  if (StartsWith(b, {0xEF, 0xBB, 0xBF})) return Encoding::Utf8Bom;
  if (StartsWith(b, {0xFF, 0xFE, 0x00, 0x00})) return Encoding::Utf32LE;  // before UTF-16 LE, same start
  if (StartsWith(b, {0x00, 0x00, 0xFE, 0xFF})) return Encoding::Utf32BE;
  if (StartsWith(b, {0xFF, 0xFE})) return Encoding::Utf16LE;
  if (StartsWith(b, {0xFE, 0xFF})) return Encoding::Utf16BE;
  return Encoding::Utf8;
}

std::string Decode(ByteView b) {
  switch (Detect(b)) {
    case Encoding::Utf8Bom: {
      auto rest = b.subspan(3);
      return Utf8::Encode(Utf8::Decode(ToString(rest)));
    }
    case Encoding::Utf16LE: return DecodeUtf16(b.subspan(2), false);
    case Encoding::Utf16BE: return DecodeUtf16(b.subspan(2), true);
    case Encoding::Utf32LE: return DecodeUtf32(b.subspan(4), false);
    case Encoding::Utf32BE: return DecodeUtf32(b.subspan(4), true);
    case Encoding::Utf8: break;
  }
  std::string text = ToString(b);
  if (Utf8::IsValid(text)) return text;
  return Utf8::Encode(Utf8::Decode(text));
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
  auto bytes = Files::ReadBytes(path, error);
  if (!bytes) return std::nullopt;
  return Decode(*bytes);
}

}  // namespace engine::TextEncoding
