// The loupe: while a finger marks a board whose cells are smaller than a fingertip, a
// magnified view of the cells around the finger, with the clue numbers of the finger's row
// and column, stands beside the finger and follows it. It is drawn from the board model and
// the board picture, takes no touch and goes when the finger lifts.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vec.h"
#include "game/board/cell_index.h"
#include "game/input/drag_run.h"
#include "game/input/loupe_layout.h"

namespace eng {
class Graphic;
class ImageWidget;
class RawImage;
class RectTransform;
class Text;
}  // namespace eng

namespace Gridlo {

class GridloChecker;
class GridloRenderer;

// The screen's density the loupe measures a fingertip with: the run's (the display's, or
// the --dpi option's).
float LoupeDotsPerInch();

class Loupe : public eng::Component {
 public:
  static constexpr int kSpan = 5;  // cells across and up

  // Set in the scene. The loupe's own object is its frame, pivoted at its centre, in a
  // layer stretched over the screen; `cells` is the masked square of magnified cells
  // between the column clue bar above it and the row clue bar below it. `picture`,
  // `highlight`, the crosses, the lines and the finger frame are children of `cells`,
  // anchored and pivoted at its bottom-left corner.
  eng::RectTransform* cells = nullptr;
  eng::RawImage* picture = nullptr;
  eng::ImageWidget* highlight = nullptr;
  std::vector<eng::RawImage*> crosses;       // kSpan * kSpan
  std::vector<eng::ImageWidget*> lines;      // kSpan + 1 vertical, then kSpan + 1 horizontal
  std::vector<eng::ImageWidget*> fingerFrame;  // four bars round the finger's cell
  eng::RectTransform* columnBar = nullptr;
  eng::RectTransform* rowBar = nullptr;
  eng::RectTransform* columnIcon = nullptr;  // a square at the bar's left
  eng::RectTransform* rowIcon = nullptr;
  eng::Text* columnClue = nullptr;  // stretched over its bar
  eng::Text* rowClue = nullptr;
  eng::Color crossColor = eng::Color::White();
  eng::Color wrongColor = eng::Color::FromBytes(255, 0, 0);
  eng::Color clueColor = eng::Color::White();
  eng::Color completedClueColor = eng::Color::FromBytes(255, 255, 255, 110);
  bool enabled = true;  // the player's setting

  // Every move of a stroke: the finger at `finger` (screen pixels) over `cell`, the
  // board's cells on screen at `boardCellPixels` each, the stroke's run so far.
  // `keepClear` pixels above the finger stay free (for the length label beside it).
  void Follow(const GridloChecker& board, const GridloRenderer& renderer, eng::Vec2 finger, CellIndex cell,
              float boardCellPixels, CellIndex runStart, const DragRun& run, float keepClear = 0.0f);
  void Hide();

  bool Showing() const;
  // Where it stands, in screen pixels (y up); empty while hidden.
  std::optional<eng::Rect> ScreenRect() const;
  // Which side of the finger it took at the last Follow.
  LoupeSide Side() const { return side_; }

 private:
  void ShowCells(const GridloChecker& board, const GridloRenderer& renderer, CellWindow window, CellIndex finger,
                 CellIndex runStart, const DragRun& run, float cellUnits);
  void ShowClues(const GridloChecker& board, CellIndex cell);

  LoupeSide side_ = LoupeSide::Above;
};

}  // namespace Gridlo
