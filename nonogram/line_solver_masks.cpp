// The line solver on bit masks: bit i of a position mask stands for "i cells from the
// line's start" (0 to n), bit c of a cell mask for cell c. The tables of the general method
// become one mask per run. A line of up to 62 cells takes one 64-bit word; longer ones take
// several words (WideMask), with the same steps.
#include <array>
#include <bit>
#include <cstdint>

#include "nonogram/line_solver.h"

namespace nonogram {
namespace {

using Word = std::uint64_t;
constexpr std::size_t kWordBits = 64;

Word ReverseWord(Word x) {
  x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
  x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
  x = ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((x & 0x0F0F0F0F0F0F0F0FULL) << 4);
  x = ((x >> 8) & 0x00FF00FF00FF00FFULL) | ((x & 0x00FF00FF00FF00FFULL) << 8);
  x = ((x >> 16) & 0x0000FFFF0000FFFFULL) | ((x & 0x0000FFFF0000FFFFULL) << 16);
  return (x >> 32) | (x << 32);
}

// W words as one number, word 0 the lowest: what a line of more than 62 cells needs. Like
// a plain integer it starts uninitialised (the sweeps' tables are written before they are
// read, and clearing them would cost more than the solving); Zero() is the cleared one.
template <std::size_t W>
struct WideMask {
  std::array<Word, W> w;

  static WideMask Zero() {
    WideMask m;
    m.w.fill(0);
    return m;
  }
  static WideMask Bit(std::size_t i) {
    WideMask m = Zero();
    m.w[i / kWordBits] = Word{1} << (i % kWordBits);
    return m;
  }
  // Bits 0 to count - 1.
  static WideMask Low(std::size_t count) {
    WideMask m = Zero();
    for (std::size_t i = 0; i < W; ++i) {
      const std::size_t from = i * kWordBits;
      if (count >= from + kWordBits) m.w[i] = ~Word{0};
      else if (count > from) m.w[i] = (Word{1} << (count - from)) - 1;
    }
    return m;
  }
  bool Test(std::size_t i) const { return (w[i / kWordBits] >> (i % kWordBits) & 1) != 0; }
  void Set(std::size_t i) { w[i / kWordBits] |= Word{1} << (i % kWordBits); }
  bool Any() const {
    for (Word x : w)
      if (x != 0) return true;
    return false;
  }

  friend WideMask operator&(WideMask a, const WideMask& b) {
    for (std::size_t i = 0; i < W; ++i) a.w[i] &= b.w[i];
    return a;
  }
  friend WideMask operator|(WideMask a, const WideMask& b) {
    for (std::size_t i = 0; i < W; ++i) a.w[i] |= b.w[i];
    return a;
  }
  friend WideMask operator^(WideMask a, const WideMask& b) {
    for (std::size_t i = 0; i < W; ++i) a.w[i] ^= b.w[i];
    return a;
  }
  WideMask operator~() const {
    WideMask m;
    for (std::size_t i = 0; i < W; ++i) m.w[i] = ~w[i];
    return m;
  }
  WideMask& operator&=(const WideMask& b) { return *this = *this & b; }
  WideMask& operator|=(const WideMask& b) { return *this = *this | b; }
  friend WideMask operator+(const WideMask& a, const WideMask& b) {
    WideMask sum;
    Word carry = 0;
    for (std::size_t i = 0; i < W; ++i) {
      const Word partial = a.w[i] + b.w[i];
      const Word total = partial + carry;
      carry = (partial < a.w[i] ? 1 : 0) | (total < partial ? 1 : 0);
      sum.w[i] = total;
    }
    return sum;
  }
  // Shifts by less than a word, the common case, run on fixed word positions so the words
  // stay in registers; (x >> 1) >> (63 - bits) is x >> (64 - bits), and 0 for bits 0.
  friend WideMask operator<<(const WideMask& a, std::size_t k) {
    if (k >= kWordBits) return ShiftWordsUp(a, k / kWordBits) << (k % kWordBits);
    WideMask m;
    m.w[0] = a.w[0] << k;
    for (std::size_t i = 1; i < W; ++i) m.w[i] = (a.w[i] << k) | ((a.w[i - 1] >> 1) >> (63 - k));
    return m;
  }
  friend WideMask operator>>(const WideMask& a, std::size_t k) {
    if (k >= kWordBits) return ShiftWordsDown(a, k / kWordBits) >> (k % kWordBits);
    WideMask m;
    for (std::size_t i = 0; i + 1 < W; ++i) m.w[i] = (a.w[i] >> k) | ((a.w[i + 1] << 1) << (63 - k));
    m.w[W - 1] = a.w[W - 1] >> k;
    return m;
  }
  static WideMask ShiftWordsUp(const WideMask& a, std::size_t words) {
    WideMask m = Zero();
    for (std::size_t i = words; i < W; ++i) m.w[i] = a.w[i - words];
    return m;
  }
  static WideMask ShiftWordsDown(const WideMask& a, std::size_t words) {
    WideMask m = Zero();
    for (std::size_t i = 0; i + words < W; ++i) m.w[i] = a.w[i + words];
    return m;
  }
  // Bits 0 to count - 1 in the opposite order; the rest cleared.
  WideMask ReverseLow(std::size_t count) const {
    WideMask reversed;
    for (std::size_t i = 0; i < W; ++i) reversed.w[W - 1 - i] = ReverseWord(w[i]);
    return reversed >> (W * kWordBits - count);
  }
  template <class F>
  void ForEachBit(F&& f) const {
    for (std::size_t i = 0; i < W; ++i)
      for (Word bits = w[i]; bits != 0; bits &= bits - 1)
        f(i * kWordBits + static_cast<std::size_t>(std::countr_zero(bits)));
  }
};

// One word: the same interface on a plain integer, so the common short line costs what it
// always did.
struct NarrowMask {
  Word w;

