/*
 * Checks a puzzle's clues, and turns a board into clues or into text. The checks answer with a
 * string that is empty when nothing is wrong, and they stop at the first fault. The shape check
 * has to run before the impossibility check, which measures clues against the sides and takes runs
 * of at least 1 for granted. Passing both does not prove that a solution exists, because lines are
 * measured one at a time and only the totals of rows and columns are compared.
 */
#include "nonogram/puzzle.h"

#include <algorithm>
#include <numeric>

#include "nonogram/game_clues.h"

namespace nonogram {
namespace {

std::string DescribeClue(const Clue& clue) {
  if (clue.empty()) return "0";
  std::string text;
  for (int length : clue) {
    if (!text.empty()) text += ' ';
    text += std::to_string(length);
  }
  return text;
}

long long CellTotal(const std::vector<Clue>& clues) {
  long long total = 0;
  // The 0LL start makes the sum run in long long; a plain 0 would add in int, which large runs
  // could overflow.
  for (const Clue& clue : clues) total += std::accumulate(clue.begin(), clue.end(), 0LL);
  return total;
}

std::string LineName(const char* lineName, std::size_t i) {
  return std::string(lineName) + " " + std::to_string(i + 1);
}

// Lines are named counting from 1, rows from the top and columns from the left.
std::string FindShortRun(const std::vector<Clue>& clues, const char* lineName) {
  for (std::size_t i = 0; i < clues.size(); ++i) {
    const Clue& clue = clues[i];
    // An empty clue passes, since there is no run to test, but a written 0 is a fault: a line
    // without filled cells must have an empty clue.
    if (std::any_of(clue.begin(), clue.end(), [](int length) { return length < 1; })) {
      return LineName(lineName, i) + " has a run shorter than 1 in its clue " + DescribeClue(clue);
    }
  }
  return {};
}

std::string FindOverlongClue(const std::vector<Clue>& clues, int lineLength,
                             const char* lineName) {
  for (std::size_t i = 0; i < clues.size(); ++i) {
    const Clue& clue = clues[i];
    // Neighbouring runs need a gap of at least one cell, so the clue 3 1 2 needs 6 + 3 - 1 = 8
    // cells. An empty clue comes to -1 and is skipped below.
    const long long needed =
        std::accumulate(clue.begin(), clue.end(), 0LL) + static_cast<long long>(clue.size()) - 1;
    if (!clue.empty() && needed > lineLength) {
      return LineName(lineName, i) + " clue " + DescribeClue(clue) + " needs " +
             std::to_string(needed) + " cells but the line has " + std::to_string(lineLength);
    }
  }
  return {};
}

}  // namespace

std::string ValidatePuzzleShape(const Puzzle& puzzle) {
  if (puzzle.width < 1 || puzzle.height < 1) {
    return "the board is " + std::to_string(puzzle.width) + "x" + std::to_string(puzzle.height) +
           "; both sides must be at least 1";
  }
  if (puzzle.width > kMaxSide || puzzle.height > kMaxSide) {
    return "the board is " + std::to_string(puzzle.width) + "x" + std::to_string(puzzle.height) +
           "; no side may pass " + std::to_string(kMaxSide);
  }
  if (static_cast<int>(puzzle.rows.size()) != puzzle.height) {
    return "the board is " + std::to_string(puzzle.height) + " rows high but has " +
           std::to_string(puzzle.rows.size()) + " row clues";
  }
  if (static_cast<int>(puzzle.columns.size()) != puzzle.width) {
    return "the board is " + std::to_string(puzzle.width) + " columns wide but has " +
           std::to_string(puzzle.columns.size()) + " column clues";
  }
  if (std::string fault = FindShortRun(puzzle.rows, "row"); !fault.empty()) return fault;
  return FindShortRun(puzzle.columns, "column");
}

std::string DescribeImpossibleClues(const Puzzle& puzzle) {
  if (std::string fault = FindOverlongClue(puzzle.rows, puzzle.width, "row"); !fault.empty()) {
    return fault;
  }
  if (std::string fault = FindOverlongClue(puzzle.columns, puzzle.height, "column");
      !fault.empty()) {
    return fault;
  }
  // Each filled cell lies in one row and one column, so both totals count the same cells and must
  // match.
  const long long byRows = CellTotal(puzzle.rows);
  const long long byColumns = CellTotal(puzzle.columns);
  if (byRows != byColumns) {
    return "the row clues fill " + std::to_string(byRows) + " cells but the column clues fill " +
           std::to_string(byColumns);
  }
  return {};
}

std::string ValidatePuzzle(const Puzzle& puzzle) {
  if (std::string fault = ValidatePuzzleShape(puzzle); !fault.empty()) return fault;
  return DescribeImpossibleClues(puzzle);
}

// The unknown count starts at the full area and Set adjusts it from there, so IsComplete never has
// to scan the cells.
Board::Board(int width, int height)
    : width_(width),
      height_(height),
      cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Cell::Unknown),
      unknown_(width * height) {}

Puzzle CluesOf(const Board& board) {
  // The game counts rows from the bottom; the board from the top.
  const int height = board.Height();
  // With a height of 5, y = 0 reads board row 4. Unknown cells count as not filled.
  return PuzzleFromGameClues(board.Width(), height, [&board, height](int x, int y) {
    return board.At(x, height - 1 - y) == Cell::Filled;
  });
}

std::string FormatBoard(const Board& board) {
  std::string text;
  // The extra column is for each row's line break: a 3 x 2 board takes 8 characters.
  text.reserve(static_cast<std::size_t>((board.Width() + 1) * board.Height()));
  for (int row = 0; row < board.Height(); ++row) {
    for (int column = 0; column < board.Width(); ++column) {
      switch (board.At(column, row)) {
        case Cell::Filled:
          text += '#';
          break;
        case Cell::Empty:
          text += '.';
          break;
        case Cell::Unknown:
          text += '?';
          break;
      }
    }
    text += '\n';
  }
  return text;
}

}  // namespace nonogram
