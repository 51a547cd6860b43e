/*
 * Owns the clue strips of all columns and rows and decides when the stage is complete. SetUp
 * builds one group per line and counts the open ones in remainLogicGroupCount; each later check
 * judges the player's runs, adds the group's -1, 0 or +1 to that count, and calls OnComplete once
 * it reaches zero. Zoom and move events from the picture area keep the strips and graduations
 * aligned with the board. SetUp must come before any check, and the strips' layout groups must be
 * set by then.
 */
#include "game/board/logic_group_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/layout_group.h"
#include "game/app/screen_mgr.h"
#include "game/board/gridlo_checker.h"
#include "game/board/gridlo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/graduation_controller.h"
#include "game/input/picture_scroll_area.h"

namespace Gridlo {

void LogicGroupController::Initialize() {
  SetLayoutGroup();
  GridloController* controller = GridloMgr::Instance()->GetGridloController();
  if (!controller || !controller->GetPictureScrollArea()) return;
  PictureScrollArea* area = controller->GetPictureScrollArea();
  // The handlers capture this controller, so it has to outlive the area's use of them.
  area->OnZoomed += [this](float scale) { HandleZoomed(scale); };
  area->OnMoved += [this](eng::Vec2 position) { HandleMoved(position); };
}

void LogicGroupController::SetLayoutGroup() {
  auto setUp = [](eng::HorizontalOrVerticalLayoutGroup* group, eng::ChildAlignment alignment, eng::Vec2 offsetMin,
                  eng::Vec2 offsetMax) {
    if (!group) return;
    group->SetChildAlignment(alignment);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(true);
    eng::RectTransform& rect = group->transform();
    // Turns edge offsets into a centre and a size relative to the stretched parent. Offsets (1, 1)
    // and (-1, 0) give centre (0, 0.5) and size (-2, -1): one unit in at the left, bottom and
    // right, flush at the top.
    rect.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, (offsetMin + offsetMax) * 0.5f, offsetMax - offsetMin);
  };
  setUp(horizontalLayoutGroup, eng::ChildAlignment::LowerLeft, {1, 1}, {-1, 0});
  setUp(verticalLayoutGroup, eng::ChildAlignment::LowerRight, {0, 1}, {-1, -1});
}

void LogicGroupController::SetUp(const CellChecker& cellChecker) {
  isCompleted = false;
  // Groups from the previous stage go back to their pools before new ones are taken, so a replay
  // reuses them.
  if (vLogicGroupPool) vLogicGroupPool->CollectionAll();
  else vLogicGroupPool = std::make_unique<MonoObjPool<LogicGroup>>(vLogicGroupTemplate, 20, 10, poolHolder);
  if (hLogicGroupPool) hLogicGroupPool->CollectionAll();
  else hLogicGroupPool = std::make_unique<MonoObjPool<LogicGroup>>(hLogicGroupTemplate, 20, 10, poolHolder);

  GridloMgr* mgr = GridloMgr::Instance();
  const int width = mgr->Width();
  const int height = mgr->Height();
  // Both strips size their numbers by the larger side, so rows and columns match on a board that
  // is not square.
  const int maxCellIndex = mgr->MaxWidthHeight();
  remainLogicGroupCount = 0;
  GridloChecker* checker = mgr->GetGridloController()->GetGridloChecker();

  verticalLogicGroups.assign(static_cast<std::size_t>(width), nullptr);
  for (int x = 0; x < width; ++x) {
    LogicGroup* group = vLogicGroupPool->Pop();
    // Column clues stand side by side, so they belong to the horizontal layout; row clues are
    // stacked in the vertical one.
    group->gameObject().SetParent(&horizontalLayoutGroup->gameObject());
    const int result = group->SetUp(CreateVerticalLogicDatas(x, height, cellChecker), poolHolder, maxCellIndex, false);
    // A zero result means an empty line, complete from the start. With auto-fill on, its cells are
    // handed to the checker; otherwise the zero is added and changes nothing.
    if (result == 0 && StorageController::UseAutoFill()) checker->VerticalAutoFill(x);
    else remainLogicGroupCount += result;
    verticalLogicGroups[static_cast<std::size_t>(x)] = group;
  }
  horizontalLogicGroups.assign(static_cast<std::size_t>(height), nullptr);
  // Rows are added from the top down while the vector stays indexed by y from the bottom, so child
  // order and index run in opposite directions.
  for (int y = height - 1; y >= 0; --y) {
    LogicGroup* group = hLogicGroupPool->Pop();
    group->gameObject().SetParent(&verticalLayoutGroup->gameObject());
    const int result = group->SetUp(CreateHorizontalLogicDatas(y, width, cellChecker), poolHolder, maxCellIndex, true);
    if (result == 0 && StorageController::UseAutoFill()) checker->HoriziontalAutoFIll(y);
    else remainLogicGroupCount += result;
    horizontalLogicGroups[static_cast<std::size_t>(y)] = group;
  }

  // Resets the zoom and position left from an earlier stage. This has to follow both loops,
  // because HandleZoomed dereferences every entry and the vectors hold null until they are filled.
  HandleZoomed(1);
  HandleMoved({0, 0});
  if (horizontalGraduationController) horizontalGraduationController->SetUp(true);
  if (verticalGraduationController) verticalGraduationController->SetUp(false);
}

