// Every clue line of the board: shows the row and column clues of the board model and
// their judgements, and keeps the two strips in step with the board's zoom and pan.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/vec.h"
#include "game/app/obj_pool.h"
#include "game/app/page_interfaces.h"
#include "game/board/cell_index.h"
#include "game/board/line_clues.h"
#include "game/board/logic_group.h"
#include "game/board/stage_board.h"
#include "game/support/optional_part.h"

namespace eng {
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
class RectTransform;
}  // namespace eng

namespace Gridlo {

class GraduationController;

class LogicGroupController : public eng::Component, public Ubo::IInitializeble {
 public:
  using CellChecker = Gridlo::CellChecker;

  // Set in the scene.
  eng::Prefab<LogicGroup> vLogicGroupTemplate;
  eng::Prefab<LogicGroup> hLogicGroupTemplate;
  eng::VerticalLayoutGroup* verticalLayoutGroup = nullptr;      // row clues, top row first
  eng::HorizontalLayoutGroup* horizontalLayoutGroup = nullptr;  // column clues, left first
  eng::RectTransform* poolHolder = nullptr;
  OptionalPart<GraduationController> horizontalGraduationController;  // the ruler beside the rows
  OptionalPart<GraduationController> verticalGraduationController;    // the ruler above the columns

  void Initialize() override;
  // The clue strips of a new board; the board outlives the strips' use of it.
  void SetUp(const BoardState& board, const StageBoard& stage);
  // The lines an operation judged, as the board now has them.
  void ShowLines(const std::vector<LineRef>& lines);

  void ChangeHighlightColor(CellIndex cellIndex);
  // One row's or column's clue highlighted alone; an index of -1 highlights none.
  void HighlightClueLine(bool row, int index);
  bool GetVerticalLogicGroupCompleted(int x) const;
  bool GetHorizontalLogicGroupCompleted(int y) const;

  void HandleZoomed(float scale);
  // Large clue numbers on or off; the numbers follow the current zoom at once.
  void SetLargeNumbers(bool on);
  bool LargeNumbers() const { return largeNumbers_; }
  void HandleMoved(eng::Vec2 localPosition);

  int RemainLogicGroupCount() const { return board_ ? board_->OpenLines() : 0; }
  bool IsCompleted() const { return board_ && board_->IsCompleted(); }
  const std::vector<LogicGroup*>& HorizontalLogicGroups() const { return horizontalLogicGroups; }
  const std::vector<LogicGroup*>& VerticalLogicGroups() const { return verticalLogicGroups; }

 private:
  void SetLayoutGroup();

  std::unique_ptr<MonoObjPool<LogicGroup>> vLogicGroupPool;
  std::unique_ptr<MonoObjPool<LogicGroup>> hLogicGroupPool;
  std::vector<LogicGroup*> horizontalLogicGroups;  // by row y, 0 = bottom
  std::vector<LogicGroup*> verticalLogicGroups;    // by column x
  const BoardState* board_ = nullptr;
  bool largeNumbers_ = false;
  float zoom_ = 1.0f;
  float cellSide_ = 0.0f;  // board units, unzoomed
};

}  // namespace Gridlo
