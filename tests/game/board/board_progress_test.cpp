// Saving and restoring a stage: the record written on pause, what is never saved, and
// records that do not fit the stage.
#include "tests/game/board/board_fixture.h"

namespace Gridlo::testing {
namespace {

using S = CellState;

// Reaches the fixture's save manager directly, so a test can read or plant a record without going
// through the board.
class BoardProgressTest : public BoardFixture {
 protected:
  // Null means either that the stage has no record or that no stage has this key, so a check for
  // null says something only with a key the manager knows.
  const SaveData* Record(const std::string& key) {
    for (JsonClass::StageInfo* stage : mgr->StageInfos()) {
      if (stage->uniqueKey == key) return mgr->GetSaveData(stage);
    }
    return nullptr;
  }
  // Stores nothing when no stage has the key. It must run before Play, which is where the board
  // takes the record up.
  void StoreRecord(const std::string& key, const std::string& progress, bool autoCheck, int lives, int hints) {
    for (JsonClass::StageInfo* stage : mgr->StageInfos())
      if (stage->uniqueKey == key) mgr->SetSaveData(stage, SaveData{false, progress, autoCheck, lives, hints});
  }
};

TEST_F(BoardProgressTest, APauseSavesTheBoardAndTheNextStartRestoresIt) {
  Play("1");
  Checker().CheckTouchCells(TouchDir::Down, {0, 0}, 1);
  Checker().CheckTouchCells(TouchDir::Down, {2, 0}, 1);  // wrong: a life
  board->OnApplicationPause(true);
  const SaveData* record = Record("1");
  ASSERT_NE(record, nullptr);
  // One digit per cell, row 0 first and x rising: 1 for the colouring at x = 0, 0 for the
  // untouched x = 1, 3 for the refused x = 2, then 22 zeros to reach 25.
  EXPECT_EQ(*record->strProgress, "103" + std::string(22, '0'));
  EXPECT_TRUE(record->autoCheck);
  EXPECT_EQ(record->lifeCount, 2);
  EXPECT_EQ(record->hintCount, 3);

  Play("1");
  EXPECT_EQ(Progress(), "103" + std::string(22, '0'));
  // The restored Wrong cell is not charged again: 3 lives less the one lost before the pause.
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 2);
}

TEST_F(BoardProgressTest, StrokesAreSavedAWhileAfterTheFirstWithoutAPause) {
  Play("1");
  Frames(2);
  Checker().CheckTouchCells(TouchDir::Down, {0, 0}, 1);
  Frames(1);  // the stroke's own frame writes nothing
  EXPECT_EQ(Record("1"), nullptr);
  Frames(30);
  Checker().CheckTouchCells(TouchDir::Down, {1, 0}, 1);
  // This makes 51 frames since the first stroke, and the next 12 make 63. Only 32 of them follow
  // the second stroke, so if that stroke restarted the wait, the record below would still be null.
  Frames(20);
  EXPECT_EQ(Record("1"), nullptr);
  Frames(12);  // a second after the first stroke: one write for both
  const SaveData* record = Record("1");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(*record->strProgress, "11" + std::string(23, '0'));
  EXPECT_TRUE(std::filesystem::exists(data / "SaveData.json"));
}

TEST_F(BoardProgressTest, ARecordSavedWithoutAutoCheckContinuesWithoutIt) {
  StoreRecord("1", "11" + std::string(23, '0'), false, 3, 1);
  Play("1");
  EXPECT_FALSE(StorageController::UseAutoCheck());
  EXPECT_EQ(Row(0), "11000");  // a wrong colouring stays a colouring
  EXPECT_EQ(board->GetHintController()->RemainingHint(), 1);
  EXPECT_TRUE(board->GetSettingChangeController()->IsPending(SettingChangeController::Setting::AutoCheck));
}

TEST_F(BoardProgressTest, ADamagedRecordIsDroppedAndTheStageStartsFresh) {
  // Too short, too long, a digit above the highest state (3), and a character that is no digit;
  // the last two have the right length of 25.
  const std::string bad[] = {"1111", std::string(26, '0'), "4" + std::string(24, '0'), "x" + std::string(24, '1')};
  for (const std::string& progress : bad) {
    SCOPED_TRACE(progress);
    // Without this the warning of an earlier round would satisfy the check for this one.
    log.Clear();
    // 2 lives and 1 hint differ from the fresh 3 and 3, so a record that is only partly dropped
    // shows up below.
    StoreRecord("1", progress, true, 2, 1);
    Play("1");
    EXPECT_EQ(Progress(), std::string(25, '0'));
    EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 3);
    EXPECT_EQ(board->GetHintController()->RemainingHint(), 3);
    EXPECT_EQ(Record("1"), nullptr);
    EXPECT_TRUE(Warned("Saved progress of stage 1"));
  }
}

