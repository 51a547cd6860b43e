// A nonogram as clues, and a board of cells being worked out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nonogram {

enum class Cell : std::uint8_t { Unknown, Empty, Filled };

// Run lengths in reading order; an empty line has no runs.
using Clue = std::vector<int>;

struct Puzzle {
  int width = 0;
  int height = 0;
  std::vector<Clue> rows;     // top row first, each read left to right
  std::vector<Clue> columns;  // left column first, each read top to bottom

  bool operator==(const Puzzle&) const = default;
};

// Far above any stage; keeps a hostile file from asking for a board that fills memory.
inline constexpr int kMaxSide = 1000;

// Empty when the clues have the shape of a puzzle: sides from 1 to kMaxSide that match the
// clue lists, and runs of at least 1. Otherwise one line naming the first fault.
std::string ValidatePuzzleShape(const Puzzle& puzzle);

// For clues of a valid shape: empty, or why no board can show them at all (a run longer
// than its line, or rows and columns that fill different numbers of cells).
std::string DescribeImpossibleClues(const Puzzle& puzzle);

// Both of the above: empty when the clues describe a board that could exist line by line.
std::string ValidatePuzzle(const Puzzle& puzzle);

// Cells in rows, row 0 at the top (the way puzzles are printed).
class Board {
 public:
  Board(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Cell At(int column, int row) const { return cells_[Index(column, row)]; }
  void Set(int column, int row, Cell cell) {
    Cell& at = cells_[Index(column, row)];
    unknown_ += (cell == Cell::Unknown ? 1 : 0) - (at == Cell::Unknown ? 1 : 0);
    at = cell;
  }
  bool IsComplete() const { return unknown_ == 0; }
  int UnknownCount() const { return unknown_; }

  bool operator==(const Board&) const = default;

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(column);
  }

  int width_;
  int height_;
  std::vector<Cell> cells_;
  int unknown_;
};

// The clues a finished board shows.
Puzzle CluesOf(const Board& board);

// '#' for filled, '.' for empty, '?' for unknown; one line per row, top row first.
std::string FormatBoard(const Board& board);

}  // namespace nonogram
