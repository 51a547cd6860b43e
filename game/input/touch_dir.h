// A run's direction on the board, and the sides of an area a point lies outside of; the
// cell index that drag, pad and board rules share.
#pragma once

#include <cstdint>

namespace Gridlo {

// A flag set: as a direction exactly one of Left, Right, Down, Up; as sides any mix.
enum class TouchDir : std::int32_t {
  None = 0,
  Left = 1,
  Right = 2,
  Down = 4,
  Up = 8,
  All = 2147483647,
};

constexpr TouchDir operator|(TouchDir a, TouchDir b) {
  return static_cast<TouchDir>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TouchDir operator&(TouchDir a, TouchDir b) {
  return static_cast<TouchDir>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr TouchDir& operator|=(TouchDir& a, TouchDir b) { return a = a | b; }
constexpr bool HasFlag(TouchDir set, TouchDir flag) { return (set & flag) == flag && flag != TouchDir::None; }

// Cell (x, y): x counts columns from 0 at the left, y rows from 0 at the bottom.
struct CellIndex {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const CellIndex&) const = default;
};

}  // namespace Gridlo
