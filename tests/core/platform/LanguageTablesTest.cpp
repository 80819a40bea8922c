/*
 * Checks the two static language tables of PlatformInterface against each other, from locale text
 * to language and from language to locale pair, along with the English fallback for input that
 * matches neither.
 */
#include <gtest/gtest.h>

#include "core/platform/PlatformInterface.h"
#include "engine/core/Log.h"

namespace {

using L = AvailableLanguages;

// An exact entry wins, then the first two characters, then English. "es-CL" has its own entry and
// gives Spanish_MX, while "es-US" has none and falls back to "es", which gives Spanish_ES.
TEST(PlatformLanguages, LocaleTextsMapToLanguages) {
  struct Row {
    const char* locale;
    L language;
  } rows[] = {
      // exact entries
      {"en-GB", L::English}, {"fr-CH", L::French}, {"de-AT", L::German}, {"es-419", L::Spanish_MX},
      {"es-CL", L::Spanish_MX}, {"pt-BR", L::Portuguese_BR}, {"pt", L::Portuguese_PT}, {"pt-PT", L::Portuguese_PT},
      {"zh-Hant", L::Chinese_Traditional}, {"zh-HK", L::Chinese_Traditional}, {"zh-Hant-TW", L::Chinese_Traditional},
      {"zh", L::Chinese_Simplified}, {"zh-Hans-SG", L::Chinese_Simplified}, {"ar-SA", L::Arabic},
      {"th", L::Thai}, {"sv-SE", L::Swedish}, {"ko-KR", L::Korean}, {"ja", L::Japanese}, {"tr-TR", L::Turkish},
      {"ru", L::Russian}, {"pl-PL", L::Polish}, {"it-IT", L::Italian},
      // regional fallbacks through the first two characters
      {"en-AU", L::English}, {"zh-MO", L::Chinese_Simplified}, {"es-US", L::Spanish_ES}, {"pt-AO", L::Portuguese_PT},
      {"fr-CA", L::French}, {"sv-FI", L::Swedish},
      // case-sensitive: "EN" and "DE" match nothing
      {"EN-US", L::English}, {"DE-DE", L::English}, {"Fr", L::English},
      // unknown languages, short texts and the empty text
      {"sr-Latn-RS", L::English}, {"x", L::English}, {"", L::English}, {"nl", L::English},
  };
  for (const auto& r : rows)
    EXPECT_EQ(PlatformInterface::GetLanguageFromLocale(r.locale), r.language) << '"' << r.locale << '"';
}

TEST(PlatformLanguages, EveryLanguageHasItsLocalePair) {
  // Listed in the order of the enum, since the index is cast to a language. A new language needs
  // its pair at the matching place and a higher count in both the array and the loop.
  const std::pair<std::string, std::string> pairs[18] = {
      {"en", "US"}, {"fr", "FR"}, {"it", "IT"}, {"de", "DE"}, {"es", "ES"}, {"es", "419"},
      {"ru", "RU"}, {"pl", "PL"}, {"pt", "PT"}, {"pt", "BR"}, {"ja", "JP"}, {"ko", "KR"},
      {"zh", "Hant"}, {"zh", "Hans"}, {"tr", "TR"}, {"ar", "SA"}, {"th", "TH"}, {"sv", "SE"},
  };
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(PlatformInterface::GetLocaleFromLanguage(static_cast<L>(i)), pairs[i]) << i;
    // The menu joins the pair into a culture that must read back as the same
    // language (Chinese goes by script: "zh-Hant" and "zh-Hans").
    const auto [code, region] = pairs[i];
    // Spanish_MX joins to "es-419", which needs its exact entry: through "es" alone it would come
    // back as Spanish_ES.
    EXPECT_EQ(PlatformInterface::GetLanguageFromLocale(code + "-" + region), static_cast<L>(i)) << i;
  }
}

// 18 is the first value past the last language. One error must name the bad value, and the caller
// still gets a usable pair.
TEST(PlatformLanguages, ValueOutsideTheLanguagesLogsAndGivesEnglish) {
  for (int value : {18, -1, 1000}) {
    engine::LogCapture log;
    EXPECT_EQ(PlatformInterface::GetLocaleFromLanguage(static_cast<L>(value)),
              (std::pair<std::string, std::string>{"en", "US"}));
    ASSERT_EQ(log.Errors().size(), 1u) << value;
    EXPECT_NE(log.Errors()[0].find(std::to_string(value)), std::string::npos) << log.Errors()[0];
  }
}

}  // namespace
