/*
 * Fills the row and column clue strips from the board model and moves them with the board. SetUp
 * must come before the other calls have anything to show: it stores the board pointer, takes a
 * LogicGroup from a pool for each line and resets zoom and pan. ShowLines then refreshes just the
 * lines it is given. Zoom stretches each strip along the board's side it lies against, while the
 * groups counter-scale their numbers; pan moves each strip along that same axis.
 */
#include "game/board/logic_group_controller.h"

#include <cassert>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/widgets/layout_group.h"
#include "game/board/graduation_controller.h"
#include "game/catalogue/storage_controller.h"

namespace Gridlo {

void LogicGroupController::Initialize() {
  assert(vLogicGroupTemplate && hLogicGroupTemplate && verticalLayoutGroup && horizontalLayoutGroup && poolHolder &&
         "the play page wires the clue strips");
  SetLayoutGroup();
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
    // With stretched anchors the two offsets are insets from the parent's edges. For the column
    // strip, {1, 1} and {-1, 0} give the position (0, 0.5) and the size delta (-2, -1): two units
    // narrower than the parent and one shorter.
    rect.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, (offsetMin + offsetMax) * 0.5f, offsetMax - offsetMin);
  };
  setUp(horizontalLayoutGroup, eng::ChildAlignment::LowerLeft, {1, 1}, {-1, 0});
  setUp(verticalLayoutGroup, eng::ChildAlignment::LowerRight, {0, 1}, {-1, -1});
}

void LogicGroupController::SetUp(const BoardState& board, const StageBoard& stage) {
  // ShowLines and the completion queries read through this pointer, so they see the board's later
  // states without another SetUp.
  board_ = &board;
  if (vLogicGroupPool) vLogicGroupPool->CollectionAll();
  else vLogicGroupPool = std::make_unique<MonoObjPool<LogicGroup>>(vLogicGroupTemplate, 20, 10, poolHolder);
  if (hLogicGroupPool) hLogicGroupPool->CollectionAll();
  else hLogicGroupPool = std::make_unique<MonoObjPool<LogicGroup>>(hLogicGroupTemplate, 20, 10, poolHolder);

  // Both strips share the number size of the larger side, so a 10 by 15 board uses the size for 15
  // in its rows and its columns.
  const int maxCellIndex = stage.MaxSide();
  cellSide_ = stage.cellSize;
  largeNumbers_ = StorageController::UseLargeClues();
  verticalLogicGroups.assign(board.Columns().size(), nullptr);
  for (std::size_t x = 0; x < board.Columns().size(); ++x) {
    LogicGroup* group = vLogicGroupPool->Pop();
    group->gameObject().SetParent(&horizontalLayoutGroup->gameObject());
    group->SetUp(board.Columns()[x], poolHolder, maxCellIndex, false);
    verticalLogicGroups[x] = group;
  }
  horizontalLogicGroups.assign(board.Rows().size(), nullptr);
  // Row 0 is the bottom one but the strip wants the top row first, so rows are added from the
  // highest y down and still stored by y. The test comes before the decrement, which lets the
  // unsigned index reach 0 and makes a board without rows skip the loop.
  for (std::size_t y = board.Rows().size(); y-- > 0;) {
    LogicGroup* group = hLogicGroupPool->Pop();
    group->gameObject().SetParent(&verticalLayoutGroup->gameObject());
    group->SetUp(board.Rows()[y], poolHolder, maxCellIndex, true);
    horizontalLogicGroups[y] = group;
  }

  // Has to follow the filling of both lists, since HandleZoomed rescales just the groups it finds
  // there; the new ones get their scale for zoom 1 here.
  HandleZoomed(1);
  HandleMoved({0, 0});
  if (horizontalGraduationController) horizontalGraduationController->SetUp(true, stage);
  if (verticalGraduationController) verticalGraduationController->SetUp(false, stage);
}

