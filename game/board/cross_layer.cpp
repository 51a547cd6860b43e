/*
 * Keeps a table of cross widgets by cell in step with the board's changes, borrowing from a pool
 * and giving back. The table and the pool are reset together, so no cell of a new board points at
 * a mark of the last one.
 */
#include "game/board/cross_layer.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

namespace Gridlo {

CrossLayer::CrossLayer(const eng::Prefab<CrossMark>& crossMarkTemplate, eng::RectTransform& cellsRect)
    : cellsRect_(cellsRect), pool_(crossMarkTemplate, 50, 20, &cellsRect) {}

void CrossLayer::SetUp(int width, int height, float cellSize) {
  pool_.CollectionAll();
  width_ = width;
  height_ = height;
  cellSize_ = cellSize;
  marks_.assign(static_cast<std::size_t>(width * height), nullptr);
}

const CrossMark* CrossLayer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
  return marks_[static_cast<std::size_t>(y * width_ + x)];
}

void CrossLayer::Show(const CellMotionInfo& change) {
  const int x = change.IndexX();
  const int y = change.IndexY();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  CrossMark*& mark = marks_[static_cast<std::size_t>(y * width_ + x)];
  const bool wasCrossed = change.PrevState == CellState::Cross;
  const bool leavesWrong = change.PrevState == CellState::Wrong && change.NextState != CellState::Wrong;
  // A crossed cell gives its mark back even when it turns Wrong, because the colour is chosen in
  // SetUp: Cross to Wrong returns the white mark and sets up a red one. Wrong to Wrong keeps the
  // mark it has.
  if (mark && (wasCrossed || leavesWrong)) {
    pool_.Push(mark);
    mark = nullptr;
  }
  const bool crossed = change.NextState == CellState::Cross || change.NextState == CellState::Wrong;
  if (!crossed || mark) return;
  mark = pool_.Pop();
  mark->SetUp(cellsRect_, {static_cast<float>(x) * cellSize_, static_cast<float>(y) * cellSize_},
              {cellSize_, cellSize_}, change.NextState == CellState::Wrong);
}

}  // namespace Gridlo
