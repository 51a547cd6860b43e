/*
 * Checks the two sources that turn a key into a playable stage, both on top of an EndlessRecord in
 * a temporary folder. Loading generates the puzzle for the key and takes the completed mark from
 * the record; marking a key completed writes to that record, and the daily source moves the streak
 * as well. The grids are compared with what the generator gives for the same request.
 */
#include "game/catalogue/endless_stage_sources.h"

#include <gtest/gtest.h>

#include "game/catalogue/endless_stage_keys.h"
#include "game/support/calendar_date.h"
#include "nonogram/puzzle.h"
#include "tests/support/temp_folder.h"

namespace Gridlo {
namespace {

// Cells of the stage's grid (row 0 at the bottom) as the solver's board (row 0 at the top).
nonogram::Board BoardOf(const SourcedStage& stage) {
  nonogram::Board board(stage.info.width, stage.info.height);
  for (int y = 0; y < stage.info.height; ++y) {
    for (int x = 0; x < stage.info.width; ++x) {
      // A cell counts as filled when its colour is not fully transparent; the colour itself does
      // not matter.
      const bool filled = stage.solution[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].a > 0;
      // Turns the rows upside down: with a height of 7, stage row 0 becomes board row 6.
      board.Set(x, stage.info.height - 1 - y, filled ? nonogram::Cell::Filled : nonogram::Cell::Empty);
    }
  }
  return board;
}

TEST(EndlessStageSourcesTest, ARandomKeyIsItsPuzzleAndItsCompletionIsKept) {
  eng::testing::TempFolder folder;
  EndlessRecord record(folder.path());
  record.Load();
  RandomStageSource source(record);
  const std::string key = "random:12x7:hard:99";
  auto stage = source.Load(key);
  ASSERT_TRUE(stage) << stage.error().message;
  EXPECT_EQ(stage.value().info.uniqueKey, key);
  EXPECT_EQ(stage.value().info.width, 12);
  EXPECT_EQ(stage.value().info.height, 7);
  EXPECT_FALSE(stage.value().info.completed);
  EXPECT_EQ(BoardOf(stage.value()), nonogram::GenerateRandomPuzzle({12, 7, nonogram::Difficulty::Hard, 99}).solution);

  ASSERT_TRUE(source.MarkCompleted(key));
  EndlessRecord again(folder.path());
  again.Load();
  // A new source over the record read back from disk, so the mark must have come from the file.
  EXPECT_TRUE(RandomStageSource(again).Load(key).value().info.completed);
  EXPECT_FALSE(RandomStageSource(again).Load("random:12x7:hard:100").value().info.completed);

  // The seed 099 means 99 as a number but is not the one accepted spelling, so it is refused.
  const auto refused = source.Load("random:12x7:hard:099");
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message.find("random:<W>x<H>"), std::string::npos);
  // Marking checks the key too, so a puzzle that cannot be loaded does not get into the record.
  EXPECT_FALSE(source.MarkCompleted("random:2x2:easy:1"));
}

TEST(EndlessStageSourcesTest, SolvingTheDailyPuzzleMovesTheStreakOnItsDayOnly) {
  eng::testing::TempFolder folder;
  EndlessRecord record(folder.path());
  record.Load();
  int today = DayNumber({2027, 1, 1});
  // The clock is a function that reads the local variable by reference, so changing today below
  // moves the source to another day.
  DailyStageSource daily(record, [&today] { return today; });
  EXPECT_EQ(daily.TodayKey(), "daily:2027-01-01");
  auto stage = daily.Load(daily.TodayKey());
  ASSERT_TRUE(stage) << stage.error().message;
  const nonogram::RandomPuzzleRequest request = DailyPuzzleRequest(today);
  EXPECT_EQ(stage.value().info.width, request.width);
  EXPECT_EQ(BoardOf(stage.value()), nonogram::GenerateRandomPuzzle(request).solution);

  ASSERT_TRUE(daily.MarkCompleted("daily:2027-01-01"));
  EXPECT_TRUE(daily.SolvedToday());
  ++today;
  EXPECT_EQ(daily.ShownStreak(), 1);
  EXPECT_FALSE(daily.SolvedToday());
  ASSERT_TRUE(daily.MarkCompleted("daily:2027-01-02"));
  EXPECT_EQ(daily.ShownStreak(), 2);
  // An old day's puzzle is kept as solved but does not count.
  ASSERT_TRUE(daily.MarkCompleted("daily:2026-12-20"));
  EXPECT_EQ(daily.ShownStreak(), 2);
  EXPECT_TRUE(daily.Load("daily:2026-12-20").value().info.completed);
  // Today is now 4 January and the last counted day is the 2nd. The 3rd was missed, so the shown
  // streak is 0 while the best stays 2.
  today += 2;
  EXPECT_EQ(daily.ShownStreak(), 0);
  EXPECT_EQ(daily.BestStreak(), 2);

  EndlessRecord again(folder.path());
  again.Load();
  // The record still holds a count of 2: a missed day changes only what is shown, not what is
  // stored.
  EXPECT_EQ(again.Streak(), (DailyStreak{2, 2, DayNumber({2027, 1, 2})}));
  EXPECT_FALSE(daily.Load("daily:2027-13-01"));
}

}  // namespace
}  // namespace Gridlo
