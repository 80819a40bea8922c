/*
 * Feeds short Thai strings to ThaiGlyphAdjuster and compares the result code point by code point.
 * The adjuster swaps marks, and sometimes the consonant, for private-use variants chosen by the
 * neighbouring characters, so the cases pair the same mark with different surroundings.
 */
#include "engine/text/ThaiGlyphAdjuster.h"

#include <gtest/gtest.h>

#include "engine/data/Utf8.h"

namespace engine {
namespace {

struct ThaiCase {
    const char* what;
    std::u32string in;
    std::u32string out;
};

void PrintTo(const ThaiCase& c, std::ostream* os) { *os << c.what; }

class ThaiAdjust : public ::testing::TestWithParam<ThaiCase> {};

TEST_P(ThaiAdjust, MarksMoveToTheirVariants) {
    EXPECT_EQ(ThaiGlyphAdjuster::Adjust(GetParam().in), GetParam().out) << GetParam().what;
}

// The tall consonant U+0E1B shows both outcomes for a tone: above a vowel it only shifts left
// (U+F714), alone it also drops (U+F705). In the tail-cut case the consonant is replaced and the
// vowel stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThaiAdjust,
    ::testing::Values(
        ThaiCase{"tone on a plain consonant drops into the upper-vowel slot", U"\u0E01\u0E48", U"\u0E01\uF70A"},
        ThaiCase{"tone over an upper vowel stays", U"\u0E17\u0E35\u0E48", U"\u0E17\u0E35\u0E48"},
        ThaiCase{"tall consonant: vowel and stacked tone shift left", U"\u0E1B\u0E31\u0E49\u0E19",
                 U"\u0E1B\uF710\uF714\u0E19"},
        ThaiCase{"tall consonant, tone alone: low and left", U"\u0E1B\u0E48\u0E32", U"\u0E1B\uF705\u0E32"},
        ThaiCase{"tone before sara am stays high", U"\u0E19\u0E49\u0E33", U"\u0E19\u0E49\u0E33"},
        ThaiCase{"tall consonant, tone before sara am shifts left", U"\u0E1D\u0E48\u0E33", U"\u0E1D\uF713\u0E33"},
        ThaiCase{"lower vowel goes under a long tail", U"\u0E0F\u0E38", U"\u0E0F\uF718"},
        ThaiCase{"tail cut for a lower vowel", U"\u0E10\u0E39 \u0E0D\u0E38", U"\uF700\u0E39 \uF70F\u0E38"},
        ThaiCase{"lower vowel then tone on a plain consonant", U"\u0E01\u0E38\u0E49\u0E07",
                 U"\u0E01\u0E38\uF70B\u0E07"},
        ThaiCase{"text without Thai is untouched", U"abc 1\u0E48", U"abc 1\u0E48"}));

TEST(ThaiGlyphAdjuster, Utf8FormMatches) {
    EXPECT_EQ(Utf8::Decode(ThaiGlyphAdjuster::Adjust(Utf8::Encode(U"\u0E1B\u0E31\u0E49\u0E19"))),
              U"\u0E1B\uF710\uF714\u0E19");
}

}  // namespace
}  // namespace engine
