// The list of the player's own puzzles in the data folder: what reads back must write and
// read back the same, with nothing dropped.
#include "game/catalogue/my_puzzle_file.h"
#include "tests/fuzz/targets/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const auto read = Gridlo::MyPuzzlesFromJson(fuzz::AsText(data, size));
  if (!read) return 0;
  const std::string written = Gridlo::MyPuzzlesToJson(read.value().puzzles);
  const auto again = Gridlo::MyPuzzlesFromJson(written);
  if (!again || !again.value().dropped.empty() || Gridlo::MyPuzzlesToJson(again.value().puzzles) != written)
    fuzz::Fail("puzzle list round trip");
  return 0;
}
