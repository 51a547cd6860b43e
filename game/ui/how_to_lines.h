// The clue lines each tutorial page waits for before it moves on by itself: (x, y) names
// column x and row y, -1 naming no line. Pages 0 to 2 wait for nothing but a stroke.
#pragma once

#include <vector>

#include "game/board/cell_index.h"
#include "game/support/game_facts.h"

namespace HowToLines {

using PageLines = std::vector<Gridlo::CellIndex>;

inline constexpr int PAGE_COUNT = GameFacts::kHowToPages;

// One list per page, in page order.
const std::vector<PageLines>& Table();

}  // namespace HowToLines
