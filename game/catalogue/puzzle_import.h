// Importing a puzzle of the player's own: reading it from any of the formats the game
// knows, checking it with the solver within a time budget, and adding it to My puzzles.
//
// Formats, told apart by their content: ".non" text (with its goal when present), XML of
// the web's puzzle collections (black and white), a game ID ("5x5:2/1.1/..."), PNG
// pictures (an opaque pixel is a cell; without alpha, a dark one) and PBM bitmaps (a black
// pixel is a cell), at most 100 cells a side.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/catalogue/my_puzzle_store.h"
#include "nonogram/puzzle.h"

namespace Gridlo {

// What an import came to. `verdict`: imported as "unique-by-lines", "unique-needs-search"
// (shown with a "needs guessing" badge) or "unknown" (not proven unique in time);
// "already-imported"; refused as "several", "none" or "malformed".
struct ImportOutcome {
  bool imported = false;
  std::string key;      // "my:<n>" when imported, or of the puzzle imported before
  std::string verdict;
  std::string message;  // one line for the player, naming the file
};

struct ImportOptions {
  double solveSeconds = 2.0;
};

// A puzzle as read from its file, before the solver has seen it.
struct PuzzleCandidate {
  std::string name;
  nonogram::Puzzle clues;
  // The solution when the file gives one (a picture, a goal), top row first: 0 empty, else
  // 0xRRGGBB. Empty when only the clues are known.
  std::vector<std::uint32_t> cells;
};

// The colour of the cells of a puzzle that has none of its own.
inline constexpr std::uint32_t kInkColour = 0x2f3542;

// `name` is the file's name, used in messages and as the puzzle's name when the file has no
// title. Fails with "<name>: <what is wrong>" (with the line where the format has lines).
eng::Result<PuzzleCandidate> ReadPuzzleCandidate(const std::string& name, std::span<const std::uint8_t> bytes);

// Checks and adds; the store is written only when the puzzle is imported.
ImportOutcome ImportPuzzle(MyPuzzleStore& store, const std::string& name, std::span<const std::uint8_t> bytes,
                           const ImportOptions& options = {});
ImportOutcome ImportPuzzleFile(MyPuzzleStore& store, const std::filesystem::path& file,
                               const ImportOptions& options = {});

}  // namespace Gridlo
