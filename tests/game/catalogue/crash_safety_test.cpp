// A phone kills the game at any moment. A child process saves progress and preferences in
// a loop and is killed with SIGKILL at random moments; after every kill both files read
// back whole, each holds the last state the child reported written or the one it was
// writing, and the next start leaves no temporary file behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "engine/platform/atomic_file.h"
#include "engine/platform/preference_store.h"
#include "engine/services/cloud_folder_games_service.h"
#include "game/catalogue/encrypt_utils.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace Gridlo {
namespace {

constexpr int kKills = 200;
constexpr const char* kCounterKey = "SavedCount";

// The progress text of state n: its number in base 4, one digit a cell, 25 cells.
std::string ProgressOf(int n) {
  std::string cells(25, '0');
  for (int i = 24; i >= 0 && n > 0; --i, n /= 4) cells[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 4);
  return cells;
}

class CrashSafetyTest : public testing::CatalogueFixture {
 protected:
  // Saves state 1, 2, 3, ... from `first` on, reporting each finished state on `report`;
  // never returns.
  [[noreturn]] void SaveForever(int first, int report) {
    eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data.path());
    GridloMgr& mgr = StartManager();
    for (int n = first;; ++n) {
      mgr.SetSaveData(mgr.StageInfos()[1], SaveData{false, ProgressOf(n), true, 3, n % 5});
      eng::PreferenceStore::Shared().SetInt(kCounterKey, n);
      if (!eng::PreferenceStore::Shared().Flush()) _exit(3);
      if (write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
  }

  // The state the save file holds, or -1 when it does not read back whole.
  int SavedState() {
    auto text = eng::AtomicFile::Read(data / "SaveData.json");
    if (!text) return -1;
    auto plain = EncryptUtils::Decrypt(text.value());
    if (!plain) return -1;
    const auto read = SaveTableFromJson(plain.value());
    if (!read || !read.value().dropped.empty()) return -1;
    const SaveData& record = read.value().table.at("1");
    const int n = static_cast<int>(std::stol(record.strProgress.value(), nullptr, 4));
    if (record.hintCount != n % 5 || record.lifeCount != 3) return -1;
    return n;
  }
};

TEST_F(CrashSafetyTest, KilledAtRandomMomentsTheFilesHoldAStateThatWasWritten) {
  WriteTwoChapters();
  std::mt19937 random(20261224);
  int savedBefore = -1, countedBefore = 0;  // no save file yet; no counter stored yet
  for (int round = 0; round < kKills; ++round) {
    const int next = std::max(savedBefore, countedBefore) + 1;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      eng::Log::SetEcho(false);
      SaveForever(next, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Kill at any moment from before the first write to well into the loop.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
    std::optional<int> reported;
    for (int n = 0; read(pipeEnds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) reported = n;
    close(pipeEnds[0]);

    // Each file holds the last state reported or the one being written at the kill; with
    // nothing reported, the state from before or the first one of this round. Progress
    // is saved before the preferences of the same state.
    const int saved = SavedState();
    eng::LogCapture warnings;
    const int counted = eng::PreferenceStore::Open(data.path()).GetInt(kCounterKey, 0);
    EXPECT_TRUE(warnings.Messages(eng::LogLevel::Warning).empty()) << "kill " << round;
    const int savedLow = reported ? *reported : savedBefore, countedLow = reported ? *reported : countedBefore;
    const int high = reported ? *reported + 1 : next;
    EXPECT_TRUE(saved == savedLow || saved == high) << "kill " << round << ": saved " << saved;
    EXPECT_TRUE(counted == countedLow || counted == high) << "kill " << round << ": counted " << counted;
    EXPECT_LE(counted, std::max(saved, 0)) << "kill " << round;
    savedBefore = saved;
    countedBefore = counted;

    // The next start clears what the kill left half written.
    eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data.path());
    GridloMgr& mgr = StartManager();
    engine.DestroyImmediate(&mgr.gameObject());
    for (const std::string& name : data.Names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
}

// Completing a stage stores its flag, then deletes its record: two files, so a kill can
// fall between them. The child is killed exactly there (the cloud upload runs between the
// two); the next start must show the stage solved and its old board gone.
TEST_F(CrashSafetyTest, KilledBetweenTheCompletionFlagAndTheRecordsRemovalTheBoardIsGone) {
  WriteTwoChapters();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    eng::Log::SetEcho(false);
    eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data.path());
    GridloMgr& mgr = StartManager();
    mgr.SetSaveData(mgr.StageInfos()[2], SaveData{false, ProgressOf(7), true, 3, 1});
    mgr.SetSaveData(mgr.StageInfos()[1], SaveData{false, ProgressOf(9), true, 3, 1});
    mgr.cloudSaver = [](const std::vector<std::uint8_t>&) { raise(SIGKILL); };
    mgr.SetCompleteData(mgr.StageInfos()[1]);
    _exit(5);  // never reached: the kill came first
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

  eng::PreferenceStore::Shared() = eng::PreferenceStore::Open(data.path());
  GridloMgr& mgr = StartManager();
  EXPECT_TRUE(mgr.StageInfos()[1]->completed);
  EXPECT_EQ(mgr.GetSaveData(mgr.StageInfos()[1]), nullptr);
  ASSERT_NE(mgr.GetSaveData(mgr.StageInfos()[2]), nullptr);
  EXPECT_EQ(mgr.GetSaveData(mgr.StageInfos()[2])->strProgress, ProgressOf(7));
  // The file was rewritten: a start that is killed at once finds the record gone too.
  auto plain = EncryptUtils::Decrypt(eng::AtomicFile::Read(data / "SaveData.json").value());
  ASSERT_TRUE(plain.ok());
  EXPECT_EQ(SaveTableFromJson(plain.value()).value().table.count("1"), 0u);
}

// The cloud copy is written by the games service's worker; killed there, the copy reads
// back whole, and the next sign-in leaves no temporary for a sync tool to spread.
TEST(CloudCrashSafetyTest, KilledDuringCloudWritesTheCopyIsWholeAndTheNextSignInLeavesNoTemporary) {
  eng::testing::TempFolder cloud;
  std::mt19937 random(20270101);
  const eng::SavedGameMetadata game{"save_data", "", true};
  for (int round = 0; round < kKills / 2; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      eng::Log::SetEcho(false);
      eng::CloudFolderGamesService service(cloud.path());
      service.Authenticate(nullptr);
      service.WaitUntilIdle();
      service.Pump();
      if (!service.IsAuthenticated()) _exit(3);
      // Copies of 64 KiB, each byte its number, so a torn copy shows.
      for (std::uint8_t n = 0;; ++n) {
        service.CommitSavedGame(game, eng::SavedGameBytes(64 * 1024, n), nullptr);
        service.WaitUntilIdle();
        service.Pump();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";

    const std::string copy = cloud.Read("save_data.sav");
    if (!copy.empty()) {
      EXPECT_EQ(copy.size(), 64u * 1024) << "kill " << round;
      EXPECT_EQ(copy.find_first_not_of(copy[0]), std::string::npos) << "kill " << round << ": a torn copy";
    }
    eng::CloudFolderGamesService next(cloud.path());
    next.Authenticate(nullptr);
    next.WaitUntilIdle();
    next.Pump();
    for (const std::string& name : cloud.Names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "kill " << round;
  }
}

}  // namespace
}  // namespace Gridlo
