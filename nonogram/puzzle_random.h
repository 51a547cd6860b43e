// The random source of generated puzzles: the same numbers from a seed on every platform
// (the browser build included), which the standard library's distributions do not promise.
#pragma once

#include <cstdint>

namespace nonogram {

// SplitMix64: a 64-bit state stepped by a constant, then mixed.
class PuzzleRandom {
 public:
  explicit PuzzleRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // Uniform in [0, bound), bound > 0; exact (no modulo bias), so every platform agrees.
  std::uint32_t Below(std::uint32_t bound);
  // True with probability numerator / denominator.
  bool Chance(std::uint32_t numerator, std::uint32_t denominator) {
    return Below(denominator) < numerator;
  }

 private:
  std::uint64_t state_;
};

// Mixes several numbers into one seed, so each attempt of a puzzle draws its own numbers.
std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b);

}  // namespace nonogram
