/*
 * Turns the screen points of a stroke into board cells and the cells into one straight run.
 * OnControl fixes the first cell; OnDraged, called for finger moves and by the per-frame
 * auto-scroll, passes later points to SetHighlightImage, which refreshes highlight, loupe and
 * label. OffControl works the run out afresh from the release point before handing it to the
 * checker. SetUp must come first, because every cell lookup uses the stage's cell size and
 * dimensions.
 */
#include "game/input/touch_controller.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_renderer.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/gridlo_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/input/drag_run.h"
#include "game/input/loupe.h"
#include "game/input/loupe_layout.h"
#include "game/input/zoom_limit.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/touch_info_image.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {

namespace {

const CellIndex kNoCell{-1, -1};

void PlayClick() {
  PlayEffect(Efx::kCellStep);
}

}  // namespace

void TouchController::SetUp(const StageBoard& stage) {
  assert(gridloController && "the play page wires the drag input to the board");
  stage_ = stage;
}

bool TouchController::TutorialForbids(eng::Vec2 touchPosition) const {
  return stage_.howTo && canTouch && !canTouch(touchPosition);
}

CellIndex TouchController::GetTouchIndex(eng::Vec2 touchPos) const {
  const eng::RectTransform* content = gridloController->GetPictureScrollArea()->GetContent();
  eng::Vec2 local;
  if (!content || !content->ScreenPointToLocal(touchPos, local)) return {0, 0};
  // Moves the origin from the content's centre to its bottom-left corner: on a content 400 wide,
  // local x -200 becomes 0.
  const eng::Vec2 offset = local + content->size() * 0.5f;
  return CellAtOffset(offset, stage_.cellSize, stage_.width, stage_.height);
}

eng::Vec2 TouchController::CellCentreOnScreen(eng::Vec2 touchPos) const {
  const eng::RectTransform* content = gridloController->GetPictureScrollArea()->GetContent();
  eng::Vec2 local;
  if (!content || !content->ScreenPointToLocal(touchPos, local)) return touchPos;
  const eng::Vec2 size = content->size();
  // Written as a negated test so that NaN sizes leave here as well as zero ones, before the
  // divisions below.
  if (!(size.x > 0.0f && size.y > 0.0f)) return touchPos;
  const CellIndex cell = CellAtOffset(local + size * 0.5f, stage_.cellSize, stage_.width, stage_.height);
  // Worked out from the board's corner, not from the finger, so every point of one cell
  // gives the very same place. The board is scaled and moved, never turned.
  const eng::Rect onScreen = content->ScreenBounds();
  // Board units become pixels through the ratio of shown to unscaled size. With cells of 40, a
  // content 400 wide shown 800 wide from x = 100, column 3 gives 100 + 3.5 * 40 * 800 / 400 = 380.
  const float cellSize = stage_.cellSize;
  return {onScreen.x + (static_cast<float>(cell.x) + 0.5f) * cellSize * onScreen.width / size.x,
          onScreen.y + (static_cast<float>(cell.y) + 0.5f) * cellSize * onScreen.height / size.y};
}

float TouchController::LabelHeight() const {
  if (!touchInfoImage || !touchInfoImage->gameObject().activeSelf()) return 0.0f;
  return touchInfoImage->transform().ScreenBounds().height;
}

void TouchController::PlaceLengthLabel(eng::Vec2 cellCentre, const DragRun& run) {
  // Beside the finger, over the cells the run has already passed where it runs sideways,
  // and never on the loupe's side.
  LabelSide side = run.direction == TouchDir::Left && run.Length() > 1 ? LabelSide::Right : LabelSide::Left;
  if (loupe && loupe->Showing() && loupe->Side() != LoupeSide::Above)
    side = loupe->Side() == LoupeSide::Left ? LabelSide::Right : LabelSide::Left;
  const eng::Rect area = gridloController->GetPictureScrollArea()->scrollArea
                             ? gridloController->GetPictureScrollArea()->scrollArea->ScreenBounds()
                             : eng::Rect{};
  // Half a cell, but at least half a fingertip, so small cells don't leave the label under the
  // finger. At 254 dpi a fingertip is 70 pixels, so cells of 40 pixels get a gap of 35, not 20.
  const float gap = std::max(gridloController->CellPixels() * 0.5f, FingerCellPixels(LoupeDotsPerInch()) * 0.5f);
  touchInfoImage->Place(Gridlo::PlaceLengthLabel(cellCentre, touchInfoImage->transform().ScreenBounds().size(), area, gap, side));
}

eng::Vec2 TouchController::ClampTouchPosition(eng::Vec2 touchPos) const {
  if (!gridloController->GetMapCollider()) return touchPos;
  return ClampIntoRect(touchPos, gridloController->GetMapCollider()->ScreenBounds());
}

bool TouchController::IsContainsMapArea(eng::Vec2 touchPosition) const {
  TouchDir sides = TouchDir::None;
  const bool inside = gridloController->GetPictureScrollArea()->IsContainsScrollArea(touchPosition, sides);
  return IsOnMapArea(inside, sides);
}

