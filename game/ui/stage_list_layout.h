// Where the stage list puts its buttons inside a chapter's pages: normal stages as rows of
// square buttons, then big stages as mosaics, full width or two half-width ones side by
// side. Positions are the buttons' top-left corners, x from the page's left edge, y from
// its top, negative downwards.
#pragma once

#include <vector>

#include "engine/core/vec.h"

namespace StageListLayout {

inline constexpr float SIZE = 100.0f;         // a normal button's side
inline constexpr float TEXT_PADDING = 40.0f;  // room for the name under a button
inline constexpr float PADDIG = 30.0f;        // between two big stages of a row
inline constexpr float PANEL_PADDING = 1.0f;  // between the panels of a big stage
inline constexpr float PAGE_WIDTH = 460.0f;
inline constexpr float PAGE_HEIGHT = 540.0f;

// A stage's name sits centred under its button, one line at this size in a box this wide.
inline constexpr int NAME_FONT_SIZE = 20;
inline constexpr float NAME_BOX_WIDTH = 124.0f;
inline constexpr float BIG_NAME_BOX_WIDTH = 300.0f;

struct Placement {
  int page = 0;
  eng::Vec2 position;
  eng::Vec2 size;
  bool operator==(const Placement&) const = default;
};

// A big stage as the layout sees it: its panel columns and, per panel row from the top,
// the height / width of that row's first panel.
struct BigStageShape {
  int xCount = 1;
  std::vector<float> rowAspects;
};

// At least one button fits a row.
int ButtonsPerRow(float pageWidth);
// The spacing that makes a full row end at the page's right edge; 0 with one per row.
float RowGap(float pageWidth, int perRow);
// A big stage's width: the page's for more than three panel columns, else half of what
// the padding between a pair leaves.
inline float BigStageWidth(int xCount, float pageWidth) {
  return xCount > 3 ? pageWidth : (pageWidth - PADDIG) * 0.5f;
}
// The widest a name may be drawn: within its box, and no wider than its button, so that a
// name of the first or last column stays on the page and never reaches a neighbour's.
inline float NameRoom(float buttonWidth, float boxWidth) { return buttonWidth < boxWidth ? buttonWidth : boxWidth; }
// The height of a big stage `width` wide.
float BigStageHeight(const BigStageShape& shape, float width);

struct PageLayout {
  std::vector<Placement> normal;
  std::vector<Placement> big;
  int pageCount = 1;
};

// Every button of a chapter on pages `pageWidth` by `pageHeight`. A row that would pass
// a page's bottom starts the next page; the first big stage starts under the last row
// of normal buttons; after a pair of half-width big stages the next starts under the
// taller of the two.
PageLayout Arrange(int normalCount, const std::vector<BigStageShape>& bigStages, float pageWidth,
                   float pageHeight);

// The panels of a big stage `size` wide, placed inside its button: row by row from the
// top, each row as high as its first panel's aspect gives.
std::vector<Placement> ArrangePanels(const BigStageShape& shape, eng::Vec2 size);

}  // namespace StageListLayout
