/*
 * Pins down how the daily streak is counted and shown, with plain values and no clock or storage.
 * AfterSolving takes a streak, the puzzle's day and today's day, and returns the streak that
 * follows; ShownStreak only weighs a stored streak against a day. Days are plain day numbers, so
 * "the next day" is plus one even across the end of a year.
 */
#include "game/catalogue/daily_streak.h"

#include <gtest/gtest.h>

namespace Gridlo {
namespace {

constexpr int kDay = 20818;  // 2026-12-31

DailyStreak Streak(int count, int best, std::optional<int> last) { return {count, best, last}; }

TEST(DailyStreakTest, SolvingMovesTheStreakOnlyForItsOwnDay) {
  struct Case {
    const char* what;
    DailyStreak before;
    int puzzleDay;
    int today;
    DailyStreak after;
  };
  // A solve moves the streak only when the puzzle is today's or yesterday's and its day is later
  // than the last counted one. So a puzzle of kDay - 2 changes nothing on kDay, even though it
  // directly follows a last day of kDay - 3.
  const Case cases[] = {
      {"the first day solved", Streak(0, 0, std::nullopt), kDay, kDay, Streak(1, 1, kDay)},
      {"the next day", Streak(1, 1, kDay), kDay + 1, kDay + 1, Streak(2, 2, kDay + 1)},
      {"yesterday's, finished after midnight", Streak(1, 1, kDay), kDay + 1, kDay + 2,
       Streak(2, 2, kDay + 1)},
      {"after a missed day", Streak(5, 5, kDay), kDay + 2, kDay + 2, Streak(1, 5, kDay + 2)},
      {"the same day again", Streak(3, 4, kDay), kDay, kDay, Streak(3, 4, kDay)},
      {"an old day's puzzle", Streak(3, 4, kDay), kDay - 5, kDay, Streak(3, 4, kDay)},
      {"a puzzle of two days ago", Streak(3, 4, kDay - 3), kDay - 2, kDay, Streak(3, 4, kDay - 3)},
      {"a future day's puzzle", Streak(3, 4, kDay), kDay + 3, kDay + 1, Streak(3, 4, kDay)},
      {"the clock put back, its day solved", Streak(6, 6, kDay), kDay - 3, kDay - 3,
       Streak(6, 6, kDay)},
      {"the best beaten", Streak(4, 4, kDay), kDay + 1, kDay + 1, Streak(5, 5, kDay + 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AfterSolving(c.before, c.puzzleDay, c.today), c.after) << c.what;
  }
}

TEST(DailyStreakTest, ShownStreakBreaksOnlyOnceADayIsMissed) {
  const DailyStreak streak = Streak(4, 7, kDay);
  EXPECT_EQ(ShownStreak(streak, kDay), 4);
  EXPECT_EQ(ShownStreak(streak, kDay + 1), 4);  // today's still to solve
  // The whole of kDay + 1 went by unsolved, so the count shown is 0.
  EXPECT_EQ(ShownStreak(streak, kDay + 2), 0);
  EXPECT_EQ(ShownStreak(streak, kDay - 30), 4);  // a clock put back shows it as stored
  EXPECT_EQ(ShownStreak(Streak(0, 0, std::nullopt), kDay), 0);
}

TEST(DailyStreakTest, AClockPutBackAndForwardAgainKeepsTheStreakGoing) {
  DailyStreak streak;
  streak = AfterSolving(streak, kDay, kDay);
  streak = AfterSolving(streak, kDay + 1, kDay + 1);
  // Back a week: that day's puzzle is solved, the streak neither grows nor breaks.
  streak = AfterSolving(streak, kDay - 6, kDay - 6);
  EXPECT_EQ(ShownStreak(streak, kDay - 6), 2);
  // Right again the next day.
  streak = AfterSolving(streak, kDay + 2, kDay + 2);
  // The week spent back left the last counted day at kDay + 1, so kDay + 2 directly follows it and
  // 2 becomes 3.
  EXPECT_EQ(streak, Streak(3, 3, kDay + 2));
}

}  // namespace
}  // namespace Gridlo
