/*
 * Drives GPGSMgr through signing in, loading and saving the completion flags, with a games service
 * that keeps the cloud copy in a local folder or one whose answers the test scripts. No request is
 * answered at once: the service holds its answers until Pump hands them out, so a test asks,
 * checks the state in between, then settles and checks the result. Signing in comes first, since a
 * load or save while signed out is dropped in silence. A save reads the cloud copy before it
 * writes, so that both sets of flags end up in it.
 */
#include "game/catalogue/gpgs_mgr.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/cloud_folder_games_service.h"
#include "engine/services/saved_game_file_name.h"
#include "game/catalogue/storage_controller.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace {

using eng::LogLevel;
using eng::SavedGameMetadata;
using eng::SavedGameStatus;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// Adds a cloud to the catalogue fixture: a temporary folder in the place of the player's account,
// and the service that reads and writes it.
class GPGSMgrTest : public Gridlo::testing::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    // Keeps the many expected warnings from being echoed; the log checks still see them. TearDown
    // turns the echo on again for the tests that follow.
    eng::Log::SetEcho(false);
  }
  void TearDown() override {
    eng::Log::SetEcho(true);
    CatalogueFixture::TearDown();
  }

  GPGSMgr& Cloud() { return *GPGSMgr::Instance(); }
  // Gives the manager a new service on the folder; an empty path stands for a device without a
  // cloud folder, where signing in fails. The test keeps a pointer of its own so that Settle can
  // pump the service.
  void UseFolder(const std::filesystem::path& folder) {
    service = std::make_shared<eng::CloudFolderGamesService>(folder);
    Cloud().SetGamesService(service);
  }
  // Lets the file work finish and hands out answers until nothing more is asked for.
  void Settle() {
    // One answer can lead to the next request, as a save goes from open to read to commit. The
    // loop therefore waits for the file work and pumps again until a round hands out nothing.
    do service->WaitUntilIdle();
    while (service->Pump() > 0);
  }
  void SignIn() {
    UseFolder(cloud.path());
    Cloud().Authenticate();
    Settle();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Cloud().Authenticated());
  }
  void WriteCloudCopy(const Bytes& flags) {
    cloud.Write(*eng::SavedGameFileName(GPGSMgr::SAVE_FILE_NAME), {flags.begin(), flags.end()});
  }
  // Reads the file straight from the folder, past the manager and the service, and gives nullopt
  // when nothing has been saved. Comparing with it therefore also tells a missing copy from an
  // empty one.
  std::optional<Bytes> CloudCopy() const {
    auto path = cloud / *eng::SavedGameFileName(GPGSMgr::SAVE_FILE_NAME);
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::string text = cloud.Read(path.filename().string());
    return Bytes(text.begin(), text.end());
  }

  eng::testing::TempFolder cloud;
  std::shared_ptr<eng::CloudFolderGamesService> service;
};

TEST_F(GPGSMgrTest, WithoutACloudFolderTheRunGoesOnSignedOut) {
  UseFolder({});
  std::optional<bool> answer;
  Cloud().Authenticate([&](bool ok) { answer = ok; });
  // The answer is still waiting in the service, so the manager is between states here, and the
  // second call below must be ignored instead of starting another sign-in.
  EXPECT_TRUE(Cloud().Authenticating());
  Cloud().Authenticate();
  EXPECT_EQ(log.Messages(LogLevel::Warning), Lines{"Ignoring repeated call to Authenticate()."});
  Settle();
  EXPECT_FALSE(Cloud().Authenticating());
  EXPECT_EQ(answer, false);
  EXPECT_EQ(log.Messages(LogLevel::Warning).back(), "Signing in to the games service failed.");

  bool loaded = false;
  // Clears the sign-in messages so that the check at the end sees only what the load and save log,
  // which must be nothing.
  log.Clear();
  Cloud().LoadFromCloud([&](const std::optional<Bytes>&) { loaded = true; });
  Cloud().SaveToCloud({1});
  EXPECT_FALSE(Cloud().IsProcessing());
  Settle();
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(log.Entries().empty()) << "a signed-out player is never told";
}

TEST_F(GPGSMgrTest, SignedInOnceARepeatIsIgnored) {
  SignIn();
  EXPECT_EQ(log.Messages(LogLevel::Info), Lines{"Login successful!"});
  Cloud().Authenticate();
  EXPECT_EQ(log.Messages(LogLevel::Warning), Lines{"Ignoring repeated call to Authenticate()."});
  Cloud().SignOut();
  EXPECT_FALSE(Cloud().Authenticated());
}

