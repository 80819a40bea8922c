#include "engine/text/ArabicText.h"

#include <gtest/gtest.h>

#include "engine/data/Utf8.h"

namespace engine {
namespace {

std::u32string Fixed(std::u32string_view in, ArabicShapeOptions o = {}) {
    return Utf8::Decode(ArabicText::Fix(Utf8::Encode(in), o));
}

TEST(ArabicText, SentenceWithDiacriticsAndDigitsBecomesVisualPresentationForms) {
    // "marhaban" written with fatha, sukun, fatha and tanwin, then the number 123.
    const std::u32string in = U"\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627 123";
    // Digits become Arabic-Indic and keep reading order at the left end; the word is
    // reversed into final, medial and initial forms; no diacritic survives.
    const std::u32string expected = U"\u0661\u0662\u0663 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3";
    EXPECT_EQ(Fixed(in), expected);
}

TEST(ArabicText, OptionsKeepDiacriticsOrLatinDigits) {
    const std::u32string in = U"\u0628\u064E 42";
    const std::u32string latin = Fixed(in, {.showTashkeel = false, .useArabicIndicDigits = false});
    EXPECT_EQ(latin, U"42 \uFE8F");
    const std::u32string marked = Fixed(in, {.showTashkeel = true, .useArabicIndicDigits = true});
    EXPECT_NE(marked.find(U'\u064E'), std::u32string::npos);
    EXPECT_EQ(marked.substr(0, 2), U"\u0664\u0662");
}

TEST(ArabicText, LamAlefLigatureLeavesNoFiller) {
    EXPECT_EQ(Fixed(U"\u0644\u0627"), U"\uFEFB");
}

TEST(ArabicText, EachLineIsReorderedOnItsOwn) {
    // Two lines: the first word must stay on the first line after reordering.
    const std::u32string out = Fixed(U"\u0645\u0631\u062D\u0628\u0627\n\u0644\u0627");
    EXPECT_EQ(out, U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\n\uFEFB");
}

TEST(ArabicText, TextWithoutRightToLeftLettersIsUntouched) {
    EXPECT_EQ(ArabicText::Fix("Score 10 (max)"), "Score 10 (max)");
    EXPECT_EQ(ArabicText::Fix(""), "");
}

TEST(ArabicText, WrapThenReorderKeepsLogicalLineOrder) {
    // Shaping in logical order, then reordering a prefix, gives the first words.
    const std::u32string shaped = ArabicText::ShapeLogical(U"\u0645\u0631\u062D\u0628\u0627 \u0644\u0627");
    const size_t space = shaped.find(U' ');
    ASSERT_NE(space, std::u32string::npos);
    EXPECT_EQ(ArabicText::ReorderLine(shaped.substr(0, space)), U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
}

}  // namespace
}  // namespace engine
