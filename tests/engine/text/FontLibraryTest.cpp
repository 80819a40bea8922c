/*
 * Loads folders of font descriptions into the static FontLibrary and checks lookup, fallback
 * order, measuring and error reports. Each test fills the library for itself and the fixture
 * empties it afterwards, so fonts and fallback entries don't carry over. Most expectations rest on
 * the fixture folder, which mixes usable fonts with deliberately bad ones; the last test opens the
 * game's own fonts instead.
 */
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

class FontLibraryTest : public ::testing::Test {
protected:
    void TearDown() override { FontLibrary::Clear(); }
    // Loading the fixture folder logs errors by design, so a capture is open for the whole of each
    // test.
    LogCapture quiet_;
};

TEST_F(FontLibraryTest, FixtureFolderLoadsGoodFontsAndReportsBadOnes) {
    LogCapture log;
    EXPECT_EQ(FontLibrary::LoadFolder(GAME_TEST_FIXTURES "/ui/fonts"), 3);
    EXPECT_NE(FontLibrary::Find("Plain"), nullptr);
    EXPECT_EQ(FontLibrary::Find("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.font.json) ERROR: not a JSON object"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad coverage range \"zz-1\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown fallback font \"Nobody\""));
    // The unknown fallback name adds no entry: the list holds two fonts, in an order that matters
    // to lookup.
    ASSERT_EQ(FontLibrary::fallbackFontAssets().size(), 2u);
    EXPECT_EQ(FontLibrary::fallbackFontAssets()[0]->name(), "Plain");
}

TEST_F(FontLibraryTest, MeasuresWithRealMetrics) {
    FontLibrary::LoadFolder(GAME_TEST_FIXTURES "/ui/fonts");
    const FontAsset* plain = FontLibrary::Find("Plain");
    const FontAsset* bold = FontLibrary::Find("Wide");
    const TextExtent hi = plain->MeasureLine(U"Hi", 20);
    const TextExtent hello = plain->MeasureLine(U"Hello there", 20);
    EXPECT_GT(hi.width, 10);
    // Eleven characters against two: the factor of 4 leaves room for narrow letters.
    EXPECT_GT(hello.width, 4 * hi.width);
    EXPECT_GT(hello.height, 20);
    EXPECT_NEAR(plain->MeasureLine(U"Hello there", 40).width, 2 * hello.width, 0.1 * hello.width);
    EXPECT_GT(bold->MeasureLine(U"Hello there", 20).width, hello.width);
    EXPECT_NE(plain->MeasureLine(U"Hello there", 20, true).width, 0);
}

TEST_F(FontLibraryTest, MissingCharactersComeFromTheFallbackList) {
    FontLibrary::LoadFolder(GAME_TEST_FIXTURES "/ui/fonts");
    const FontAsset* plain = FontLibrary::Find("Plain");
    const FontAsset* wide = FontLibrary::Find("Wide");
    EXPECT_EQ(FontLibrary::FontFor(plain, U'a'), plain);
    EXPECT_EQ(FontLibrary::FontFor(plain, U'\uFEFB'), wide);
    // Removing the fallback leaves the label's own font.
    auto& list = FontLibrary::fallbackFontAssets();
    // The list is held by reference, so erasing here changes what FontFor consults. With no font
    // left to supply the ligature, it returns the font it was given.
    list.erase(std::remove(list.begin(), list.end(), wide), list.end());
    EXPECT_EQ(FontLibrary::FontFor(plain, U'\uFEFB'), plain);
}

TEST_F(FontLibraryTest, UnreadableFontFileStillMeasuresAndLogsOnce) {
    FontLibrary::LoadFolder(GAME_TEST_FIXTURES "/ui/fonts");
    // Opened after the load so that load errors aren't counted. The three measurements below then
    // share a single error.
    LogCapture log;
    const FontAsset* missing = FontLibrary::Find("Missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_GT(missing->MeasureLine(U"abc", 10).width, 0);
    EXPECT_GT(missing->MeasureLine(U"abcdef", 10).width, missing->MeasureLine(U"abc", 10).width);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(FontLibraryTest, ShippedFontsAllOpen) {
    LogCapture log;
    EXPECT_GT(FontLibrary::LoadFolder(GAME_CONTENT_DIR "/Fonts"), 0);
    for (const auto& f : FontLibrary::All()) EXPECT_GT(f->MeasureLine(U"Aa", 12).width, 0) << f->name();
    EXPECT_EQ(FontLibrary::fallbackFontAssets().size(), FontLibrary::All().size());
    EXPECT_FALSE(log.HasErrors());
}

}  // namespace
}  // namespace engine
