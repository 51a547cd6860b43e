// Stages of the built game solved by the logic hint alone: the script only presses the
// logic hint and presses it again to apply what it shows, and the stage completes. How many
// presses a stage takes is read off the same hint on a board held here, which plays free
// of auto-check and auto-fill exactly as the game's board does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/board/line_clues.h"
#include "game/board/logic_hint.h"
#include "tests/launcher/built_stages.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using Gridlo::HintBoard;
using Gridlo::LineMark;
using Gridlo::LogicHint;

HintBoard EmptyBoard(const BuiltStage& stage) {
  const Gridlo::LineClues clues = Gridlo::ComputeLineClues(stage.cells);
  HintBoard board{stage.width, stage.height};
  for (const Gridlo::LogicDatas& row : clues.rows) board.rowRuns.push_back(Gridlo::RunLengths(row));
  for (const Gridlo::LogicDatas& column : clues.columns) board.columnRuns.push_back(Gridlo::RunLengths(column));
  board.marks.assign(stage.cells.size(), std::vector<LineMark>(stage.cells[0].size(), LineMark::Unknown));
  board.solution = stage.cells;
  return board;
}

// Free play completes a stage once every line's coloured runs have its clue's lengths.
bool LinesComplete(const HintBoard& board) {
  Gridlo::CellGrid coloured;
  for (const auto& row : board.marks) {
    coloured.emplace_back();
    for (LineMark mark : row) coloured.back().push_back(mark == LineMark::Color);
  }
  const Gridlo::LineClues runs = Gridlo::ComputeLineClues(coloured);
  for (std::size_t y = 0; y < runs.rows.size(); ++y) {
    if (Gridlo::RunLengths(runs.rows[y]) != board.rowRuns[y]) return false;
  }
  for (std::size_t x = 0; x < runs.columns.size(); ++x) {
    if (Gridlo::RunLengths(runs.columns[x]) != board.columnRuns[x]) return false;
  }
  return true;
}

// The hints a player applies before the stage completes; -1 when the hint stops short.
int HintsToComplete(const BuiltStage& stage) {
  HintBoard board = EmptyBoard(stage);
  for (int applied = 0; applied <= stage.width * stage.height; ++applied) {
    if (LinesComplete(board)) return applied;
    const LogicHint hint = Gridlo::FindLogicHint(board);
    if (hint.kind != LogicHint::Kind::Deduction) return -1;
    for (const Gridlo::HintCell& cell : hint.cells) {
      board.marks[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)] = cell.mark;
    }
  }
  return -1;
}

// Every stage of the first chapter but the tutorial, which guides its own marks, then or
// only the panels of its first big stage.
std::vector<BuiltStage> StagesOfTheFirstChapter(bool bigStage) {
  std::vector<BuiltStage> chosen;
  for (BuiltStage& stage : LoadBuiltStages()) {
    if (stage.chapter != 0 || stage.key == "0") continue;
    if (bigStage ? stage.bigStage == 0 : stage.bigStage < 0) chosen.push_back(std::move(stage));
  }
  return chosen;
}

void ExpectSolvedByLogicHintsAlone(const std::vector<BuiltStage>& stages) {
  ASSERT_FALSE(stages.empty());
  for (const BuiltStage& stage : stages) {
    SCOPED_TRACE("stage " + stage.key);
    const int presses = HintsToComplete(stage);
    ASSERT_GT(presses, 0) << "line logic alone does not solve it";
    std::string script = "wait 3.5\n";
    for (int i = 0; i < presses; ++i) script += "tapobj LogicHintButton\nframes 2\ntapobj LogicHintButton\nframes 2\n";
    script += "wait 1.5\nstate state.json\nquit\n";
    eng::testing::TempFolder work;
    work.Write("data/preferences.json", R"({"AutoCheck": 0, "AutoFill": 0})");
    const GameRun run = RunGridlo(work, script, {"--stage", stage.key});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.state["game"]["activePage"], "Complete") << run.errors;
  }
}

TEST(LogicHintPlayTest, PressingOnlyTheLogicHintSolvesEveryStageOfTheFirstChapter) {
  ExpectSolvedByLogicHintsAlone(StagesOfTheFirstChapter(false));
}

TEST(LogicHintPlayTest, PressingOnlyTheLogicHintSolvesEveryPanelOfABigStage) {
  ExpectSolvedByLogicHintsAlone(StagesOfTheFirstChapter(true));
}

}  // namespace
}  // namespace gridlo::testing
