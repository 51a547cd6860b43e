#include "nonogram/game_clues.h"

namespace nonogram {

Clue ClueOf(const Gridlo::LogicDatas& logicDatas) {
  Clue clue;
  if (Gridlo::IsEmptyLine(logicDatas)) return clue;
  clue.reserve(logicDatas.size());
  for (const Gridlo::LogicData& run : logicDatas) clue.push_back(run.Length());
  return clue;
}

Puzzle PuzzleFromGameClues(int width, int height, const Gridlo::CellChecker& isColoured) {
  const Gridlo::LineClues clues = Gridlo::ComputeLineClues(width, height, isColoured);
  Puzzle puzzle;
  puzzle.width = width;
  puzzle.height = height;
  // The game's rows are indexed from the bottom; a puzzle lists the top row first. Column
  // runs already come top to bottom.
  for (auto row = clues.rows.rbegin(); row != clues.rows.rend(); ++row) {
    puzzle.rows.push_back(ClueOf(*row));
  }
  for (const Gridlo::LogicDatas& column : clues.columns) puzzle.columns.push_back(ClueOf(column));
  return puzzle;
}

}  // namespace nonogram
