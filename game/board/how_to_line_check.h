// What the board asks of the how-to popup after each stroke: the lines the current page
// wants finished (x a column or -1, y a row or -1), and the turn to its next page.
#pragma once

#include <vector>

#include "game/board/cell_index.h"

namespace Gridlo {

class IHowToLineCheck {
 public:
  virtual ~IHowToLineCheck() = default;
  virtual std::vector<CellIndex> GetCurrentCheckLine() const = 0;
  virtual void OpenNextPage() = 0;
  // After every marking action, before the lines are checked.
  virtual void OnMarked() {}
};

}  // namespace Gridlo
