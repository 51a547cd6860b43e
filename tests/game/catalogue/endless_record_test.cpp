/*
 * Checks the record of solved endless puzzles and the daily streak, first as JSON text and then as
 * a file in a folder. The JSON functions are tested on their own for what they keep, drop or
 * refuse. The EndlessRecord tests then write through one object and read the folder back through
 * another, or look at the files left behind. Each of them works in a temporary folder of its own.
 */
#include "game/catalogue/endless_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace Gridlo {
namespace {

using eng::LogLevel;

TEST(EndlessRecordJsonTest, GoesThereAndBack) {
  EndlessRecordData data;
  data.completed = {"random:10x10:easy:7", "daily:2027-01-01"};
  // The day is a number in memory and a date in the file: 20819 is written as 2027-01-01, which
  // the text search below checks.
  data.streak = {3, 5, 20819};
  const auto read = EndlessRecordFromJson(EndlessRecordToJson(data));
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value().data, data);
  EXPECT_TRUE(read.value().dropped.empty());
  EXPECT_NE(EndlessRecordToJson(data).find("\"lastSolvedDay\": \"2027-01-01\""), std::string::npos);
  EXPECT_EQ(EndlessRecordFromJson("").value().data, EndlessRecordData{});
}

// A part that makes no sense costs only itself: reading still succeeds, and every fault in the
// table shows up in the list of dropped lines. In the first case four entries shrink to one, since
// "my:1", the number 3 and "0" are not puzzle keys. A streak is taken whole or not at all, so one
// bad field leaves the default streak.
TEST(EndlessRecordJsonTest, WhatDoesNotHoldTogetherIsDroppedAlone) {
  struct Case {
    const char* json;
    std::size_t completedKept;
    DailyStreak streak;
    const char* dropped;  // a part of the one line dropped, or "" for none
  };
  const Case cases[] = {
      {R"({"completed": ["random:10x10:easy:7", "my:1", 3, "0"]})", 1, {}, "\"my:1\" is no puzzle's key"},
      {R"({"completed": "random:10x10:easy:7"})", 0, {}, "not a list"},
      {R"({"streak": {"count": 2, "best": 1, "lastSolvedDay": "2027-01-01"}})", 0, {}, "best is below count"},
      {R"({"streak": {"count": 2, "best": 2}})", 0, {}, "no lastSolvedDay"},
      {R"({"streak": {"count": -1, "best": 2}})", 0, {}, "count is negative"},
      {R"({"streak": {"count": 1e30, "best": 2}})", 0, {}, "count is 1e+30"},
      {R"({"streak": {"count": 1, "best": 1, "lastSolvedDay": "2027-02-30"}})", 0, {}, "not a date"},
      {R"({"streak": {"count": 1, "best": 4, "lastSolvedDay": "2027-01-01"}, "other": 1})", 0,
       {1, 4, 20819}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const auto read = EndlessRecordFromJson(c.json);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read.value().data.completed.size(), c.completedKept);
    EXPECT_EQ(read.value().data.streak, c.streak);
    if (*c.dropped == '\0') {
      EXPECT_TRUE(read.value().dropped.empty());
    } else {
      const auto& dropped = read.value().dropped;
      EXPECT_TRUE(std::any_of(dropped.begin(), dropped.end(),
                              [&](const std::string& line) { return line.find(c.dropped) != std::string::npos; }));
    }
  }
  // Text that is cut short, or whose outermost value is not an object, has no parts to save, so
  // the read as a whole fails.
  for (const char* damaged : {"[1, 2]", "{\"completed\": [", "null", "7"}) {
    EXPECT_FALSE(EndlessRecordFromJson(damaged)) << damaged;
  }
}

TEST(EndlessRecordTest, CompletionsAndTheStreakSurviveARestart) {
  eng::testing::TempFolder folder;
  {
    EndlessRecord record(folder.path());
    record.Load();
    EXPECT_FALSE(record.IsCompleted("random:10x10:easy:7"));
    ASSERT_TRUE(record.MarkCompleted("random:10x10:easy:7"));
    // The streak is handed over together with the completion it belongs to, while the call above
    // leaves it out.
    ASSERT_TRUE(record.MarkCompleted("daily:2027-01-01", {1, 1, 20819}));
  }
  // A second object on the same folder can know these keys only from the file, which stands in for
  // a restart.
  EndlessRecord again(folder.path());
  again.Load();
  EXPECT_TRUE(again.IsCompleted("random:10x10:easy:7"));
  EXPECT_TRUE(again.IsCompleted("daily:2027-01-01"));
  EXPECT_FALSE(again.IsCompleted("random:10x10:easy:8"));
  EXPECT_EQ(again.Streak(), (DailyStreak{1, 1, 20819}));
  // The exact set of names also proves that saving leaves no helper file beside the record.
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"Endless.json"}));
}

TEST(EndlessRecordTest, ADamagedFileIsKeptAsideAndTheRecordStartsEmpty) {
  eng::testing::TempFolder folder;
  folder.Write("Endless.json", "{\"completed\": [");
  // The capture has to exist before Load, which is where the warning is logged.
  eng::LogCapture log;
  EndlessRecord record(folder.path());
  record.Load();
  EXPECT_FALSE(record.IsCompleted("random:10x10:easy:7"));
  ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1U);
  EXPECT_NE(log.Messages(LogLevel::Warning)[0].find("Endless.json.damaged"), std::string::npos);
  EXPECT_EQ(folder.Read("Endless.json.damaged"), "{\"completed\": [");
  ASSERT_TRUE(record.MarkCompleted("random:10x10:easy:7"));
  // Saving afterwards makes a fresh Endless.json and leaves the damaged copy where it is.
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"Endless.json", "Endless.json.damaged"}));
}

TEST(EndlessRecordTest, AFailedWriteLeavesTheRecordAsItWas) {
  eng::testing::TempFolder folder;
  // The subfolder was never created, so the save has nowhere to write.
  EndlessRecord record(folder / "gone");
  const eng::Status kept = record.MarkCompleted("random:10x10:easy:7");
  ASSERT_FALSE(kept);
  EXPECT_NE(kept.error().message.find("cannot save"), std::string::npos);
  // Memory must not run ahead of the disk: a key that could not be saved is not reported as
  // completed.
  EXPECT_FALSE(record.IsCompleted("random:10x10:easy:7"));
}

}  // namespace
}  // namespace Gridlo
