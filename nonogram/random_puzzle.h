// Random puzzles that line logic alone solves, in three difficulties, the same for a seed
// on every platform.
//
// Difficulty is the number of sweeps (all rows, then all columns, as `RateByLines`
// counts them) a player needs. Bigger boards need more sweeps for the same kind of picture,
// so each difficulty is a band of sweeps that grows with the board's longer side.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "nonogram/puzzle.h"

namespace nonogram {

enum class Difficulty { Easy, Medium, Hard };

// "easy", "medium", "hard".
std::string_view DifficultyName(Difficulty difficulty);
std::optional<Difficulty> DifficultyFromName(std::string_view name);

inline constexpr int kMinRandomSide = 5;
inline constexpr int kMaxRandomSide = 30;

struct RandomPuzzleRequest {
  int width = 10;
  int height = 10;
  Difficulty difficulty = Difficulty::Easy;
  std::uint64_t seed = 0;
};

// The sweeps a puzzle of this difficulty and size takes, both ends included.
struct SweepBand {
  int fewest = 1;
  int most = 1;

  bool Holds(int sweeps) const { return sweeps >= fewest && sweeps <= most; }
};

SweepBand SweepBandFor(int width, int height, Difficulty difficulty);

struct RandomPuzzle {
  Board solution;
  Puzzle clues;
  int sweeps = 0;
  int attempts = 0;  // pictures drawn before one fell in the band
};

// Sides from kMinRandomSide to kMaxRandomSide. Always unique by lines; in the band unless no
// attempt within the limit reached it, when the attempt nearest the band is taken.
RandomPuzzle GenerateRandomPuzzle(const RandomPuzzleRequest& request);

}  // namespace nonogram
