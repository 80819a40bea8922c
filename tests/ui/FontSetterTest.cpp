/*
 * Checks that a text label changes its font with the selected language. A setter remembers the
 * font its label was authored with, looks that name up in the map of the current language, and
 * takes the replacement from the engine's fallback font list. It notices a new language while a
 * frame runs, so the tests write the preference and then run one frame. The preferences and the
 * font list are shared, static state: the fixture installs fresh preferences for each test and
 * removes them afterwards. The last tests check the font table itself against the bundled list and
 * the fonts that really loaded.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "core/Manager.h"
#include "core/save/GamePrefs.h"
#include "engine/core/Log.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontLibrary.h"
#include "ui/ToolsFontSetter.h"

namespace {

bool Listed(const std::string& name) {
  const auto& list = engine::FontLibrary::fallbackFontAssets();
  // Null entries in the list are skipped, not dereferenced.
  return std::any_of(list.begin(), list.end(), [&](const engine::FontAsset* f) { return f && f->name() == name; });
}

// Labels over the bundled fonts and their fallback list, which the runtime loads.
class FontSetterTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  }
  void TearDown() override {
    Manager::currentGamePrefs = nullptr;
    UiTest::TearDown();
  }
  // A label authored with the font; its setter comes with it.
  ToolsFontSetter* Label(const std::string& font) {
    engine::ui::RectTransform* r = engine::ui::CreateElement("Label", root);
    // The object stays inactive until the font name is set, so the setter starts up with the name
    // already in place.
    r->gameObject().SetActive(false);
    r->gameObject().AddComponent<engine::ui::Text>()->fontAssetName = font;
    ToolsFontSetter* setter = r->gameObject().AddComponent<ToolsFontSetter>();
    r->gameObject().SetActive(true);
    return setter;
  }
  static std::string FontOf(const ToolsFontSetter& setter) {
    // The font can be null, as it is for a label with an unknown font name, so it is checked
    // before its name is read.
    const engine::FontAsset* font = setter._textMeshProComponent->font();
    return font ? font->name() : "";
  }
  // Needs currentGamePrefs to be set; the test without preferences runs its frame directly
  // instead.
  void Choose(AvailableLanguages language) {
    Manager::currentGamePrefs->selectedLanguage = language;
    runtime->RunFrame();
  }
};

TEST_F(FontSetterTest, LabelsSwapToTheLanguagesFontAndBack) {
  ToolsFontSetter* medium = Label("Roboto-Medium SDF");
  ToolsFontSetter* nexa = Label("Nexa Bold SDF");
  runtime->RunFrame();
  EXPECT_EQ(FontOf(*medium), "Roboto-Medium SDF");
  EXPECT_EQ(medium->_defaultFontName, "Roboto-Medium SDF");

  struct Case {
    AvailableLanguages language;
    const char* medium;
    const char* nexa;
  };
  // The order matters, since each row starts from the font the last one left. After Japanese both
  // labels show NotoSansJP, yet Russian gives them different fonts, so the lookup has to go by the
  // authored name and not the current one.
  const Case cases[] = {
      {AvailableLanguages::Japanese, "NotoSansJP-Regular SDF", "NotoSansJP-Regular SDF"},
      {AvailableLanguages::Russian, "Roboto-Medium SDF", "NotoSans-Regular SDF"},
      {AvailableLanguages::Arabic, "NotoSansArabic-Regular SDF", "NotoSansArabic-Regular SDF"},
      {AvailableLanguages::Swedish, "Roboto-Medium SDF", "Nexa Bold SDF"},
      {AvailableLanguages::Chinese_Traditional, "NotoSansTC-Regular SDF", "NotoSansTC-Regular SDF"},
      {AvailableLanguages::English, "Roboto-Medium SDF", "Nexa Bold SDF"},
  };
  for (const Case& c : cases) {
    Choose(c.language);
    EXPECT_EQ(FontOf(*medium), c.medium) << static_cast<int>(c.language);
    EXPECT_EQ(FontOf(*nexa), c.nexa) << static_cast<int>(c.language);
    EXPECT_EQ(medium->_currentLanguage, c.language);
  }
}

TEST_F(FontSetterTest, AnUnknownFontNameIsReportedAtCreationAndTheLabelKeepsItsFont) {
  // The capture opens before the label is made, because the error is logged during creation and
  // not on a later frame.
  engine::LogCapture log;
  ToolsFontSetter* setter = Label("Serif SDF");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "[ToolsFontSetter] Font Key: Serif SDF was missing from dictionary."));
  Choose(AvailableLanguages::Japanese);
  // The unknown name never resolved to a font, so the font the label keeps is none at all, even
  // after a language change.
  EXPECT_EQ(setter->_textMeshProComponent->font(), nullptr);
}

TEST_F(FontSetterTest, AMissingReplacementIsReportedOncePerChange) {
  ToolsFontSetter* setter = Label("Roboto-Medium SDF");
  Choose(AvailableLanguages::Japanese);
  // Stops here if the first swap failed, as the last check relies on the Japanese font being in
  // place.
  ASSERT_EQ(FontOf(*setter), "NotoSansJP-Regular SDF");
  // Back to English needs the Latin font itself in the list.
  auto& list = engine::FontLibrary::fallbackFontAssets();
  std::erase_if(list, [](const engine::FontAsset* f) { return f->name() == "Roboto-Medium SDF"; });
  engine::LogCapture log;
  Choose(AvailableLanguages::English);
  runtime->RunFrames(3);
  const auto errors = log.Errors();
  // Four frames have run since the change to English, yet there is one error: the failed change is
  // not reported again on each frame.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "Font Roboto-Medium SDF was missing!"), 1);
  EXPECT_EQ(FontOf(*setter), "NotoSansJP-Regular SDF");
}

TEST_F(FontSetterTest, WithoutPreferencesTheLanguageIsEnglish) {
  ToolsFontSetter* setter = Label("Roboto-Medium SDF");
  Choose(AvailableLanguages::Korean);
  // Korean was in use, so losing the preferences has to cause a real change back to English and
  // not just leave the initial state.
  Manager::currentGamePrefs = nullptr;
  runtime->RunFrame();
  EXPECT_EQ(setter->_currentLanguage, AvailableLanguages::English);
  EXPECT_EQ(FontOf(*setter), "Roboto-Medium SDF");
}

TEST_F(FontSetterTest, ALanguageOutsideTheTableReadsTheEnglishMap) {
  const auto& english = ToolsFontSetter::FontMapFor(AvailableLanguages::English);
  // Comparing addresses shows that the very same map comes back, not an equal copy. 18 and -1 lie
  // outside the table on either side.
  EXPECT_EQ(&ToolsFontSetter::FontMapFor(static_cast<AvailableLanguages>(18)), &english);
  EXPECT_EQ(&ToolsFontSetter::FontMapFor(static_cast<AvailableLanguages>(-1)), &english);
}

TEST_F(FontSetterTest, AnySetterTakesTheGamerTagFontsOutOfTheFallbackList) {
  // Both fonts must be listed beforehand, or their absence below would prove nothing about the
  // setter.
  ASSERT_TRUE(Listed("NotoSansSC-Regular SDF GamerTag"));
  ASSERT_TRUE(Listed("NotoSansKR-Regular SDF GamerTag"));
  // This label uses neither of the fonts; creating any setter is enough to remove them.
  Label("Roboto-Light SDF");
  EXPECT_FALSE(Listed("NotoSansSC-Regular SDF GamerTag"));
  EXPECT_FALSE(Listed("NotoSansKR-Regular SDF GamerTag"));
  // The removal goes by the whole name: the font without the GamerTag ending stays.
  EXPECT_TRUE(Listed("NotoSansSC-Regular SDF"));
}

TEST_F(FontSetterTest, EveryFontOfTheTableIsBundledAndInTheFallbackList) {
  // Both sides of each map are collected, and the set drops repeats, so 16 is the number of
  // distinct fonts over all languages.
  std::set<std::string> names;
  for (const auto& map : ToolsFontSetter::FontDictionary()) {
    EXPECT_EQ(map.size(), 9u);
    for (const auto& [from, to] : map) {
      names.insert(from);
      names.insert(to);
    }
  }
  EXPECT_EQ(names.size(), 16u);
  std::ifstream file(std::filesystem::path(GAME_CONTENT_DIR) / "Fonts" / "FallbackFonts.json");
  // If the file cannot be opened, the parse throws and the test fails.
  const auto listed = nlohmann::json::parse(file).at("fallbackFontAssets").get<std::vector<std::string>>();
  for (const std::string& name : names) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    // Being named in the file is not enough: a font that failed to load would pass the check above
    // and be missing here.
    EXPECT_TRUE(Listed(name)) << name << " did not load";
  }
}

}  // namespace
