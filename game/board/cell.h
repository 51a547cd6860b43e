// One board cell: what the player made of it, and the cross widget that shows a cross.
#pragma once

#include <cstdint>

namespace Gridlo {

class CrossMark;

struct Cell {
  enum class CellState : std::int32_t {
    None = 0,   // not marked
    Color = 1,  // coloured by the player
    Cross = 2,  // marked empty by the player or by auto-fill
    Wrong = 3,  // a colouring refused under auto-check; marking no longer changes it
  };

  CellState State = CellState::None;
  CrossMark* crossMark = nullptr;
};

using CellState = Cell::CellState;

}  // namespace Gridlo
