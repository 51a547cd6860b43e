// Plays a board as a player who reads the clues would: the clues in the state dump are
// solved with the puzzle tools' solver, and lines are coloured with one drag per run of
// cells still to colour.
#pragma once

#include <vector>

#include "tests/launcher/flow/game_session.h"

namespace flow_e2e {

class BoardPainter {
 public:
  // Reads the board of the state dump's play page; fails the test if it has none or
  // its clues do not solve.
  BoardPainter(GameSession& session, const Json& state);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Solved(int x, int y) const { return solution_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
  Point CellCentre(int x, int y) const;

  // Colour what is left of row y (0 = bottom), or of column x, or of the whole board.
  void Row(int y);
  void Column(int x);
  void Everything();
  // As Row and Column, then every cell of the line that stays empty crossed with the X
  // tool, one tap each, and the O tool chosen again: a line marked as the picture has it.
  void RowMarked(int y);
  void ColumnMarked(int x);
  // Colours `count` cells that stay empty in the solution, one tap each: under
  // auto-check each costs a life.
  void Wrong(int count);

 private:
  void Line(const std::vector<std::pair<int, int>>& cells);
  void CrossEmpty(const std::vector<std::pair<int, int>>& cells);

  GameSession& session_;
  int width_ = 0;
  int height_ = 0;
  double x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  std::vector<std::vector<bool>> solution_;  // [y][x], y = 0 the bottom row
  std::vector<std::vector<bool>> coloured_;
  std::vector<std::vector<bool>> crossed_;
  int wrongDone_ = 0;
};

}  // namespace flow_e2e
