/*
 * Checks the detection of text encodings and their conversion to UTF-8. Detect looks at the byte
 * order mark and falls back to plain UTF-8, and Decode drops the mark and converts the rest.
 * Damaged input does not fail: it turns into U+FFFD characters.
 */
#include "engine/data/TextEncoding.h"

#include <gtest/gtest.h>

#include "engine/data/Utf8.h"

namespace {

using engine::Bytes;
using engine::TextEncoding::Encoding;

// Takes ints so that characters and values above 127 can share one list without narrowing errors.
Bytes B(std::initializer_list<int> v) {
  Bytes out;
  for (int x : v) out.push_back(static_cast<std::uint8_t>(x));
  return out;
}

TEST(TextEncoding, ByteOrderMarksPickTheEncodingAndAreDropped) {
  struct Row {
    const char* name;
    Bytes bytes;
    Encoding encoding;
    std::string text;
  } rows[] = {
      {"utf8 bom", B({0xEF, 0xBB, 0xBF, '{', '}'}), Encoding::Utf8Bom, "{}"},
      {"plain utf8", B({'a', 0xC3, 0xA9}), Encoding::Utf8, "a\xC3\xA9"},
      {"utf16 le", B({0xFF, 0xFE, 'h', 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}), Encoding::Utf16LE,
       "h\xC3\xA9\xF0\x9F\x98\x80"},
      {"utf16 be", B({0xFE, 0xFF, 0, 'h', 0x04, 0x41}), Encoding::Utf16BE, "h\xD1\x81"},
      {"utf32 le", B({0xFF, 0xFE, 0, 0, 'x', 0, 0, 0}), Encoding::Utf32LE, "x"},
      {"utf32 be", B({0, 0, 0xFE, 0xFF, 0, 0, 0, 'y'}), Encoding::Utf32BE, "y"},
      {"empty", B({}), Encoding::Utf8, ""},
  };
  for (const auto& r : rows) {
    // The UTF-16 LE mark FF FE also begins the UTF-32 LE mark FF FE 00 00, so the longer one has
    // to be recognised first. The UTF-16 LE row also holds the surrogate pair D83D DE00, which
    // must join into the single character U+1F600.
    EXPECT_EQ(engine::TextEncoding::Detect(r.bytes), r.encoding) << r.name;
    EXPECT_EQ(engine::TextEncoding::Decode(r.bytes), r.text) << r.name;
  }
}

TEST(TextEncoding, MalformedInputBecomesReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_EQ(engine::TextEncoding::Decode(B({'a', 0xFF, 'b'})), "a" + fffd + "b");
  EXPECT_EQ(engine::TextEncoding::Decode(B({0xC3})), fffd);               // cut short
  // The two bytes give one replacement character together, not one each.
  EXPECT_EQ(engine::TextEncoding::Decode(B({0xC0, 0x80})), fffd);         // overlong
  EXPECT_EQ(engine::TextEncoding::Decode(B({0xED, 0xA0, 0x80})), fffd);   // surrogate
  EXPECT_EQ(engine::TextEncoding::Decode(B({0xFF, 0xFE, 0x00, 0xDC, 'a'})), fffd + fffd);  // lone low half, odd byte
  EXPECT_TRUE(engine::Utf8::IsValid("ok " + fffd));
  EXPECT_FALSE(engine::Utf8::IsValid("\xE2\x82"));
}

}  // namespace
