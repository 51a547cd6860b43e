// A .non puzzle text, as the puzzle tool reads it; small boards are also solved by lines.
#include "tests/fuzz/targets/fuzz_target.h"
#include "nonogram/non_format.h"
#include "nonogram/propagator.h"
#include "nonogram/puzzle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto puzzle = nonogram::ParseNon(fuzz::AsText(data, size));
  if (!puzzle) return 0;
  const auto again = nonogram::ParseNon(nonogram::FormatNon(puzzle.value()));
  if (!again || !(again.value() == puzzle.value())) fuzz::Fail(".non round trip");
  if (nonogram::ValidatePuzzle(puzzle.value()).empty() && puzzle.value().width <= 30 && puzzle.value().height <= 30)
  {
    nonogram::Board board(puzzle.value().width, puzzle.value().height);
    nonogram::PropagationStats stats;
    (void)nonogram::Propagator(puzzle.value()).Run(board, stats);
  }
  return 0;
}
