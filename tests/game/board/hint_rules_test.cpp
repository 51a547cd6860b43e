#include "game/board/hint_rules.h"

#include <gtest/gtest.h>

namespace Gridlo {
namespace {

using S = CellState;

// A 3 x 1 board: the solution colours x = 0 and x = 1.
struct Row {
  std::vector<S> states;
  CellStateAt stateAt() const {
    return [this](int x, int) { return states[static_cast<std::size_t>(x)]; };
  }
  static bool Solution(int x, int) { return x < 2; }
};

TEST(HintRules, CandidatesUnderBothModes) {
  Row row{{S::Cross, S::None, S::Color}};
  // Manual play: both solution cells, and the wrong colouring turns into a cross.
  EXPECT_EQ(CollectHintCandidates(3, 1, row.stateAt(), Row::Solution, false),
            (CellMotions{{0, 0, S::Cross, S::Color}, {1, 0, S::None, S::Color}, {2, 0, S::Color, S::Cross}}));
  // Auto-check: never a cross, never a coloured cell.
  EXPECT_EQ(CollectHintCandidates(3, 1, row.stateAt(), Row::Solution, true),
            (CellMotions{{0, 0, S::Cross, S::Color}, {1, 0, S::None, S::Color}}));
  // A Wrong cell and a correct colouring are no candidates.
  Row done{{S::Color, S::Wrong, S::Wrong}};
  EXPECT_TRUE(CollectHintCandidates(3, 1, done.stateAt(), Row::Solution, false).empty());
}

TEST(HintRules, PicksNeverTakeTheLastCandidate) {
  const CellMotions four{{0, 0, S::None, S::Color}, {1, 0, S::None, S::Color}, {2, 0, S::None, S::Color},
                         {3, 0, S::None, S::Color}};
  const auto first = [](int) { return 0; };
  EXPECT_EQ(PickHints(four, 3, first), (CellMotions{four[0], four[1], four[2]}));
  EXPECT_EQ(PickHints(four, 2, [](int n) { return n - 1; }), (CellMotions{four[3], four[2]}));
  // Two left and a hint of three: one cell is filled.
  EXPECT_EQ(PickHints({four[0], four[1]}, 3, first).size(), 1u);
  // One left: nothing at all.
  EXPECT_TRUE(PickHints({four[0]}, 3, first).empty());
  EXPECT_TRUE(PickHints({}, 2, first).empty());
}

TEST(HintRules, CountsByBoardSize) {
  EXPECT_EQ(HintFixCount(5), 2);
  EXPECT_EQ(HintFixCount(9), 2);
  EXPECT_EQ(HintFixCount(10), 3);
  const std::pair<int, int> lives[] = {{5, 3}, {10, 4}, {15, 5}, {20, 6}, {25, 7}};
  for (auto [side, count] : lives) EXPECT_EQ(GetStartLifeCountPerMapSize(side), count) << side;
  EXPECT_GE(MaxLifeCount(5), GetStartLifeCountPerMapSize(5) + 2);
}

}  // namespace
}  // namespace Gridlo
