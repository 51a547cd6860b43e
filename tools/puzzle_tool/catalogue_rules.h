// The rules the game relies on when it loads the catalogue and shows its stages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nonogram/picture.h"
#include "tools/puzzle_tool/catalogue.h"

namespace puzzle_tool {

// What the game's loader refuses (indexes, keys, sizes, panel counts and, when the total
// picture could be read, every rectangle inside it), and on top of it: the chapter count,
// every name in all three languages, the how-to stage, the panels' arrangement and
// big-stage names. One line per fault.
void CheckCatalogueRules(const Catalogue& catalogue, const std::optional<nonogram::Picture>& total,
                         std::vector<std::string>& faults);

}  // namespace puzzle_tool
