// A puzzle written out for other players and other games: as a ".non" text (its title, its
// clues and its solution as the goal) and as a one-line game ID.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"
#include "game/catalogue/stage_source.h"

namespace Gridlo {

struct PuzzleExport {
  std::string non;
  std::string gameId;
};

// `solution` as the board keeps it: [y][x], row 0 the bottom; alpha not 0 is a cell.
PuzzleExport ExportPuzzle(const std::string& title, const ColorGrid& solution);

// A file name made of the title's letters and digits (else of the key), ".non" added and a
// number put in front of it when the name is taken: "Heart.non", "Heart-2.non".
std::string ExportFileName(const std::string& title, const std::string& key,
                           const std::filesystem::path& folder);

// Writes the ".non" text into `folder` (made when missing); gives the file written.
eng::Result<std::filesystem::path> WriteExport(const std::filesystem::path& folder, const std::string& title,
                                               const std::string& key, const PuzzleExport& exported);

}  // namespace Gridlo
