// Line logic for touching up converted pictures: solves a nonogram from its clues one
// line at a time, without guessing, and reports which cells stay undecided. A picture
// whose cells are all decided has exactly one answer and needs no guess.
#pragma once

#include <cstdint>
#include <vector>

namespace content {

enum class Mark : std::uint8_t { Unknown, Filled, Empty };

// A picture as filled flags, row-major, rows from the top.
struct Grid {
  int width = 0;
  int height = 0;
  std::vector<bool> filled;
  bool At(int x, int row) const { return filled[static_cast<std::size_t>(row * width + x)]; }
};

std::vector<int> LineClue(const std::vector<bool>& line);

// Decides what one line's clue and known marks force. Returns false when they contradict.
bool SolveLine(const std::vector<int>& clue, std::vector<Mark>& line);

// Solves the grid's clues by line logic; returns the marks (row-major, rows from the top).
std::vector<Mark> SolveByLines(const Grid& grid);
int CountUnknown(const std::vector<Mark>& marks);

}  // namespace content
