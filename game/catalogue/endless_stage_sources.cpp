/*
 * Builds playable stages from random and daily keys and reports their completion to the endless
 * record. Both sources parse the key, turn it into a request and pass that to StageOfRandomPuzzle,
 * then take the completed mark from the record. The stage is generated anew on each Load, so the
 * record is the only state that lasts. The daily source also asks its clock for the date, on which
 * the streak depends.
 */
#include "game/catalogue/endless_stage_sources.h"

#include "game/catalogue/endless_stage_keys.h"
#include "game/support/calendar_date.h"
#include "game/support/localization_mgr.h"

namespace Gridlo {
namespace {

// Made puzzles have no picture: the solved board in one colour a difficulty.
eng::Color SolvedCellColour(nonogram::Difficulty difficulty) {
  switch (difficulty) {
    case nonogram::Difficulty::Easy:
      return eng::Color::FromBytes(38, 128, 110);
    case nonogram::Difficulty::Medium:
      return eng::Color::FromBytes(52, 78, 160);
    case nonogram::Difficulty::Hard:
      return eng::Color::FromBytes(128, 48, 104);
  }
  // Reached only by a value outside the three enumerators; the switch has no default case.
  return eng::Color::FromBytes(40, 44, 60);
}

std::string Localized(const std::string& key, const std::string& fallback) {
  // There may be no text manager, or no entry for the key; both give the fallback, so a stage has
  // a name in either case.
  if (LocalizationMgr* texts = LocalizationMgr::Instance()) {
    if (auto text = texts->GetLocalizedData(key)) return *text;
  }
  return fallback;
}

std::string SizeName(const nonogram::RandomPuzzleRequest& request) {
  // The name shows a multiplication sign, while the key is spelt with the letter x.
  return std::to_string(request.width) + "\u00d7" + std::to_string(request.height);
}

std::string DifficultyWord(nonogram::Difficulty difficulty) {
  const std::string name(nonogram::DifficultyName(difficulty));
  // A difficulty named "easy" is looked up as "endless_easy" and shown as "easy" when no text is
  // found.
  return Localized("endless_" + name, name);
}

}  // namespace

SourcedStage StageOfRandomPuzzle(const nonogram::RandomPuzzleRequest& request, const std::string& key,
                                 const std::string& name) {
  const nonogram::RandomPuzzle puzzle = nonogram::GenerateRandomPuzzle(request);
  const eng::Color colour = SolvedCellColour(request.difficulty);
  SourcedStage stage;
  stage.info = JsonClass::StageInfo(key, {name, name, name}, 0, 0, request.width, request.height);
  // Row 0 of the grid is the bottom row; the solver's row 0 is the top.
  stage.solution.assign(static_cast<std::size_t>(request.height), {});
  for (int y = 0; y < request.height; ++y) {
    auto& row = stage.solution[static_cast<std::size_t>(y)];
    row.assign(static_cast<std::size_t>(request.width), eng::Color::Clear());
    for (int x = 0; x < request.width; ++x) {
      // At height 10, grid row 0 reads solver row 9 and grid row 9 reads solver row 0. Cells that
      // are not filled stay clear, which marks them as empty in the solution.
      if (puzzle.solution.At(x, request.height - 1 - y) == nonogram::Cell::Filled) {
        row[static_cast<std::size_t>(x)] = colour;
      }
    }
  }
  return stage;
}

std::string_view RandomStageSource::Prefix() const { return kRandomKeyPrefix; }

eng::Result<SourcedStage> RandomStageSource::Load(const std::string& key) {
  auto request = ParseRandomStageKey(key);
  if (!request) return request.error();
  SourcedStage stage = StageOfRandomPuzzle(request.value(), key,
                                           SizeName(request.value()) + " " + DifficultyWord(request.value().difficulty));
  stage.info.completed = record_.IsCompleted(key);
  return stage;
}

eng::Status RandomStageSource::MarkCompleted(const std::string& key) {
  // The key is parsed only to check it: a malformed one must not reach the record, whose reader
  // would drop it at the next start.
  if (auto request = ParseRandomStageKey(key); !request) return request.error();
  return record_.MarkCompleted(key);
}

std::string_view DailyStageSource::Prefix() const { return kDailyKeyPrefix; }

eng::Result<SourcedStage> DailyStageSource::Load(const std::string& key) {
  auto day = ParseDailyStageKey(key);
  if (!day) return day.error();
  const std::string name = Localized("daily_stage_name", "Daily puzzle") + " " +
                           FormatIsoDate(DateOfDayNumber(day.value()));
  SourcedStage stage = StageOfRandomPuzzle(DailyPuzzleRequest(day.value()), key, name);
  stage.info.completed = record_.IsCompleted(key);
  return stage;
}

eng::Status DailyStageSource::MarkCompleted(const std::string& key) {
  auto day = ParseDailyStageKey(key);
  if (!day) return day.error();
  // Key and streak go into one write, so the file cannot hold one without the other. For a puzzle
  // from an older day AfterSolving returns the streak unchanged, and only the key is added.
  return record_.MarkCompleted(key, AfterSolving(record_.Streak(), day.value(), today_()));
}

// The clock is asked on every call, so the key moves on at midnight while the game is running.
std::string DailyStageSource::TodayKey() const { return DailyStageKey(today_()); }

// The namespace is spelt out because this member hides the free function of the same name.
int DailyStageSource::ShownStreak() const { return Gridlo::ShownStreak(record_.Streak(), today_()); }

}  // namespace Gridlo
