/*
 * Checks how GridloMgr builds the list of chapters and stages and keeps their completion flags and
 * saved progress. Each test writes chapter files and often stored flags first, because starting
 * the manager is what reads them, and then looks at the stages, at StorageController and at the
 * log. The manager and StorageController share the flags, one byte for each stage in list order.
 * The cloud is only a pair of calls here: cloudSaver collects what would be sent, and
 * ProcessCloudData is called with what would have arrived.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/catalogue/storage_controller.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace Gridlo {
namespace {

using eng::LogLevel;
using JsonClass::StageInfo;
using Flags = std::vector<std::uint8_t>;

class GridloMgrTest : public testing::CatalogueFixture {};

TEST_F(GridloMgrTest, FlatListHoldsNormalStagesThenBigStagePanelsPerChapter) {
  WriteTwoChapters();
  GridloMgr& mgr = StartManager();
  ASSERT_TRUE(mgr.ContentError().empty());
  ASSERT_EQ(mgr.ChapterCount(), 2);
  const auto& flat = mgr.StageInfos();
  ASSERT_EQ(flat.size(), 9u);
  // The keys in the two chapters run from 0 to 8 in list order, so a key is also the position of
  // the stage and of its flag.
  for (std::size_t i = 0; i < flat.size(); ++i) EXPECT_EQ(flat[i]->uniqueKey, std::to_string(i));
  // Chapter 0 fills positions 0 to 6, with its big-stage panels from 3 on, and chapter 1 starts at
  // 7. The list points into the chapters, so marking a stage through it also changes what its
  // chapter reports.
  EXPECT_EQ(flat[3], &mgr.GetChapter(0).bigStages[0].stageInfos[0]) << "same objects, not copies";
  EXPECT_EQ(flat[7], &mgr.GetChapter(1).normalStages[0]);

  EXPECT_EQ(mgr.ActiveChapter(), &mgr.GetChapter(0));
  EXPECT_EQ(mgr.ActiveStageInfo(), flat[0]);
  EXPECT_TRUE(mgr.IsPlayingHowTo());

  mgr.SetActiveStageInfo(flat[7]);
  EXPECT_FALSE(mgr.IsPlayingHowTo());
  // The stage is 10 wide and 15 high, and the longer side is the one that counts.
  EXPECT_EQ(mgr.MaxWidthHeight(), 15);
  EXPECT_FLOAT_EQ(mgr.CellSize(), 32.0f);
  EXPECT_EQ(mgr.GetRectInt(), (RectInt{0, 0, 10, 15}));
}

TEST_F(GridloMgrTest, ChapterToPlayIsTheFirstNotCompleted) {
  WriteTwoChapters();
  WriteChapter(2, R"({"index":2})");  // no stages: counts as completed
  GridloMgr& mgr = StartManager();
  auto& flat = mgr.StageInfos();
  for (std::size_t i = 7; i < 9; ++i) flat[i]->completed = true;
  EXPECT_EQ(mgr.GetChapterIndexToPlay(), 0) << "chapter 1 done, chapter 0 not";

  // Leaves out position 6, the last panel of chapter 0: one open panel is enough to keep a chapter
  // from being completed.
  for (std::size_t i = 0; i < 6; ++i) flat[i]->completed = true;
  EXPECT_FALSE(mgr.GetChapter(0).IsCompleted()) << "one big-stage panel is still open";
  flat[6]->completed = true;
  // With no open chapter left, the answer is position 2, the last of three, and not an index past
  // the end.
  EXPECT_EQ(mgr.GetChapterIndexToPlay(), 2) << "all completed: the last position";
  mgr.SetChapterToPlay();
  EXPECT_EQ(mgr.ActiveChapter(), &mgr.GetChapter(2));
  EXPECT_EQ(StorageController::ActiveChapterIndex(), 2);
}

TEST_F(GridloMgrTest, StoredChapterIndexOutOfRangeIsClampedWithAWarning) {
  WriteTwoChapters();
  // Has to be stored before the manager starts, since the index is read and clamped then. Two
  // chapters give 0 and 1 as valid positions, so 7 becomes 1.
  StorageController::SetActiveChapterIndex(7);
  GridloMgr& mgr = StartManager();
  EXPECT_EQ(mgr.ActiveChapter(), &mgr.GetChapter(1));
  EXPECT_EQ(log.Messages(LogLevel::Warning),
            std::vector<std::string>{"ActiveChapterIndex 7 names no chapter; chapter 1 is used"});
}

TEST_F(GridloMgrTest, MalformedChapterFileIsAContentErrorNamingTheFile) {
  WriteTwoChapters();
  // The width is text where a number belongs. The manager still starts, but reports an error that
  // names the file and logs the same text once.
  WriteChapter(1, R"({"index":1,"normalStages":[{"width":"wide"}]})");
  GridloMgr& mgr = StartManager();
  ASSERT_FALSE(mgr.ContentError().empty());
  EXPECT_NE(mgr.ContentError().find("JsonFiles/Chapter/1"), std::string::npos) << mgr.ContentError();
  EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{mgr.ContentError()});
}

TEST_F(GridloMgrTest, FirstRunStoresZeroFlagsAndLaterRunsExtendThem) {
  WriteTwoChapters();
  {
    GridloMgr& mgr = StartManager();
    EXPECT_EQ(StorageController::CompleteData(), Flags(9, 0));
    EXPECT_FALSE(StorageController::IsPlayedHowTo());
    EXPECT_FALSE(mgr.StageInfos()[0]->completed);
  }
  // An older build knew three stages; the third was solved. A byte of 2 is not "completed".
  StorageController::SetCompleteData({1, 2, 1});
  // Removes the first manager, so that the next one builds its stages anew from the stored flags,
  // as a new run would.
  engine.DestroyImmediate(&engine.FindObjectOfType<GridloMgr>()->gameObject());
  GridloMgr& again = StartManager();
  // Three stored flags grow to nine with zeros at the end. The 2 is kept as it is, though the
  // stage behind it does not count as completed.
  EXPECT_EQ(StorageController::CompleteData(), (Flags{1, 2, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(again.StageInfos()[0]->completed);
  EXPECT_FALSE(again.StageInfos()[1]->completed);
  EXPECT_TRUE(StorageController::IsPlayedHowTo());
  // The extension was flushed: a store reopened from disk has it.
  EXPECT_EQ(eng::PreferenceStore::Open(data.path()).GetText("CompleteData"),
            eng::PreferenceStore::Shared().GetText("CompleteData"));
}

TEST_F(GridloMgrTest, FlagsLongerThanTheStageListStayWhole) {
  WriteTwoChapters();
  StorageController::SetCompleteData(Flags(12, 1));
  GridloMgr& mgr = StartManager();
  // Twelve flags for nine stages: the three spare ones are not cut off, so completions of stages
  // this catalogue lacks are not lost.
  EXPECT_EQ(StorageController::CompleteData()->size(), 12u);
  EXPECT_TRUE(mgr.GetChapter(1).IsCompleted());
}

TEST_F(GridloMgrTest, CompleteDataThatIsNotBase64ReadsAsAbsent) {
  WriteTwoChapters();
  // Text that cannot be decoded is treated like a first run, with nine zeros stored in its place
  // and a warning logged.
  eng::PreferenceStore::Shared().SetText("CompleteData", "not base64!");
  StartManager();
  EXPECT_EQ(StorageController::CompleteData(), Flags(9, 0));
  EXPECT_FALSE(log.Messages(LogLevel::Warning).empty());
}

TEST_F(GridloMgrTest, CompletingAStageSetsItsFlagSendsThemAndDropsItsProgress) {
  WriteTwoChapters();
  GridloMgr& mgr = StartManager();
  std::vector<Flags> sent;
  mgr.cloudSaver = [&sent](const Flags& f) { sent.push_back(f); };
  StageInfo* stage = mgr.StageInfos()[4];
  mgr.SetSaveData(stage, SaveData{false, "0120", true, 2, 1});
  mgr.SetCompleteData(stage);
  EXPECT_TRUE(stage->completed);
  EXPECT_EQ(StorageController::CompleteData(), (Flags{0, 0, 0, 0, 1, 0, 0, 0, 0}));
  ASSERT_EQ(sent.size(), 1u);
  // The cloud gets the whole set of flags after the change, not only the one that was set.
  EXPECT_EQ(sent[0], *StorageController::CompleteData());
  EXPECT_EQ(mgr.GetSaveData(stage), nullptr);

  // A key that is not a number changes no flag but still counts and still drops progress.
  StageInfo odd{"x1", {}, 0, 0, 5, 5};
  mgr.SetCompleteData(&odd);
  EXPECT_TRUE(odd.completed);
  // Still one upload: no flag changed, so there was nothing new to send.
  EXPECT_EQ(sent.size(), 1u);
}

// A data folder that vanished (as full or read-only disks do, the writes fail): the player
// is told once while writes keep failing, the stage's record stays until its flag is
// stored, and once writes work again a new failure is told again.
TEST_F(GridloMgrTest, ProgressThatCannotBeWrittenIsToldOnceAndTheRecordKept) {
  WriteTwoChapters();
  GridloMgr& mgr = StartManager();
  int told = 0;
  mgr.onProgressNotSaved = [&told] { ++told; };
  StageInfo* stage = mgr.StageInfos()[1];
  mgr.SetSaveData(stage, SaveData{false, "0120", true, 2, 1});
  EXPECT_EQ(told, 0);

  const std::filesystem::path gone = data.path().string() + "-gone";
  // Moving the folder away makes writes fail while keeping its contents, and renaming it back
  // makes them work again.
  std::filesystem::rename(data.path(), gone);
  mgr.SetSaveData(stage, SaveData{false, "1120", true, 2, 1});
  EXPECT_EQ(told, 1);
  mgr.SetSaveData(stage, SaveData{false, "1121", true, 2, 1});
  // The flag cannot be stored now. Dropping the progress all the same would leave the player with
  // neither the completion nor the half-done grid.
  mgr.SetCompleteData(stage);
  EXPECT_EQ(told, 1);
  EXPECT_NE(mgr.GetSaveData(stage), nullptr) << "the record went before the flag was stored";

  std::filesystem::rename(gone, data.path());
  // This write succeeds, which ends the run of failures without a message; only because of it does
  // the next failure count as new and raise told to 2.
  mgr.SetSaveData(mgr.StageInfos()[2], SaveData{false, "0001", true, 2, 1});
  EXPECT_EQ(told, 1);
  std::filesystem::rename(data.path(), gone);
  mgr.SetSaveData(mgr.StageInfos()[2], SaveData{false, "0011", true, 2, 1});
  EXPECT_EQ(told, 2);
  // Puts the folder back at its own path before the fixture is torn down.
  std::filesystem::rename(gone, data.path());
}

// A completion whose upload was cut off goes up at the next start, not only with the next
// completion; a cloud copy that already holds every local flag is left alone.
TEST_F(GridloMgrTest, AtStartUpALocalFlagTheCloudLacksIsUploaded) {
  WriteTwoChapters();
  GridloMgr& mgr = StartManager();
  std::vector<Flags> sent;
  mgr.cloudSaver = [&sent](const Flags& f) { sent.push_back(f); };
  StorageController::SetCompleteData({1, 0, 0, 0, 0, 0, 0, 0, 0});
  // The cloud has the only local flag already, so nothing is sent, but the merge stores its third
  // flag here: 1,0,1 and six zeros.
  mgr.ProcessCloudData(Flags{1, 0, 1});
  EXPECT_TRUE(sent.empty());
  // This copy lacks flags 0 and 2, which the device now has. What goes up is the merged set with
  // flag 8 from the cloud, not just the local flags.
  mgr.ProcessCloudData(Flags{0, 0, 0, 0, 0, 0, 0, 0, 1});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Flags{1, 0, 1, 0, 0, 0, 0, 0, 1}));
  mgr.ProcessCloudData(std::nullopt);  // no copy yet: what the device has goes up
  EXPECT_EQ(sent.size(), 2u);
  // All flags are 0 again, so even without a cloud copy there is no completion worth an upload.
  StorageController::SetCompleteData(Flags(9, 0));
  mgr.ProcessCloudData(std::nullopt);
  EXPECT_EQ(sent.size(), 2u) << "nothing to give";
}

TEST_F(GridloMgrTest, CloudFlagsAreMergedByBytewiseOr) {
  WriteTwoChapters();
  GridloMgr& mgr = StartManager();
  StorageController::SetCompleteData({1, 0, 0, 0, 0, 0, 0, 0, 0});
  // The cloud copy has ten flags and the device nine. The result takes the longer length, so the
  // tenth flag is kept although no stage belongs to it.
  mgr.ProcessCloudData(Flags{0, 1, 0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_EQ(StorageController::CompleteData(), (Flags{1, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_TRUE(mgr.StageInfos()[1]->completed);
  mgr.ProcessCloudData(std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "No data saved to the cloud yet..."));
}

}  // namespace
}  // namespace Gridlo
