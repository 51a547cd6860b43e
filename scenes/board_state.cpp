/*
 * Turns the live board into one JSON value. DescribeBoard finds the stage manager, takes the board
 * from it and fills in the counters and modes itself, while the helpers above it describe clue
 * lines, screen rectangles, the logic hint, the last refusal and the loupe. Nothing is stored
 * here: each call reads the current objects again. Parts that are absent come out as null or as
 * "showing": false, so the keys of the top level stay the same whenever there is a board.
 */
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
#include "game/board/logic_hint_sentence.h"
#include "game/input/logic_hint_controller.h"
#include "game/input/loupe.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/touch_controller.h"

namespace scenes {
namespace {

using Json = nlohmann::ordered_json;

Json DescribeLine(const Gridlo::LogicGroup& group) {
  Json numbers = Json::array();
  Json greyed = Json::array();
  // Both arrays grow in step, so entry i of `greyed` belongs to entry i of `numbers`.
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

// A rectangle in window pixels from the top-left corner.
Json WindowRect(const eng::Rect& r) {
  const float screenHeight = eng::Engine::Current().ScreenSize().y;
  // Engine rectangles measure y upwards from the bottom, so the top edge, yMax, sets the distance
  // from the top. On a screen 800 high, a rectangle with y 100 and height 200 has yMax 300 and is
  // reported at y 500.
  return {{"x", r.x}, {"y", screenHeight - r.yMax()}, {"width", r.width}, {"height", r.height}};
}

Json CellsRect(const eng::RectTransform* cells) {
  if (!cells) return nullptr;
  return WindowRect(cells->ScreenBounds());
}

Json DescribeLoupe(const Gridlo::TouchController* touch) {
  const Gridlo::Loupe* loupe = touch ? touch->loupe : nullptr;
  // A missing touch controller, a missing loupe and a loupe without a screen rectangle all end up
  // as not showing.
  const auto rect = loupe ? loupe->ScreenRect() : std::nullopt;
  if (!rect) return {{"showing", false}, {"rect", nullptr}};
  return {{"showing", true}, {"rect", WindowRect(*rect)}};
}

const char* AxisName(Gridlo::HintAxis axis) { return axis == Gridlo::HintAxis::Row ? "row" : "column"; }

// The logic hint on screen: its line, its rule and the cells it names.
Json DescribeLogicHint() {
  const auto* controller = eng::Engine::Current().FindObjectOfType<Gridlo::LogicHintController>();
  // Points at the controller's hint without copying it; null when there is no controller or it
  // shows nothing.
  const auto* hint = controller && controller->Showing() ? &*controller->Showing() : nullptr;
  if (!hint) return {{"showing", false}};
  Json cells = Json::array();
  // Each cell becomes an array of three, such as [3, 0, "color"].
  for (const Gridlo::HintCell& cell : hint->cells)
    cells.push_back({cell.x, cell.y, cell.mark == Gridlo::LineMark::Color ? "color" : "cross"});
  // The Stuck and Solved kinds do not speak of one line, so their axis and index are written as
  // null instead of whatever the fields hold.
  const bool aboutALine = hint->kind != Gridlo::LogicHint::Kind::Stuck && hint->kind != Gridlo::LogicHint::Kind::Solved;
  return {{"showing", true},
          {"axis", aboutALine ? Json(AxisName(hint->axis)) : Json(nullptr)},
          {"index", aboutALine ? Json(hint->index) : Json(nullptr)},
          {"rule", Gridlo::LogicHintRuleName(*hint)},
          {"cells", std::move(cells)}};
}

// The last colouring auto-check refused, with the line that shows it empty, if one does.
Json DescribeRefusal(const Gridlo::GridloChecker& checker) {
  const auto& refusal = checker.LastRefusal();
  if (!refusal) return nullptr;
  // No line proves this refusal, so axis and index are null and the rule reads "guess".
  if (!refusal->proven) return {{"x", refusal->x}, {"y", refusal->y}, {"axis", nullptr}, {"index", nullptr}, {"rule", "guess"}};
  // Wrapped in a hint only to pass through LogicHintRuleName, which gives refusals the same rule
  // names as the hints in DescribeLogicHint.
  const Gridlo::LogicHint line{Gridlo::LogicHint::Kind::Deduction, refusal->axis, refusal->index, refusal->rule};
  return {{"x", refusal->x}, {"y", refusal->y}, {"axis", AxisName(refusal->axis)}, {"index", refusal->index},
          {"rule", Gridlo::LogicHintRuleName(line)}};
}

}  // namespace

Json DescribeBoard() {
  auto* mgr = eng::Engine::Current().FindObjectOfType<Gridlo::GridloMgr>();
  Gridlo::GridloController* board = mgr ? mgr->GetGridloController() : nullptr;
  // A null manager makes `board` null too, so the first test also guards the use of `mgr` at the
  // end. The other controllers are taken to exist once the checker does.
  if (!board || !board->GetGridloChecker() || !mgr->ActiveStageInfo()) return nullptr;
  const Gridlo::GridloChecker& checker = *board->GetGridloChecker();
  const Gridlo::LogicGroupController& lines = *board->GetLogicGroupController();
  const auto progress = checker.GetProgress();
  // An ordered JSON value keeps its keys in the order they were added, so the order of these
  // assignments is the order in the output.
  Json state;
  state["key"] = mgr->ActiveStageInfo()->uniqueKey;
  state["width"] = checker.Width();
  state["height"] = checker.Height();
  // Progress is optional; null keeps "not available" apart from a progress of zero.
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
  // Braces around two numbers make a JSON array, so this is [x, y] and not an object.
  state["cursor"] = {board->LastTouchIndex.x, board->LastTouchIndex.y};
  const Gridlo::PictureScrollArea* area = board->GetPictureScrollArea();
  // Without a scroll area both zoom values fall back to 1, which reads as a board that is not
  // zoomed and cannot be.
  state["zoom"] = area ? area->CurrentScale() : 1.0f;
  state["maxZoom"] = area ? area->maxZoom : 1.0f;
  state["cellPixels"] = board->CellPixels();
  state["undo"] = board->GetUndoController()->UndoCount();
  state["redo"] = board->GetUndoController()->RedoCount();
  state["rect"] = CellsRect(board->GetMapCollider());
  state["rowClues"] = DescribeLines(lines.HorizontalLogicGroups());
  state["columnClues"] = DescribeLines(lines.VerticalLogicGroups());
  state["logicHint"] = DescribeLogicHint();
  state["lastRefusal"] = DescribeRefusal(checker);
  state["loupe"] = DescribeLoupe(board->GetTouchController());
  return state;
}

}  // namespace scenes