  static NarrowMask Zero() { return {0}; }
  static NarrowMask Bit(std::size_t i) { return {Word{1} << i}; }
  static NarrowMask Low(std::size_t count) { return {count >= kWordBits ? ~Word{0} : (Word{1} << count) - 1}; }
  bool Test(std::size_t i) const { return (w >> i & 1) != 0; }
  void Set(std::size_t i) { w |= Word{1} << i; }
  bool Any() const { return w != 0; }
  friend NarrowMask operator&(NarrowMask a, NarrowMask b) { return {a.w & b.w}; }
  friend NarrowMask operator|(NarrowMask a, NarrowMask b) { return {a.w | b.w}; }
  friend NarrowMask operator^(NarrowMask a, NarrowMask b) { return {a.w ^ b.w}; }
  NarrowMask operator~() const { return {~w}; }
  NarrowMask& operator&=(NarrowMask b) { w &= b.w; return *this; }
  NarrowMask& operator|=(NarrowMask b) { w |= b.w; return *this; }
  friend NarrowMask operator+(NarrowMask a, NarrowMask b) { return {a.w + b.w}; }
  friend NarrowMask operator<<(NarrowMask a, std::size_t k) { return {k >= kWordBits ? 0 : a.w << k}; }
  friend NarrowMask operator>>(NarrowMask a, std::size_t k) { return {k >= kWordBits ? 0 : a.w >> k}; }
  NarrowMask ReverseLow(std::size_t count) const { return {ReverseWord(w) >> (kWordBits - count)}; }
  template <class F>
  void ForEachBit(F&& f) const {
    for (Word bits = w; bits != 0; bits &= bits - 1) f(static_cast<std::size_t>(std::countr_zero(bits)));
  }
};

// Every position reachable from a seed by stepping up through allowed positions. Adding a
// seed's next bit to a block of allowed bits carries through exactly that block.
template <class Mask>
Mask FillUp(const Mask& seeds, const Mask& allowed) {
  const Mask open = allowed & ~seeds;
  return seeds | (((open + (seeds << 1)) ^ open) & open);
}

// Bit c set when the `length` cells ending at cell c are all set in `cells`.
template <class Mask>
Mask RunsEndingAt(const Mask& cells, int length) {
  Mask runs = cells;
  int covered = 1;
  while (covered * 2 <= length) {
    runs &= runs << static_cast<std::size_t>(covered);
    covered *= 2;
  }
  if (covered < length) runs &= runs << static_cast<std::size_t>(length - covered);
  return runs;
}

// Bits s to s + length - 1 for every bit s of `starts`.
template <class Mask>
Mask Spread(const Mask& starts, int length) {
  Mask covered = starts;
  int width = 1;
  while (width * 2 <= length) {
    covered |= covered << static_cast<std::size_t>(width);
    width *= 2;
  }
  if (width < length) covered |= covered << static_cast<std::size_t>(length - width);
  return covered;
}

// Left uninitialised on purpose: Reach writes every entry up to the clue's length before it
// is read, and clearing them cost more than the solving itself.
template <class Mask, std::size_t Runs>
struct Sweep {
  std::array<Mask, Runs + 1> reach;  // reach[j]: the first j runs fit in [0, i)
  std::array<Mask, Runs> gap;        // gap[j]: run j may start at s
  std::array<Mask, Runs> fits;       // fits[j]: run j fits in the cells just before i
};

// One direction of the line: cell masks of cells that are not filled and not empty.
template <class Mask, std::size_t Runs>
void Reach(std::span<const int> clue, std::size_t n, const Mask& notFilled, const Mask& notEmpty,
           Sweep<Mask, Runs>& sweep) {
  const Mask positions = Mask::Low(n + 1);
  const Mask step = (notFilled << 1) & positions;  // may go from i - 1 to i
  sweep.reach[0] = FillUp(Mask::Bit(0), step);
  for (std::size_t j = 0; j < clue.size(); ++j) {
    const auto length = static_cast<std::size_t>(clue[j]);
    sweep.gap[j] = j == 0 ? sweep.reach[0] : ((sweep.reach[j] & notFilled) << 1);
    sweep.fits[j] = (RunsEndingAt(notEmpty, clue[j]) << 1) & positions;
    const Mask ends = sweep.fits[j] & (sweep.gap[j] << length);
    sweep.reach[j + 1] = FillUp(ends, step);
  }
}

// Lines of up to `MaxCells` cells, positions 0 to n and a carry bit inside the mask.
template <class Mask, std::size_t MaxCells>
LineOutcome SolveOnMasks(std::span<const int> clue, std::span<Cell> line) {
  constexpr std::size_t kRuns = MaxCells / 2 + 1;
  const std::size_t n = line.size();
  const std::size_t k = clue.size();
  Mask filled = Mask::Zero();
  Mask empty = Mask::Zero();
  for (std::size_t c = 0; c < n; ++c) {
    if (line[c] == Cell::Filled) filled.Set(c);
    if (line[c] == Cell::Empty) empty.Set(c);
  }
  const Mask cells = Mask::Low(n);
  const Mask unknown = cells & ~filled & ~empty;
  if (!unknown.Any()) {
    // Nothing to find: the runs must be the clue.
    std::size_t count = 0;
    int run = 0;
    for (std::size_t c = 0; c <= n; ++c) {
      if (c < n && filled.Test(c)) {
        ++run;
        continue;
      }
      if (run == 0) continue;
      if (count == k || clue[count] != run) return {false, false};
      ++count;
      run = 0;
    }
    return {count == k, false};
  }

  Sweep<Mask, kRuns> forward;
  Reach(clue, n, cells & ~filled, cells & ~empty, forward);
  if (!forward.reach[k].Test(n)) return {false, false};

  // The line read from its end: cell c becomes cell n - 1 - c.
  const Mask filledReversed = filled.ReverseLow(n);
  const Mask emptyReversed = empty.ReverseLow(n);
  std::array<int, kRuns> reversedClue;
  for (std::size_t j = 0; j < k; ++j) reversedClue[j] = clue[k - 1 - j];
  Sweep<Mask, kRuns> backwardReversed;
  Reach(std::span<const int>(reversedClue.data(), k), n, cells & ~filledReversed, cells & ~emptyReversed,
        backwardReversed);
  // backward[j]: runs j and after fit in [i, n); position i of the line is position n - i
  // of the reversed line.
  std::array<Mask, kRuns + 1> backward;
  for (std::size_t j = 0; j <= k; ++j) backward[j] = backwardReversed.reach[k - j].ReverseLow(n + 1);

  const Mask notFilled = cells & ~filled;
  Mask canBeEmpty = Mask::Zero();
  for (std::size_t j = 0; j <= k; ++j) canBeEmpty |= forward.reach[j] & (backward[j] >> 1);
  canBeEmpty &= notFilled;

  Mask canFill = Mask::Zero();
  for (std::size_t j = 0; j < k; ++j) {
    const auto length = static_cast<std::size_t>(clue[j]);
    const Mask after = j + 1 == k ? backward[k] : (notFilled & (backward[j + 1] >> 1));
    const Mask starts = forward.gap[j] & (forward.fits[j] >> length) & (after >> length);
    canFill |= Spread(starts, clue[j]);
  }

  const Mask becomeFilled = unknown & canFill & ~canBeEmpty;
  const Mask becomeEmpty = unknown & canBeEmpty & ~canFill;
  becomeFilled.ForEachBit([&](std::size_t c) { line[c] = Cell::Filled; });
  becomeEmpty.ForEachBit([&](std::size_t c) { line[c] = Cell::Empty; });
  return {true, (becomeFilled | becomeEmpty).Any()};
}

}  // namespace

LineOutcome LineSolver::SolveByMasks(std::span<const int> clue, std::span<Cell> line) {
  const std::size_t n = line.size();
  if (n > kMaskLineLimit || !RunsCanFit(clue, n)) return {false, false};
  if (n == 0) return {true, false};
  if (n <= 62) return SolveOnMasks<NarrowMask, 62>(clue, line);
  if (n <= 126) return SolveOnMasks<WideMask<2>, 126>(clue, line);
  return SolveOnMasks<WideMask<4>, kMaskLineLimit>(clue, line);
}

}  // namespace nonogram
