// Drag marking: a finger pressed on the board and dragged marks one straight run of cells
// from the first cell touched. While the finger is down a highlight covers the run, the
// clue lines of its end cell light up, a click plays whenever the end cell changes, and a
// label above the finger shows the run's length; the run goes to the board rules only when
// the finger is lifted. Outside the visible board the board scrolls under the finger.
//
// It does not listen to input itself: the stage play controller decides from its input
// state when a stroke begins, moves and ends.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/widgets/image_widget.h"
#include "game/board/cell_index.h"
#include "game/board/stage_board.h"
#include "game/board/touch_dir.h"
#include "game/input/drag_run.h"

namespace Gridlo {

class GridloController;
class Loupe;
class TouchInfoImage;

class TouchController : public eng::Component {
 public:
  // Set in the scene. The highlight is anchored and pivoted at the board's bottom-left
  // corner inside the board content, so board units place it over cells.
  GridloController* gridloController = nullptr;
  eng::ImageWidget* highlightImage = nullptr;
  TouchInfoImage* touchInfoImage = nullptr;
  Loupe* loupe = nullptr;  // optional: the magnified cells beside the finger
  float dragMoveSpeed = 5.0f;  // the per-frame auto-scroll step
  // During the tutorial: false where its masks leave the board untouchable. Unset, every
  // place may be touched.
  std::function<bool(eng::Vec2)> canTouch;

  // At every stage start.
  void SetUp(const StageBoard& stage);
  // A stroke begins at this screen position.
  void OnControl(eng::Vec2 touchPosition);
  // The first finger moved.
  void OnDraged(eng::Vec2 touchPosition);
  // The stroke ends: with `check` the run under the position is applied, without it the
  // stroke is dropped and the position is not used.
  void OffControl(eng::Vec2 touchPosition, bool check);

  bool IsTouching() const { return isTouching; }
  CellIndex FirstTouchIndex() const { return firstTouchIndex; }

  // The edge auto-scroll, after every other per-frame update.
  void LateUpdate() override;

 private:
  bool TutorialForbids(eng::Vec2 touchPosition) const;
  CellIndex GetTouchIndex(eng::Vec2 touchPos) const;
  eng::Vec2 ClampTouchPosition(eng::Vec2 touchPos) const;
  // The screen centre of the cell under a point of the board: the length label stands over
  // it, so moving within one cell changes nothing on screen.
  eng::Vec2 CellCentreOnScreen(eng::Vec2 touchPos) const;
  // The length label's height on screen; 0 while it is hidden.
  float LabelHeight() const;
  void PlaceLengthLabel(eng::Vec2 cellCentre, const DragRun& run);
  bool IsContainsMapArea(eng::Vec2 touchPosition) const;
  void SetHighlightImage(CellIndex lastTouchIndex, eng::Vec2 touchPosition);
  void DragMove(eng::Vec2 touchPosition);
  void ShowStrokeWidgets(bool show, bool showLabel);

  StageBoard stage_;
  CellIndex firstTouchIndex;
  bool isTouching = false;
  bool showLoupe_ = false;  // the setting, read when the stroke began
  eng::Vec2 touchingPosition;
  CellIndex beforeClampLastTouchIndex{-1, -1};
};

}  // namespace Gridlo
