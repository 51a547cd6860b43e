// Dates of the calendar as the player's clock shows them, and whole days between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Gridlo {

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's length

  bool operator==(const CalendarDate&) const = default;
};

// Days since 1970-01-01 (negative before it), for any date of the proleptic Gregorian
// calendar; and back.
int DayNumber(const CalendarDate& date);
CalendarDate DateOfDayNumber(int dayNumber);

// Today's day number by the device's clock and time zone.
int LocalDayNumber();

// 0 for Monday up to 6 for Sunday.
int Weekday(int dayNumber);

// Exactly "yyyy-mm-dd" with a real date of the years 1970 to 9999; anything else is none.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
std::string FormatIsoDate(const CalendarDate& date);

}  // namespace Gridlo
