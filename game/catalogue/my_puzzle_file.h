// The player's own puzzles as the data folder keeps them: one JSON file listing every
// imported puzzle with its solution, the solver's verdict and whether it was solved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace Gridlo {

struct MyPuzzle {
  int number = 0;    // the stage key is "my:<number>"; numbers are never reused
  std::string name;  // the puzzle's title, else the imported file's name
  int width = 0;
  int height = 0;
  // The solution, top row first, each row left to right: 0 is an empty cell, any other
  // value a cell to colour, 0xRRGGBB with its colour.
  std::vector<std::uint32_t> cells;
  std::string verdict;  // the solver's verdict name: "unique-by-lines", "unique-needs-search", "unknown"
  std::string message;  // what the player was told on import ("needs guessing", a warning)
  std::string clues;    // the clues as a game ID, which recognises the same puzzle imported again
  bool completed = false;

  std::uint32_t At(int x, int row) const {
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  bool operator==(const MyPuzzle&) const = default;
};

// The largest side an imported puzzle may have.
inline constexpr int kMaxMyPuzzleSide = 100;
// A few thousand full-size puzzles; a far larger file is damage and is not parsed.
inline constexpr std::size_t kMaxMyPuzzleFileBytes = 64 * 1024 * 1024;

// {"puzzles":[{"number":1,"name":"...","width":5,"height":5,"rows":["1e1e1e------...",...],
//   "verdict":"...","message":"...","clues":"...","completed":false},...]}: a row is six
// hexadecimal digits a cell, "------" for an empty one.
std::string MyPuzzlesToJson(const std::vector<MyPuzzle>& puzzles);

// The puzzles that read back whole, and one line per record that did not ("puzzle 2: the
// rows do not match the height"): a damaged record costs only itself.
struct MyPuzzlesRead {
  std::vector<MyPuzzle> puzzles;
  std::vector<std::string> dropped;
};
// Text that is not JSON, or not an object with a "puzzles" array, is an error.
eng::Result<MyPuzzlesRead> MyPuzzlesFromJson(std::string_view text);

}  // namespace Gridlo
