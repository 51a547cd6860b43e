// The board's part of the state dump: the stage, its counters and modes, the input state,
// the undo depths, where the cells are on screen, and every clue line.
#pragma once

#include <nlohmann/json.hpp>

namespace scenes {

// Null when the play page's board does not exist.
nlohmann::ordered_json DescribeBoard();

}  // namespace scenes
