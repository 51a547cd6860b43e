#include "scenes/board_state.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/core/rect_transform.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/board/hint_controller.h"
#include "game/board/life_controller.h"
#include "game/board/logic_group_controller.h"
#include "game/board/undo_controller.h"
#include "game/catalogue/gridlo_mgr.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/picture_scroll_area.h"

namespace scenes {
namespace {

using Json = nlohmann::ordered_json;

Json DescribeLine(const Gridlo::LogicGroup& group) {
  Json numbers = Json::array();
  Json greyed = Json::array();
  for (const Gridlo::Logic* logic : group.Logics()) {
    numbers.push_back(logic->Data().Length());
    greyed.push_back(logic->IsGreyed());
  }
  return {{"numbers", std::move(numbers)}, {"greyed", std::move(greyed)}, {"complete", group.IsCompleted()}};
}

// Indexed like the cells: rows by y from the bottom row, columns by x from the left.
Json DescribeLines(const std::vector<Gridlo::LogicGroup*>& groups) {
  Json lines = Json::array();
  for (const Gridlo::LogicGroup* group : groups)
    if (group) lines.push_back(DescribeLine(*group));
  return lines;
}

Json CellsRect(const eng::RectTransform* cells) {
  if (!cells) return nullptr;
  const eng::Rect r = cells->ScreenBounds();
  const float screenHeight = eng::Engine::Current().ScreenSize().y;
  return {{"x", r.x}, {"y", screenHeight - r.yMax()}, {"width", r.width}, {"height", r.height}};
}

}  // namespace

Json DescribeBoard() {
  auto* mgr = eng::Engine::Current().FindObjectOfType<Gridlo::GridloMgr>();
  Gridlo::GridloController* board = mgr ? mgr->GetGridloController() : nullptr;
  if (!board || !board->GetGridloChecker() || !mgr->ActiveStageInfo()) return nullptr;
  const Gridlo::GridloChecker& checker = *board->GetGridloChecker();
  const Gridlo::LogicGroupController& lines = *board->GetLogicGroupController();
  const auto progress = checker.GetProgress();
  Json state;
  state["key"] = mgr->ActiveStageInfo()->uniqueKey;
  state["width"] = checker.Width();
  state["height"] = checker.Height();
  state["progress"] = progress ? Json(*progress) : Json(nullptr);
  state["lives"] = board->GetLifeController()->GetLifeCount();
  state["hints"] = board->GetHintController()->RemainingHint();
  state["failed"] = checker.IsFailed();
  state["complete"] = lines.IsCompleted();
  state["isPlaying"] = board->isPlaying;
  state["openLines"] = lines.RemainLogicGroupCount();
  state["autoCheck"] = StorageController::UseAutoCheck();
  state["autoFill"] = StorageController::UseAutoFill();
  state["tool"] = checker.UseColorFill() ? "color" : "cross";
  state["inputState"] = Gridlo::InputStateName(board->GetState());
  state["cursor"] = {board->LastTouchIndex.x, board->LastTouchIndex.y};
  const Gridlo::PictureScrollArea* area = board->GetPictureScrollArea();
  state["zoom"] = area ? area->CurrentScale() : 1.0f;
  state["undo"] = board->GetUndoController()->UndoCount();
  state["redo"] = board->GetUndoController()->RedoCount();
  state["rect"] = CellsRect(board->GetMapCollider());
  state["rowClues"] = DescribeLines(lines.HorizontalLogicGroups());
  state["columnClues"] = DescribeLines(lines.VerticalLogicGroups());
  return state;
}

}  // namespace scenes
