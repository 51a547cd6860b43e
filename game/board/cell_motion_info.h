// One recorded cell change: the cell, its state before and the state asked for. A step of
// undo is the list of changes one action made, in the order it made them.
#pragma once

#include <vector>

#include "game/board/cell.h"

namespace Gridlo {

class CellMotionInfo {
 public:
  constexpr CellMotionInfo(int x, int y, CellState prevState, CellState nextState)
      : PrevState(prevState), NextState(nextState), indexX_(x), indexY_(y) {}

  constexpr int IndexX() const { return indexX_; }
  constexpr int IndexY() const { return indexY_; }
  constexpr bool operator==(const CellMotionInfo&) const = default;

  CellState PrevState;
  CellState NextState;

 private:
  int indexX_;
  int indexY_;
};

using CellMotions = std::vector<CellMotionInfo>;

}  // namespace Gridlo
