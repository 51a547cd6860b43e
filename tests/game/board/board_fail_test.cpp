// Lives, hints and the three answers of the fail popup.
#include "engine/platform/random.h"
#include "tests/game/board/board_fixture.h"

namespace Gridlo::testing {
namespace {

using S = CellState;

class BoardFailTest : public BoardFixture {
 protected:
  // Row 1 of stage 1 is "...#.": three wrong taps use up the 5 x 5 stage's three lives.
  void LoseEveryLife() {
    for (int x : {0, 1, 2}) Checker().CheckTouchCells(TouchDir::Down, {x, 1}, 1);
  }
  bool FailPopupOpen() const { return popups->IsShowing(PopupId::Fail); }
};

TEST_F(BoardFailTest, TheLastLifeFailsTheStageOnce) {
  Play("1");
  LoseEveryLife();
  EXPECT_TRUE(Checker().IsFailed());
  EXPECT_TRUE(FailPopupOpen());
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 0);
  Checker().CheckTouchCells(TouchDir::Down, {4, 1}, 1);  // no life to lose: no second failure
  EXPECT_EQ(popups->GetOpenPopupCount(), 1);
  // A failed board never completes.
  ColourSolution();
  EXPECT_FALSE(Lines().IsCompleted());
  EXPECT_TRUE(board->isPlaying);
}

// The stroke that completes the last line also costs the last life: the fail popup wins,
// and the reward then completes the stage at once.
TEST_F(BoardFailTest, TheRewardGivesTwoLivesAndCompletesASolvedBoard) {
  StorageController::SetUseAutoFill(false);
  Play("1");
  Checker().CheckTouchCells(TouchDir::Down, {0, 1}, 1);
  Checker().CheckTouchCells(TouchDir::Down, {1, 1}, 1);
  // Column 2 is "###.." from the top: all but its top cell first, then one stroke down
  // from the top cell into the empty (2, 1).
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      if (Solution(x, y) && !(x == 2 && y == 4)) Checker().CheckTouchCells(TouchDir::Down, {x, y}, 1);
  ASSERT_FALSE(Lines().IsCompleted());
  Checker().CheckTouchCells(TouchDir::Down, {2, 4}, 4);
  EXPECT_EQ(At(2, 1), S::Wrong);
  EXPECT_TRUE(Checker().IsFailed());
  EXPECT_EQ(Lines().RemainLogicGroupCount(), 0);
  EXPECT_FALSE(Lines().IsCompleted());

  Checker().OnFailPopupClosed(false, Result("reward"));
  EXPECT_FALSE(Checker().IsFailed());
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 2);
  EXPECT_TRUE(Lines().IsCompleted());
}

TEST_F(BoardFailTest, ReplayStartsAFreshBoardAndDropsTheRecord) {
  Play("1");
  Checker().CheckTouchCells(TouchDir::Down, {0, 0}, 1);
  board->Save();
  LoseEveryLife();
  Checker().OnFailPopupClosed(false, Result("replay"));
  Frames(60);
  EXPECT_FALSE(Checker().IsFailed());
  EXPECT_EQ(Progress(), std::string(25, '0'));
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 3);
  EXPECT_EQ(board->GetHintController()->RemainingHint(), 3);
  EXPECT_EQ(mgr->GetSaveData(mgr->ActiveStageInfo()), nullptr);
}

TEST_F(BoardFailTest, TheListAnswerLeavesTheStage) {
  Play("1");
  LoseEveryLife();
  Checker().OnFailPopupClosed(true, Result("puzzle_list"));  // cancelled: nothing
  EXPECT_TRUE(board->isPlaying);
  Checker().OnFailPopupClosed(false, Result("something else"));
  EXPECT_TRUE(board->isPlaying);
  Checker().OnFailPopupClosed(false, Result("puzzle_list"));
  EXPECT_FALSE(board->isPlaying);
  Frames(90);
  EXPECT_EQ(screens->ActiveScreen()->ID(), Ubo::ScreenId::Main);
}

TEST_F(BoardFailTest, HintsFillSolutionCellsAndCountDown) {
  eng::Random::Shared().Seed(3);
  Play("1");
  HintController& hints = *board->GetHintController();
  hints.OnHintButtonClick();
  EXPECT_EQ(hints.RemainingHint(), 2);
  int coloured = 0;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      if (At(x, y) != S::Color) continue;
      ++coloured;
      EXPECT_TRUE(Solution(x, y));
    }
  EXPECT_GE(coloured, 2);  // two picks, and perhaps lines they completed
  hints.OnHintButtonClick();
  hints.OnHintButtonClick();
  EXPECT_EQ(hints.RemainingHint(), 0);
  EXPECT_FALSE(hints.button->interactable());
  hints.OnHintButtonClick();
  EXPECT_EQ(hints.RemainingHint(), 0);
}

TEST_F(BoardFailTest, AHintWithOneCandidateLeftFillsNothing) {
  StorageController::SetUseAutoFill(false);
  Play("1");
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      if (Solution(x, y) && !(x == 4 && y == 0)) Checker().ChangeCellState(x, y, S::Color);
  EXPECT_FALSE(Checker().UseHint(2));
  board->GetHintController()->OnHintButtonClick();
  EXPECT_EQ(board->GetHintController()->RemainingHint(), 3);
  EXPECT_EQ(At(4, 0), S::None);
}

TEST_F(BoardFailTest, WithoutAutoCheckAHintIsOneUndoStep) {
  StorageController::SetUseAutoCheck(false);
  Play("1");
  const std::string before = Progress();
  EXPECT_TRUE(Checker().UseHint(2));
  EXPECT_NE(Progress(), before);
  EXPECT_EQ(board->GetUndoController()->UndoCount(), 1);
  board->GetUndoController()->UndoButtonClick();
  EXPECT_EQ(Progress(), before);
}

}  // namespace
}  // namespace Gridlo::testing