TEST_F(GPGSMgrTest, StartUpMergesTheCloudFlagsByBytewiseOr) {
  WriteTwoChapters();
  StorageController::SetCompleteData({1, 1, 0, 0, 0, 0, 0, 0, 0});
  WriteCloudCopy({1, 0, 1});
  // Has to come before Initialize, because a load asked for while signed out gets no answer and
  // nothing would be merged.
  SignIn();
  log.Clear();

  auto* mgr = scene.CreateObject("GridloMgr")->AddComponent<Gridlo::GridloMgr>();
  // The catalogue manager does not call the cloud itself; it asks through this hook and takes the
  // flags in the answer passed along.
  mgr->cloudLoader = [](Gridlo::GridloMgr::CloudAnswer answer) {
    GPGSMgr::Instance()->LoadFromCloud(std::move(answer));
  };
  mgr->Initialize();
  EXPECT_TRUE(Cloud().IsProcessing());
  Settle();
  EXPECT_FALSE(Cloud().IsProcessing());
  // The shorter cloud copy counts as zero past its end: 1,1,0 combined with 1,0,1 gives 1,1,1, and
  // the other six flags stay 0.
  EXPECT_EQ(StorageController::CompleteData(), (Bytes{1, 1, 1, 0, 0, 0, 0, 0, 0}));
  // The merge must also reach the stage objects already built, not just the stored flags.
  EXPECT_TRUE(mgr->StageInfos()[2]->completed);
  EXPECT_EQ(log.Messages(LogLevel::Info),
            (Lines{"Loading game progress from the cloud.", "SaveGameLoaded, success=Success"}));
  EXPECT_EQ(CloudCopy(), (Bytes{1, 0, 1})) << "the merge is not uploaded at once";
}

// A missing copy is a normal answer, not a failure: the load succeeds without data, and the flags
// on the device stay untouched.
TEST_F(GPGSMgrTest, NoCloudCopyYetLeavesTheLocalFlags) {
  WriteTwoChapters();
  StorageController::SetCompleteData({0, 1, 0, 0, 0, 0, 0, 0, 0});
  SignIn();
  auto* mgr = scene.CreateObject("GridloMgr")->AddComponent<Gridlo::GridloMgr>();
  mgr->cloudLoader = [](Gridlo::GridloMgr::CloudAnswer answer) {
    GPGSMgr::Instance()->LoadFromCloud(std::move(answer));
  };
  mgr->Initialize();
  Settle();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "No data saved to the cloud yet..."));
  EXPECT_EQ(StorageController::CompleteData(), (Bytes{0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GPGSMgrTest, ASaveAskedForDuringALoadWaitsForItAndTheReverse) {
  WriteCloudCopy({0, 0, 0, 1});
  SignIn();
  log.Clear();
  std::vector<std::optional<Bytes>> loads;
  auto record = [&](const std::optional<Bytes>& flags) { loads.push_back(flags); };

  // Two requests in a row without pumping: the first is under way, so the second has to queue. If
  // they overlapped, the load could return the bytes just being saved.
  Cloud().LoadFromCloud(record);
  Cloud().SaveToCloud({1, 1});
  EXPECT_EQ(log.Messages(LogLevel::Info), Lines{"Loading game progress from the cloud."})
      << "the save waits";
  Settle();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], (Bytes{0, 0, 0, 1})) << "the load got the cloud copy, not the bytes to save";
  EXPECT_EQ(log.Messages(LogLevel::Info),
            (Lines{"Loading game progress from the cloud.", "SaveGameLoaded, success=Success",
                   "Saving progress to the cloud...", "Game  written"}));
  // The cloud held 0,0,0,1 and the save brings 1,1, so the file becomes 1,1,0,1.
  EXPECT_EQ(CloudCopy(), (Bytes{1, 1, 0, 1})) << "the upload keeps what the cloud already had";

  // Now the other way round: the save turns 1,1,0,1 into 1,1,1,1, and the load queued behind it
  // must already see that.
  Cloud().SaveToCloud({0, 0, 1});
  Cloud().LoadFromCloud(record);
  Settle();
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1], (Bytes{1, 1, 1, 1})) << "the load waited for the save";
  EXPECT_FALSE(Cloud().IsProcessing());
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

