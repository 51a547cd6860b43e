// The names the stage list shows, measured in the fonts of the resource folder (else the
// system's CJK collection, as the game falls back on it).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/puzzle_tool/catalogue.h"

namespace puzzle_tool {

// Each normal stage's and big stage's name fits its room in the stage list in all three
// languages.
void CheckStageNames(const std::filesystem::path& resourceDir, const Catalogue& catalogue,
                     std::vector<std::string>& faults);

}  // namespace puzzle_tool
