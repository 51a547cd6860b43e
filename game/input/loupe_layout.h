// The arithmetic of the loupe and of the run-length label: when cells are too small for a
// fingertip, which cells the loupe magnifies, how big it draws them and where it stands
// beside the finger. Screen positions are pixels with y up, as the engine's.
#pragma once

#include "engine/core/rect.h"
#include "engine/core/vec.h"
#include "game/board/cell_index.h"

namespace Gridlo {

// Whether cells of this many pixels on a screen of that density want the loupe: they are
// narrower than a fingertip (FingerCellPixels), so the finger hides the cell it is on.
bool CellsNeedLoupe(float cellPixels, float dotsPerInch);

// A block of cells, from its bottom-left cell.
struct CellWindow {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const CellWindow&) const = default;
};

// `span` x `span` cells with `centre` in the middle, slid back onto the board at its edges;
// a board narrower or lower than `span` is shown whole along that side.
CellWindow LoupeWindow(CellIndex centre, int span, int boardWidth, int boardHeight);

// The side of a magnified cell: a fingertip at least, and twice the board's cell, but
// never so big that `span` of them take more than `widthShare` of the screen's width.
float LoupeCellPixels(float boardCellPixels, float fingertipPixels, float screenWidth, int span,
                      float widthShare = 0.62f);

enum class LoupeSide { Above, Left, Right };

struct LoupePlacement {
  eng::Rect rect;
  LoupeSide side = LoupeSide::Above;
  bool operator==(const LoupePlacement&) const = default;
};

// Above the finger, `gap` clear of it and centred on it as far as the screen allows. Where
// the screen's top leaves no room above, beside the finger on the side with more room, as
// high as it can stand while still reaching down to the finger.
LoupePlacement PlaceLoupe(eng::Vec2 finger, eng::Vec2 size, const eng::Rect& screen, float gap);

// Which side of the finger the length label prefers.
enum class LabelSide { Left, Right };

// The run-length label's centre: level with the finger and `gap` clear of it on the
// `preferred` side, or on the other one where `area` (the board's visible cells) leaves no
// room; kept inside `area` so it never covers the clue strips around the board.
eng::Vec2 PlaceLengthLabel(eng::Vec2 finger, eng::Vec2 size, const eng::Rect& area, float gap, LabelSide preferred);

}  // namespace Gridlo
