// A maker's contact sheet of the built stages: for each stage its black-and-white solution
// (what the player works out) beside its colour picture (what the player is shown at the
// end), with its name, size, fill and difficulty; a big stage as one joined picture with its
// panel edges drawn in. A reviewer judges a chapter's pictures at a glance.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/gfx/image.h"
#include "nonogram/result.h"

namespace puzzle_tool {

// Every chapter, or only `chapter`. Fails with one line when the folder cannot be read.
nonogram::Result<eng::Image> DrawContactSheet(const std::filesystem::path& resourceDir,
                                              std::optional<int> chapter);

}  // namespace puzzle_tool
