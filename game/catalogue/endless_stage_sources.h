// The stages "random:<W>x<H>:<difficulty>:<seed>" and "daily:<yyyy-mm-dd>": puzzles made
// from their key when asked for, with no picture of their own (the solved board is their
// picture). Their completions, and the daily streak, are kept in the endless record.
#pragma once

#include <functional>
#include <string_view>

#include "game/catalogue/endless_record.h"
#include "game/catalogue/stage_source.h"
#include "nonogram/random_puzzle.h"

namespace Gridlo {

// The player's local date as a day number (days since 1970-01-01).
using TodayClock = std::function<int()>;

// The puzzle of a request as a stage under `key`, named `name` in every language.
SourcedStage StageOfRandomPuzzle(const nonogram::RandomPuzzleRequest& request, const std::string& key,
                                 const std::string& name);

class RandomStageSource : public StageSource {
 public:
  explicit RandomStageSource(EndlessRecord& record) : record_(record) {}

  std::string_view Prefix() const override;
  eng::Result<SourcedStage> Load(const std::string& key) override;
  eng::Status MarkCompleted(const std::string& key) override;

 private:
  EndlessRecord& record_;
};

class DailyStageSource : public StageSource {
 public:
  DailyStageSource(EndlessRecord& record, TodayClock today)
      : record_(record), today_(std::move(today)) {}

  std::string_view Prefix() const override;
  eng::Result<SourcedStage> Load(const std::string& key) override;
  // Also moves the streak on when the day's puzzle is solved on its day.
  eng::Status MarkCompleted(const std::string& key) override;

  // The key of today's puzzle, and the streak as the player is shown it today.
  std::string TodayKey() const;
  int ShownStreak() const;
  int BestStreak() const { return record_.Streak().best; }
  bool SolvedToday() const { return record_.IsCompleted(TodayKey()); }

 private:
  EndlessRecord& record_;
  TodayClock today_;
};

}  // namespace Gridlo
