/*
 * Grades each clue number against the player's runs and decides whether the whole line is
 * satisfied. The verdict of either judge can then go to LineCountChange, which turns it into a
 * step for a count of open lines.
 */
#include "game/board/clue_judges.h"

namespace Gridlo {

LineJudgement JudgeByLengths(const LogicDatas& clue, const LogicDatas& player) {
  LineJudgement judgement;
  judgement.numbers.assign(clue.size(), NumberMark::Open);
  std::size_t p = 0;
  std::size_t matched = 0;
  for (const LogicData& run : player) {
    // The search resumes after the last match, and a run without a match leaves p alone. Clue 3 1
    // 2 against runs 1 2 greys the 1 and the 2, but two matches of three leave the line
    // unsatisfied.
    for (std::size_t q = p; q < clue.size(); ++q) {
      if (clue[q].Length() != run.Length()) continue;
      judgement.numbers[q] = NumberMark::Greyed;
      ++matched;
      p = q + 1;
      break;
    }
  }
  judgement.satisfied = matched == clue.size() && player.size() == clue.size();
  return judgement;
}

LineJudgement JudgeByPlaces(const LogicDatas& clue, const LogicDatas& player, bool isHorizontal) {
  LineJudgement judgement;
  judgement.numbers.assign(clue.size(), NumberMark::Untouched);
  bool ok = true;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < clue.size() && j < player.size()) {
    const LogicData& want = clue[i];
    const LogicData& have = player[j];
    bool satisfied = false;
    std::size_t nextI = i;
    std::size_t nextJ = j;
    if (have.StartIndex() == want.StartIndex()) {
      satisfied = have.Length() == want.Length();
      ok = ok && satisfied;
      ++nextI;
      ++nextJ;
    } else {
      ok = false;
      // The run that lies earlier in reading order is the one passed over.
      const bool playerRunFirst = (have.StartIndex() < want.StartIndex()) == isHorizontal;
      if (playerRunFirst) ++nextJ; else ++nextI;
    }
    // Written on every pass: a number marked Open while an extra player run is skipped can still
    // turn Greyed when its own run comes up.
    judgement.numbers[i] = satisfied ? NumberMark::Greyed : NumberMark::Open;
    i = nextI;
    j = nextJ;
  }
  judgement.satisfied = ok && clue.size() == player.size();
  return judgement;
}

int LineCountChange(bool wasCompleted, bool satisfied, bool canReopen) {
  if (!wasCompleted && satisfied) return -1;
  if (wasCompleted && !satisfied && canReopen) return +1;
  return 0;
}

}  // namespace Gridlo
