/*
 * Works out the streak after a solved daily puzzle and the number to show for it; neither function
 * changes its input, so the caller must store the result.
 */
#include "game/catalogue/daily_streak.h"

#include <algorithm>

namespace Gridlo {

DailyStreak AfterSolving(const DailyStreak& streak, int puzzleDay, int today) {
  if (puzzleDay != today && puzzleDay != today - 1) return streak;
  if (streak.lastSolvedDay && puzzleDay <= *streak.lastSolvedDay) return streak;
  DailyStreak after = streak;
  const bool continues = streak.lastSolvedDay && puzzleDay == *streak.lastSolvedDay + 1;
  // With a count of 4 up to day 100, solving day 101 gives 5, while day 102 starts again at 1.
  after.count = continues ? streak.count + 1 : 1;
  after.best = std::max(streak.best, after.count);
  after.lastSolvedDay = puzzleDay;
  return after;
}

int ShownStreak(const DailyStreak& streak, int today) {
  if (!streak.lastSolvedDay || today - *streak.lastSolvedDay > 1) return 0;
  return streak.count;
}

}  // namespace Gridlo
