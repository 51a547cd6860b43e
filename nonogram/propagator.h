// Line solving repeated over rows and columns until nothing changes.
//
// A pass solves every row whose cells changed since it was last solved (top to bottom),
// then every such column (left to right); a column sees the rows' news in the same pass.
// Passes go on until a pass leaves no line to solve.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "nonogram/line_solver.h"
#include "nonogram/puzzle.h"

namespace nonogram {

enum class Progress { Stuck, Solved, Contradiction };

struct CellPosition {
  int column = -1;
  int row = -1;
};

struct PropagationStats {
  int passes = 0;  // passes that decided at least one cell
  long long lineSolves = 0;
};

class Propagator {
 public:
  // The puzzle must outlive the propagator and pass ValidatePuzzle's shape checks.
  explicit Propagator(const Puzzle& puzzle);

  // Starts from every line.
  Progress Run(Board& board, PropagationStats& stats);
  // Starts from the row and the column of one cell that was just set.
  Progress RunFrom(Board& board, int column, int row, PropagationStats& stats);
  // Starts from the rows and the columns of cells that were just set.
  Progress RunFrom(Board& board, std::span<const CellPosition> cells, PropagationStats& stats);

  // The cells the last run found, in the order it found them.
  const std::vector<CellPosition>& Found() const { return found_; }

 private:
  Progress Settle(Board& board, PropagationStats& stats);
  bool SolveRow(Board& board, int row);
  bool SolveColumn(Board& board, int column);

  const Puzzle& puzzle_;
  LineSolver solver_;
  std::vector<Cell> buffer_;
  std::vector<std::uint8_t> rowDirty_;
  std::vector<std::uint8_t> columnDirty_;
  std::vector<CellPosition> found_;
  long long lineSolves_ = 0;
};

}  // namespace nonogram
