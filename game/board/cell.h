// What the player made of one board cell.
#pragma once

#include <cstdint>

namespace Gridlo {

struct Cell {
  enum class CellState : std::int32_t {
    None = 0,   // not marked
    Color = 1,  // coloured by the player
    Cross = 2,  // marked empty by the player or by auto-fill
    Wrong = 3,  // a colouring refused under auto-check; marking no longer changes it
  };
};

using CellState = Cell::CellState;

}  // namespace Gridlo
