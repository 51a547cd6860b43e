/*
 * Solves the clues of a state dump once, then plays the solution back as taps and drags at screen
 * positions. Rows and columns become lists of cells, each run still to colour becomes one stroke,
 * and what was painted is noted here rather than read back from the game. Colouring strokes do not
 * choose a tool, so they count on O being active; crossing switches to X and back.
 */
#include "tests/launcher/flow/board_painter.h"

#include <gtest/gtest.h>

#include "nonogram/solver.h"

namespace flow_e2e {
namespace {

nonogram::Clue ClueOf(const Json& line) {
  nonogram::Clue clue;
  // Zeros are dropped, so a line listed as a single 0 becomes an empty clue.
  for (const Json& n : line["numbers"])
    if (n.get<int>() > 0) clue.push_back(n.get<int>());
  return clue;
}

}  // namespace

BoardPainter::BoardPainter(GameSession& session, const Json& state) : session_(session) {
  const Json& board = state["game"]["board"];
  if (!board.is_object() || !board.contains("rect")) {
    ADD_FAILURE() << "no board in the state dump";
    return;
  }
  width_ = board["width"].get<int>();
  height_ = board["height"].get<int>();
  const Json& r = board["rect"];
  x_ = r["x"].get<double>(), y_ = r["y"].get<double>(), w_ = r["width"].get<double>(), h_ = r["height"].get<double>();

  nonogram::Puzzle puzzle{width_, height_, {}, {}};
  // The dump lists rows from the bottom; the solver reads them from the top.
  for (int row = height_ - 1; row >= 0; --row) puzzle.rows.push_back(ClueOf(board["rowClues"][static_cast<std::size_t>(row)]));
  for (const Json& column : board["columnClues"]) puzzle.columns.push_back(ClueOf(column));
  const nonogram::SolveReport report = nonogram::Solve(puzzle);
  if (!report.solution) {
    ADD_FAILURE() << "the board's clues do not solve";
    return;
  }
  solution_.assign(static_cast<std::size_t>(height_), std::vector<bool>(static_cast<std::size_t>(width_)));
  // Copied while the grid is still all false; copies taken after the loop below would mark the
  // whole solution as done and leave nothing to paint.
  coloured_ = solution_;
  crossed_ = solution_;
  // Flips the solver's rows back to bottom-up: at height 5, y = 0 takes solver row 4.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      solution_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
          report.solution->At(x, height_ - 1 - y) == nonogram::Cell::Filled;
}

Point BoardPainter::CellCentre(int x, int y) const {
  // Screen y grows downwards and cell y upwards, hence the subtraction. For a 5 x 5 board in a
  // 400-pixel square at (100, 200), cell (4, 0) is centred at (460, 560).
  return {x_ + (x + 0.5) * w_ / width_, y_ + h_ - (y + 0.5) * h_ / height_};
}

// The cells must be neighbours in a straight line, as a drag names only its two ends. With cells
// 0, 1, 2 and 4 of five to colour, this drags from 0 to 2 and taps 4.
void BoardPainter::Line(const std::vector<std::pair<int, int>>& cells) {
  std::size_t i = 0;
  while (i < cells.size()) {
    auto todo = [&](std::size_t k) {
      const auto [x, y] = cells[k];
      return Solved(x, y) && !coloured_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    if (!todo(i)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end + 1 < cells.size() && todo(end + 1)) ++end;
    const Point from = CellCentre(cells[i].first, cells[i].second);
    const Point to = CellCentre(cells[end].first, cells[end].second);
    if (end == i)
      session_.Tap(from.x, from.y);
    else
      session_.Drag(from.x, from.y, to.x, to.y);
    session_.Wait(0.1);
    for (std::size_t k = i; k <= end; ++k)
      coloured_[static_cast<std::size_t>(cells[k].second)][static_cast<std::size_t>(cells[k].first)] = true;
    i = end + 1;
  }
}

void BoardPainter::Row(int y) {
  std::vector<std::pair<int, int>> cells;
  for (int x = 0; x < width_; ++x) cells.emplace_back(x, y);
  Line(cells);
}

void BoardPainter::Column(int x) {
  std::vector<std::pair<int, int>> cells;
  for (int y = height_ - 1; y >= 0; --y) cells.emplace_back(x, y);
  Line(cells);
}

void BoardPainter::CrossEmpty(const std::vector<std::pair<int, int>>& cells) {
  session_.TapObject("PadX");
  session_.Wait(0.1);
  for (const auto& [x, y] : cells) {
    // auto is vector<bool>'s proxy here, not a bool, so the assignment below writes into crossed_
    // and a later call skips the cell.
    auto crossed = crossed_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    if (Solved(x, y) || crossed) continue;
    const Point p = CellCentre(x, y);
    session_.Tap(p.x, p.y);
    session_.Wait(0.1);
    crossed = true;
  }
  session_.TapObject("PadO");
  session_.Wait(0.1);
}

void BoardPainter::RowMarked(int y) {
  Row(y);
  std::vector<std::pair<int, int>> cells;
  for (int x = 0; x < width_; ++x) cells.emplace_back(x, y);
  CrossEmpty(cells);
}

void BoardPainter::ColumnMarked(int x) {
  Column(x);
  std::vector<std::pair<int, int>> cells;
  for (int y = 0; y < height_; ++y) cells.emplace_back(x, y);
  CrossEmpty(cells);
}

void BoardPainter::Everything() {
  for (int y = 0; y < height_; ++y) Row(y);
}

void BoardPainter::Wrong(int count) {
  // Lines without any coloured cell are crossed out by auto-fill from the start.
  auto lineHasCells = [this](bool row, int index) {
    for (int i = 0; i < (row ? width_ : height_); ++i)
      if (row ? Solved(i, index) : Solved(index, i)) return true;
    return false;
  };
  for (int y = 0; y < height_ && count > 0; ++y)
    for (int x = 0; x < width_ && count > 0; ++x) {
      if (Solved(x, y) || coloured_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) continue;
      if (!lineHasCells(true, y) || !lineHasCells(false, x)) continue;
      const Point p = CellCentre(x, y);
      session_.Tap(p.x, p.y);
      session_.Wait(0.1);
      // Marked so that a later call picks fresh cells; Line is unaffected, as it paints only
      // solution cells.
      coloured_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;  // a red cross stays
      --count;
    }
}

}  // namespace flow_e2e
