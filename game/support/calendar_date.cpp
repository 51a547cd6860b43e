/*
 * Turns calendar dates into day counts and back, so that spans and weekdays become integer
 * arithmetic, and reads and writes the ISO form. DayNumber and DateOfDayNumber undo each other and
 * must keep the same offset and March-based months.
 */
#include "game/support/calendar_date.h"

#include <cstdio>
#include <ctime>

namespace Gridlo {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table unchecked.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Digits only, no sign: the value of text[begin, begin + count), or -1.
int DigitsAt(std::string_view text, std::size_t begin, std::size_t count) {
  // The text is indexed without a bounds check, so the caller must have checked its length first.
  int value = 0;
  for (std::size_t i = begin; i < begin + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

// The civil-date arithmetic counts years from March, so that the leap day ends a year,
// and eras of 400 years, which repeat exactly.
int DayNumber(const CalendarDate& date) {
  // January and February belong to the year before: 1970-01-01 has year 1969, era 4, year of era
  // 369 and day of year 306, which adds up to 719468 and so gives 0.
  const int year = date.year - (date.month <= 2 ? 1 : 0);
  // Subtracting 399 makes the division round down for negative years: year -1 falls in era -1 as
  // its year 399.
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
  // and so on.
  const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateOfDayNumber(int dayNumber) {
  const int shifted = dayNumber + 719468;
  const int era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const int dayOfEra = shifted - era * 146097;
  // Leap days are taken out before dividing by 365. Day 1460 is the leap day that ends year 3:
  // 1459 / 365 gives 3, where 1460 / 365 would give 4.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Reverses the month formula: day 306 gives 1532 / 153 = 10, which is January, and the next line
  // gives day 1.
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const int month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int LocalDayNumber() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Without a local time the count falls back to whole UTC days.
  if (!localtime_r(&now, &local)) return static_cast<int>(now / 86400);
  return DayNumber({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

int Weekday(int dayNumber) {
  // 1970-01-01 was a Thursday.
  const int fromMonday = (dayNumber + 3) % 7;
  // The remainder of a negative number is negative in C++: day -4 gives -1, which becomes 6, a
  // Sunday.
  return fromMonday < 0 ? fromMonday + 7 : fromMonday;
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const CalendarDate date{DigitsAt(text, 0, 4), DigitsAt(text, 5, 2), DigitsAt(text, 8, 2)};
  // A -1 from DigitsAt fails the lower bounds, and the month is checked before DaysInMonth uses
  // it. "2023-02-29" is refused because 29 is above 28.
  if (date.year < 1970 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month)) {
    return std::nullopt;
  }
  return date;
}

std::string FormatIsoDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace Gridlo
