/*
 * Checks date formatting from pattern strings, weekday numbers and day arithmetic. The format
 * table runs two fixed moments through custom patterns, so the expected text does not depend on
 * the clock or on a locale.
 */
#include "engine/data/DateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, InvariantCustomFormats) {
  // The last field is milliseconds, so 45 prints as "045" under "fff".
  const engine::DateTime evening{2024, 2, 15, 21, 7, 9, 45};
  const engine::DateTime morning{2024, 3, 3, 9, 5, 0, 0};
  struct Row {
    const engine::DateTime& when;
    const char* format;
    const char* expected;
  } rows[] = {
      {evening, "yyyyMMdd", "20240215"},
      {evening, "HHmm", "2107"},
      {evening, "yyyyMMdd.HH.mm", "20240215.21.07"},
      {evening, "MMMM dd, yyyy", "February 15, 2024"},
      {evening, "HH:mm tt", "21:07 PM"},
      {morning, "hh:mm tt", "09:05 AM"},
      {morning, "h:m:s", "9:5:0"},
      {evening, "yyyy.MM.dd", "2024.02.15"},
      {evening, "HH_mm", "21_07"},
      {evening, "dddd d MMM yy", "Thursday 15 Feb 24"},
      {evening, "ss.fff", "09.045"},
      {evening, "'at' HH\\h", "at 21h"},
      {morning, "dddd", "Sunday"},
  };
  for (const auto& r : rows) EXPECT_EQ(r.when.ToString(r.format), r.expected) << r.format;
}

TEST(DateTime, WeekdaysAndDayArithmeticAcrossMonthsAndLeapYears) {
  // Weekdays count from Sunday as 0, so a Thursday is 4 and a Saturday 6.
  EXPECT_EQ((engine::DateTime{1970, 1, 1}.DayOfWeek()), 4);
  EXPECT_EQ((engine::DateTime{2024, 2, 29}.DayOfWeek()), 4);
  EXPECT_EQ((engine::DateTime{2000, 1, 1}.DayOfWeek()), 6);
  // 2024 is a leap year, so the day before 1 March is 29 February, and the hour must survive the
  // step.
  auto d = engine::DateTime{2024, 3, 1, 10}.AddDays(-1);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 29);
  EXPECT_EQ(d.hour, 10);
  auto n = engine::DateTime{2023, 12, 31}.AddDays(1);
  EXPECT_EQ(n.year, 2024);
  EXPECT_EQ(n.month, 1);
  EXPECT_EQ(n.day, 1);
  auto now = engine::DateTime::Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
}

}  // namespace
