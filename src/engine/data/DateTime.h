#pragma once
// Local dates and times and their text under the invariant culture, with the
// custom format strings the game writes: "yyyyMMdd", "HH:mm tt",
// "MMMM dd, yyyy", "yyyy.MM.dd" ... ('quoted' and \escaped text is literal).
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // The computer's local time now.
  static DateTime Now();
  // 0 = Sunday .. 6 = Saturday.
  int DayOfWeek() const;
  // The same moment shifted by whole days (calendar-correct).
  DateTime AddDays(int days) const;
  std::string ToString(std::string_view format) const;
};

namespace DateText {
// Invariant month and weekday names ("January", "Sunday").
std::string_view MonthName(int month);
std::string_view DayName(int dayOfWeek);
}  // namespace DateText

}  // namespace engine
