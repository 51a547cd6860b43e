// Uniform random numbers. One engine-wide source serves the game (hint picks, sparks,
// pitches); `--seed` makes it repeatable. Tests make their own instances.
#pragma once

#include <array>
#include <cstdint>

namespace eng {

class Random {
 public:
  // Seeded from the operating system's entropy.
  Random();
  explicit Random(std::uint64_t seed);

  static Random& Shared();

  void Seed(std::uint64_t seed);

  // Uniform in [0, 1).
  float Value();
  // Uniform integer in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max); `min` when the range is empty.
  float Range(float min, float max);
  std::uint64_t NextBits();

 private:
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace eng
