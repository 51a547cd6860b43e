// Run directions of a drag, and the sides of an area a point lies outside of.
#pragma once

#include <cstdint>

namespace Gridlo {

enum class TouchDir : std::int32_t { None = 0, Left = 1, Right = 2, Down = 4, Up = 8, All = 2147483647 };

constexpr TouchDir operator|(TouchDir a, TouchDir b) {
  return static_cast<TouchDir>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasDir(TouchDir set, TouchDir flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

}  // namespace Gridlo
