#include "game/board/clue_judges.h"

#include <gtest/gtest.h>

namespace Gridlo {
namespace {

using M = NumberMark;

LogicDatas Runs(std::initializer_list<std::pair<int, int>> runs) {
  LogicDatas out;
  for (auto [start, length] : runs) out.emplace_back(start, length);
  return out;
}

TEST(ClueJudges, LengthJudgeIgnoresPlaces) {
  struct Case {
    LogicDatas clue;
    LogicDatas player;
    std::vector<M> numbers;
    bool satisfied;
  };
  const Case cases[] = {
      // Runs of the right lengths anywhere complete the line.
      {Runs({{0, 1}, {3, 1}}), Runs({{1, 1}, {4, 1}}), {M::Greyed, M::Greyed}, true},
      // One run too many: both numbers greyed, the line stays open.
      {Runs({{0, 1}, {3, 1}}), Runs({{0, 1}, {2, 1}, {4, 1}}), {M::Greyed, M::Greyed}, false},
      // Clue 3 1 against a single run of 1: only the 1 is greyed.
      {Runs({{0, 3}, {4, 1}}), Runs({{2, 1}}), {M::Open, M::Greyed}, false},
      // Order matters: 1 then 3 does not match 3 then 1.
      {Runs({{0, 3}, {4, 1}}), Runs({{0, 1}, {2, 3}}), {M::Open, M::Greyed}, false},
      // An empty line is satisfied by an empty line only.
      {Runs({{0, 0}}), Runs({{0, 0}}), {M::Greyed}, true},
      {Runs({{0, 0}}), Runs({{2, 1}}), {M::Open}, false},
  };
  for (const Case& c : cases) {
    const LineJudgement j = JudgeByLengths(c.clue, c.player);
    EXPECT_EQ(j.numbers, c.numbers);
    EXPECT_EQ(j.satisfied, c.satisfied);
  }
}

TEST(ClueJudges, PlaceJudgeNeedsStartAndLength) {
  struct Case {
    LogicDatas clue;
    LogicDatas player;
    bool isHorizontal;
    std::vector<M> numbers;
    bool satisfied;
  };
  const Case cases[] = {
      // A row's 3 at x = 2 against the player's 2 at x = 2 stays open; with x = 4 it completes.
      {Runs({{2, 3}}), Runs({{2, 2}}), true, {M::Open}, false},
      {Runs({{2, 3}}), Runs({{2, 3}}), true, {M::Greyed}, true},
      // Right lengths in the wrong places never satisfy.
      {Runs({{0, 1}, {3, 1}}), Runs({{1, 1}, {4, 1}}), true, {M::Open, M::Open}, false},
      // A row: an extra run before the clue's is passed over, the clue run still matched.
      {Runs({{3, 1}}), Runs({{0, 1}, {3, 1}}), true, {M::Greyed}, false},
      // A column (runs descend): the player's run above the clue's is passed over.
      {Runs({{1, 1}}), Runs({{4, 1}, {1, 1}}), false, {M::Greyed}, false},
      // A column: the clue's upper run is missing; the lower one is matched.
      {Runs({{4, 2}, {0, 1}}), Runs({{0, 1}}), false, {M::Open, M::Greyed}, false},
      // Numbers the walk does not reach stay untouched.
      {Runs({{0, 1}, {2, 1}, {4, 1}}), Runs({{0, 1}}), true, {M::Greyed, M::Untouched, M::Untouched}, false},
  };
  for (const Case& c : cases) {
    const LineJudgement j = JudgeByPlaces(c.clue, c.player, c.isHorizontal);
    EXPECT_EQ(j.numbers, c.numbers);
    EXPECT_EQ(j.satisfied, c.satisfied);
  }
}

TEST(ClueJudges, CountChanges) {
  EXPECT_EQ(LineCountChange(false, true, false), -1);
  EXPECT_EQ(LineCountChange(true, false, true), +1);
  EXPECT_EQ(LineCountChange(true, false, false), 0);
  EXPECT_EQ(LineCountChange(true, true, true), 0);
  EXPECT_EQ(LineCountChange(false, false, true), 0);
}

}  // namespace
}  // namespace Gridlo
