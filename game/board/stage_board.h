// The stage being played, as the play page's parts are set up for it at each start.
#pragma once

#include <algorithm>

namespace Gridlo {

struct StageBoard {
  int width = 0;
  int height = 0;
  float cellSize = 0;  // board units per cell
  bool howTo = false;  // the tutorial stage
  int MaxSide() const { return std::max(width, height); }
};

}  // namespace Gridlo
