/*
 * Checks text measuring, wrapping, automatic sizing and colour against the fonts of the game's
 * content folder. The fixture loads those fonts before each test and clears them afterwards, while
 * its scene member is built before the load and destroyed after the clear. Tests change a label's
 * text, font or fields and then ask for sizes or lines again, so the answers must follow the
 * latest values.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/text/ArabicText.h"
#include "engine/text/FontLibrary.h"

namespace engine::ui {
namespace {

class TextLabel : public ::testing::Test {
protected:
    void SetUp() override { FontLibrary::LoadFolder(GAME_CONTENT_DIR "/Fonts"); }
    void TearDown() override { FontLibrary::Clear(); }
    test::Scene scene;
    Text& Label(RectTransform* r) { return *r->gameObject().AddComponent<Text>(); }
};

TEST_F(TextLabel, PreferredSizeComesFromTheFont) {
    RectTransform* r = scene.Box("Label", scene.root, 0, 0, 1000, 100);
    Text& label = Label(r);
    label.SetFont(FontLibrary::Find("Roboto-Regular SDF"));
    label.fontSize = 20;
    label.SetText("Continue");
    const float regular = label.preferredWidth();
    EXPECT_GT(regular, 40);
    label.SetText("Continue Continue");
    // More than double, because the space between the two words has a width too.
    EXPECT_GT(label.preferredWidth(), 2 * regular);
    label.SetText("Continue");
    // Swapping the font at run time changes the metrics.
    label.SetFont(FontLibrary::Find("Roboto-Condensed SDF"));
    EXPECT_LT(label.preferredWidth(), regular);
    label.SetFont(nullptr);
    EXPECT_EQ(label.effectiveFont(), FontLibrary::fallbackFontAssets().front());
}

TEST_F(TextLabel, WrapsAtTheRectangleAndHonoursZeroWidthSpaces) {
    RectTransform* r = scene.Box("Label", scene.root, 0, 0, 150, 400);
    Text& label = Label(r);
    label.fontSize = 20;
    label.SetText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE2\x80\x8B\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE2\x80\x8B"
                  "\xE3\x81\xA7\xE3\x81\x99");
    const auto lines = label.lines();
    // Requiring at least one line keeps the loop below from passing on an empty result. A
    // zero-width space must not appear in the lines handed out.
    ASSERT_GE(lines.size(), 1u);
    for (const auto& l : lines) EXPECT_EQ(l.find(U'\u200B'), std::u32string::npos);
    label.SetText("one two three four five six seven eight");
    const auto wrapped = label.lines();
    EXPECT_GT(wrapped.size(), 1u);
    // Line height is taken at font size 20 and nothing is added between lines, so three lines
    // measure exactly three line heights.
    EXPECT_NEAR(label.preferredHeight(),
                static_cast<float>(wrapped.size()) * label.effectiveFont()->LineHeight(20), 1e-3);
    // Only the field changes here; the next lines() call must lay the same text out anew.
    label.enableWordWrapping = false;
    EXPECT_EQ(label.lines().size(), 1u);
}

TEST_F(TextLabel, ShapedArabicWrapsSoTheSentenceStartsOnTheTopLine) {
    RectTransform* r = scene.Box("Subtitle", scene.root, 0, 0, 90, 400);
    Text& label = Label(r);
    label.SetFont(FontLibrary::Find("NotoSansArabic-Regular SDF"));
    label.fontSize = 20;
    // "marhaban bil-alam": the first word must head the top line.
    label.SetText(ArabicText::Fix("مرحبا بالعالم"));
    const auto lines = label.lines();
    ASSERT_EQ(lines.size(), 2u);
    // The letters stand in drawing order, left to right, so the word's first letter is the last
    // character of the line.
    EXPECT_EQ(lines[0], U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
}

TEST_F(TextLabel, AutoSizeShrinksToFitWithinItsLimits) {
    RectTransform* r = scene.Box("Reply", scene.root, 0, 0, 300, 60);
    Text& label = Label(r);
    label.enableAutoSizing = true;
    label.fontSizeMin = 10;
    label.fontSizeMax = 75;
    label.SetText("Short");
    const float big = label.renderedFontSize();
    label.SetText("A reply long enough that it has to shrink to fit in two lines of this box");
    const float small = label.renderedFontSize();
    EXPECT_LE(big, 75);
    EXPECT_LT(small, big);
    EXPECT_GE(small, 10);
    label.fontSizeMin = 40;
    // The long text rendered smaller than the short one above; with the minimum raised to 40 the
    // size stops at exactly 40 and fitting the box gives way.
    EXPECT_EQ(label.renderedFontSize(), 40) << "never below the minimum, even when it overflows";
}

TEST_F(TextLabel, ItalicsUseTheItalicFace) {
    RectTransform* r = scene.Box("Thought", scene.root, 0, 0, 1000, 100);
    Text& label = Label(r);
    label.SetFont(FontLibrary::Find("Roboto-Light SDF"));
    label.SetText("I should call her");
    const float upright = label.preferredWidth();
    label.italic = true;
    // Slanting the upright glyphs would leave the width as it was, so a different width shows that
    // another face is measured. It may be wider or narrower.
    EXPECT_NE(label.preferredWidth(), upright);
}

TEST_F(TextLabel, DrawnColourTakesTintAndGroupAlpha) {
    RectTransform* panel = scene.Box("Panel", scene.root, 0, 0, 100, 100);
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* r = scene.Box("Label", panel, 0, 0, 100, 100);
    Text& label = Label(r);
    label.color = Color(1, 0, 0, 0.8f);
    // With a duration of 0 the tint applies at once, so no frame has to run before the colour is
    // read.
    label.CrossFadeColor(Color(0.5f, 0.5f, 0.5f, 1), 0, true, true);
    const Color c = label.drawnColor();
    EXPECT_NEAR(c.r, 0.5f, 1e-5);
    // Label, tint and the parent panel's group multiply: 0.8 * 1 * 0.5 = 0.4. Red is 1 * 0.5, as
    // the group changes alpha alone.
    EXPECT_NEAR(c.a, 0.4f, 1e-5);
}

}  // namespace
}  // namespace engine::ui
