#include "game/ui/how_to_lines.h"

namespace HowToLines {

const std::vector<PageLines>& Table() {
  static const std::vector<PageLines> table = {
      {{-1, -1}}, {{-1, -1}}, {{-1, -1}},       // a marking action is enough
      {{-1, 0}},  {{-1, 1}},  {{2, -1}},        // the bottom rows, the middle column
      {{0, 0}, {0, 1}}, {{4, 0}, {4, 1}},       // the outer columns
      {{1, 0}},   {{3, 0}},                     // the inner columns
  };
  return table;
}

}  // namespace HowToLines
