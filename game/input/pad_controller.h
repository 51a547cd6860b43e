// The pad: a cursor cell moved by four direction buttons, with hold-to-repeat on game
// time, and marking of the cursor cell while O, X or (one-hand layout) the centre button is
// held. The stage play controller decides when pad control begins and ends and forwards
// the direction buttons; the cursor itself is its `LastTouchIndex`.
#pragma once

#include "engine/core/component.h"
#include "game/board/cell_index.h"
#include "game/board/stage_board.h"
#include "game/input/pad_event.h"

namespace Gridlo {

class GridloController;
class PressChecker;
class SelectedCellGrid;

class PadController : public eng::Component {
 public:
  // Set in the scene.
  PressChecker* xButtonPressChecker = nullptr;
  PressChecker* oButtonPressChecker = nullptr;
  PressChecker* centerButtonPressChecker = nullptr;
  SelectedCellGrid* selectedCellGrid = nullptr;
  GridloController* gridloController = nullptr;

  // The last mark made through the pad was a refused colouring: moving marks nothing more
  // until a button is pressed again.
  bool IsBeforeWrong = false;

  // At every stage start: the frame sized to one cell and hidden, nothing held.
  void SetUp(const StageBoard& stage);
  void OnControl();
  void OffControl();
  void PadButtonDown(PadEvent* padEvent);
  void PadButtonUp(PadEvent* padEvent);
  void MoveCell();
  void CheckCell();

  // The per-frame repeat of a held direction.
  void Update() override;
  void OnDisable() override;

  // For the state dump and tests.
  const PadEvent* ActivePadEvent() const { return activePadEvent; }
  bool IsPressing() const { return isPressing; }

 private:
  CellIndex Cursor() const;
  void SetSelectedCellGridPosition();
  void ForgetHeldDirection();
  static void PlayClick();

  StageBoard stage_;
  PadEvent* activePadEvent = nullptr;
  bool isPressing = false;
  double firstPressTime = 0;
  float timeAfterPressing = 0;
};

}  // namespace Gridlo
