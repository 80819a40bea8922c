/*
 * Breaks text with a measuring function that returns the character count, so each width limit is
 * simply a number of characters. Wrap takes text in reading order, while WrapVisualRightToLeft
 * takes text already in visual order and fills lines from the right end.
 */
#include "engine/text/TextWrap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One unit per character keeps expected breaks readable.
float Count(std::u32string_view s) { return static_cast<float>(s.size()); }

struct WrapCase {
    const char* what;
    std::u32string text;
    float width;
    std::vector<std::u32string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.what; }

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksWhereAllowed) {
    EXPECT_EQ(TextWrap::Wrap(GetParam().text, GetParam().width, Count), GetParam().lines) << GetParam().what;
}

// In the second case the first two characters plus the next two would measure 4, over the limit of
// 3, so the line breaks there. The last three fit exactly, because the dropped zero-width space
// takes no room.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    ::testing::Values(
        WrapCase{"spaces", U"one two three", 8, {U"one two", U"three"}},
        WrapCase{"zero-width spaces break and vanish", U"\u65E5\u672C\u200B\u8A9E\u306E\u200B\u6587", 3,
                 {U"\u65E5\u672C", U"\u8A9E\u306E\u6587"}},
        WrapCase{"no break inside a run without break points", U"abcdef gh", 7, {U"abcdef", U"gh"}},
        WrapCase{"overlong word is cut", U"abcdefghij", 4, {U"abcd", U"efgh", U"ij"}},
        WrapCase{"newline always breaks", U"ab\ncd ef", 10, {U"ab", U"cd ef"}},
        WrapCase{"no limit keeps lines, drops zero-width spaces", U"a\u200Bb c", 0, {U"ab c"}}));

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(WrapVisualRightToLeft, TopLineTakesTheRightmostWords) {
    // Visual order "C B A": read right to left it is A, B, C.
    const auto lines = TextWrap::WrapVisualRightToLeft(U"ccc bbb aaa", 7, Count);
    // "bbb aaa" measures exactly 7 and still fits; a width of 0 means no limit.
    EXPECT_EQ(lines, (std::vector<std::u32string>{U"bbb aaa", U"ccc"}));
    EXPECT_EQ(TextWrap::WrapVisualRightToLeft(U"ccc bbb aaa", 0, Count), std::vector<std::u32string>{U"ccc bbb aaa"});
    EXPECT_EQ(TextWrap::WrapVisualRightToLeft(U"b a\nd c", 1, Count),
              (std::vector<std::u32string>{U"a", U"b", U"c", U"d"}));
}

}  // namespace
}  // namespace engine
