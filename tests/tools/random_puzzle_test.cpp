/*
 * Checks the random puzzle generator from the outside. A request of width, height, difficulty and
 * seed goes in, and the returned clues and sweep count are worked out again from the solution and
 * compared. The same request must give the same board, one board is pinned cell by cell, and the
 * sweep bands behind the difficulties must join without gaps. The number source is tested by
 * itself at the end, since the boards can only be repeated if its sequence stays the same.
 */
#include "nonogram/random_puzzle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nonogram/puzzle_random.h"
#include "nonogram/solver.h"
#include "nonogram/stage_rating.h"

namespace {

using nonogram::Difficulty;
using nonogram::GenerateRandomPuzzle;
using nonogram::RandomPuzzle;
using nonogram::RandomPuzzleRequest;
using nonogram::SweepBandFor;

// Shared by the generator test and the name test. A new difficulty must be added here by hand, or
// both would pass without trying it.
constexpr Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};

// Every size class, a rectangle each way and a side between the classes, a few seeds each.
TEST(RandomPuzzleTest, EverySizeAndDifficultyIsUniqueByLinesAndInItsBand) {
  struct Size {
    int width;
    int height;
  };
  const Size sizes[] = {{5, 5},   {10, 10}, {15, 15}, {20, 20}, {25, 25},
                        {30, 30}, {30, 5},  {7, 23},  {12, 12}};
  for (const Size size : sizes) {
    for (const Difficulty difficulty : kDifficulties) {
      // Nine sizes, three difficulties and three seeds make 81 puzzles. The last seed is the
      // largest 32-bit value.
      for (const std::uint64_t seed : {0ULL, 1ULL, 4294967295ULL}) {
        const RandomPuzzleRequest request{size.width, size.height, difficulty, seed};
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                     std::string(DifficultyName(difficulty)) + " seed " + std::to_string(seed));
        const RandomPuzzle puzzle = GenerateRandomPuzzle(request);
        ASSERT_EQ(puzzle.solution.Width(), size.width);
        ASSERT_EQ(puzzle.solution.Height(), size.height);
        EXPECT_EQ(puzzle.clues, nonogram::CluesOf(puzzle.solution));
        // Solving from the clues alone shows that line logic reaches one answer, and the next
        // check that this answer is the board the generator drew.
        const nonogram::SolveReport report = nonogram::Solve(puzzle.clues);
        EXPECT_EQ(report.verdict, nonogram::Verdict::UniqueByLines);
        EXPECT_EQ(report.solution, puzzle.solution);
        // The sweep count is rated afresh because the band check below relies on the puzzle's own
        // figure.
        EXPECT_EQ(nonogram::RateByLines(puzzle.clues).passes, puzzle.sweeps);
        EXPECT_TRUE(SweepBandFor(size.width, size.height, difficulty).Holds(puzzle.sweeps))
            << puzzle.sweeps << " sweeps";
      }
    }
  }
}

TEST(RandomPuzzleTest, TheSameRequestGivesTheSamePuzzleAndAnotherSeedAnother) {
  const RandomPuzzleRequest request{15, 10, Difficulty::Hard, 77};
  const RandomPuzzle first = GenerateRandomPuzzle(request);
  EXPECT_EQ(GenerateRandomPuzzle(request).solution, first.solution);
  RandomPuzzleRequest other = request;
  other.seed = 78;
  EXPECT_NE(GenerateRandomPuzzle(other).solution, first.solution);
  // Starting again from the first request undoes the seed change, so the difficulty alone differs
  // in the last comparison.
  other = request;
  other.difficulty = Difficulty::Medium;
  EXPECT_NE(GenerateRandomPuzzle(other).solution, first.solution);
}

// Pinned output: a change of the random source or of the drawing turns every saved random
// puzzle's progress into another board's, so it must be a deliberate one.
TEST(RandomPuzzleTest, ASeedGivesThisExactPuzzle) {
  const RandomPuzzle puzzle = GenerateRandomPuzzle({8, 6, Difficulty::Medium, 20270101});
  EXPECT_EQ(nonogram::FormatBoard(puzzle.solution),
            "#.####..\n"
            "..##..##\n"
            ".###.#..\n"
            "...###.#\n"
            ".##.#.##\n"
            "#.#.####\n");
  EXPECT_EQ(puzzle.sweeps, 2);
}

TEST(RandomPuzzleTest, BandsFollowEachOtherWithoutGapAndGrowWithTheBoard) {
  // Carries the medium band of the side before, so that its upper end can be checked never to fall
  // as boards grow; it may stay level.
  nonogram::SweepBand previousMedium{};
  for (int side = nonogram::kMinRandomSide; side <= nonogram::kMaxRandomSide; ++side) {
    SCOPED_TRACE(side);
    const auto easy = SweepBandFor(side, side, Difficulty::Easy);
    const auto medium = SweepBandFor(side, side, Difficulty::Medium);
    const auto hard = SweepBandFor(side, side, Difficulty::Hard);
    EXPECT_EQ(easy.fewest, 1);
    EXPECT_LE(easy.fewest, easy.most);
    // Each band starts one past the end of the one before. If easy ended at 2, medium would have
    // to start at 3, so no sweep count lies in two bands or between them.
    EXPECT_EQ(medium.fewest, easy.most + 1);
    EXPECT_LE(medium.fewest, medium.most);
    EXPECT_EQ(hard.fewest, medium.most + 1);
    EXPECT_GE(medium.most, previousMedium.most);
    previousMedium = medium;
    // The longer side decides, whichever way the board lies.
    EXPECT_EQ(SweepBandFor(side, 5, Difficulty::Medium).most, medium.most);
    EXPECT_EQ(SweepBandFor(5, side, Difficulty::Medium).most, medium.most);
  }
}

TEST(RandomPuzzleTest, DifficultyNames) {
  for (const Difficulty difficulty : kDifficulties) {
    EXPECT_EQ(nonogram::DifficultyFromName(DifficultyName(difficulty)), difficulty);
  }
  // Names must match exactly: a capital letter, a trailing space or an empty text gives no
  // difficulty.
  for (const char* bad : {"", "Easy", "extreme", "hard "}) {
    EXPECT_FALSE(nonogram::DifficultyFromName(bad)) << bad;
  }
}

TEST(PuzzleRandomTest, IsSplitMix64AndStaysInItsBounds) {
  nonogram::PuzzleRandom random(0);
  // These are the first two outputs of SplitMix64 for seed 0, so a change to its constants or
  // shifts shows up here.
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ULL);
  // A bound of 1 leaves only 0 as a result, and the last bound is the largest that fits in 32
  // bits.
  for (const std::uint32_t bound : {1U, 2U, 3U, 100U, 4294967295U}) {
    for (int i = 0; i < 200; ++i) EXPECT_LT(random.Below(bound), bound);
  }
  // Each of three values comes up, about equally.
  std::vector<int> seen(3, 0);
  // The expected count is 1000 each with a standard deviation of about 26, so a margin of 150 is
  // wide. The seed is fixed, so the counts are the same on every run.
  for (int i = 0; i < 3000; ++i) ++seen[random.Below(3)];
  for (const int count : seen) EXPECT_NEAR(count, 1000, 150);
}

}  // namespace
