/*
 * Fills in the cells of a board that follow from one row or column at a time. Flags mark the lines
 * still to be looked at, and a cell decided in one line marks the line crossing it, until no flag
 * is left or a line contradicts its clue. The entry points differ in which flags they set before
 * the shared loop. Flags and the line buffer belong to the object, so it can serve one run at a
 * time.
 */
#include "nonogram/propagator.h"

#include <algorithm>
#include <cstddef>

namespace nonogram {
namespace {

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

}  // namespace

// One buffer serves rows and columns, so it has the length of the longer side.
Propagator::Propagator(const Puzzle& puzzle)
    : puzzle_(puzzle),
      buffer_(Index(std::max(puzzle.width, puzzle.height))),
      rowDirty_(Index(puzzle.height), 0),
      columnDirty_(Index(puzzle.width), 0) {}

Progress Propagator::Run(Board& board, PropagationStats& stats) {
  std::fill(rowDirty_.begin(), rowDirty_.end(), 1);
  std::fill(columnDirty_.begin(), columnDirty_.end(), 1);
  return Settle(board, stats);
}

// Marks just the two lines through the cell; another line is looked at only if a change reaches
// it, so the rest of the board should already be settled.
Progress Propagator::RunFrom(Board& board, int column, int row, PropagationStats& stats) {
  std::fill(rowDirty_.begin(), rowDirty_.end(), 0);
  std::fill(columnDirty_.begin(), columnDirty_.end(), 0);
  rowDirty_[Index(row)] = 1;
  columnDirty_[Index(column)] = 1;
  return Settle(board, stats);
}

// With no cells nothing is marked: no line is solved, and the result depends on whether the board
// is complete.
Progress Propagator::RunFrom(Board& board, std::span<const CellPosition> cells, PropagationStats& stats) {
  std::fill(rowDirty_.begin(), rowDirty_.end(), 0);
  std::fill(columnDirty_.begin(), columnDirty_.end(), 0);
  for (const CellPosition& cell : cells) {
    rowDirty_[Index(cell.row)] = 1;
    columnDirty_[Index(cell.column)] = 1;
  }
  return Settle(board, stats);
}

// The solver works on a copy in the buffer, so a contradiction leaves this row of the board as it
// was. Cells set by earlier lines stay, and undoing them is left to the caller.
bool Propagator::SolveRow(Board& board, int row) {
  const int width = board.Width();
  std::span<Cell> line(buffer_.data(), Index(width));
  for (int x = 0; x < width; ++x) line[Index(x)] = board.At(x, row);
  ++lineSolves_;
  const LineOutcome outcome = solver_.Solve(puzzle_.rows[Index(row)], line);
  if (!outcome.consistent) return false;
  if (!outcome.changed) return true;
  for (int x = 0; x < width; ++x) {
    if (board.At(x, row) != line[Index(x)]) {
      board.Set(x, row, line[Index(x)]);
      columnDirty_[Index(x)] = 1;
      found_.push_back({x, row});
    }
  }
  return true;
}

bool Propagator::SolveColumn(Board& board, int column) {
  const int height = board.Height();
  std::span<Cell> line(buffer_.data(), Index(height));
  for (int y = 0; y < height; ++y) line[Index(y)] = board.At(column, y);
  ++lineSolves_;
  const LineOutcome outcome = solver_.Solve(puzzle_.columns[Index(column)], line);
  if (!outcome.consistent) return false;
  if (!outcome.changed) return true;
  for (int y = 0; y < height; ++y) {
    if (board.At(column, y) != line[Index(y)]) {
      board.Set(column, y, line[Index(y)]);
      // The row loop of this pass is over, so the row waits for the next pass, while a column
      // marked by SolveRow is still solved in the same one.
      rowDirty_[Index(y)] = 1;
      found_.push_back({column, y});
    }
  }
  return true;
}

Progress Propagator::Settle(Board& board, PropagationStats& stats) {
  lineSolves_ = 0;
  found_.clear();
  Progress progress = Progress::Stuck;
  for (;;) {
    const bool anyDirty =
        std::find(rowDirty_.begin(), rowDirty_.end(), 1) != rowDirty_.end() ||
        std::find(columnDirty_.begin(), columnDirty_.end(), 1) != columnDirty_.end();
    if (!anyDirty) break;
    const std::size_t foundBefore = found_.size();
    bool consistent = true;
    for (int y = 0; consistent && y < puzzle_.height; ++y) {
      if (!rowDirty_[Index(y)]) continue;
      rowDirty_[Index(y)] = 0;
      consistent = SolveRow(board, y);
    }
    for (int x = 0; consistent && x < puzzle_.width; ++x) {
      if (!columnDirty_[Index(x)]) continue;
      columnDirty_[Index(x)] = 0;
      consistent = SolveColumn(board, x);
    }
    // Flags may still be set when the loop stops here, which is why the entry points reset both
    // lists first.
    if (!consistent) {
      progress = Progress::Contradiction;
      break;
    }
    // Only passes that decide something count: a person stops after the pass that
    // finished the board.
    if (found_.size() > foundBefore) ++stats.passes;
  }
  stats.lineSolves += lineSolves_;
  if (progress == Progress::Contradiction) return progress;
  return board.IsComplete() ? Progress::Solved : Progress::Stuck;
}

}  // namespace nonogram
