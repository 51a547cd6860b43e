// A board cell by column and row: x from 0 at the left, y from 0 at the bottom row.
#pragma once

namespace Gridlo {

struct CellIndex {
  int x = 0;
  int y = 0;
  bool operator==(const CellIndex&) const = default;
};

}  // namespace Gridlo
