/*
 * Works out placements as plain numbers, without touching a widget. Arrange walks down each page
 * with y going negative, first over the rows of normal buttons and then over the big stages,
 * carrying page and y from one to the other. ArrangePanels divides a big stage with the same
 * arithmetic as BigStageHeight, so the panels fill the height Arrange reserved.
 */
#include "game/ui/stage_list_layout.h"

#include <algorithm>
#include <cmath>

namespace StageListLayout {

// 460 wide gives 4. The minimum of 1 also keeps Arrange's modulo from dividing by zero.
int ButtonsPerRow(float pageWidth) { return std::max(1, static_cast<int>(std::floor(pageWidth / SIZE))); }

// 460 wide with 4 per row gives (460 - 400) / 3 = 20.
float RowGap(float pageWidth, int perRow) {
  if (perRow <= 1) return 0.0f;
  return (pageWidth - static_cast<float>(perRow) * SIZE) / static_cast<float>(perRow - 1);
}

float BigStageHeight(const BigStageShape& shape, float width) {
  const int columns = std::max(shape.xCount, 1);
  const float panelWidth = (width - static_cast<float>(columns - 1) * PANEL_PADDING) / static_cast<float>(columns);
  float height = 0.0f;
  for (float aspect : shape.rowAspects) height += panelWidth * aspect;
  // The size is unsigned, so without the empty check size() - 1 would wrap to a huge number.
  if (!shape.rowAspects.empty()) height += static_cast<float>(shape.rowAspects.size() - 1) * PANEL_PADDING;
  return height;
}

namespace {

// Whether something `height` high (with its name) placed at `y` passes the page's bottom.
// A page's first element always stays, however high.
bool PassesBottom(float y, float height, float pageHeight) {
  // On a page 540 high, a row at -280 needs 100 + 280 + 40 = 420 and stays; one at -420 needs 560
  // and moves on.
  return y < 0.0f && height - y + TEXT_PADDING > pageHeight;
}

}  // namespace

PageLayout Arrange(int normalCount, const std::vector<BigStageShape>& bigStages, float pageWidth,
                   float pageHeight) {
  PageLayout layout;
  int page = 0;

  const int perRow = ButtonsPerRow(pageWidth);
  const float gap = RowGap(pageWidth, perRow);
  float y = 0.0f;
  for (int i = 0; i < normalCount; ++i) {
    const int column = i % perRow;
    // Tested only at a row's first column, so a row is not split between pages.
    if (column == 0 && PassesBottom(y, SIZE, pageHeight)) {
      ++page;
      y = 0.0f;
    }
    layout.normal.push_back({page, {static_cast<float>(column) * (SIZE + gap), y}, {SIZE, SIZE}});
    // The last button also ends its row, so a part-filled row keeps its full height before the big
    // stages begin.
    if (column == perRow - 1 || i == normalCount - 1) y -= SIZE + TEXT_PADDING;
  }

  // Left edge of the second of a pair: (460 + 30) / 2 = 245, the half width 215 plus the padding
  // of 30.
  const float right = (pageWidth + PADDIG) * 0.5f;
  bool pairOpen = false;
  float pairTop = 0.0f;
  float pairBottom = 0.0f;  // under the first of the open pair
  for (const BigStageShape& shape : bigStages) {
    float x = 0.0f;
    const float width = BigStageWidth(shape.xCount, pageWidth);
    if (shape.xCount > 3) {
      pairOpen = false;  // an open pair's first is already above y
    } else {
      if (!pairOpen) {
        pairTop = y;
      } else {
        x = right;
        pairBottom = y;
        y = pairTop;
      }
      pairOpen = !pairOpen;
    }
    const float height = BigStageHeight(shape, width);
    if (PassesBottom(y, height, pageHeight)) {
      ++page;
      y = 0.0f;
      // pairTop follows a first that moved, so its partner lines up with it. pairBottom is cleared
      // so that the old page's depth cannot push the next row down.
      pairTop = 0.0f;
      pairBottom = 0.0f;
    }
    layout.big.push_back({page, {x, y}, {width, height}});
    y -= height + TEXT_PADDING;
    // The second of a pair: the next row starts under the taller of the two.
    if (x == right) y = std::min(y, pairBottom);
  }
  layout.pageCount = page + 1;
  return layout;
}

// Positions are relative to the big stage's own corner, so page stays 0 here; the page is in the
// big stage's placement.
std::vector<Placement> ArrangePanels(const BigStageShape& shape, eng::Vec2 size) {
  std::vector<Placement> panels;
  const int columns = std::max(shape.xCount, 1);
  const float a = (size.x - static_cast<float>(columns - 1) * PANEL_PADDING) / static_cast<float>(columns);
  float sy = 0.0f;
  for (float aspect : shape.rowAspects) {
    const float b = a * aspect;
    for (int j = 0; j < columns; ++j) panels.push_back({0, {(a + PANEL_PADDING) * static_cast<float>(j), sy}, {a, b}});
    sy -= b + PANEL_PADDING;
  }
  return panels;
}

}  // namespace StageListLayout