TEST_F(BoardProgressTest, SavedLivesAndHintsAreKeptToWhatAStageCanHave) {
  StoreRecord("1", std::string(25, '0'), true, 0, -4);
  Play("1");
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 1);  // zero lives could never fail
  EXPECT_EQ(board->GetHintController()->RemainingHint(), 0);
  // The other end of the range: both counts are cut to the most a stage of side 5 can have.
  StoreRecord("1", std::string(25, '0'), true, 2000000000, 99);
  Play("1");
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), MaxLifeCount(5));
  EXPECT_EQ(board->GetHintController()->RemainingHint(), 3);
}

TEST_F(BoardProgressTest, ASavedWrongCellIsDecidedAgainByTheSolution) {
  StoreRecord("1", "33" + std::string(23, '0'), true, 3, 3);  // (0, 0) is in the solution, (1, 0) too
  Play("1");
  EXPECT_EQ(Row(0), "11000");
  StoreRecord("1", "0033" + std::string(21, '0'), true, 3, 3);  // (2, 0) is not, (3, 0) is
  Play("1");
  EXPECT_EQ(Row(0), "00310");
}

TEST_F(BoardProgressTest, NothingIsSavedOnceTheStageIsSolvedOrFailed) {
  Play("1");
  ColourSolution();
  ASSERT_TRUE(Lines().IsCompleted());
  board->OnApplicationPause(true);  // in the fade to the complete page
  board->Save();
  EXPECT_EQ(Record("1"), nullptr);

  Play("1");
  // A stage of side 5 starts with 3 lives, so the third refusal fails it.
  for (int x : {0, 1, 2}) Checker().CheckTouchCells(TouchDir::Down, {x, 1}, 1);  // three wrong cells
  ASSERT_TRUE(Checker().IsFailed());
  board->OnApplicationPause(true);
  EXPECT_EQ(Record("1"), nullptr);
  EXPECT_EQ(Checker().GetProgress(), std::nullopt);
}

TEST_F(BoardProgressTest, LeavingThePlayPageStopsSettingsReachingTheBoard) {
  StorageController::SetUseAutoCheck(false);
  Play("1");
  ASSERT_TRUE(board->isPlaying);
  screens->ShowScreenById(Ubo::ScreenId::Main, true, std::nullopt, false, 0);
  EXPECT_FALSE(board->isPlaying);
  // A pending auto-check change on the main page leaves the hidden board alone.
  Checker().ChangeCellState(2, 0, S::Color);
  // (2, 0) is not in the solution. If the switch reached the board, auto-check would refuse that
  // colouring, turning the cell Wrong and taking a life; the two checks at the end watch for
  // exactly that.
  StorageController::SetUseAutoCheck(true);
  board->GetSettingChangeController()->SetChange(SettingChangeController::Setting::AutoCheck);
  board->GetSettingChangeController()->Change();
  EXPECT_EQ(At(2, 0), S::Color);
  EXPECT_EQ(board->GetLifeController()->GetLifeCount(), 3);
}

}  // namespace
}  // namespace Gridlo::testing
