/*
 * Decides marking with pure functions: one picks the change from a stroke's first cell, another
 * lists the stroke's cells, and a third says for a single cell whether it takes that change. The
 * progress functions turn a board's states into digits and back, checking the text on the way in.
 */
#include "game/board/marking_rules.h"

#include <algorithm>

namespace Gridlo {

// The result is a request, which even the first cell may refuse: the colour tool on a Cross asks
// for None, but PossibleChangeCellState lets only the cross tool erase a Cross.
CellState CalcChangedCellState(CellState firstCell, bool useColorFill, bool autoCheck) {
  switch (firstCell) {
    case CellState::None: return useColorFill ? CellState::Color : CellState::Cross;
    // Under auto-check a coloured cell is known good, so the colour tool keeps colouring.
    case CellState::Color: return (useColorFill && autoCheck) ? CellState::Color : CellState::None;
    case CellState::Cross:
    case CellState::Wrong: return CellState::None;
  }
  return CellState::None;
}

bool PossibleChangeCellState(CellState state, CellState change, bool useColorFill, bool autoCheck) {
  if (state == change || state == CellState::Wrong) return false;
  if (change == CellState::Color || change == CellState::Cross) return state == CellState::None;
  if (change == CellState::None) {
    // Each tool erases its own kind of mark, and under auto-check a coloured cell stays.
    if (state == CellState::Color) return useColorFill && !autoCheck;
    if (state == CellState::Cross) return !useColorFill;
  }
  return false;
}

// Cells are not clipped to a board: Left from x = 1 with length 3 gives x = 1, 0, -1.
std::vector<CellIndex> StrokeCells(TouchDir touchDir, CellIndex first, int length) {
  int dx = 0;
  int dy = 0;
  switch (touchDir) {
    case TouchDir::Left: dx = -1; break;
    case TouchDir::Right: dx = 1; break;
    case TouchDir::Down: dy = -1; break;
    default: dy = 1; break;
  }
  std::vector<CellIndex> cells;
  // A negative length would turn into a huge unsigned size here; clamped to 0, it yields an empty
  // stroke.
  cells.reserve(static_cast<std::size_t>(std::max(length, 0)));
  for (int i = 0; i < length; ++i) cells.push_back({first.x + dx * i, first.y + dy * i});
  return cells;
}

// The digits are the enum's numeric values, so renumbering CellState would change the meaning of
// saved progress.
std::string ProgressText(const std::vector<CellState>& states) {
  std::string text;
  text.reserve(states.size());
  for (CellState s : states) text.push_back(static_cast<char>('0' + static_cast<int>(s)));
  return text;
}

eng::Result<std::vector<CellState>> ParseProgress(std::string_view progress, int width, int height) {
  const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // The sign tests are needed beside the length test: -5 by -5 wraps round to an expected 25.
  if (width <= 0 || height <= 0 || progress.size() != expected)
    return eng::Error{"holds " + std::to_string(progress.size()) + " cells where the board has " + std::to_string(expected)};
  std::vector<CellState> states;
  states.reserve(expected);
  for (std::size_t i = 0; i < progress.size(); ++i) {
    const char c = progress[i];
    if (c < '0' || c > '3') return eng::Error{"has a character other than 0 to 3 at position " + std::to_string(i)};
    states.push_back(static_cast<CellState>(c - '0'));
  }
  return states;
}

}  // namespace Gridlo
