/*
 * Builds four thin bars that ignore taps, stretches them to the cell size, then moves them as one
 * by moving their parent. SetCell changes the position and never the size, so SetUp has to run
 * before the frame is shown.
 */
#include "game/input/selected_cell_grid.h"

#include "engine/core/game_object.h"

namespace Gridlo {

void SelectedCellGrid::Initialize() {
  if (childs[0]) return;  // the bars are made once
  eng::RectTransform& own = transform();
  own.Place({0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  struct Bar {
    const char* name;
    eng::Vec2 anchor;
    eng::Vec2 size;
  };
  const Bar bars[] = {
      {"left", {0.0f, 0.5f}, {THICKNESS, 0}},
      {"right", {1.0f, 0.5f}, {THICKNESS, 0}},
      {"top", {0.5f, 1.0f}, {0, THICKNESS}},
      {"bottom", {0.5f, 0.0f}, {0, THICKNESS}},
  };
  for (std::size_t i = 0; i < childs.size(); ++i) {
    eng::GameObject* bar = gameObject().CreateChild(bars[i].name);
    // Anchor and pivot are the same point, which keeps each bar inside its edge: the right one
    // hangs at x = 1 and takes its THICKNESS leftwards. The zero length is filled in by SetUp.
    bar->transform().Place(bars[i].anchor, bars[i].anchor, bars[i].anchor, {0, 0}, bars[i].size);
    auto* image = bar->AddComponent<eng::ImageWidget>();
    image->SetColor(gridColor);
    image->SetRaycastTarget(false);
    childs[i] = image;
  }
  gameObject().SetActive(false);
}

void SelectedCellGrid::SetUp(float cellSize) {
  if (!childs[0]) Initialize();
  transform().SetSizeDelta({cellSize, cellSize});
  childs[0]->transform().SetSizeDelta({THICKNESS, cellSize});
  childs[1]->transform().SetSizeDelta({THICKNESS, cellSize});
  childs[2]->transform().SetSizeDelta({cellSize, THICKNESS});
  childs[3]->transform().SetSizeDelta({cellSize, THICKNESS});
}

void SelectedCellGrid::SetCell(CellIndex cell, float cellSize) {
  transform().SetAnchoredPosition({static_cast<float>(cell.x) * cellSize, static_cast<float>(cell.y) * cellSize});
}

}  // namespace Gridlo
