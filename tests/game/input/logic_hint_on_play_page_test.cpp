// The logic hint on the real play page: what a press shows, what a second press does, the
// way back from marks gone wrong, its cost under auto-check, and refusals explained.
#include <stdexcept>

#include "engine/widgets/button.h"
#include "game/input/logic_hint_controller.h"
#include "tests/game/board/board_fixture.h"

namespace Gridlo::testing {
namespace {

using S = CellState;

class LogicHintOnPlayPageTest : public BoardFixture {
 protected:
  LogicHintController& Hint() {
    auto* hint = eng::Engine::Current().FindObjectOfType<LogicHintController>();
    if (!hint) throw std::logic_error("the play page has no logic hint");
    return *hint;
  }
  bool BackOffered() { return Hint().backButton->gameObject().activeInHierarchy(); }
  bool SentenceShown() { return Hint().sentencePanel->activeInHierarchy(); }
};

TEST_F(LogicHintOnPlayPageTest, APressShowsTheDeductionAndASecondAppliesItAsOneStep) {
  StorageController::SetUseAutoCheck(false);
  StorageController::SetUseAutoFill(false);
  Play("1");
  Hint().OnButtonClick();
  ASSERT_TRUE(Hint().Showing());
  // The bottom row's 2 2 fills it, as the middle row's 5 does: the lower row comes first.
  EXPECT_EQ(Hint().Showing()->rule, DeductionRule::Full);
  EXPECT_EQ(Hint().Showing()->axis, HintAxis::Row);
  EXPECT_EQ(Hint().Showing()->index, 0);
  EXPECT_TRUE(SentenceShown());
  EXPECT_EQ(Row(0), "00000");  // shown, not yet applied

  Hint().OnButtonClick();
  EXPECT_EQ(Row(0), "11211");
  EXPECT_FALSE(Hint().Showing());
  EXPECT_FALSE(SentenceShown());
  EXPECT_EQ(board->GetUndoController()->UndoCount(), 1);
}

TEST_F(LogicHintOnPlayPageTest, AStrokeAfterThePressHidesWhatNoLongerHolds) {
  StorageController::SetUseAutoCheck(false);
  Play("1");
  Hint().OnButtonClick();
  ASSERT_TRUE(Hint().Showing());
  Checker().CheckTouchCells(TouchDir::Down, {0, 0}, 1);
  Frames(1);
  EXPECT_FALSE(Hint().Showing());
}

TEST_F(LogicHintOnPlayPageTest, MarksThatBreakAClueAreNamedAndTheWayBackUndoesThem) {
  StorageController::SetUseAutoCheck(false);
  StorageController::SetUseAutoFill(false);
  Play("1");
  // Row 1 is "...#." (a 1): a colouring at its right end still fits, the second one does not.
  Checker().CheckTouchCells(TouchDir::Down, {4, 1}, 1);
  Checker().CheckTouchCells(TouchDir::Down, {0, 1}, 1);
  Hint().OnButtonClick();
  ASSERT_TRUE(Hint().Showing());
  EXPECT_EQ(Hint().Showing()->kind, LogicHint::Kind::Contradiction);
  EXPECT_EQ(Hint().Showing()->index, 1);
  ASSERT_TRUE(BackOffered());

  Hint().OnBackButtonClick();
  EXPECT_EQ(Row(1), "00001");  // back to the last board whose marks fit every clue
  EXPECT_FALSE(SentenceShown());
}

TEST_F(LogicHintOnPlayPageTest, UnderAutoCheckTheHintSpendsOneOfTheStagesHintsOnce) {
  StorageController::SetUseAutoCheck(true);
  StorageController::SetUseAutoFill(false);
  Play("1");
  const int hints = board->GetHintController()->RemainingHint();
  Hint().OnButtonClick();
  EXPECT_EQ(board->GetHintController()->RemainingHint(), hints - 1);
  Hint().OnButtonClick();  // applying what was paid for costs nothing more
  EXPECT_EQ(board->GetHintController()->RemainingHint(), hints - 1);
  EXPECT_EQ(Row(0), "11211");
  // The last hint shown can still be applied once none is left.
  while (board->GetHintController()->RemainingHint() > 1) board->GetHintController()->SpendHint();
  Hint().OnButtonClick();
  ASSERT_EQ(board->GetHintController()->RemainingHint(), 0);
  Frames(1);
  EXPECT_TRUE(Hint().button->IsInteractable());
  Hint().OnButtonClick();
  EXPECT_EQ(Row(2), "11111");
  Frames(1);
  EXPECT_FALSE(Hint().button->IsInteractable());
}

TEST_F(LogicHintOnPlayPageTest, ARefusedColouringSaysWhichLineShowsTheCellEmpty) {
  StorageController::SetUseAutoCheck(true);
  Play("1");
  // Column 0 reads "###.#" from the top: its 3 1 fills it, so (0, 1) is empty by the column.
  Checker().CheckTouchCells(TouchDir::Down, {0, 1}, 1);
  ASSERT_EQ(At(0, 1), S::Wrong);
  ASSERT_TRUE(Checker().LastRefusal());
  const Refusal& refusal = *Checker().LastRefusal();
  EXPECT_TRUE(refusal.proven);
  EXPECT_EQ(refusal.axis, HintAxis::Column);
  EXPECT_EQ(refusal.index, 0);
  EXPECT_EQ(refusal.rule, DeductionRule::Full);
  EXPECT_TRUE(SentenceShown());
  Frames(static_cast<int>(LogicHintController::REFUSAL_SECONDS * 60) + 5);
  EXPECT_FALSE(SentenceShown());
}

}  // namespace
}  // namespace Gridlo::testing
