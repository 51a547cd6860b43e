// The daily puzzle's streak: days in a row on which that day's puzzle was solved.
//
// The player's clock decides which day it is, and clocks go wrong: a clock put back must
// neither reset the streak nor let an old day count again, and a clock put forward only
// shows the streak as broken until it is right again.
#pragma once

#include <optional>

namespace Gridlo {

struct DailyStreak {
  int count = 0;                 // days in a row up to lastSolvedDay
  int best = 0;                  // the longest streak so far
  std::optional<int> lastSolvedDay;  // day number of the latest day counted

  bool operator==(const DailyStreak&) const = default;
};

// The streak once the daily puzzle of `puzzleDay` is solved on `today` (day numbers). It
// counts when it is today's puzzle, or yesterday's finished after midnight, and is later
// than the last day counted; anything else leaves the streak as it was.
DailyStreak AfterSolving(const DailyStreak& streak, int puzzleDay, int today);

// What the player is shown on `today`: 0 once a whole day has passed unsolved since the
// last day counted; the count as stored otherwise (a clock behind the last day included).
int ShownStreak(const DailyStreak& streak, int today);

}  // namespace Gridlo
