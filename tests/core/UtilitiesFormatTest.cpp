// Day, clock and timer texts the player sees.
#include <gtest/gtest.h>

#include <string>

#include "core/Utilities.h"

namespace {

struct DayCase {
  int year, month, day;
  const char* shown;
};

class DayString : public ::testing::TestWithParam<DayCase> {};

// Weekends are moved to the nearest working day, Saturday back and Sunday forward, and the ordinal
// is taken from the moved date. Sunday 31 May 2026 therefore shows as Monday the 1st.
TEST_P(DayString, ShowsAWorkingDayInCapitals) {
  const DayCase& c = GetParam();
  engine::DateTime date;
  date.year = c.year;
  date.month = c.month;
  date.day = c.day;
  // A late hour must not tip the date over into the next day.
  date.hour = 23;
  EXPECT_EQ(Utilities::FormatDayString(date), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DayString,
    ::testing::Values(DayCase{2026, 12, 31, "THURSDAY, 31ST"},   // weekday kept
                      DayCase{2026, 1, 21, "WEDNESDAY, 21ST"},   // 21 takes st
                      DayCase{2026, 1, 22, "THURSDAY, 22ND"}, DayCase{2026, 1, 23, "FRIDAY, 23RD"},
                      DayCase{2026, 1, 12, "MONDAY, 12TH"},      // teens take th
                      DayCase{2026, 1, 3, "FRIDAY, 2ND"},        // Saturday shows Friday
                      DayCase{2026, 8, 1, "FRIDAY, 31ST"},       // Saturday the 1st: last month's last day
                      DayCase{2028, 1, 1, "FRIDAY, 31ST"},       // ... across a year
                      DayCase{2026, 5, 31, "MONDAY, 1ST"},       // Sunday the 31st: next month's first
                      DayCase{2026, 1, 4, "MONDAY, 5TH"}));

TEST(DaySuffix, FollowsEnglishOrdinals) {
  // 11 to 13 take th although they end in 1, 2 and 3, so they have to be singled out before the
  // last digit is used; 21 to 23 follow the last digit again.
  const std::pair<int, const char*> cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {10, "th"},
                                               {11, "th"}, {12, "th"}, {13, "th"}, {21, "st"}, {22, "nd"},
                                               {23, "rd"}, {24, "th"}, {30, "th"}, {31, "st"}, {0, "th"}};
  for (const auto& [day, suffix] : cases) EXPECT_EQ(Utilities::GetDaySuffix(day), suffix) << day;
}

// 3725 s is 1 h 2 min 5 s and shows as 02:05:00. Hundredths are cut, not rounded up: 59.999 stays
// at 59:99. As a float, 125.6 lies just below its value, and must still give 60 hundredths, not
// 59.
TEST(ClockFormat, MinutesSecondsHundredthsWithTheHourDropped) {
  const std::pair<float, const char*> cases[] = {
      {75.25f, "01:15:25"}, {3725.0f, "02:05:00"}, {0.0f, "00:00:00"}, {59.999f, "00:59:99"},
      {125.6f, "02:05:60"}, {0.0049f, "00:00:00"}, {600.0f, "10:00:00"}, {3599.99f, "59:59:99"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Utilities::ConvertTimeToClockFormat(seconds), text) << seconds;
  // The ID form has the same digits with underscores in place of the colons.
  EXPECT_EQ(Utilities::ConvertTimeToIDFormat(75.25f), "01_15_25");
  EXPECT_EQ(Utilities::ConvertTimeToIDFormat(3725.0f), "02_05_00");
}

// 59.6 rounds to 60 and then splits into 1:00; splitting first would give 0:60. Minutes are not
// padded and never roll into hours, so 3600 s is 60:00.
TEST(Timer, RoundsToWholeSecondsBeforeSplitting) {
  const std::pair<float, const char*> cases[] = {{125.6f, "2:06"}, {59.6f, "1:00"},  {119.6f, "2:00"},
                                                 {59.4f, "0:59"},  {0.0f, "0:00"},   {5.0f, "0:05"},
                                                 {600.0f, "10:00"}, {3600.0f, "60:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Utilities::ConvertSecondsToTimer(seconds), text) << seconds;
}

}  // namespace