void LogicGroupController::ShowLines(const std::vector<LineRef>& lines) {
  for (const LineRef& line : lines) {
    const auto& groups = line.axis == LineAxis::Row ? horizontalLogicGroups : verticalLogicGroups;
    // This also covers a call before the first SetUp: the lists are still empty then, so the null
    // board_ is not reached.
    if (line.index < 0 || line.index >= static_cast<int>(groups.size())) continue;
    groups[static_cast<std::size_t>(line.index)]->Show(board_->Line(line));
  }
}

void LogicGroupController::ChangeHighlightColor(CellIndex cellIndex) {
  // The column and the row crossing at the cell light up together; an index outside the board
  // matches no group and so clears the highlight.
  for (std::size_t i = 0; i < verticalLogicGroups.size(); ++i)
    verticalLogicGroups[i]->ChangeHighlightColor(static_cast<int>(i) == cellIndex.x);
  for (std::size_t i = 0; i < horizontalLogicGroups.size(); ++i)
    horizontalLogicGroups[i]->ChangeHighlightColor(static_cast<int>(i) == cellIndex.y);
}

void LogicGroupController::HighlightClueLine(bool row, int index) {
  for (std::size_t i = 0; i < verticalLogicGroups.size(); ++i)
    verticalLogicGroups[i]->ChangeHighlightColor(!row && static_cast<int>(i) == index);
  for (std::size_t i = 0; i < horizontalLogicGroups.size(); ++i)
    horizontalLogicGroups[i]->ChangeHighlightColor(row && static_cast<int>(i) == index);
}

bool LogicGroupController::GetVerticalLogicGroupCompleted(int x) const {
  return board_ && board_->IsLineCompleted({LineAxis::Column, x});
}

bool LogicGroupController::GetHorizontalLogicGroupCompleted(int y) const {
  return board_ && board_->IsLineCompleted({LineAxis::Row, y});
}

void LogicGroupController::HandleZoomed(float scale) {
  // A scale of zero or less is dropped whole, so zoom_ keeps the last accepted value for
  // SetLargeNumbers to apply again.
  if (scale <= 0) return;
  if (verticalLayoutGroup) {
    eng::RectTransform& strip = verticalLayoutGroup->transform();
    const eng::Vec3 s = strip.localScale();
    // Row clues stretch in height alone, to stay level with the board's rows; their width is left
    // as it was.
    strip.SetLocalScale({s.x, scale, s.z});
  }
  zoom_ = scale;
  // Comes with each change of the strip's scale, because a group's counter-scale divides by this
  // same zoom; without it the digits would be distorted.
  for (LogicGroup* group : horizontalLogicGroups) group->FollowZoom(scale, largeNumbers_, cellSide_);
  if (horizontalLayoutGroup) {
    eng::RectTransform& strip = horizontalLayoutGroup->transform();
    const eng::Vec3 s = strip.localScale();
    strip.SetLocalScale({scale, s.y, s.z});
  }
  for (LogicGroup* group : verticalLogicGroups) group->FollowZoom(scale, largeNumbers_, cellSide_);
  if (horizontalGraduationController) horizontalGraduationController->SetScale(scale);
  if (verticalGraduationController) verticalGraduationController->SetScale(scale);
}

void LogicGroupController::SetLargeNumbers(bool on) {
  largeNumbers_ = on;
  HandleZoomed(zoom_);
}

void LogicGroupController::HandleMoved(eng::Vec2 localPosition) {
  // Column clues follow the pan sideways only and row clues up and down only, so both strips stay
  // at the board's edge.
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
  if (horizontalGraduationController) {
    // Despite its name this ruler stands beside the rows, so it takes the pan's y.
    setY(horizontalGraduationController->transform());
    horizontalGraduationController->KeepLabelsWhole();
  }
  if (verticalGraduationController) {
    setX(verticalGraduationController->transform());
    verticalGraduationController->KeepLabelsWhole();
  }
}

}  // namespace Gridlo
