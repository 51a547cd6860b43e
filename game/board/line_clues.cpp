/*
 * Turns lines of cells into clue runs. Rows and columns share one walker and differ only in the
 * order of positions they feed it, and the whole-board functions call the line functions for each
 * y and x.
 */
#include "game/board/line_clues.h"

#include <cstddef>

namespace Gridlo {
namespace {

// Walks `count` cells in the order positionOf gives and collects each run as (its first
// position in walking order, its length).
template <typename PositionOf, typename IsColoured>
LogicDatas CollectRuns(int count, PositionOf positionOf, IsColoured isColoured) {
  LogicDatas runs;
  int start = 0;
  int length = 0;
  for (int i = 0; i < count; ++i) {
    const int position = positionOf(i);
    if (isColoured(position)) {
      // Stores the position, not the step i. In a column of height 5 with y = 4, 3 and 1 coloured,
      // the walk goes 4 to 0 and yields (4, 2) and (1, 1).
      if (length == 0) start = position;
      ++length;
    } else if (length > 0) {
      runs.emplace_back(start, length);
      length = 0;
    }
  }
  // A run that reaches the last cell meets no uncoloured cell to close it, so it is closed here.
  if (length > 0) runs.emplace_back(start, length);
  if (runs.empty()) runs.emplace_back(0, 0);
  return runs;
}

}  // namespace

LogicDatas CreateHorizontalLogicDatas(int y, int width, const CellChecker& cellChecker) {
  return CollectRuns(
      width, [](int i) { return i; }, [&](int x) { return cellChecker(x, y); });
}

LogicDatas CreateVerticalLogicDatas(int x, int height, const CellChecker& cellChecker) {
  return CollectRuns(
      height, [height](int i) { return height - 1 - i; }, [&](int y) { return cellChecker(x, y); });
}

bool IsEmptyLine(const LogicDatas& logicDatas) {
  return logicDatas.size() == 1 && logicDatas.front().Length() == 0;
}

LineClues ComputeLineClues(int width, int height, const CellChecker& cellChecker) {
  LineClues clues;
  // A negative size would become a huge unsigned number in the cast, so it is taken as zero.
  clues.rows.reserve(static_cast<std::size_t>(height > 0 ? height : 0));
  clues.columns.reserve(static_cast<std::size_t>(width > 0 ? width : 0));
  for (int y = 0; y < height; ++y) {
    clues.rows.push_back(CreateHorizontalLogicDatas(y, width, cellChecker));
  }
  for (int x = 0; x < width; ++x) {
    clues.columns.push_back(CreateVerticalLogicDatas(x, height, cellChecker));
  }
  return clues;
}

LineClues ComputeLineClues(const CellGrid& grid) {
  const int height = static_cast<int>(grid.size());
  const int width = grid.empty() ? 0 : static_cast<int>(grid.front().size());
  return ComputeLineClues(width, height, [&grid](int x, int y) {
    const auto& row = grid[static_cast<std::size_t>(y)];
    const auto column = static_cast<std::size_t>(x);
    // A row shorter than the first reads as uncoloured past its end.
    return column < row.size() && row[column];
  });
}

}  // namespace Gridlo
