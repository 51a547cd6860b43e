// Strokes through the real play page: the first-cell rule, refused colourings, auto-fill,
// undo steps and the clue lines they judge.
#include "tests/game/board/board_fixture.h"

namespace Gridlo::testing {
namespace {

using S = CellState;

class BoardMarkingTest : public BoardFixture {
 protected:
  void Manual() {
    StorageController::SetUseAutoCheck(false);
    Play("1");
  }
};

TEST_F(BoardMarkingTest, AStageStartsWithItsClues) {
  Play("2");  // 10 columns, 15 rows
  EXPECT_EQ(board->mapArea->size(), (eng::Vec2{320, 480}));
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 5);
  EXPECT_EQ(board->GetHintController()->RemainingHint(), 3);
  EXPECT_EQ(board->LastTouchIndex, (CellIndex{0, 14}));
  EXPECT_TRUE(board->isPlaying);

  Play("1");
  const LogicGroupController& lines = Lines();
  EXPECT_EQ(lines.RemainLogicGroupCount(), 10);
  EXPECT_EQ(lines.HorizontalLogicGroups()[4]->ClueDatas(), (LogicDatas{{0, 3}}));
  EXPECT_EQ(lines.HorizontalLogicGroups()[0]->ClueDatas(), (LogicDatas{{0, 2}, {3, 2}}));
  // Column 0 from the top: coloured at y = 4, 3, 2 and 0.
  EXPECT_EQ(lines.VerticalLogicGroups()[0]->ClueDatas(), (LogicDatas{{4, 3}, {0, 1}}));
  EXPECT_EQ(Progress(), std::string(25, '0'));
}

TEST_F(BoardMarkingTest, TheFirstCellDecidesAndMarksNeverOverwrite) {
  Manual();
  Checker().ChangeCellState(1, 2, S::Color);
  Checker().ChangeCellState(3, 2, S::Cross);
  Checker().CheckTouchCells(TouchDir::Right, {0, 2}, 4);  // None, None, Color, Cross... from x = 0
  EXPECT_EQ(Row(2), "11120");
  // Started on a coloured cell, the colour tool erases the colours and keeps the cross.
  Checker().CheckTouchCells(TouchDir::Left, {2, 2}, 3);
  EXPECT_EQ(Row(2), "00020");
  // The cross tool started on a cross erases crosses only.
  Checker().ChangeCellState(4, 2, S::Color);
  Checker().SetColorFill(false);
  Checker().CheckTouchCells(TouchDir::Right, {3, 2}, 2);
  EXPECT_EQ(Row(2), "00001");
}

TEST_F(BoardMarkingTest, AWrongColouringStopsTheStrokeAndCostsALife) {
  Play("1");  // auto-check is on by default; row 1 is "...#."
  Checker().CheckTouchCells(TouchDir::Left, {3, 1}, 4);
  // (3, 1) coloured, (2, 1) refused and the stroke stopped; the row is done, so the rest
  // of it is crossed.
  EXPECT_EQ(Row(1), "22312");
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 2);
  // A tap on the wrong cell changes nothing and costs nothing.
  Checker().CheckTouchCells(TouchDir::Down, {2, 1}, 1);
  EXPECT_EQ(Row(1), "22312");
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 2);
  // Under auto-check a stroke from a coloured cell goes on colouring.
  Checker().CheckTouchCells(TouchDir::Up, {3, 1}, 2);
  EXPECT_EQ(At(3, 2), S::Color);
  EXPECT_EQ(board->GetUndoController()->UndoCount(), 0);  // nothing is recorded under auto-check
}

TEST_F(BoardMarkingTest, AutoFillCrossesACompletedLineInTheSameUndoStep) {
  Manual();
  Checker().CheckTouchCells(TouchDir::Right, {0, 4}, 3);  // the top row's 3
  EXPECT_EQ(Row(4), "11122");
  EXPECT_TRUE(Lines().GetHorizontalLogicGroupCompleted(4));
  EXPECT_EQ(board->GetUndoController()->UndoCount(), 1);

  board->GetUndoController()->UndoButtonClick();
  EXPECT_EQ(Row(4), "00000");
  EXPECT_FALSE(Lines().GetHorizontalLogicGroupCompleted(4));
  EXPECT_EQ(board->GetUndoController()->RedoCount(), 1);
  board->GetUndoController()->RedoButtonClick();
  EXPECT_EQ(Row(4), "11122");
  EXPECT_TRUE(Lines().GetHorizontalLogicGroupCompleted(4));

  // A new action drops what could be redone; a stroke that changes nothing is a step too.
  board->GetUndoController()->UndoButtonClick();
  Checker().CheckTouchCells(TouchDir::Down, {0, 0}, 1);
  EXPECT_EQ(board->GetUndoController()->RedoCount(), 0);
  Checker().SetColorFill(false);
  Checker().CheckTouchCells(TouchDir::Down, {0, 0}, 1);  // the cross tool on a coloured cell
  EXPECT_EQ(board->GetUndoController()->UndoCount(), 2);
}

