/*
 * Checks number parsing and formatting that must not follow the C locale. Parsing accepts a whole
 * number or nothing, and returns an empty optional on failure. ToText gives the shortest text that
 * parses back to the same value, while Format follows standard codes such as "N2" or custom
 * patterns such as "#,##0". Doubles and integers are formatted in separate tests because the
 * argument's type chooses the overload.
 */
#include "engine/data/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

namespace Numbers = engine::Numbers;

TEST(Numbers, ParsingIsInvariantAndStrict) {
  // A locale with a decimal comma must change nothing.
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied because the next setlocale call may overwrite the string it points to.
  std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");

  EXPECT_EQ(Numbers::ParseDouble("2.5"), 2.5);
  EXPECT_EQ(Numbers::ParseDouble("  -0.125\n"), -0.125);
  EXPECT_EQ(Numbers::ParseDouble("+1e3"), 1000.0);
  EXPECT_EQ(Numbers::ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(Numbers::ParseInt("-42"), -42);
  // Leading zeros do not switch to octal.
  EXPECT_EQ(Numbers::ParseInt32("007"), 7);
  for (const char* bad : {"", " ", "2,5", "1.5x", "abc", "++1", "1 2"}) {
    EXPECT_FALSE(Numbers::ParseDouble(bad).has_value()) << bad;
  }
  EXPECT_FALSE(Numbers::ParseInt("1.5").has_value());
  // Beyond the 32-bit limit of 2147483647, so there is no value rather than a clamped or wrapped
  // one.
  EXPECT_FALSE(Numbers::ParseInt32("99999999999").has_value());
  EXPECT_EQ(Numbers::ToText(2.5), "2.5");
  EXPECT_EQ(Numbers::Format(1234.5, "N1"), "1,234.5");

  std::setlocale(LC_ALL, saved.c_str());
}

TEST(Numbers, ShortestTextRoundTrips) {
  // Includes the smallest positive double, 5e-324, and a value that needs 17 significant digits to
  // survive the trip.
  for (double v : {0.1, 2.5, -3.0, 1e20, 123456.789, 5e-324, 0.30000000000000004}) {
    EXPECT_EQ(Numbers::ParseDouble(Numbers::ToText(v)), v) << Numbers::ToText(v);
  }
  // The float must keep its own precision. Widened to double first, it would print as
  // 0.10000000149011612.
  EXPECT_EQ(Numbers::ToText(0.1f), "0.1");
  EXPECT_EQ(Numbers::ToText(1e20), "1E+20");
  EXPECT_EQ(Numbers::ToText(3.0), "3");
}

struct FormatRow {
  double value;
  const char* format;
  const char* expected;
};

class NumberFormat : public ::testing::TestWithParam<FormatRow> {};

TEST_P(NumberFormat, Formats) {
  const auto& r = GetParam();
  EXPECT_EQ(Numbers::Format(r.value, r.format), r.expected) << r.value << " " << r.format;
}

// Exact halves round away from zero, so 2.5 gives 3 and 0.125 gives 0.13. A negative value that
// rounds to zero loses its sign, as -0.001 does under "F2".
INSTANTIATE_TEST_SUITE_P(
    Rows, NumberFormat,
    ::testing::Values(FormatRow{2.5, "F0", "3"}, FormatRow{-2.5, "F0", "-3"}, FormatRow{0.125, "F2", "0.13"},
                      FormatRow{1.005, "F2", "1.00"},  // 1.005 is slightly below in binary
                      FormatRow{1234567.891, "N2", "1,234,567.89"}, FormatRow{-999.999, "N2", "-1,000.00"},
                      FormatRow{-0.001, "F2", "0.00"}, FormatRow{3.14159, "F", "3.14"},
                      FormatRow{7, "D2", "07"}, FormatRow{123, "D2", "123"}, FormatRow{-5, "D3", "-005"},
                      FormatRow{59.6, "00", "60"}, FormatRow{6.0, "00", "06"}, FormatRow{2.0, "0", "2"},
                      FormatRow{0.5, "0.0#", "0.5"}, FormatRow{0.456, "0.0#", "0.46"},
                      FormatRow{0.25, "#.##", ".25"}, FormatRow{1234567, "#,##0", "1,234,567"},
                      FormatRow{0.5, "0%", "50%"}, FormatRow{4, "'x'00\\!", "x04!"}));

TEST(Numbers, IntegerFormats) {
  EXPECT_EQ(Numbers::Format(5, "D2"), "05");
  EXPECT_EQ(Numbers::Format(1, "000"), "001");
  // Zeros in a pattern set a minimum width, so a longer number is not cut.
  EXPECT_EQ(Numbers::Format(1000, "000"), "1000");
  EXPECT_EQ(Numbers::Format(255, "X"), "FF");
  EXPECT_EQ(Numbers::Format(255, "x4"), "00ff");
  EXPECT_EQ(Numbers::Format(-12, ""), "-12");
  EXPECT_EQ(Numbers::Format(std::int64_t{1234}, "N0"), "1,234");
}

}  // namespace