TEST_F(GPGSMgrTest, ARequestAskedForByTheLoadedActionRunsAfterIt) {
  WriteCloudCopy({0, 1});
  SignIn();
  // The save is asked for from inside the answer to the load, when that request is only just
  // ending. It must be neither lost nor left waiting: 0,1 combined with 1 gives 1,1.
  Cloud().LoadFromCloud([&](const std::optional<Bytes>&) { Cloud().SaveToCloud({1}); });
  Settle();
  EXPECT_EQ(CloudCopy(), (Bytes{1, 1}));
  EXPECT_FALSE(Cloud().IsProcessing());
}

TEST_F(GPGSMgrTest, ADamagedCloudCopyIsNeitherMergedNorWrittenOverWhileItCouldHoldACompletion) {
  WriteTwoChapters();
  StorageController::SetCompleteData({1, 1, 0, 0, 0, 0, 0, 0, 0});
  // A flag is 0 or 1, so bytes 0 and 2 are damaged here, and nobody can tell whether they once
  // marked a solved stage.
  WriteCloudCopy({2, 0, 3});
  SignIn();
  auto* mgr = scene.CreateObject("GridloMgr")->AddComponent<Gridlo::GridloMgr>();
  mgr->cloudLoader = [](Gridlo::GridloMgr::CloudAnswer answer) {
    GPGSMgr::Instance()->LoadFromCloud(std::move(answer));
  };
  mgr->Initialize();
  Settle();
  EXPECT_EQ(StorageController::CompleteData(), (Bytes{1, 1, 0, 0, 0, 0, 0, 0, 0})) << "no completion cleared";
  EXPECT_TRUE(mgr->StageInfos()[0]->completed);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "The cloud copy of the completion flags is damaged (byte 0 is 2); it is not merged"));

  // Byte 2 might have been a solved stage this device has not solved: keep the copy.
  Cloud().SaveToCloud({1, 1, 0, 0});
  Settle();
  // The save covers byte 0 with a 1 but has 0 at byte 2, so replacing the copy could lose a
  // completion; the file stays exactly as it was.
  EXPECT_EQ(CloudCopy(), (Bytes{2, 0, 3}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The cloud copy of the completion flags is damaged (byte 0 is neither "
                                              "0 nor 1); it is not written over"));
  // Once both doubtful stages are solved here, a sound copy replaces it.
  Cloud().SaveToCloud({1, 1, 1, 0});
  Settle();
  // With a 1 at both damaged places nothing can be lost any more. The new file holds only 0 and 1;
  // the old 2 and 3 are not carried over.
  EXPECT_EQ(CloudCopy(), (Bytes{1, 1, 1, 0}));
}

// A service whose answers fail where a test says, to reach every failure line.
enum class Step { Open, Read, Commit };

// Keeps every request in a queue until Pump, and looks up the status when the answer runs, not
// when the request is made. A test can therefore change a status at any time before pumping. The
// cloud copy is just the stored member.
class ScriptedGamesService final : public eng::GamesService {
 public:
  SavedGameStatus openStatus = SavedGameStatus::Success;
  SavedGameStatus readStatus = SavedGameStatus::Success;
  SavedGameStatus commitStatus = SavedGameStatus::Success;
  // Returns a reference, so a table row can name the step to fail and the test can set it, and
  // later reset it, in one line.
  SavedGameStatus& StatusOf(Step step) {
    return step == Step::Open ? openStatus : step == Step::Read ? readStatus : commitStatus;
  }
  std::optional<Bytes> stored;
  int commits = 0;

  void Authenticate(SignInAnswer answer) override {
    Later([this, answer] {
      signedIn_ = true;
      if (answer) answer(true);
    });
  }
  bool IsAuthenticated() const override { return signedIn_; }
  void SignOut() override { signedIn_ = false; }
  void OpenSavedGame(const std::string& name, OpenAnswer answer) override {
    Later([this, name, answer] {
      answer(openStatus, {name, "", openStatus == SavedGameStatus::Success});
    });
  }
  void ReadSavedGame(const SavedGameMetadata&, ReadAnswer answer) override {
    Later([this, answer] {
      // Data comes only with success; a failed read hands over nullopt, which must not be mistaken
      // for an empty cloud.
      answer(readStatus, readStatus == SavedGameStatus::Success ? stored : std::nullopt);
    });
  }
  void CommitSavedGame(const SavedGameMetadata& game, Bytes data, CommitAnswer answer) override {
    Later([this, game, data, answer] {
      // Counts attempts, failed ones included, while the stored bytes change only on success.
      ++commits;
      if (commitStatus == SavedGameStatus::Success) stored = data;
      answer(commitStatus, game);
    });
  }
  std::size_t Pump() override {
    std::deque<std::function<void()>> ready;
    // Takes the whole queue out first, because an answer may ask for more and so add to pending_
    // while the loop runs. Those requests wait for the next Pump, and a return value of 0 means
    // that nothing is left.
    ready.swap(pending_);
    for (auto& answer : ready) answer();
    return ready.size();
  }

