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
    nonogram::RandomPuzzleSpec spec;
  };
  const Case cases[] = {
      {"random:5x5:easy:0", {5, 5, Difficulty::Easy, 0}},
      {"random:30x30:hard:4294967295", {30, 30, Difficulty::Hard, 4294967295ULL}},
      {"random:12x7:medium:1234", {12, 7, Difficulty::Medium, 1234}},
  };
  for (const Case& c : cases) {
    const auto spec = ParseRandomStageKey(c.key);
    ASSERT_TRUE(spec) << c.key << ": " << spec.error().message;
    EXPECT_EQ(spec.value().width, c.spec.width);
    EXPECT_EQ(spec.value().height, c.spec.height);
    EXPECT_EQ(spec.value().difficulty, c.spec.difficulty);
    EXPECT_EQ(spec.value().seed, c.spec.seed);
    EXPECT_EQ(RandomStageKey(spec.value()), c.key);
  }
}

TEST(EndlessStageKeysTest, OtherRandomKeysAreRefusedWithTheForm) {
  for (const char* bad :
       {"random", "random:", "random:10x10:easy", "random:10x10:easy:1:2", "random:4x10:easy:1",
        "random:10x31:easy:1", "random:10x10:Easy:1", "random:10x10:extreme:1", "random:10x10:easy:",
        "random:10x10:easy:01", "random:010x10:easy:1", "random:10X10:easy:1", "random:10x10:easy:-1",
        "random:10x10:easy:+1", "random:10x10:easy:4294967296", "random:10x10:easy:99999999999999999999999",
        "random:x10:easy:1", "random:10x:easy:1", "Random:10x10:easy:1", "daily:2027-01-01",
        "random:10x10:easy: 1"}) {
    const auto spec = ParseRandomStageKey(bad);
    ASSERT_FALSE(spec) << bad;
    EXPECT_NE(spec.error().message.find("random:<W>x<H>:<easy|medium|hard>:<seed>"), std::string::npos);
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
  const int monday = DayNumber({2027, 1, 4});
  std::set<std::uint64_t> seeds;
  int previousCells = 0;
  for (int day = monday; day < monday + 7; ++day) {
    const nonogram::RandomPuzzleSpec spec = DailyPuzzleSpec(day);
    EXPECT_GE(spec.width * spec.height, previousCells);
    previousCells = spec.width * spec.height;
    EXPECT_GT(spec.seed, kMaxRandomSeed);  // never the puzzle of a random key
    seeds.insert(spec.seed);
  }
  EXPECT_EQ(seeds.size(), 7U);
  EXPECT_EQ(DailyPuzzleSpec(monday).difficulty, Difficulty::Easy);
  EXPECT_EQ(DailyPuzzleSpec(monday + 6).difficulty, Difficulty::Hard);
  EXPECT_EQ(DailyPuzzleSpec(monday + 7).width, DailyPuzzleSpec(monday).width);
  EXPECT_NE(DailyPuzzleSpec(monday + 7).seed, DailyPuzzleSpec(monday).seed);
}

}  // namespace
}  // namespace Gridlo
