// The colours of the stage pictures against the board's empty cell (see
// nonogram/colour_contrast.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/puzzle_tool/catalogue.h"

namespace puzzle_tool {

// Each stage's first colour below kMinCellContrast against the empty cell is a fault.
void CheckPictureColours(const std::filesystem::path& resourceDir, const Catalogue& catalogue,
                         std::vector<std::string>& faults);

}  // namespace puzzle_tool
