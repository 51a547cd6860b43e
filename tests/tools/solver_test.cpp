/*
 * Checks the solver's verdicts and the boards it reports, and the messages of the clue validation
 * behind them. Most tests turn a small text picture into clues, solve them and compare the result
 * with the picture or with clues computed back from the reported board. Others damage valid clues
 * by hand, or stop the search with a zero budget. The last safeguard against a wrong verdict is a
 * run over random puzzles, where a separate brute-force count has to agree with the solver.
 */
#include "nonogram/solver.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "tests/tools/boards.h"

namespace {

using nonogram::Puzzle;
using nonogram::Verdict;
using nonogram::testing::BoardFromText;
using nonogram::testing::CountSolutionsByBruteForce;
using nonogram::testing::PuzzleFromText;

TEST(SolverTest, PictureSolvedByLinesAlone) {
  const std::vector<std::string> heart = {
      ".#.#.", "#####", "#####", ".###.", "..#..",
  };
  const nonogram::SolveReport report = nonogram::Solve(PuzzleFromText(heart));
  EXPECT_EQ(report.verdict, Verdict::UniqueByLines);
  ASSERT_TRUE(report.solution);
  EXPECT_EQ(*report.solution, BoardFromText(heart));
  EXPECT_GE(report.linePasses, 1);
  EXPECT_EQ(report.probes, 0);
}

// Line logic alone gets stuck on these clues, so the solver has to probe cells. The verdict is
// still unique, which is why no second board may be reported.
TEST(SolverTest, UniquePictureThatLineSolvingCannotFinish) {
  const std::vector<std::string> picture = {
      "#..#.", "##...", ".##.#", ".#..#", "#.#.#", "..##.",
  };
  const nonogram::SolveReport report = nonogram::Solve(PuzzleFromText(picture));
  EXPECT_EQ(report.verdict, Verdict::UniqueNeedsSearch);
  ASSERT_TRUE(report.solution);
  EXPECT_EQ(*report.solution, BoardFromText(picture));
  EXPECT_GT(report.probes, 0);
  EXPECT_FALSE(report.otherSolution);
}

// The test does not assume which of the possible boards is found first. It only asks that the two
// differ and that both give back the original clues.
TEST(SolverTest, SeveralSolutionsAreTwoDifferentBoardsWithTheSameClues) {
  for (const std::vector<std::string>& picture : {
           std::vector<std::string>{"#.", ".#"},  // the two diagonals
           std::vector<std::string>{"..#.#", "#.#..", "...#.", "#....", "####.", ".##.."},
       }) {
    const Puzzle puzzle = PuzzleFromText(picture);
    const nonogram::SolveReport report = nonogram::Solve(puzzle);
    EXPECT_EQ(report.verdict, Verdict::Several);
    ASSERT_TRUE(report.solution && report.otherSolution);
    EXPECT_NE(*report.solution, *report.otherSolution);
    EXPECT_EQ(nonogram::CluesOf(*report.solution), puzzle);
    EXPECT_EQ(nonogram::CluesOf(*report.otherSolution), puzzle);
  }
}

TEST(SolverTest, CluesWithoutSolution) {
  // Rows and columns agree on the number of cells but no board fits both.
  Puzzle puzzle;
  puzzle.width = 5;
  puzzle.height = 5;
  puzzle.rows = {{1, 2}, {3}, {1, 1}, {2, 1}, {1, 1}};
  puzzle.columns = {{2}, {1, 1}, {1}, {5}, {1, 2}};
  // Both sides add up to 13 cells, so validation passes and the verdict None has to come from the
  // solving itself.
  ASSERT_EQ(nonogram::ValidatePuzzle(puzzle), "");
  const nonogram::SolveReport report = nonogram::Solve(puzzle);
  EXPECT_EQ(report.verdict, Verdict::None);
  EXPECT_FALSE(report.solution);
}

// The undamaged picture has 3 cells. Emptying column 3 leaves the columns with 2, and the run
// lengths 2 and 1 need 2 + 1 + 1 = 4 cells with the gap between them. Solve answers such clues
// with a verdict and a reason; it does not throw.
TEST(SolverTest, CluesThatFitNoBoardHaveNoSolutionAndSayWhy) {
  Puzzle uneven = PuzzleFromText({"##.", "..#"});
  uneven.columns[2] = {};
  Puzzle overlong = PuzzleFromText({"##.", "..#"});
  overlong.rows[0] = {2, 1};
  const struct {
    Puzzle puzzle;
    const char* reason;
  } cases[] = {
      {uneven, "the row clues fill 3 cells but the column clues fill 2"},
      {overlong, "row 1 clue 2 1 needs 4 cells but the line has 3"},
  };
  for (const auto& c : cases) {
    const nonogram::SolveReport report = nonogram::Solve(c.puzzle);
    EXPECT_EQ(report.verdict, Verdict::None);
    EXPECT_EQ(report.reason, c.reason);
    EXPECT_FALSE(report.solution);
  }
}

TEST(SolverTest, SearchStopsAtTheBudgetWithTheCellsItProved) {
  // Random noise needs the search; a budget of nothing stops it before its first probe, with
  // what line logic proved.
  std::vector<std::string> rows(30, std::string(30, '.'));
  // The standard fixes the output of mt19937 for a given seed, and taking the remainder directly
  // avoids the library's distributions, which may differ between platforms. The same picture is
  // therefore drawn everywhere.
  std::mt19937 random(3);
  for (auto& row : rows) {
    for (char& cell : row) cell = random() % 2 == 0 ? '#' : '.';
  }
  const nonogram::SolveReport report =
      nonogram::Solve(PuzzleFromText(rows), nonogram::SolveOptions{0.0});
  EXPECT_EQ(report.verdict, Verdict::Unknown);
  ASSERT_TRUE(report.proven);
  EXPECT_EQ(report.proven->Width(), 30);
  EXPECT_NE(report.reason.find("stopped after 0 s"), std::string::npos) << report.reason;
}

// A clue list missing for a row, or a run of length 0, is a misuse by the caller and throws. Clues
// that are well formed but cannot fit get the verdict None instead.
TEST(SolverTest, RefusesCluesThatDescribeNoBoardShape) {
  Puzzle puzzle = PuzzleFromText({"#.", ".#"});
  puzzle.rows.pop_back();
  EXPECT_THROW(nonogram::Solve(puzzle), std::invalid_argument);
  Puzzle zeroRun = PuzzleFromText({"#.", ".#"});
  zeroRun.columns[0] = {0};
  EXPECT_THROW(nonogram::Solve(zeroRun), std::invalid_argument);
}

// Verdicts against an independent count of solutions, on random pictures and on clue sets
// mixed from two pictures (which often have no solution).
TEST(SolverTest, VerdictsAgreeWithBruteForceCounting) {
  std::mt19937 random(7);
  const auto randomPicture = [&random](int width, int height) {
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string());
    for (auto& row : rows) {
      for (int x = 0; x < width; ++x) row += random() % 100 < 55 ? '#' : '.';
    }
    return rows;
  };
  int seen[4] = {0, 0, 0, 0};
  for (int trial = 0; trial < 600; ++trial) {
    // Widths and heights run through 4 to 6, giving nine sizes in nine trials. Nine is odd, so
    // every size meets both the plain and the mixed clue sets below.
    const int width = 4 + trial % 3;
    const int height = 4 + (trial / 3) % 3;
    Puzzle puzzle = PuzzleFromText(randomPicture(width, height));
    if (trial % 2 == 1) {
      puzzle.columns = PuzzleFromText(randomPicture(width, height)).columns;
      // Rows and columns from different pictures often disagree on the cell total. Such a trial is
      // skipped, since it would not reach the solving that this test compares.
      if (!nonogram::ValidatePuzzle(puzzle).empty()) continue;
    }
    const nonogram::SolveReport report = nonogram::Solve(puzzle);
    // The limit of 2 is enough to tell none, one and several apart, and it is the number that the
    // verdict Several is compared with. Both unique verdicts expect 1.
    const int count = CountSolutionsByBruteForce(puzzle, 2);
    const int expected = report.verdict == Verdict::None      ? 0
                         : report.verdict == Verdict::Several ? 2
                                                              : 1;
    ASSERT_EQ(count, expected) << nonogram::VerdictName(report.verdict) << " on trial " << trial;
    if (report.solution) {
      ASSERT_EQ(nonogram::CluesOf(*report.solution), puzzle);
    }
    ++seen[static_cast<int>(report.verdict)];
  }
  // The sample must exercise every verdict, or it proves little.
  for (int verdict = 0; verdict < 4; ++verdict) EXPECT_GT(seen[verdict], 0) << verdict;
}

