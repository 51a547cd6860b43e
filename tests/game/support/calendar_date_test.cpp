/*
 * Checks the conversions between dates, day numbers counted from 1970-01-01 and ISO text, with
 * known dates first and then a long run of days there and back.
 */
#include "game/support/calendar_date.h"

#include <gtest/gtest.h>

namespace Gridlo {
namespace {

TEST(CalendarDateTest, DayNumbersOfKnownDates) {
  struct Case {
    CalendarDate date;
    int dayNumber;
    int weekday;  // 0 Monday
  };
  const Case cases[] = {
      {{1970, 1, 1}, 0, 3},         {{1970, 1, 2}, 1, 4},       {{2000, 2, 29}, 11016, 1},
      {{2000, 3, 1}, 11017, 2},     {{2026, 12, 31}, 20818, 3}, {{2027, 1, 1}, 20819, 4},
      {{2100, 3, 1}, 47541, 0},     {{9999, 12, 31}, 2932896, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FormatIsoDate(c.date));
    EXPECT_EQ(DayNumber(c.date), c.dayNumber);
    EXPECT_EQ(DateOfDayNumber(c.dayNumber), c.date);
    EXPECT_EQ(Weekday(c.dayNumber), c.weekday);
  }
  // Every day of four centuries goes there and back, one after the other.
  int previous = DayNumber({1999, 12, 31});
  // 400 Gregorian years have 400 * 365 + 97 = 146097 days, after which the pattern of leap years
  // repeats.
  for (int day = previous + 1; day < previous + 146097; ++day) {
    const CalendarDate date = DateOfDayNumber(day);
    ASSERT_EQ(DayNumber(date), day);
    ASSERT_EQ(ParseIsoDate(FormatIsoDate(date)), date);
  }
  // Day 0 is a Thursday, 3, so the day before must give 2.
  EXPECT_EQ(Weekday(-1), 2);  // 1969-12-31, a Wednesday
}

TEST(CalendarDateTest, OnlyRealDatesInTheOneSpellingParse) {
  EXPECT_EQ(ParseIsoDate("2027-01-01"), (CalendarDate{2027, 1, 1}));
  EXPECT_EQ(ParseIsoDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
  // The year 1900 divides by 100 but not by 400, so it has no 29 February. 1969-12-31 is a real
  // date, but lies before day 0.
  for (const char* bad : {"", "2027-1-01", "2027-01-1", "27-01-01", "2027/01/01", "2027-00-10",
                          "2027-13-01", "2027-04-31", "2023-02-29", "1900-02-29", "1969-12-31",
                          "2027-01-01 ", "+027-01-01", "2027-0a-01", "20270-1-01"}) {
    EXPECT_FALSE(ParseIsoDate(bad)) << bad;
  }
  // Formatting pads the year to four digits and also takes years that parsing refuses.
  EXPECT_EQ(FormatIsoDate({987, 3, 4}), "0987-03-04");
}

}  // namespace
}  // namespace Gridlo
