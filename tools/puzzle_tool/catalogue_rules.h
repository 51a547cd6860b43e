// The rules the game relies on when it loads the catalogue and shows its stages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/nonogram/picture.h"
#include "tools/puzzle_tool/catalogue.h"

namespace puzzle_tool {

// Chapter count and indexes, names in every language, keys equal to flat-list positions,
// the how-to stage, big-stage panels, sizes, and (when the total picture could be read)
// every rectangle inside it. One line per fault.
void CheckCatalogueRules(const Catalogue& catalogue, const std::optional<nonogram::Picture>& total,
                         std::vector<std::string>& faults);

// How a stage is named in fault lines: `stage 12 "lens"`.
std::string DescribeStage(const StageRecord& stage);

}  // namespace puzzle_tool
