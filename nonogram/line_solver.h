// The exact line solver: given a line's clue and what is known of its cells, finds every
// cell on which all placements of the runs agree. It keeps its work tables between calls,
// so solving many lines allocates only while the longest line seen so far grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "nonogram/puzzle.h"

namespace nonogram {

struct LineOutcome {
  bool consistent = true;  // false when no placement of the runs fits the known cells
  bool changed = false;    // whether any unknown cell became known
};

// The longest line the bit-mask method takes: positions 0 to n and a carry bit fit in four
// 64-bit words (lines of up to 62 cells take one word, up to 126 two).
inline constexpr std::size_t kMaskLineLimit = 254;

// Whether the runs, each at least 1 long, fit in n cells with gaps between them; the
// solvers answer "inconsistent" for any other clue without looking at the cells.
bool RunsCanFit(std::span<const int> clue, std::size_t n);

class LineSolver {
 public:
  // Narrows `line` in place; on an inconsistent line the cells are left as they were.
  // Picks the faster method for the line's length; both give the same answer.
  LineOutcome Solve(std::span<const int> clue, std::span<Cell> line);

  // The same reasoning over tables, for lines of any length.
  LineOutcome SolveByTables(std::span<const int> clue, std::span<Cell> line);
  // The same reasoning on bit masks of one to four 64-bit words, for lines of up to
  // kMaskLineLimit cells.
  static LineOutcome SolveByMasks(std::span<const int> clue, std::span<Cell> line);

 private:
  // Tables over runs j and cell positions i, (k + 1) rows of n + 1:
  //   forward_[j][i]   the first j runs fit in cells [0, i), every filled cell covered;
  //   backward_[j][i]  runs j and after fit in cells [i, n);
  //   before_[j][s]    the first j runs fit before s with a gap at s - 1 (so run j may
  //                    start at s);
  //   after_[j][e]     runs after j fit from e with a gap at e (so run j may end at e).
  void PrepareCells(std::span<const Cell> line);
  void FillForward(std::span<const int> clue, std::size_t n);
  void FillBackward(std::span<const int> clue, std::size_t n);

  std::vector<std::uint8_t> forward_;
  std::vector<std::uint8_t> backward_;
  std::vector<std::uint8_t> before_;
  std::vector<std::uint8_t> after_;
  std::vector<std::uint8_t> notFilled_;  // per cell
  std::vector<int> openBefore_;          // non-empty cells running up to position i, for run fits
  std::vector<int> coverDelta_;          // difference array: placements that fill each cell
  std::vector<std::uint8_t> canBeEmpty_;
};

}  // namespace nonogram
