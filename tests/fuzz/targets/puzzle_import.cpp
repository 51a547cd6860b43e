// A file a player imports as a puzzle of their own: any of the formats, told apart by
// content. What reads back as clues must write and read back the same as a game ID.
#include "game/catalogue/puzzle_import.h"
#include "nonogram/game_id.h"
#include "nonogram/non_format.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const auto candidate = Gridlo::ReadPuzzleCandidate("fuzz", {data, size});
  if (!candidate) return 0;
  const nonogram::Puzzle& clues = candidate.value().clues;
  const auto id = nonogram::ParseGameId(nonogram::FormatGameId(clues));
  if (!id || !(id.value() == clues)) fuzz::Fail("game ID round trip");
  const std::size_t cells = static_cast<std::size_t>(clues.width) * static_cast<std::size_t>(clues.height);
  if (!candidate.value().cells.empty() && candidate.value().cells.size() != cells) fuzz::Fail("solution of the wrong size");
  nonogram::NonFile file;
  file.puzzle = clues;
  file.title = candidate.value().name;
  const auto non = nonogram::ParseNonFile(nonogram::FormatNonFile(file));
  if (!non || !(non.value().puzzle == clues)) fuzz::Fail(".non round trip");
  return 0;
}
