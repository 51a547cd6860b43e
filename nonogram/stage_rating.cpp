/*
 * Rates a puzzle by running line logic over one board until every cell is known or a sweep brings
 * nothing new. RateByLines first takes the totals that need only the clues, then drives Sweeper,
 * which stores decided cells in its own board and adds to the deduction counters through a
 * reference to the same rating. The remaining figures are read from that board, so they have to be
 * worked out after the loop.
 */
#include "nonogram/stage_rating.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "nonogram/line_solver.h"

namespace nonogram {
namespace {

// Which deductions a beginner makes from one clue number (see the header).
bool IsPlainDeduction(const Clue& clue, std::span<const Cell> before) {
  if (clue.size() <= 1) return true;
  const int sum = std::accumulate(clue.begin(), clue.end(), 0);
  // The runs plus one gap between neighbours: 3 and 1 in a line of 5 give 4 + 2 - 1 = 5, so a
  // single placement fits.
  if (sum + static_cast<int>(clue.size()) - 1 == static_cast<int>(before.size())) return true;
  const auto filled = std::count(before.begin(), before.end(), Cell::Filled);
  // All coloured cells were known before the line was solved, so only crosses were left to find.
  return filled == sum;
}

class Sweeper {
 public:
  Sweeper(const Puzzle& puzzle, StageRating& rating)
      : puzzle_(puzzle),
        rating_(rating),
        board_(puzzle.width, puzzle.height),
        line_(static_cast<std::size_t>(std::max(puzzle.width, puzzle.height))),
        before_(line_.size()) {}

  // One sweep; false when it decided nothing (or line logic found the clues impossible).
  bool Sweep() {
    bool decided = false;
    for (int row = 0; row < puzzle_.height; ++row) {
      if (!SolveLine(puzzle_.rows[static_cast<std::size_t>(row)], puzzle_.width,
                     [row](int i) { return CellAt{i, row}; }, decided)) {
        return false;
      }
    }
    // Columns read the board the rows of this sweep have already written to, so a sweep can build
    // on its own finds.
    for (int column = 0; column < puzzle_.width; ++column) {
      if (!SolveLine(puzzle_.columns[static_cast<std::size_t>(column)], puzzle_.height,
                     [column](int i) { return CellAt{column, i}; }, decided)) {
        return false;
      }
    }
    return decided;
  }

  const Board& Result() const { return board_; }

 private:
  struct CellAt {
    int column;
    int row;
  };

  template <typename Position>
  bool SolveLine(const Clue& clue, int length, Position position, bool& decided) {
    const auto n = static_cast<std::size_t>(length);
    std::span<Cell> line(line_.data(), n);
    std::span<Cell> before(before_.data(), n);
    for (int i = 0; i < length; ++i) {
      const CellAt at = position(i);
      line[static_cast<std::size_t>(i)] = board_.At(at.column, at.row);
    }
    // The solver writes its finds into `line`, and IsPlainDeduction has to judge the line as it
    // stood before.
    std::copy(line.begin(), line.end(), before.begin());
    const LineOutcome outcome = solver_.Solve(clue, line);
    // Nothing of an impossible line reaches the board, and the false return ends the sweep and the
    // loop in RateByLines.
    if (!outcome.consistent) return false;
    if (!outcome.changed) return true;
    decided = true;
    ++(IsPlainDeduction(clue, before) ? rating_.plainDeductions : rating_.multiNumberDeductions);
    for (int i = 0; i < length; ++i) {
      const CellAt at = position(i);
      board_.Set(at.column, at.row, line[static_cast<std::size_t>(i)]);
    }
    return true;
  }

  const Puzzle& puzzle_;
  StageRating& rating_;
  Board board_;
  LineSolver solver_;
  // Working buffers for the longer side, of which SolveLine uses the first `length` cells. `line_`
  // must stay declared ahead of `before_`, whose size is taken from it.
  std::vector<Cell> line_;
  std::vector<Cell> before_;
};

}  // namespace

StageRating RateByLines(const Puzzle& puzzle) {
  StageRating rating;
  rating.cells = puzzle.width * puzzle.height;
  for (const Clue& row : puzzle.rows) rating.filled += std::accumulate(row.begin(), row.end(), 0);
  rating.lines = puzzle.width + puzzle.height;
  for (const Clue& row : puzzle.rows) rating.runs += static_cast<int>(row.size());
  for (const Clue& column : puzzle.columns) rating.runs += static_cast<int>(column.size());
  Sweeper sweeper(puzzle, rating);
  while (!sweeper.Result().IsComplete() && sweeper.Sweep()) {
    if (++rating.passes == 1) {
      rating.knownAfterOneSweep = rating.cells - sweeper.Result().UnknownCount();
    }
  }
  rating.undecided = sweeper.Result().UnknownCount();
  // A sweep may finish the board with a column that a row it crosses no longer agrees with.
  rating.solvedByLines = rating.undecided == 0 && CluesOf(sweeper.Result()) == puzzle;
  // With 12 plain deductions and 4 others this is (12 + 8) / 10 = 2.0.
  rating.difficulty = (rating.plainDeductions + 2.0 * rating.multiNumberDeductions) / 10.0;
  return rating;
}

}  // namespace nonogram
