// Every clue line of the board: builds the row and column clues from the solution, keeps
// the two strips in step with the board's zoom and pan, judges the lines through changed
// cells, and ends the stage as solved when no line is open.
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
  GraduationController* horizontalGraduationController = nullptr;  // the ruler beside the rows
  GraduationController* verticalGraduationController = nullptr;    // the ruler above the columns

  void Initialize() override;
  void SetUp(const CellChecker& cellChecker);

  void CheckVerticalLogicGroup(int x, const CellChecker& cellChecker, bool useAutoFill);
  void CheckHorizontalLogicGroup(int y, const CellChecker& cellChecker, bool useAutoFill);
  // Every column, then every row, from scratch: a line judged complete under one judge is
  // judged again by the one in use now, so it can reopen.
  void AllCheckLogicGroup(const CellChecker& cellChecker);
  void CompleteCheck();
  void OnComplete();

  void ChangeHighlightColor(CellIndex cellIndex);
  bool GetVerticalLogicGroupCompleted(int x) const;
  bool GetHorizontalLogicGroupCompleted(int y) const;

  void HandleZoomed(float scale);
  void HandleMoved(eng::Vec2 localPosition);

  int RemainLogicGroupCount() const { return remainLogicGroupCount; }
  bool IsCompleted() const { return isCompleted; }
  const std::vector<LogicGroup*>& HorizontalLogicGroups() const { return horizontalLogicGroups; }
  const std::vector<LogicGroup*>& VerticalLogicGroups() const { return verticalLogicGroups; }

 private:
  void SetLayoutGroup();
  void CheckLine(LogicGroup* group, const LogicDatas& player, bool fresh);
  void CheckVertical(int x, const CellChecker& cellChecker, bool useAutoFill, bool fresh);
  void CheckHorizontal(int y, const CellChecker& cellChecker, bool useAutoFill, bool fresh);

  std::unique_ptr<MonoObjPool<LogicGroup>> vLogicGroupPool;
  std::unique_ptr<MonoObjPool<LogicGroup>> hLogicGroupPool;
  std::vector<LogicGroup*> horizontalLogicGroups;  // by row y, 0 = bottom
  std::vector<LogicGroup*> verticalLogicGroups;    // by column x
  int remainLogicGroupCount = 0;
  bool isCompleted = false;
  int lastResult_ = 0;
};

}  // namespace Gridlo
