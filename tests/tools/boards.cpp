/*
 * Turns text drawings into boards and puzzles, and counts a puzzle's solutions by backtracking
 * over its rows. The counter first lists the fillings that match each row clue, then stacks them
 * from the top while checking the columns built so far. Reading the runs of a line is the shared
 * step behind the row filter, the pruning and the final column check.
 */
#include "tests/tools/boards.h"

#include <cstddef>
#include <functional>

namespace nonogram::testing {
namespace {

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

// The line {1,1,0,1} gives {2,1}. A line with nothing filled gives an empty clue, not {0}.
Clue RunsOf(const std::vector<bool>& line) {
  Clue clue;
  int run = 0;
  for (bool filled : line) {
    if (filled) {
      ++run;
    } else if (run > 0) {
      clue.push_back(run);
      run = 0;
    }
  }
  if (run > 0) clue.push_back(run);
  return clue;
}

// Whether the first rows of a column can still grow into its clue.
bool PrefixFits(const std::vector<bool>& prefix, const Clue& clue) {
  const Clue runs = RunsOf(prefix);
  if (runs.size() > clue.size()) return false;
  // A run touching the end of the prefix may still grow, so it need only be no longer than its
  // clue; earlier runs are closed and must match exactly. For clue {3}, "##" fits but "##." does
  // not.
  const bool lastOpen = !prefix.empty() && prefix.back();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const bool open = lastOpen && i + 1 == runs.size();
    if (open ? runs[i] > clue[i] : runs[i] != clue[i]) return false;
  }
  return true;
}

}  // namespace

Board BoardFromText(const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  // The first row sets the width, so no later row may be shorter.
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  Board board(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const char c = rows[Index(row)][Index(column)];
      board.Set(column, row, c == '#' ? Cell::Filled : c == '.' ? Cell::Empty : Cell::Unknown);
    }
  }
  return board;
}

Puzzle PuzzleFromText(const std::vector<std::string>& rows) {
  return CluesOf(BoardFromText(rows));
}

int CountSolutionsByBruteForce(const Puzzle& puzzle, int limit) {
  const int width = puzzle.width;
  std::vector<std::vector<std::vector<bool>>> rowChoices(Index(puzzle.height));
  for (int row = 0; row < puzzle.height; ++row) {
    // Tries 2^width fillings, 32 for width 5. The width must stay below the bit count of unsigned
    // for the shift to be valid.
    for (unsigned bits = 0; bits < (1u << width); ++bits) {
      std::vector<bool> line(Index(width));
      for (int x = 0; x < width; ++x) line[Index(x)] = ((bits >> x) & 1u) != 0;
      if (RunsOf(line) == puzzle.rows[Index(row)]) rowChoices[Index(row)].push_back(line);
    }
  }
  std::vector<std::vector<bool>> columns(Index(width));
  int count = 0;
  std::function<void(int)> place = [&](int row) {
    if (count >= limit) return;
    if (row == puzzle.height) {
      for (int x = 0; x < width; ++x) {
        // Pruning accepts a column that still lacks runs, so the finished columns are compared in
        // full here.
        if (RunsOf(columns[Index(x)]) != puzzle.columns[Index(x)]) return;
      }
      ++count;
      return;
    }
    for (const auto& line : rowChoices[Index(row)]) {
      bool fits = true;
      for (int x = 0; x < width; ++x) {
        // The push happens for each column even after a misfit, so that the pops below stay
        // balanced.
        columns[Index(x)].push_back(line[Index(x)]);
        fits = fits && PrefixFits(columns[Index(x)], puzzle.columns[Index(x)]);
      }
      if (fits) place(row + 1);
      for (int x = 0; x < width; ++x) columns[Index(x)].pop_back();
    }
  };
  place(0);
  return count;
}

}  // namespace nonogram::testing