TEST(SolverTest, ValidationNamesTheFirstFault) {
  struct Case {
    Puzzle puzzle;
    std::string fault;
  };
  const Puzzle good = PuzzleFromText({"##.", "..#"});
  Puzzle shortRows = good;
  shortRows.rows.pop_back();
  Puzzle tooLong = good;
  tooLong.rows[0] = {2, 1};
  Puzzle zeroRun = good;
  zeroRun.columns[1] = {0};
  Puzzle uneven = good;
  uneven.columns[2] = {};
  Puzzle huge = good;
  // The width now also disagrees with the three column clues, yet the message expected below is
  // the one about the side limit. The tooLong case likewise has uneven totals, 4 against 3, but
  // must name the row.
  huge.width = nonogram::kMaxSide + 1;
  const Case cases[] = {
      {shortRows, "2 rows high but has 1 row clues"},
      {tooLong, "row 1 clue 2 1 needs 4 cells but the line has 3"},
      {zeroRun, "column 2 has a run shorter than 1"},
      {uneven, "row clues fill 3 cells but the column clues fill 2"},
      {huge, "no side may pass 1000"},
  };
  EXPECT_EQ(nonogram::ValidatePuzzle(good), "");
  for (const Case& c : cases) {
    EXPECT_NE(nonogram::ValidatePuzzle(c.puzzle).find(c.fault), std::string::npos)
        << nonogram::ValidatePuzzle(c.puzzle);
  }
}

}  // namespace
