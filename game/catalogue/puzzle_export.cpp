/*
 * Turns a solution grid into ".non" text and a game ID, and saves the text under a file name not
 * yet taken. The clues are worked out from the grid itself, so clues and goal agree. WriteExport
 * makes the folder first, then chooses the name by looking into it, then writes.
 */
#include "game/catalogue/puzzle_export.h"

#include <cctype>

#include "engine/platform/atomic_file.h"
#include "nonogram/game_id.h"
#include "nonogram/non_format.h"

namespace Gridlo {
namespace {

// Counted in bytes, before a "-2" and ".non" are added.
constexpr std::size_t kMaxFileStem = 40;

// "My: Cat!" becomes "My-Cat": the colon turns into a dash, the space after it adds no second one,
// and the "!" is dropped. A title without any usable character gives an empty stem, which the
// caller must handle.
std::string SafeStem(const std::string& text) {
  std::string stem;
  for (const char c : text) {
    // isalnum is undefined for negative values, which a plain char can hold in UTF-8 text.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_') stem += c;
    else if ((c == ' ' || c == ':') && !stem.empty() && stem.back() != '-') stem += '-';
    if (stem.size() >= kMaxFileStem) break;
  }
  while (!stem.empty() && stem.back() == '-') stem.pop_back();
  return stem;
}

}  // namespace

PuzzleExport ExportPuzzle(const std::string& title, const ColorGrid& solution) {
  const int height = static_cast<int>(solution.size());
  // The first row sets the width, so the rows must all be equally long.
  const int width = height == 0 ? 0 : static_cast<int>(solution.front().size());
  nonogram::Board board(width, height);
  // The solution starts at the bottom row and the board at the top: with height 5, y 0 goes to
  // board row 4.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      board.Set(x, height - 1 - y,
                solution[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].a > 0.0f ? nonogram::Cell::Filled
                                                                                              : nonogram::Cell::Empty);
  nonogram::NonFile file;
  file.title = title;
  file.puzzle = nonogram::CluesOf(board);
  file.goal = board;
  return {nonogram::FormatNonFile(file), nonogram::FormatGameId(file.puzzle)};
}

std::string ExportFileName(const std::string& title, const std::string& key, const std::filesystem::path& folder) {
  std::string stem = SafeStem(title);
  // With no usable title, the key "my:3" gives "my-3.non".
  if (stem.empty()) stem = SafeStem(key);
  if (stem.empty()) stem = "puzzle";
  std::error_code ec;
  std::string name = stem + ".non";
  for (int n = 2; std::filesystem::exists(folder / name, ec) && n < 10000; ++n) name = stem + "-" + std::to_string(n) + ".non";
  return name;
}

eng::Result<std::filesystem::path> WriteExport(const std::filesystem::path& folder, const std::string& title,
                                               const std::string& key, const PuzzleExport& exported) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return eng::Error{"cannot make " + folder.string() + ": " + ec.message()};
  const std::filesystem::path file = folder / ExportFileName(title, key, folder);
  if (auto written = eng::AtomicFile::Write(file, exported.non); !written)
    return eng::Error{"cannot save " + file.string() + ": " + written.error().message};
  return file;
}

}  // namespace Gridlo
