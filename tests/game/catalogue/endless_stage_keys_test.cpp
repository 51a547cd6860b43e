/*
 * Checks the text keys that name endless puzzles and the request that a day number turns into.
 * Random keys are parsed to a request and spelled again, daily keys are turned to and from a day
 * number, and a list of near misses for each must be refused. The last test walks through one week
 * of daily requests and compares it with the start of the next.
 */
#include "game/catalogue/endless_stage_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "game/support/calendar_date.h"

namespace Gridlo {
namespace {

using nonogram::Difficulty;

TEST(EndlessStageKeysTest, RandomKeysInTheirOneSpellingGoThereAndBack) {
  struct Case {
    const char* key;
    nonogram::RandomPuzzleRequest request;
  };
  // The first two rows sit on the limits: sides of 5 and 30, and seeds 0 and 4294967295, the
  // largest 32-bit value.
  const Case cases[] = {
      {"random:5x5:easy:0", {5, 5, Difficulty::Easy, 0}},
      {"random:30x30:hard:4294967295", {30, 30, Difficulty::Hard, 4294967295ULL}},
      {"random:12x7:medium:1234", {12, 7, Difficulty::Medium, 1234}},
  };
  for (const Case& c : cases) {
    const auto request = ParseRandomStageKey(c.key);
    ASSERT_TRUE(request) << c.key << ": " << request.error().message;
    EXPECT_EQ(request.value().width, c.request.width);
    EXPECT_EQ(request.value().height, c.request.height);
    EXPECT_EQ(request.value().difficulty, c.request.difficulty);
    EXPECT_EQ(request.value().seed, c.request.seed);
    // Spelling the parsed request must give the same text again, which holds only while a puzzle
    // has a single accepted key.
    EXPECT_EQ(RandomStageKey(request.value()), c.key);
  }
}

TEST(EndlessStageKeysTest, OtherRandomKeysAreRefusedWithTheForm) {
  // Each entry is one slip away from a good key. A side of 4 or 31 and the seed 4294967296 are one
  // past the limits, and forms such as "01", "010x10" or "+1" would give a puzzle a second key,
  // under which its completion would not be found.
  for (const char* bad :
       {"random", "random:", "random:10x10:easy", "random:10x10:easy:1:2", "random:4x10:easy:1",
        "random:10x31:easy:1", "random:10x10:Easy:1", "random:10x10:extreme:1", "random:10x10:easy:",
        "random:10x10:easy:01", "random:010x10:easy:1", "random:10X10:easy:1", "random:10x10:easy:-1",
        "random:10x10:easy:+1", "random:10x10:easy:4294967296", "random:10x10:easy:99999999999999999999999",
        "random:x10:easy:1", "random:10x:easy:1", "Random:10x10:easy:1", "daily:2027-01-01",
        "random:10x10:easy: 1"}) {
    const auto request = ParseRandomStageKey(bad);
    ASSERT_FALSE(request) << bad;
    EXPECT_NE(request.error().message.find("random:<W>x<H>:<easy|medium|hard>:<seed>"), std::string::npos);
  }
}

TEST(EndlessStageKeysTest, DailyKeys) {
  const int day = DayNumber({2027, 1, 1});
  EXPECT_EQ(DailyStageKey(day), "daily:2027-01-01");
  EXPECT_EQ(ParseDailyStageKey("daily:2027-01-01").value(), day);
  for (const char* bad : {"daily", "daily:", "daily:2027-1-1", "daily:2027-02-30", "daily:2027-01-01:1",
                          "Daily:2027-01-01", "random:2027-01-01", "daily:1969-12-31"}) {
    EXPECT_FALSE(ParseDailyStageKey(bad)) << bad;
  }
}

TEST(EndlessStageKeysTest, EachDayHasItsOwnPuzzleAndTheWeekClimbs) {
  // 4 January 2027 is a Monday, so the loop runs from Monday to Sunday.
  const int monday = DayNumber({2027, 1, 4});
  std::set<std::uint64_t> seeds;
  int previousCells = 0;
  for (int day = monday; day < monday + 7; ++day) {
    const nonogram::RandomPuzzleRequest request = DailyPuzzleRequest(day);
    // The number of cells may stay the same from one day to the next but must not shrink.
    EXPECT_GE(request.width * request.height, previousCells);
    previousCells = request.width * request.height;
    EXPECT_GT(request.seed, kMaxRandomSeed);  // never the puzzle of a random key
    seeds.insert(request.seed);
  }
  EXPECT_EQ(seeds.size(), 7U);
  EXPECT_EQ(DailyPuzzleRequest(monday).difficulty, Difficulty::Easy);
  EXPECT_EQ(DailyPuzzleRequest(monday + 6).difficulty, Difficulty::Hard);
  // The same weekday a week later has the same width but another seed, so the puzzle differs.
  EXPECT_EQ(DailyPuzzleRequest(monday + 7).width, DailyPuzzleRequest(monday).width);
  EXPECT_NE(DailyPuzzleRequest(monday + 7).seed, DailyPuzzleRequest(monday).seed);
}

}  // namespace
}  // namespace Gridlo
