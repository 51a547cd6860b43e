// The board's crosses: one pooled cross widget on each crossed or wrong cell, placed in
// the checker's rectangle (origin at the cells' bottom-left corner).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/prefab.h"
#include "game/app/obj_pool.h"
#include "game/board/cell_motion_info.h"
#include "game/board/cross_mark.h"

namespace Gridlo {

class CrossLayer {
 public:
  CrossLayer(const eng::Prefab<CrossMark>& crossMarkTemplate, eng::RectTransform& cellsRect);

  // An empty board of that many cells, each `cellSize` board units wide.
  void SetUp(int width, int height, float cellSize);
  // One cell change as the board made it.
  void Show(const CellMotionInfo& change);
  // Null where the cell shows no cross.
  const CrossMark* At(int x, int y) const;

 private:
  eng::RectTransform& cellsRect_;
  MonoObjPool<CrossMark> pool_;
  std::vector<CrossMark*> marks_;  // [y * width + x]
  int width_ = 0;
  int height_ = 0;
  float cellSize_ = 0;
};

}  // namespace Gridlo
