#include "game/input/touch_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/input/drag_run.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/touch_info_image.h"
#include "game/sound/sound_mgr.h"

namespace Gridlo {

namespace {

const CellIndex kNoCell{-1, -1};

void PlayClick() {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(Efx::kCellStep);
}

void HighlightClues(GridloController& board, CellIndex cell) {
  if (LogicGroupController* clues = board.GetLogicGroupController()) clues->ChangeHighlightColor(cell);
}

}  // namespace

GridloController* TouchController::Board() const {
  GridloMgr* mgr = GridloMgr::Instance();
  return mgr ? mgr->GetGridloController() : nullptr;
}

bool TouchController::TutorialForbids(eng::Vec2 touchPosition) const {
  GridloMgr* mgr = GridloMgr::Instance();
  return mgr && mgr->IsPlayingHowTo() && canTouch && !canTouch(touchPosition);
}

CellIndex TouchController::GetTouchIndex(eng::Vec2 touchPos) const {
  GridloController* board = Board();
  GridloMgr* mgr = GridloMgr::Instance();
  if (!board || !board->GetPictureScrollArea() || !mgr || !mgr->ActiveStageInfo()) return {0, 0};
  const eng::RectTransform* content = board->GetPictureScrollArea()->GetContent();
  eng::Vec2 local;
  if (!content || !content->ScreenPointToLocal(touchPos, local)) return {0, 0};
  const eng::Vec2 offset = local + content->size() * 0.5f;
  return CellAtOffset(offset, mgr->CellSize(), mgr->Width(), mgr->Height());
}

eng::Vec2 TouchController::CellCentreOnScreen(eng::Vec2 touchPos) const {
  GridloController* board = Board();
  GridloMgr* mgr = GridloMgr::Instance();
  if (!board || !board->GetPictureScrollArea() || !mgr || !mgr->ActiveStageInfo()) return touchPos;
  const eng::RectTransform* content = board->GetPictureScrollArea()->GetContent();
  eng::Vec2 local;
  if (!content || !content->ScreenPointToLocal(touchPos, local)) return touchPos;
  const eng::Vec2 size = content->size();
  if (!(size.x > 0.0f && size.y > 0.0f)) return touchPos;
  const CellIndex cell = CellAtOffset(local + size * 0.5f, mgr->CellSize(), mgr->Width(), mgr->Height());
  // Worked out from the board's corner, not from the finger, so every point of one cell
  // gives the very same place. The board is scaled and moved, never turned.
  const eng::Rect onScreen = content->ScreenBounds();
  const float cellSize = mgr->CellSize();
  return {onScreen.x + (static_cast<float>(cell.x) + 0.5f) * cellSize * onScreen.width / size.x,
          onScreen.y + (static_cast<float>(cell.y) + 0.5f) * cellSize * onScreen.height / size.y};
}

eng::Vec2 TouchController::ClampTouchPosition(eng::Vec2 touchPos) const {
  GridloController* board = Board();
  if (!board || !board->GetMapCollider()) return touchPos;
  return ClampIntoRect(touchPos, board->GetMapCollider()->ScreenBounds());
}

bool TouchController::IsContainsMapArea(eng::Vec2 touchPosition) const {
  GridloController* board = Board();
  if (!board || !board->GetPictureScrollArea()) return false;
  TouchDir sides = TouchDir::None;
  const bool inside = board->GetPictureScrollArea()->IsContainsScrollArea(touchPosition, sides);
  return IsOnMapArea(inside, sides);
}

void TouchController::ShowStrokeWidgets(bool show, bool showLabel) {
  if (highlightImage) highlightImage->gameObject().SetActive(show);
  if (touchInfoImage) touchInfoImage->gameObject().SetActive(show && showLabel);
}

void TouchController::SetHighlightImage(CellIndex lastTouchIndex, eng::Vec2 touchPosition) {
  const DragRun run = TouchDirAndLengthCalculate(firstTouchIndex, lastTouchIndex);
  if (!(run.end == beforeClampLastTouchIndex)) {
    GridloMgr* mgr = GridloMgr::Instance();
    if (highlightImage && mgr && mgr->ActiveStageInfo()) {
      const eng::Rect rect = RunRect(firstTouchIndex, run, mgr->CellSize());
      highlightImage->transform().SetAnchoredPosition(rect.min());
      highlightImage->transform().SetSizeDelta(rect.size());
    }
    if (GridloController* board = Board()) HighlightClues(*board, run.end);
    beforeClampLastTouchIndex = run.end;
    PlayClick();
  }
  if (touchInfoImage && touchInfoImage->gameObject().activeInHierarchy()) {
    touchInfoImage->SetPosition(eng::Vec3(CellCentreOnScreen(touchPosition)));
    touchInfoImage->SetText(IsContainsMapArea(touchingPosition) ? std::to_string(run.Length()) : "X");
  }
}

void TouchController::OnControl(eng::Vec2 touchPosition) {
  isTouching = true;
  touchingPosition = touchPosition;
  firstTouchIndex = GetTouchIndex(touchPosition);
  if (GridloController* board = Board()) board->LastTouchIndex = firstTouchIndex;
  GridloMgr* mgr = GridloMgr::Instance();
  ShowStrokeWidgets(true, !(mgr && mgr->IsPlayingHowTo()));
  beforeClampLastTouchIndex = kNoCell;
  SetHighlightImage(firstTouchIndex, touchPosition);
}

void TouchController::OnDraged(eng::Vec2 touchPosition) {
  if (TutorialForbids(touchPosition)) return;
  touchingPosition = touchPosition;
  const eng::Vec2 onBoard = ClampTouchPosition(touchPosition);
  const CellIndex cell = GetTouchIndex(onBoard);
  SetHighlightImage(cell, onBoard);
  if (GridloController* board = Board()) board->LastTouchIndex = cell;
}

void TouchController::OffControl(eng::Vec2 touchPosition, bool check) {
  isTouching = false;
  ShowStrokeWidgets(false, false);
  GridloController* board = Board();
  if (board) HighlightClues(*board, kNoCell);
  if (!check || TutorialForbids(touchPosition)) return;
  if (!IsContainsMapArea(touchPosition)) return;  // let go over the clues: nothing is marked
  const CellIndex last = GetTouchIndex(ClampTouchPosition(touchPosition));
  if (!board) return;
  board->LastTouchIndex = last;
  const DragRun run = TouchDirAndLengthCalculate(firstTouchIndex, last);
  if (GridloChecker* checker = board->GetGridloChecker()) checker->CheckTouchCells(run.direction, firstTouchIndex, run.Length());
}

void TouchController::LateUpdate() {
  if (isTouching) DragMove(touchingPosition);
}

void TouchController::DragMove(eng::Vec2 touchPosition) {
  GridloController* board = Board();
  PictureScrollArea* area = board ? board->GetPictureScrollArea() : nullptr;
  if (!area) return;
  TouchDir sides = TouchDir::None;
  if (area->IsContainsScrollArea(touchPosition, sides) || sides == TouchDir::None) return;
  area->UpdateMove(AutoScrollStep(sides, dragMoveSpeed));
  OnDraged(touchPosition);
}

}  // namespace Gridlo
