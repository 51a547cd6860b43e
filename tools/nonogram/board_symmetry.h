// The eight ways a board can be turned or mirrored onto a board of the same cells. A player
// solving a panel that is another panel turned over solves the same puzzle twice.
#pragma once

#include <array>
#include <string_view>

#include "nonogram/puzzle.h"

namespace nonogram {

enum class Symmetry {
  Same,
  MirroredLeftToRight,
  FlippedUpsideDown,
  TurnedHalfway,
  TurnedClockwise,
  TurnedAnticlockwise,
  MirroredOnTheMainDiagonal,
  MirroredOnTheOtherDiagonal,
};

inline constexpr std::array<Symmetry, 8> kAllSymmetries = {
    Symmetry::Same,           Symmetry::MirroredLeftToRight,
    Symmetry::FlippedUpsideDown, Symmetry::TurnedHalfway,
    Symmetry::TurnedClockwise, Symmetry::TurnedAnticlockwise,
    Symmetry::MirroredOnTheMainDiagonal, Symmetry::MirroredOnTheOtherDiagonal,
};

// How a fault names it: "mirrored left to right", "turned clockwise", ...; empty for Same.
std::string_view DescribeSymmetry(Symmetry symmetry);

// The board seen through `symmetry`; a quarter turn or a diagonal mirror swaps its sides.
Board Transformed(const Board& board, Symmetry symmetry);

}  // namespace nonogram