void LogicGroupController::CheckLine(LogicGroup* group, const LogicDatas& player, bool fresh) {
  // The fresh flag matters only under auto-check, where it lets a completed line reopen; the
  // length judge may reopen a line on any call.
  const int r = StorageController::UseAutoCheck() ? group->AutoCheckModeCheckLogicHints(player, fresh)
                                                  : group->CheckLogicHints(player);
  // A line just completed lowers the count by one and a reopened line raises it by one. The result
  // is also kept in lastResult_ for the auto-fill test in the two callers.
  remainLogicGroupCount += r;
  lastResult_ = r;
}

void LogicGroupController::CheckVertical(int x, const CellChecker& cellChecker, bool useAutoFill, bool fresh) {
  if (x < 0 || x >= static_cast<int>(verticalLogicGroups.size())) return;
  CheckLine(verticalLogicGroups[static_cast<std::size_t>(x)],
            CreateVerticalLogicDatas(x, GridloMgr::Instance()->Height(), cellChecker), fresh);
  // Auto-fill runs only at the moment the line becomes complete, and needs both the caller's
  // consent and the player's setting. A line that was already complete gives 0 and is not filled
  // again.
  if (lastResult_ == -1 && useAutoFill && StorageController::UseAutoFill())
    GridloMgr::Instance()->GetGridloController()->GetGridloChecker()->VerticalAutoFill(x);
  // Tested after every judged line, so whichever line brings the count to zero ends the stage.
  if (!isCompleted && remainLogicGroupCount == 0) OnComplete();
}

void LogicGroupController::CheckHorizontal(int y, const CellChecker& cellChecker, bool useAutoFill, bool fresh) {
  if (y < 0 || y >= static_cast<int>(horizontalLogicGroups.size())) return;
  CheckLine(horizontalLogicGroups[static_cast<std::size_t>(y)],
            CreateHorizontalLogicDatas(y, GridloMgr::Instance()->Width(), cellChecker), fresh);
  if (lastResult_ == -1 && useAutoFill && StorageController::UseAutoFill())
    GridloMgr::Instance()->GetGridloController()->GetGridloChecker()->HoriziontalAutoFIll(y);
  if (!isCompleted && remainLogicGroupCount == 0) OnComplete();
}

void LogicGroupController::CheckVerticalLogicGroup(int x, const CellChecker& cellChecker, bool useAutoFill) {
  CheckVertical(x, cellChecker, useAutoFill, false);
}

void LogicGroupController::CheckHorizontalLogicGroup(int y, const CellChecker& cellChecker, bool useAutoFill) {
  CheckHorizontal(y, cellChecker, useAutoFill, false);
}

void LogicGroupController::AllCheckLogicGroup(const CellChecker& cellChecker) {
  // Passes fresh as true, so each line is judged from open numbers and may reopen as well as
  // complete.
  for (int x = 0; x < static_cast<int>(verticalLogicGroups.size()); ++x) CheckVertical(x, cellChecker, true, true);
  for (int y = 0; y < static_cast<int>(horizontalLogicGroups.size()); ++y) CheckHorizontal(y, cellChecker, true, true);
}

