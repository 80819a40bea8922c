/*
 * Checks upper and lower casing of UTF-8 text under a named culture, and comparison that ignores
 * case. One table drives both conversions, and the culture name matters through its Turkic or
 * non-Turkic handling of the letter i. The remaining tests pin down which names count as Turkic
 * and what the comparison treats as equal.
 */
#include "engine/data/Culture.h"

#include <gtest/gtest.h>


namespace {

namespace Culture = engine::Culture;

// Both results are computed from text, not from each other, since casing does not always reverse:
// "ß" stays as it is in upper case, and "ς" becomes "Σ".
struct CaseRow {
  const char* culture;
  const char* text;
  const char* upper;
  const char* lower;
};

class CultureCase : public ::testing::TestWithParam<CaseRow> {};

TEST_P(CultureCase, UpperAndLowerByCulture) {
  const auto& r = GetParam();
  EXPECT_EQ(Culture::ToUpper(r.text, r.culture), r.upper) << r.culture;
  EXPECT_EQ(Culture::ToLower(r.text, r.culture), r.lower) << r.culture;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CultureCase,
    ::testing::Values(
        // Turkish and Azerbaijani: i ↔ İ and ı ↔ I.
        CaseRow{"tr-TR", "istanbul ılık", "İSTANBUL ILIK", "istanbul ılık"},
        CaseRow{"tr-TR", "İSTANBUL IŞIK", "İSTANBUL IŞIK", "istanbul ışık"},
        CaseRow{"az", "bir iki", "BİR İKİ", "bir iki"},
        CaseRow{"tr_TR", "i", "İ", "i"},
        // Elsewhere the dotted and dotless i fold to plain I and i.
        CaseRow{"en-US", "istanbul ılık", "ISTANBUL ILIK", "istanbul ılık"},
        CaseRow{"en-US", "İSTANBUL", "İSTANBUL", "istanbul"},
        CaseRow{"fr-FR", "élève à l'œil", "ÉLÈVE À L'ŒIL", "élève à l'œil"},
        CaseRow{"de-DE", "straße ÄÖÜ", "STRAßE ÄÖÜ", "straße äöü"},
        CaseRow{"pl-PL", "zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "zażółć gęślą jaźń"},
        CaseRow{"ru-RU", "привет ёж", "ПРИВЕТ ЁЖ", "привет ёж"},
        CaseRow{"sv-SE", "Åsa ÿ", "ÅSA Ÿ", "åsa ÿ"},
        CaseRow{"", "Ωμέγα ς", "ΩΜΈΓΑ Σ", "ωμέγα ς"},
        // No case: passes through untouched.
        CaseRow{"ja-JP", "日本語 テキスト", "日本語 テキスト", "日本語 テキスト"},
        CaseRow{"ar-SA", "مرحبا", "مرحبا", "مرحبا"},
        CaseRow{"th-TH", "สวัสดี", "สวัสดี", "สวัสดี"}));

TEST(Culture, TurkicCultureNames) {
  for (const char* c : {"tr", "tr-TR", "TR-tr", "az-Latn-AZ", "az"}) EXPECT_TRUE(Culture::IsTurkic(c)) << c;
  // The language part decides, compared whole and in any letter case. "tra" merely starts with
  // "tr", and "fr-TR" is French with a Turkish region, so neither counts.
  for (const char* c : {"", "en-US", "ru", "tra", "fr-TR"}) EXPECT_FALSE(Culture::IsTurkic(c)) << c;
}

TEST(Culture, EqualsIgnoreCase) {
  EXPECT_TRUE(Culture::EqualsIgnoreCase("GunFire", "gunfire"));
  EXPECT_TRUE(Culture::EqualsIgnoreCase("ÉCOLE", "école"));
  EXPECT_FALSE(Culture::EqualsIgnoreCase("gunfire", "gunfires"));
  EXPECT_FALSE(Culture::EqualsIgnoreCase("a_b", "a-b"));
}

}  // namespace