 private:
  void Later(std::function<void()> answer) { pending_.push_back(std::move(answer)); }
  std::deque<std::function<void()>> pending_;
  bool signedIn_ = false;
};

// Each row fails one step of a load or a save and expects exactly one warning, with no answer to
// the caller and no retry. Rows with saving set go through open and read as well, so those steps
// are tested for both kinds of request.
TEST_F(GPGSMgrTest, EveryFailureIsLoggedWithTheStatusNameAndDropped) {
  struct Case {
    Step failing;
    SavedGameStatus status;
    bool saving;
    const char* warning;
  };
  for (const Case& c :
       {Case{Step::Open, SavedGameStatus::TimeoutError, false, "Error opening game: TimeoutError"},
        Case{Step::Read, SavedGameStatus::InternalError, false,
             "Error reading game: InternalError"},
        Case{Step::Read, SavedGameStatus::TimeoutError, true, "Error reading game: TimeoutError"},
        Case{Step::Commit, SavedGameStatus::AuthenticationError, true,
             "Error saving game: AuthenticationError"},
        Case{Step::Open, SavedGameStatus::BadInputError, true,
             "Error opening game: BadInputError"}}) {
    SCOPED_TRACE(c.warning);
    auto scripted = std::make_shared<ScriptedGamesService>();
    scripted->stored = Bytes{1, 0, 1};
    GPGSMgr& mgr = Cloud();
    // The service is new in every round but the manager stays the same, so a state left over from
    // one failure would show up in the next row.
    mgr.SetGamesService(scripted);
    mgr.Authenticate();
    scripted->Pump();
    scripted->StatusOf(c.failing) = c.status;
    log.Clear();
    bool loaded = false;
    if (c.saving)
      mgr.SaveToCloud({0, 1});
    else
      mgr.LoadFromCloud([&](const std::optional<Bytes>&) { loaded = true; });
    while (scripted->Pump() > 0) {
    }
    EXPECT_EQ(log.Messages(LogLevel::Warning), Lines{c.warning});
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(mgr.IsProcessing());
    EXPECT_EQ(scripted->stored, (Bytes{1, 0, 1})) << "the cloud copy is untouched";
    // Only a failing commit gets as far as writing. When open or read fails, the save must stop
    // before it, since it does not know which flags it would overwrite.
    if (c.failing != Step::Commit) {
      EXPECT_EQ(scripted->commits, 0) << "nothing is written without the cloud copy";
    }

    // The manager serves the next request as usual.
    scripted->StatusOf(c.failing) = SavedGameStatus::Success;
    mgr.SaveToCloud({0, 1});
    while (scripted->Pump() > 0) {
    }
    // The failed request left nothing blocked: this save reads 1,0,1, adds 0,1 and stores 1,1,1.
    EXPECT_EQ(scripted->stored, (Bytes{1, 1, 1}));
  }
}

TEST_F(GPGSMgrTest, AnswersAfterTheManagerIsGoneAreDropped) {
  // Created outside the inner block, so the service and its waiting answer outlive the manager.
  auto scripted = std::make_shared<ScriptedGamesService>();
  {
    eng::Engine run;  // a run of its own: its end takes the manager with it
    GPGSMgr::Instance()->SetGamesService(scripted);
    GPGSMgr::Instance()->Authenticate();
    scripted->Pump();
    GPGSMgr::Instance()->LoadFromCloud(
        [](const std::optional<Bytes>&) { FAIL() << "manager already gone"; });
  }
  // Hands out the answer to the open request after the manager has been destroyed. It must neither
  // touch the manager nor call the load's action, which would fail the test.
  while (scripted->Pump() > 0) {
  }
  EXPECT_EQ(scripted->commits, 0);
}

}  // namespace