void LogicGroupController::CompleteCheck() {
  // Tests the count without judging a line. SetUp makes no such test itself, which matters for a
  // board whose lines are all empty: its count is zero from the start.
  if (!isCompleted && remainLogicGroupCount == 0) OnComplete();
}

void LogicGroupController::OnComplete() {
  GridloMgr* mgr = GridloMgr::Instance();
  GridloController* controller = mgr->GetGridloController();
  // A failed stage cannot be completed, even when its last line is satisfied.
  if (controller->GetGridloChecker()->IsFailed() || isCompleted) return;
  // Set before the data is stored and the screen shown, so a further check that finds the count at
  // zero does not complete the stage again.
  isCompleted = true;
  controller->isPlaying = false;
  mgr->SetCompleteData(mgr->ActiveStageInfo());
  Ubo::ScreenMgr::Instance()->ShowScreenById(Ubo::ScreenId::Complete, true, std::nullopt, true, 0.5f);
}

void LogicGroupController::ChangeHighlightColor(CellIndex cellIndex) {
  // Each strip is repainted, which also removes the previous highlight. A coordinate that matches
  // no index, such as -1, leaves all strips of that direction in their basic colour.
  for (std::size_t i = 0; i < verticalLogicGroups.size(); ++i)
    verticalLogicGroups[i]->ChangeHighlightColor(static_cast<int>(i) == cellIndex.x);
  for (std::size_t i = 0; i < horizontalLogicGroups.size(); ++i)
    horizontalLogicGroups[i]->ChangeHighlightColor(static_cast<int>(i) == cellIndex.y);
}

bool LogicGroupController::GetVerticalLogicGroupCompleted(int x) const {
  return x >= 0 && x < static_cast<int>(verticalLogicGroups.size()) &&
         verticalLogicGroups[static_cast<std::size_t>(x)]->IsCompleted();
}

bool LogicGroupController::GetHorizontalLogicGroupCompleted(int y) const {
  return y >= 0 && y < static_cast<int>(horizontalLogicGroups.size()) &&
         horizontalLogicGroups[static_cast<std::size_t>(y)]->IsCompleted();
}

void LogicGroupController::HandleZoomed(float scale) {
  // The scale is used as a divisor below, so zero and negative values are dropped.
  if (scale <= 0) return;
  if (verticalLayoutGroup) {
    eng::RectTransform& strip = verticalLayoutGroup->transform();
    const eng::Vec3 s = strip.localScale();
    // Only the axis along the board is stretched; the other two keep their values.
    strip.SetLocalScale({s.x, scale, s.z});
  }
  // Undoes the strip's stretch for the numbers: at scale 2 the strip is twice as tall and the
  // holder half as tall, so the digits keep their shape while their spacing follows the board.
  for (LogicGroup* group : horizontalLogicGroups) group->SetLogicScale({1, 1 / scale, 1});
  if (horizontalLayoutGroup) {
    eng::RectTransform& strip = horizontalLayoutGroup->transform();
    const eng::Vec3 s = strip.localScale();
    strip.SetLocalScale({scale, s.y, s.z});
  }
  for (LogicGroup* group : verticalLogicGroups) group->SetLogicScale({1 / scale, 1, 1});
  if (horizontalGraduationController) horizontalGraduationController->SetScale(scale);
  if (verticalGraduationController) verticalGraduationController->SetScale(scale);
}

// Each strip follows the picture along one axis only: the column clues in x, the row clues in y.
// This keeps them beside the board while staying level with their lines.
void LogicGroupController::HandleMoved(eng::Vec2 localPosition) {
  auto setX = [&](eng::RectTransform& rect) {
    eng::Vec3 p = rect.localPosition();
    p.x = localPosition.x;
    rect.SetLocalPosition(p);
  };
  auto setY = [&](eng::RectTransform& rect) {
    eng::Vec3 p = rect.localPosition();
    p.y = localPosition.y;
    rect.SetLocalPosition(p);
  };
  if (horizontalLayoutGroup) setX(horizontalLayoutGroup->transform());
  if (verticalLayoutGroup) setY(verticalLayoutGroup->transform());
  // The graduations take the opposite axes from the layout groups of the same name: the horizontal
  // one follows y and the vertical one x.
  if (horizontalGraduationController) setY(horizontalGraduationController->transform());
  if (verticalGraduationController) setX(verticalGraduationController->transform());
}

}  // namespace Gridlo
