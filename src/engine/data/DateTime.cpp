/*
 * Turns calendar dates into day numbers and back, and writes a date and time by a format string.
 * Weekday and day shifting both go through the day number, so month lengths and leap years are
 * handled in one place. Formatting walks the string from left to right: a run of one letter
 * selects a field and its width, while quoted, escaped and unknown characters are copied.
 */
#include "engine/data/DateTime.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so the leap day comes last and shifts no other month. January
  // 1970 counts as month 10 of 1969.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are moved down first to get the floor; yoe
  // then stays within 0..399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 days separate 0000-03-01 from 1970-01-01. For
  // 1970-01-01: era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term serves the final day of an era:
  // for doe 146096 it gives 145999 / 365 = 399, where 146000 would give year 400.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Width is a minimum and leaves the sign out: -5 with width 3 gives "-005", and longer numbers are
// not cut.
std::string Padded(int value, std::size_t width) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out(value < 0 ? 1 : 0, '-');
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
  return out;
}

}  // namespace

DateTime DateTime::Now() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Before 1970 the remainder is negative; the return below adds 1000 to bring it into 0..999.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          local.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms)};
}

int DateTime::DayOfWeek() const {
  long long days = DaysFromCivil(year, month, day);
  // The remainder lies in -6..6, and 11 (Thursday's 4 plus 7) keeps the sum positive. 1969-12-31
  // is day -1: 10 % 7 = 3, Wednesday.
  return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

// The time of day is kept, and days may be negative. 2024-02-28 plus 2 gives 2024-03-01.
DateTime DateTime::AddDays(int days) const {
  DateTime out = *this;
  CivilFromDays(DaysFromCivil(year, month, day) + days, out.year, out.month, out.day);
  return out;
}

std::string DateTime::ToString(std::string_view format) const {
  std::string out;
  std::size_t i = 0;
  // Counts the equal letters from i and also moves i past them, so a case that calls it must not
  // advance i again.
  auto run = [&](char c) {
    std::size_t n = 0;
    while (i + n < format.size() && format[i + n] == c) ++n;
    i += n;
    return n;
  };
  while (i < format.size()) {
    char c = format[i];
    switch (c) {
      case 'y': {
        std::size_t n = run(c);
        // One or two letters show the year within its century: 2005 gives "5" for "y" and "05" for
        // "yy". Longer runs pad the full year.
        if (n <= 2) {
          out += Padded(year % 100, n);
        } else {
          out += Padded(year, n);
        }
        break;
      }
      case 'M': {
        std::size_t n = run(c);
        if (n >= 4) out += DateText::MonthName(month);
        else if (n == 3) out += DateText::MonthName(month).substr(0, 3);
        else out += Padded(month, n);
        break;
      }
      case 'd': {
        std::size_t n = run(c);
        if (n >= 4) out += DateText::DayName(DayOfWeek());
        else if (n == 3) out += DateText::DayName(DayOfWeek()).substr(0, 3);
        else out += Padded(day, n);
        break;
      }
      // The whole run is consumed even though the width stops at 2; letters left over would
      // otherwise be read as another field.
      case 'H': out += Padded(hour, std::min<std::size_t>(run(c), 2)); break;
      case 'h': {
        int h12 = hour % 12 == 0 ? 12 : hour % 12;
        out += Padded(h12, std::min<std::size_t>(run(c), 2));
        break;
      }
      case 'm': out += Padded(minute, std::min<std::size_t>(run(c), 2)); break;
      case 's': out += Padded(second, std::min<std::size_t>(run(c), 2)); break;
      case 'f':
      case 'F': {
        std::size_t n = std::min<std::size_t>(run(c), 7);
        // Three digits plus four zeros fill the seven places a run may ask for. With 50 ms, "fff"
        // gives "050" and "FFF" gives "05"; at 0 ms "FFF" gives nothing.
        std::string digits = Padded(millisecond, 3) + "0000";
        std::string part = digits.substr(0, n);
        if (c == 'F') {
          while (!part.empty() && part.back() == '0') part.pop_back();
        }
        out += part;
        break;
      }
      case 't': {
        std::size_t n = run(c);
        std::string_view designator = hour < 12 ? "AM" : "PM";
        out += n == 1 ? designator.substr(0, 1) : designator;
        break;
      }
      case '\'':
      case '"': {
        auto close = format.find(c, i + 1);
        // Without a closing quote the literal runs to the end of the format, and i = stop + 1 then
        // ends the loop.
        std::size_t stop = close == std::string_view::npos ? format.size() : close;
        out.append(format.substr(i + 1, stop - i - 1));
        i = stop + 1;
        break;
      }
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        break;
      default:
        out += c;
        ++i;
    }
  }
  return out;
}

namespace DateText {
// An out-of-range number gives an empty name instead of reading past the table; taking the first
// three letters of that still works.
std::string_view MonthName(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : ""; }
std::string_view DayName(int dayOfWeek) { return dayOfWeek >= 0 && dayOfWeek <= 6 ? kDays[dayOfWeek] : ""; }
}  // namespace DateText

}  // namespace engine
