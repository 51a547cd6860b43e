/*
 * Steps a 64-bit state and scrambles it into each output; the arithmetic is unsigned, so it wraps
 * by definition and a seed repeats its sequence.
 */
#include "nonogram/puzzle_random.h"

namespace nonogram {

std::uint64_t PuzzleRandom::Next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint32_t PuzzleRandom::Below(std::uint32_t bound) {
  // Rejects the top sliver of 32-bit values that would favour small results.
  const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
  for (;;) {
    const auto value = static_cast<std::uint32_t>(Next() >> 32);
    // The high half becomes the result and the low half decides rejection: for bound 3 the limit
    // is 1, so only value 0 is redrawn.
    const std::uint64_t product = static_cast<std::uint64_t>(value) * bound;
    if (static_cast<std::uint32_t>(product) >= limit) {
      return static_cast<std::uint32_t>(product >> 32);
    }
  }
}

std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b) {
  PuzzleRandom random(a ^ (b * 0xD1B54A32D192ED03ULL));
  return random.Next();
}

}  // namespace nonogram