TEST_F(BoardMarkingTest, UndoTakesACellChangedTwiceInOneStepBackToItsFirstState) {
  Manual();
  Checker().ChangeCellState(2, 1, S::Cross);
  Checker().ChangeCellState(2, 1, S::Color);
  board->GetUndoController()->AddMotions({{2, 1, S::None, S::Cross}, {2, 1, S::Cross, S::Color}});
  board->GetUndoController()->UndoButtonClick();
  EXPECT_EQ(At(2, 1), S::None);
  EXPECT_EQ(Checker().CrossMarkAt(2, 1), nullptr);
  board->GetUndoController()->RedoButtonClick();
  EXPECT_EQ(At(2, 1), S::Color);
}

TEST_F(BoardMarkingTest, BreakingACompleteLineReopensItWithoutAutoCheck) {
  Manual();
  Checker().CheckTouchCells(TouchDir::Right, {0, 2}, 5);  // the 5
  EXPECT_TRUE(Lines().GetHorizontalLogicGroupCompleted(2));
  const int open = Lines().RemainLogicGroupCount();
  Checker().CheckTouchCells(TouchDir::Down, {2, 2}, 1);  // erase the middle
  EXPECT_FALSE(Lines().GetHorizontalLogicGroupCompleted(2));
  EXPECT_EQ(Lines().RemainLogicGroupCount(), open + 1);
  EXPECT_EQ(Row(2), "11011");  // no auto-fill on reopening
}

// Lengths alone can complete a line whose runs sit in the wrong places; once auto-check
// is on, every line is judged again by places, so the stage cannot be declared solved.
TEST_F(BoardMarkingTest, SwitchingAutoCheckOnJudgesEveryLineAgain) {
  StorageController::SetUseAutoFill(false);
  Manual();
  Checker().CheckTouchCells(TouchDir::Right, {1, 4}, 3);  // the top row's 3, one cell to the right
  EXPECT_TRUE(Lines().GetHorizontalLogicGroupCompleted(4));
  const int open = Lines().RemainLogicGroupCount();

  StorageController::SetUseAutoCheck(true);
  board->GetSettingChangeController()->ChangeAutoCheck();
  EXPECT_EQ(At(3, 4), S::Wrong);  // outside the solution: refused now
  EXPECT_FALSE(Lines().GetHorizontalLogicGroupCompleted(4));
  EXPECT_EQ(Lines().RemainLogicGroupCount(), open + 1);
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 2);
}

TEST_F(BoardMarkingTest, TheLastLineCompletesTheStage) {
  Play("1");
  ColourSolution();
  EXPECT_TRUE(Lines().IsCompleted());
  EXPECT_FALSE(board->isPlaying);
  EXPECT_TRUE(mgr->ActiveStageInfo()->completed);
  ASSERT_TRUE(StorageController::CompleteData().has_value());
  EXPECT_EQ((*StorageController::CompleteData())[1], 1);
  Frames(60);
  EXPECT_EQ(screens->ActiveScreen()->ID(), Ubo::ScreenId::Complete);
}

TEST_F(BoardMarkingTest, MapColourPaintsThePictureOrAFixedColour) {
  Play("1");
  Checker().CheckTouchCells(TouchDir::Down, {0, 0}, 1);
  GridloRenderer& renderer = *board->GetGridloRenderer();
  auto pixel = [&] { return eng::ToRgba8(renderer.GridloTexture()->GetPixel(0, 0)); };
  EXPECT_EQ(pixel(), eng::ToRgba8({0.2f, 0.4f, 0.8f, 1}));  // auto-check and map colour: the picture's own
  StorageController::SetUseMapColor(false);  // no colour chosen yet: the third
  Checker().MapColorChanged();
  EXPECT_EQ(pixel(), eng::ToRgba8(renderer.color3));
  StorageController::SetMapColorIndex(1);
  Checker().MapColorChanged();
  EXPECT_EQ(pixel(), eng::ToRgba8(renderer.color1));
}

TEST_F(BoardMarkingTest, OnlyAlphaTellsASolutionCell) {
  Play("2");
  const GridloRenderer& renderer = *board->GetGridloRenderer();
  EXPECT_TRUE(renderer.CheckColorPixel(9, 14));   // alpha 1/255
  EXPECT_FALSE(renderer.CheckColorPixel(8, 14));  // coloured, alpha 0
  EXPECT_TRUE(renderer.CheckColorPixel(3, 3));
}

}  // namespace
}  // namespace Gridlo::testing
