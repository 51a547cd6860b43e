/*
 * Narrows every row and then every column on one shared board, pass after pass, until a line
 * cannot be satisfied or a pass changes nothing. FirstContradictingLine builds a Sweeps for one
 * puzzle; its SolveLine copies a line out of the board, has the solver narrow it and writes it
 * back, so each line sees what earlier ones settled.
 */
#include "nonogram/line_contradiction.h"

#include <algorithm>
#include <span>
#include <vector>

#include "nonogram/line_solver.h"

namespace nonogram {
namespace {

class Sweeps {
 public:
  explicit Sweeps(const Puzzle& puzzle)
      : puzzle_(puzzle), board_(puzzle.width, puzzle.height),
        line_(static_cast<std::size_t>(std::max(puzzle.width, puzzle.height))) {}

  std::string FirstContradiction() {
    // Terminates because a pass is repeated only after some unknown cell became known, and known
    // cells are not reopened.
    for (bool changed = true; changed;) {
      changed = false;
      for (int row = 0; row < puzzle_.height; ++row)
        if (!SolveLine(false, row, changed)) return "row " + std::to_string(row + 1);
      for (int column = 0; column < puzzle_.width; ++column)
        if (!SolveLine(true, column, changed)) return "column " + std::to_string(column + 1);
    }
    return {};
  }

 private:
  // False when the line's clue fits no placement of what is known.
  bool SolveLine(bool isColumn, int index, bool& changed) {
    const int length = isColumn ? puzzle_.height : puzzle_.width;
    const Clue& clue = (isColumn ? puzzle_.columns : puzzle_.rows)[static_cast<std::size_t>(index)];
    for (int i = 0; i < length; ++i) line_[static_cast<std::size_t>(i)] = isColumn ? board_.At(index, i) : board_.At(i, index);
    // The span ends at this line's length: in a 5x3 puzzle the buffer holds 5 cells, and a column
    // must not see the last 2, left over from a row.
    const LineOutcome outcome = solver_.Solve(clue, std::span<Cell>(line_.data(), static_cast<std::size_t>(length)));
    if (!outcome.consistent) return false;
    if (!outcome.changed) return true;
    changed = true;
    for (int i = 0; i < length; ++i) {
      const Cell cell = line_[static_cast<std::size_t>(i)];
      if (isColumn) board_.Set(index, i, cell);
      else board_.Set(i, index, cell);
    }
    return true;
  }

  const Puzzle& puzzle_;
  Board board_;
  LineSolver solver_;
  std::vector<Cell> line_;
};

}  // namespace

std::string FirstContradictingLine(const Puzzle& puzzle) { return Sweeps(puzzle).FirstContradiction(); }

}  // namespace nonogram
