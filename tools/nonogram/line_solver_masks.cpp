// The line solver on bit masks: bit i of a position mask stands for "i cells from the
// line's start" (0 to n), bit c of a cell mask for cell c. The tables of the general method
// become one mask per run.
#include <array>
#include <bit>
#include <cstdint>

#include "tools/nonogram/line_solver.h"

namespace nonogram {
namespace {

using Mask = std::uint64_t;
constexpr std::size_t kMaxRuns = kMaskLineLimit / 2 + 1;

Mask Reverse(Mask x) {
  x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
  x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
  x = ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((x & 0x0F0F0F0F0F0F0F0FULL) << 4);
  x = ((x >> 8) & 0x00FF00FF00FF00FFULL) | ((x & 0x00FF00FF00FF00FFULL) << 8);
  x = ((x >> 16) & 0x0000FFFF0000FFFFULL) | ((x & 0x0000FFFF0000FFFFULL) << 16);
  return (x >> 32) | (x << 32);
}

// Every position reachable from a seed by stepping up through allowed positions. Adding a
// seed's next bit to a block of allowed bits carries through exactly that block.
Mask FillUp(Mask seeds, Mask allowed) {
  const Mask open = allowed & ~seeds;
  return seeds | (((open + (seeds << 1)) ^ open) & open);
}

// Bit c set when the `length` cells ending at cell c are all set in `cells`.
Mask RunsEndingAt(Mask cells, int length) {
  Mask runs = cells;
  int covered = 1;
  while (covered * 2 <= length) {
    runs &= runs << covered;
    covered *= 2;
  }
  if (covered < length) runs &= runs << (length - covered);
  return runs;
}

// Bits s to s + length - 1 for every bit s of `starts`.
Mask Spread(Mask starts, int length) {
  Mask covered = starts;
  int width = 1;
  while (width * 2 <= length) {
    covered |= covered << width;
    width *= 2;
  }
  if (width < length) covered |= covered << (length - width);
  return covered;
}

// Left uninitialised on purpose: Reach writes every entry up to the clue's length before it
// is read, and clearing them cost more than the solving itself.
struct Sweep {
  std::array<Mask, kMaxRuns + 1> reach;  // reach[j]: the first j runs fit in [0, i)
  std::array<Mask, kMaxRuns> gap;        // gap[j]: run j may start at s
  std::array<Mask, kMaxRuns> fits;       // fits[j]: run j fits in the cells just before i
};

// One direction of the line: cell masks of cells that are not filled and not empty.
void Reach(std::span<const int> clue, std::size_t n, Mask notFilled, Mask notEmpty, Sweep& sweep) {
  const Mask positions = (Mask{2} << n) - 1;
  const Mask step = (notFilled << 1) & positions;  // may go from i - 1 to i
  sweep.reach[0] = FillUp(1, step);
  for (std::size_t j = 0; j < clue.size(); ++j) {
    const int length = clue[j];
    sweep.gap[j] = j == 0 ? sweep.reach[0] : ((sweep.reach[j] & notFilled) << 1);
    sweep.fits[j] = (RunsEndingAt(notEmpty, length) << 1) & positions;
    const Mask ends = sweep.fits[j] & (sweep.gap[j] << length);
    sweep.reach[j + 1] = FillUp(ends, step);
  }
}

}  // namespace

LineOutcome LineSolver::SolveByMasks(std::span<const int> clue, std::span<Cell> line) {
  const std::size_t n = line.size();
  const std::size_t k = clue.size();
  if (n > kMaskLineLimit || !RunsCanFit(clue, n)) return {false, false};
  if (n == 0) return {true, false};
  Mask filled = 0;
  Mask empty = 0;
  for (std::size_t c = 0; c < n; ++c) {
    filled |= Mask{line[c] == Cell::Filled} << c;
    empty |= Mask{line[c] == Cell::Empty} << c;
  }
  const Mask cells = (Mask{1} << n) - 1;
  const Mask unknown = cells & ~filled & ~empty;
  // The line read from its end: cell c becomes cell n - 1 - c.
  const Mask filledReversed = Reverse(filled) >> (64 - n);
  const Mask emptyReversed = Reverse(empty) >> (64 - n);
  if (unknown == 0) {
    // Nothing to find: the runs must be the clue.
    std::array<int, kMaxRuns + 1> runs{};
    std::size_t count = 0;
    for (std::size_t c = 0; c < n; ++c) {
      if ((filled >> c & 1) == 0) continue;
      if (c == 0 || (filled >> (c - 1) & 1) == 0) {
        if (count == k) return {false, false};
        runs[count++] = 0;
      }
      ++runs[count - 1];
    }
    if (count != k) return {false, false};
    for (std::size_t j = 0; j < k; ++j) {
      if (runs[j] != clue[j]) return {false, false};
    }
    return {true, false};
  }

  Sweep forward;
  Reach(clue, n, cells & ~filled, cells & ~empty, forward);
  if ((forward.reach[k] >> n & 1) == 0) return {false, false};

  std::array<int, kMaxRuns> reversedClue;
  for (std::size_t j = 0; j < k; ++j) reversedClue[j] = clue[k - 1 - j];
  Sweep backwardReversed;
  Reach(std::span<const int>(reversedClue.data(), k), n, cells & ~filledReversed,
        cells & ~emptyReversed, backwardReversed);
  // backward[j]: runs j and after fit in [i, n); position i of the line is position n - i
  // of the reversed line.
  std::array<Mask, kMaxRuns + 1> backward;
  for (std::size_t j = 0; j <= k; ++j)
    backward[j] = Reverse(backwardReversed.reach[k - j]) >> (63 - n);

  const Mask notFilled = cells & ~filled;
  Mask canBeEmpty = 0;
  for (std::size_t j = 0; j <= k; ++j) canBeEmpty |= forward.reach[j] & (backward[j] >> 1);
  canBeEmpty &= notFilled;

  Mask canFill = 0;
  for (std::size_t j = 0; j < k; ++j) {
    const int length = clue[j];
    const Mask after = j + 1 == k ? backward[k] : (notFilled & (backward[j + 1] >> 1));
    const Mask starts = forward.gap[j] & (forward.fits[j] >> length) & (after >> length);
    canFill |= Spread(starts, length);
  }

  const Mask becomeFilled = unknown & canFill & ~canBeEmpty;
  const Mask becomeEmpty = unknown & canBeEmpty & ~canFill;
  for (Mask bits = becomeFilled; bits != 0; bits &= bits - 1) {
    line[static_cast<std::size_t>(std::countr_zero(bits))] = Cell::Filled;
  }
  for (Mask bits = becomeEmpty; bits != 0; bits &= bits - 1) {
    line[static_cast<std::size_t>(std::countr_zero(bits))] = Cell::Empty;
  }
  return {true, (becomeFilled | becomeEmpty) != 0};
}

}  // namespace nonogram
