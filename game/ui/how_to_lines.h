// The clue lines each tutorial page waits for before it moves on by itself: pairs of
// (column, row), -1 naming no line. Pages 0 to 2 wait for nothing but a marking action.
#pragma once

#include <vector>

namespace HowToLines {

struct CheckLine {
  int column = -1;
  int row = -1;
  bool operator==(const CheckLine&) const = default;
};
using PageLines = std::vector<CheckLine>;

inline constexpr int PAGE_COUNT = 10;

// One list per page, in page order.
const std::vector<PageLines>& Table();

}  // namespace HowToLines