void TouchController::ShowStrokeWidgets(bool show, bool showLabel) {
  if (highlightImage) highlightImage->gameObject().SetActive(show);
  if (touchInfoImage) touchInfoImage->gameObject().SetActive(show && showLabel);
  if (loupe && !show) loupe->Hide();
}

void TouchController::SetHighlightImage(CellIndex lastTouchIndex, eng::Vec2 touchPosition) {
  const DragRun run = TouchDirAndLengthCalculate(firstTouchIndex, lastTouchIndex);
  // Compares run ends, not finger positions, so movement that leaves the end where it was neither
  // recolours the clues nor clicks again.
  if (!(run.end == beforeClampLastTouchIndex)) {
    if (highlightImage) {
      const eng::Rect rect = RunRect(firstTouchIndex, run, stage_.cellSize);
      highlightImage->transform().SetAnchoredPosition(rect.min());
      highlightImage->transform().SetSizeDelta(rect.size());
    }
    gridloController->GetLogicGroupController()->ChangeHighlightColor(run.end);
    beforeClampLastTouchIndex = run.end;
    PlayClick();
  }
  // Runs even when the end is unchanged, as the loupe is given the finger's exact position. It
  // comes before the label because PlaceLengthLabel reads the side the loupe is on.
  if (loupe && showLoupe_) {
    const GridloController& board = *gridloController;
    if (board.GetGridloChecker() && board.GetGridloRenderer())
      loupe->Follow(*board.GetGridloChecker(), *board.GetGridloRenderer(), touchingPosition, lastTouchIndex,
                    gridloController->CellPixels(), firstTouchIndex, run, LabelHeight());
  }
  if (touchInfoImage && touchInfoImage->gameObject().activeInHierarchy()) {
    // Tests the raw finger position: the one passed in by OnDraged is already clamped to the board
    // and would hide that the finger has left it.
    touchInfoImage->SetText(IsContainsMapArea(touchingPosition) ? std::to_string(run.Length()) : "X");
    PlaceLengthLabel(CellCentreOnScreen(touchPosition), run);
  }
}

void TouchController::OnControl(eng::Vec2 touchPosition) {
  isTouching = true;
  // Stored before SetHighlightImage runs, which reads it for the loupe and for the "X" test.
  touchingPosition = touchPosition;
  firstTouchIndex = GetTouchIndex(touchPosition);
  gridloController->LastTouchIndex = firstTouchIndex;
  showLoupe_ = !stage_.howTo && StorageController::UseLoupe();
  // The label must be active before the first SetHighlightImage, which skips a hidden one.
  ShowStrokeWidgets(true, !stage_.howTo);
  // No real cell equals this, so the first cell counts as a change and gets its highlight and
  // click even where the previous stroke ended.
  beforeClampLastTouchIndex = kNoCell;
  SetHighlightImage(firstTouchIndex, touchPosition);
}

void TouchController::OnDraged(eng::Vec2 touchPosition) {
  if (TutorialForbids(touchPosition)) return;
  touchingPosition = touchPosition;
  // A finger past the board's edge still extends the run, up to the nearest border cell.
  const eng::Vec2 onBoard = ClampTouchPosition(touchPosition);
  const CellIndex cell = GetTouchIndex(onBoard);
  SetHighlightImage(cell, onBoard);
  gridloController->LastTouchIndex = cell;
}

void TouchController::OffControl(eng::Vec2 touchPosition, bool check) {
  isTouching = false;
  // Clearing comes before the early returns, so a dropped or forbidden stroke leaves nothing on
  // screen either.
  ShowStrokeWidgets(false, false);
  gridloController->GetLogicGroupController()->ChangeHighlightColor(kNoCell);
  if (!check || TutorialForbids(touchPosition)) return;
  if (!IsContainsMapArea(touchPosition)) return;  // let go over the clues: nothing is marked
  const CellIndex last = GetTouchIndex(ClampTouchPosition(touchPosition));
  gridloController->LastTouchIndex = last;
  const DragRun run = TouchDirAndLengthCalculate(firstTouchIndex, last);
  gridloController->GetGridloChecker()->CheckTouchCells(run.direction, firstTouchIndex, run.Length());
}

void TouchController::LateUpdate() {
  // Replays the last stored position, so a finger held still outside the area keeps the board
  // scrolling without new move events.
  if (isTouching) DragMove(touchingPosition);
}

void TouchController::DragMove(eng::Vec2 touchPosition) {
  PictureScrollArea* area = gridloController->GetPictureScrollArea();
  TouchDir sides = TouchDir::None;
  if (area->IsContainsScrollArea(touchPosition, sides) || sides == TouchDir::None) return;
  area->UpdateMove(AutoScrollStep(sides, dragMoveSpeed));
  // The scroll has put another part of the board under the unmoved finger, so the run's end is
  // worked out again.
  OnDraged(touchPosition);
}

}  // namespace Gridlo
