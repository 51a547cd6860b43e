#include "engine/platform/random.h"

#include <cmath>
#include <random>

namespace eng {
namespace {

// Spreads one 64-bit seed over the generator's state, so that nearby seeds give
// unrelated sequences.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Random::Random() : Random(EntropySeed()) {}

Random::Random(std::uint64_t seed) { Seed(seed); }

Random& Random::Shared() {
  static Random shared;
  return shared;
}

void Random::Seed(std::uint64_t seed) {
  for (auto& word : state_) word = SplitMix64(seed);
}

// xoshiro256**: fast, well distributed, and the same sequence on every platform
// (unlike the standard library's distributions).
std::uint64_t Random::NextBits() {
  std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

float Random::Value() {
  // The top 24 bits fill a float's mantissa exactly, so 1 can never come out.
  return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely whatever the span.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  float value = min + (max - min) * Value();
  // Rounding can land on `max` when the range is tiny compared with `min`.
  return value < max ? value : std::nextafter(max, min);
}

}  // namespace eng
