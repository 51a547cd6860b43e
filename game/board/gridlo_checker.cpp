#include "game/board/gridlo_checker.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "game/app/popup_mgr.h"
#include "game/board/gridlo_controller.h"
#include "game/board/gridlo_renderer.h"
#include "game/board/how_to_line_check.h"
#include "game/board/life_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/board/marking_rules.h"
#include "game/board/undo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"

namespace Gridlo {
namespace {

GridloController& Controller() { return *GridloMgr::Instance()->GetGridloController(); }

}  // namespace

// --- set-up and progress ---

void GridloChecker::Initialize() {
  crossMarkPool = std::make_unique<MonoObjPool<CrossMark>>(crossMarkTemplate, 50, 20, &transform());
  motions.clear();
}

void GridloChecker::SetUp() {
  isFailed_ = false;
  if (crossMarkPool) crossMarkPool->CollectionAll();
  width_ = GridloMgr::Instance()->Width();
  height_ = GridloMgr::Instance()->Height();
  cells.assign(static_cast<std::size_t>(width_ * height_), Cell{});
  motions.clear();
  motionSave = false;
}

CellState GridloChecker::StateAt(int x, int y) const {
  return OnBoard(x, y) ? cells[Index(x, y)].State : CellState::None;
}

std::optional<std::string> GridloChecker::GetProgress() const {
  if (cells.empty() || isFailed_) return std::nullopt;
  std::vector<CellState> states;
  states.reserve(cells.size());
  for (const Cell& cell : cells) states.push_back(cell.State);
  return ProgressText(states);
}

void GridloChecker::SetProgress(const std::string& progress) { RestoreProgress(progress, nullptr); }

void GridloChecker::SetProgress(const std::string& progress, const CellChecker& cellChecker) {
  RestoreProgress(progress, &cellChecker);
}

void GridloChecker::RestoreProgress(const std::string& progress, const CellChecker* cellChecker) {
  const std::size_t count = std::min(progress.size(), cells.size());
  for (std::size_t i = 0; i < count; ++i) {
    const int x = static_cast<int>(i) % width_;
    const int y = static_cast<int>(i) / width_;
    const int digit = progress[i] - '0';
    if (digit < 0 || digit > 3) continue;  // callers check first; a stray character stays empty
    CellState state = static_cast<CellState>(digit);
    if (state == CellState::Wrong && cellChecker) state = (*cellChecker)(x, y) ? CellState::Color : CellState::Wrong;
    ChangeCellState(x, y, state);
  }
  Controller().GetGridloRenderer()->TextureApply();
}

// --- marking ---

void GridloChecker::BeginRecording() {
  if (StorageController::UseAutoCheck()) return;
  motionSave = true;
  MotionClear();
}

void GridloChecker::EndRecording() {
  if (!motionSave) return;
  Controller().GetUndoController()->AddMotions(motions);
  motionSave = false;
}

void GridloChecker::AddMotion(const CellMotionInfo& motion) {
  if (motionSave) motions.push_back(motion);
}

bool GridloChecker::IsColorMarkedCell(int x, int y) const { return StateAt(x, y) == CellState::Color; }

CellChecker GridloChecker::MarkingChecker() const {
  return [this](int x, int y) { return IsColorMarkedCell(x, y); };
}

void GridloChecker::ShowCross(Cell& cell, int x, int y, bool red) {
  cell.crossMark = crossMarkPool->Pop();
  const float size = GridloMgr::Instance()->CellSize();
  cell.crossMark->SetUp(transform(), {static_cast<float>(x) * size, static_cast<float>(y) * size}, {size, size}, red);
}

bool GridloChecker::ChangeCellState(int x, int y, CellState changeState) {
  if (!OnBoard(x, y)) return true;
  Cell& cell = cells[Index(x, y)];
  const CellState s = cell.State;
  AddMotion({x, y, s, changeState});
  GridloRenderer* renderer = Controller().GetGridloRenderer();

  if (s == CellState::Cross && cell.crossMark) {
    crossMarkPool->Push(cell.crossMark);
    cell.crossMark = nullptr;
  } else if (s == CellState::Color) {
    renderer->ClearPixel(x, y);
  } else if (s == CellState::Wrong && cell.crossMark && changeState != CellState::Wrong) {
    // Only undo, a restore or a hint's replay takes a cell out of Wrong; its red cross goes.
    crossMarkPool->Push(cell.crossMark);
    cell.crossMark = nullptr;
  }

  switch (changeState) {
    case CellState::Cross:
    case CellState::Wrong:
      if (!cell.crossMark) ShowCross(cell, x, y, changeState == CellState::Wrong);
      cell.State = changeState;
      return true;
    case CellState::Color:
      if (!StorageController::UseAutoCheck() || renderer->CheckColorPixel(x, y)) {
        renderer->SetPixel(x, y);
        cell.State = CellState::Color;
        return true;
      }
      ShowCross(cell, x, y, true);
      cell.State = CellState::Wrong;
      return false;
    case CellState::None:
      cell.State = CellState::None;
      return true;
  }
  return true;
}

void GridloChecker::LoseLifeForWrong() {
  if (Controller().GetLifeController()->LoseLife()) OnFail();
}

void GridloChecker::CheckTouchCells(TouchDir touchDir, CellIndex first, int length) {
  if (!OnBoard(first.x, first.y)) return;
  BeginRecording();
  const bool autoCheck = StorageController::UseAutoCheck();
  const CellState change = CalcChangedCellState(StateAt(first.x, first.y), useColorFill, autoCheck);
  LogicGroupController* lines = Controller().GetLogicGroupController();
  const CellChecker marked = MarkingChecker();
  const bool alongRow = touchDir == TouchDir::Left || touchDir == TouchDir::Right;

  for (const CellIndex& c : StrokeCells(touchDir, first, length)) {
    if (!OnBoard(c.x, c.y)) break;
    if (!PossibleChangeCellState(StateAt(c.x, c.y), change, useColorFill, autoCheck)) continue;
    const bool accepted = ChangeCellState(c.x, c.y, change);
    if (alongRow) lines->CheckVerticalLogicGroup(c.x, marked, true);
    else lines->CheckHorizontalLogicGroup(c.y, marked, true);
    if (!accepted) {
      LoseLifeForWrong();
      break;
    }
  }
  if (alongRow) lines->CheckHorizontalLogicGroup(first.y, marked, true);
  else lines->CheckVerticalLogicGroup(first.x, marked, true);
  Controller().GetGridloRenderer()->TextureApply();
  EndRecording();
  if (GridloMgr::Instance()->IsPlayingHowTo()) HowToCheck();
}

bool GridloChecker::CheckPadCell(CellIndex index) {
  if (!OnBoard(index.x, index.y)) return false;
  BeginRecording();
  const bool autoCheck = StorageController::UseAutoCheck();
  const CellState change = CalcChangedCellState(StateAt(index.x, index.y), useColorFill, autoCheck);
  bool wrong = false;
  if (PossibleChangeCellState(StateAt(index.x, index.y), change, useColorFill, autoCheck) &&
      !ChangeCellState(index.x, index.y, change)) {
    LoseLifeForWrong();
    wrong = true;
  }
  LogicGroupController* lines = Controller().GetLogicGroupController();
  lines->CheckHorizontalLogicGroup(index.y, MarkingChecker(), true);
  lines->CheckVerticalLogicGroup(index.x, MarkingChecker(), true);
  Controller().GetGridloRenderer()->TextureApply();
  EndRecording();
  // The pad marks the tutorial's lines as well as a finger does.
  if (GridloMgr::Instance()->IsPlayingHowTo()) HowToCheck();
  return wrong;
}

void GridloChecker::VerticalAutoFill(int x) {
  for (int y = 0; y < height_; ++y)
    if (StateAt(x, y) == CellState::None) ChangeCellState(x, y, CellState::Cross);
}

void GridloChecker::HoriziontalAutoFIll(int y) {
  for (int x = 0; x < width_; ++x)
    if (StateAt(x, y) == CellState::None) ChangeCellState(x, y, CellState::Cross);
}

void GridloChecker::HowToCheck() {
  auto* howTo = dynamic_cast<IHowToLineCheck*>(PopupMgr::Instance()->GetPopupById(PopupId::HowTo));
  if (!howTo) return;
  howTo->OnMarked();
  LogicGroupController* lines = Controller().GetLogicGroupController();
  for (const CellIndex& line : howTo->GetCurrentCheckLine()) {
    if (line.x != -1 && !lines->GetVerticalLogicGroupCompleted(line.x)) return;
    if (line.y != -1 && !lines->GetHorizontalLogicGroupCompleted(line.y)) return;
  }
  howTo->OpenNextPage();
}

// --- settings applied to a running board ---

void GridloChecker::MapColorChanged() {
  if (cells.empty()) return;
  GridloRenderer* renderer = Controller().GetGridloRenderer();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (StateAt(x, y) == CellState::Color) renderer->SetPixel(x, y);
  renderer->TextureApply();
}

void GridloChecker::AutoCheckChanged() {
  GridloRenderer* renderer = Controller().GetGridloRenderer();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (StateAt(x, y) != CellState::Color || renderer->CheckColorPixel(x, y)) continue;
      ChangeCellState(x, y, CellState::Wrong);
      LoseLifeForWrong();
    }
  }
  renderer->TextureApply();
}

}  // namespace Gridlo
