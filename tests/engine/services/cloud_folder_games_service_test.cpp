/*
 * Exercises a saved-game service that keeps each game as a .sav file in a folder, with that folder
 * in the role of the cloud. A request takes a callback: WaitUntilIdle lets the file work finish,
 * and Pump then runs the callbacks that are ready, so no answer arrives inside the call that
 * asked. The helpers fold request, waiting and pumping into one call with a plain result, while
 * tests about timing take these steps by hand. The normal path is to sign in, open a name, then
 * read or commit with the metadata from the open. Requests made without signing in get
 * AuthenticationError, and a commit with metadata not marked as open gets BadInputError.
 */
#include "engine/services/cloud_folder_games_service.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/saved_game_file_name.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {

using Bytes = SavedGameBytes;

// Does the file work and hands out answers until nothing more is asked for.
void Settle(CloudFolderGamesService& service) {
  // A callback may ask for more work, so each pump that delivered something is followed by another
  // wait. A plain sign-in takes two rounds: the first delivers one answer, the second none, which
  // ends the loop.
  do service.WaitUntilIdle();
  while (service.Pump() > 0);
}

// Directory iteration has no fixed order, so the names go into a set that can be compared as a
// whole. Names starting with a dot are listed too, which is how leftover temporaries show up.
std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The callback writes to a local variable by reference, so Settle must run before the return. No
// answer counts as false here; tests that must tell silence from refusal keep the optional
// themselves.
bool SignIn(CloudFolderGamesService& service) {
  std::optional<bool> answer;
  service.Authenticate([&](bool ok) { answer = ok; });
  Settle(service);
  return answer.value_or(false);
}

// The status starts as a failure, so a callback that never runs cannot pass for a success.
struct OpenResult {
  SavedGameStatus status = SavedGameStatus::InternalError;
  SavedGameMetadata game;
};

OpenResult Open(CloudFolderGamesService& service, const std::string& name) {
  OpenResult result;
  service.OpenSavedGame(name, [&](SavedGameStatus s, const SavedGameMetadata& g) {
    result = {s, g};
  });
  Settle(service);
  return result;
}

// Three outcomes stay apart: a failure status, Success without data when the game has no copy yet,
// and Success with an empty vector when an empty game was saved.
std::pair<SavedGameStatus, std::optional<Bytes>> Read(CloudFolderGamesService& service,
                                                      const SavedGameMetadata& game) {
  std::pair<SavedGameStatus, std::optional<Bytes>> result{SavedGameStatus::InternalError,
                                                          std::nullopt};
  service.ReadSavedGame(game, [&](SavedGameStatus s, const std::optional<Bytes>& d) {
    result = {s, d};
  });
  Settle(service);
  return result;
}

SavedGameStatus Commit(CloudFolderGamesService& service, const SavedGameMetadata& game,
                       Bytes data) {
  SavedGameStatus result = SavedGameStatus::InternalError;
  service.CommitSavedGame(game, std::move(data),
                          [&](SavedGameStatus s, const SavedGameMetadata&) { result = s; });
  Settle(service);
  return result;
}

class CloudFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }

  testing::TempFolder temp;
  // The path is only named here, not created, so tests can check that signing in makes it. It is
  // built from temp and must stay declared after it.
  std::filesystem::path folder = temp / "cloud";
  LogCapture log;
};

TEST_F(CloudFolderTest, WithoutAFolderSignInFailsAndEveryRequestIsRefused) {
  CloudFolderGamesService service({});
  std::optional<bool> answer;
  service.Authenticate([&](bool ok) { answer = ok; });
  EXPECT_FALSE(answer) << "never answered inside the call";
  service.WaitUntilIdle();
  EXPECT_FALSE(answer) << "only a pump delivers";
  EXPECT_EQ(service.Pump(), 1u);
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(service.IsAuthenticated());
  EXPECT_EQ(Open(service, "save_data").status, SavedGameStatus::AuthenticationError);
  // The metadata is made up and marked as open, so the missing sign-in is the reason for the
  // refusal.
  EXPECT_EQ(Read(service, {"save_data", "", true}).first, SavedGameStatus::AuthenticationError);
}

TEST_F(CloudFolderTest, SignInMakesTheFolderAndSignOutEndsIt) {
  // Neither cloud nor gridlo exists yet, so signing in has to create both levels.
  CloudFolderGamesService service(folder / "gridlo");
  EXPECT_FALSE(service.IsAuthenticated());
  EXPECT_TRUE(SignIn(service));
  EXPECT_TRUE(service.IsAuthenticated());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "gridlo"));
  service.SignOut();
  EXPECT_FALSE(service.IsAuthenticated());
  EXPECT_EQ(Open(service, "save_data").status, SavedGameStatus::AuthenticationError);

  // Nothing can be created beneath a regular file, not even by the superuser, so this failure does
  // not depend on permissions.
  temp.Write("plain-file", "x");
  CloudFolderGamesService blocked(temp / "plain-file" / "cloud");
  EXPECT_FALSE(SignIn(blocked)) << "a folder that cannot be made";
}

// A commit killed before its rename leaves a temporary that a sync tool would carry to every
// device; the next sign-in removes ours and nothing else.
TEST_F(CloudFolderTest, SignInRemovesTheTemporariesOfKilledCommits) {
  temp.Write("cloud/save_data.sav", "flags");
  temp.Write("cloud/.save_data.sav.tmp-Ab12Cd", "half");
  temp.Write("cloud/.save_data.sav.tmp-Zz00aa", "half");
  // The suffix is the same as in one of the removed files, so the ending alone must not decide:
  // the name before it is not that of a saved game.
  temp.Write("cloud/.photo.jpg.tmp-Ab12Cd", "another program's");
  CloudFolderGamesService service(folder);
  EXPECT_TRUE(SignIn(service));
  EXPECT_EQ(NamesIn(folder), (std::set<std::string>{".photo.jpg.tmp-Ab12Cd", "save_data.sav"}));
  EXPECT_EQ(temp.Read("cloud/save_data.sav"), "flags");
}

TEST_F(CloudFolderTest, AFolderThatCannotBeUsedSaysWhy) {
  temp.Write("plain-file", "x");
  CloudFolderGamesService file(temp / "plain-file");
  EXPECT_FALSE(SignIn(file));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cloud folder: " + (temp / "plain-file").string() + " is not a folder"));

  CloudFolderGamesService inside(temp / "plain-file" / "cloud");
  EXPECT_FALSE(SignIn(inside));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cloud folder: cannot make the folder " +
                                                  (temp / "plain-file" / "cloud").string() + ": Not a directory"));
}

TEST_F(CloudFolderTest, AReadOnlyFolderStillBringsTheCloudCopyDown) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  std::filesystem::create_directories(folder);
  // The length is given because the literal contains a zero byte, at which the string would
  // otherwise end. The two bytes are read back below as 1 and 0.
  temp.Write("cloud/save_data.sav", std::string("\x01\x00", 2));
  // Read and execute rights are enough to list the folder and open its files, but without the
  // write right no file can be created or renamed in it. Signing in therefore succeeds with a
  // warning, reading works and the commit fails.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  CloudFolderGamesService service(folder);
  EXPECT_TRUE(SignIn(service));
  EXPECT_NE(log.Messages(LogLevel::Warning).at(0).find("cannot be written"), std::string::npos);
  const OpenResult opened = Open(service, "save_data");
  EXPECT_EQ(Read(service, opened.game).second, (Bytes{1, 0}));
  EXPECT_EQ(Commit(service, opened.game, {1, 1}), SavedGameStatus::InternalError);
  // Deleting files needs the write right on their folder, so it is given back before the temporary
  // folder goes away. An ASSERT above would return early and skip this.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST_F(CloudFolderTest, SavedGameIsWrittenAndReadBackOnAnotherDevice) {
  CloudFolderGamesService phone(folder);
  ASSERT_TRUE(SignIn(phone));
  OpenResult opened = Open(phone, "save_data");
  ASSERT_EQ(opened.status, SavedGameStatus::Success);
  EXPECT_TRUE(opened.game.isOpen);
  EXPECT_EQ(opened.game.name, "save_data");
  // Opening a name that has no file yet succeeds. That there is no copy shows only in the read, as
  // Success without data.
  EXPECT_EQ(Read(phone, opened.game),
            std::make_pair(SavedGameStatus::Success, std::optional<Bytes>()))
      << "no copy before the first commit";

  ASSERT_EQ(Commit(phone, opened.game, {1, 0, 1}), SavedGameStatus::Success);
  EXPECT_EQ(Read(phone, opened.game).second, (Bytes{1, 0, 1}));
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{"save_data.sav"}) << "no temporary file left";

  // A second service on the same folder plays another device. The two share no memory, so the
  // bytes can only have come through the file.
  CloudFolderGamesService tablet(folder);
  ASSERT_TRUE(SignIn(tablet));
  OpenResult there = Open(tablet, "save_data");
  EXPECT_EQ(Read(tablet, there.game).second, (Bytes{1, 0, 1}));
  ASSERT_EQ(Commit(tablet, there.game, {}), SavedGameStatus::Success);
  // The phone still uses metadata from before the tablet's commit and gets the new content, so an
  // opened game is not a snapshot. An absent copy would compare unequal to the empty vector.
  EXPECT_EQ(Read(phone, opened.game).second, Bytes{})
      << "the newest write wins; empty is not absent";
}

TEST_F(CloudFolderTest, AnswersAskedForInsideACallbackWaitForTheNextPump) {
  CloudFolderGamesService service(folder);
  ASSERT_TRUE(SignIn(service));
  std::vector<std::string> order;
  service.OpenSavedGame("save_data", [&](SavedGameStatus, const SavedGameMetadata& game) {
    order.push_back("opened");
    // This read is asked for while Pump is running. It must not join that pump, which returns 2
    // for the open and the commit, and it arrives alone in the next one.
    service.ReadSavedGame(
        game, [&](SavedGameStatus, const std::optional<Bytes>&) { order.push_back("read"); });
  });
  service.CommitSavedGame({"other", "", true}, {7}, [&](SavedGameStatus, const SavedGameMetadata&) {
    order.push_back("committed");
  });
  service.WaitUntilIdle();
  EXPECT_EQ(service.Pump(), 2u);
  EXPECT_EQ(order, (std::vector<std::string>{"opened", "committed"})) << "in the order asked";
  service.WaitUntilIdle();
  EXPECT_EQ(service.Pump(), 1u);
  EXPECT_EQ(order.back(), "read");
}

TEST_F(CloudFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
  // With the service one level down, "../escape" would land in the outer folder, where the listing
  // further below would reveal it.
  CloudFolderGamesService service(folder / "inner");
  ASSERT_TRUE(SignIn(service));
  for (const std::string& name :
       std::vector<std::string>{"../escape", "..", "a/b", "/tmp/abs", ".hidden", "a..b", "", "a\\b",
                                "sp ace", "-flag", std::string(kMaxSavedGameNameLength + 1, 'a')}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(SavedGameFileName(name));
    EXPECT_EQ(Open(service, name).status, SavedGameStatus::BadInputError);
    // Metadata made up by the caller instead of an open is refused too.
    EXPECT_EQ(Commit(service, {name, "", true}, {1}), SavedGameStatus::BadInputError);
  }
  // The name is valid this time, so the refusal comes from isOpen being false.
  EXPECT_EQ(Commit(service, {"save_data", "", false}, {1}), SavedGameStatus::BadInputError)
      << "never opened";
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{"inner"});
  EXPECT_TRUE(std::filesystem::is_empty(folder / "inner"));
  EXPECT_EQ(SavedGameFileName("save_data"), "save_data.sav");
  // Single dots inside a name are allowed and .sav is appended after them, whereas "a..b" is
  // refused above.
  EXPECT_EQ(SavedGameFileName("Slot-2.v1"), "Slot-2.v1.sav");
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Cloud folder: refused the saved-game name \"../escape\""));
}

TEST_F(CloudFolderTest, OversizedDataAndAVanishedFolderFail) {
  CloudFolderGamesService service(folder);
  ASSERT_TRUE(SignIn(service));
  SavedGameMetadata game = Open(service, "save_data").game;
  // One byte over the limit is refused as bad input before a file appears. The same size found on
  // disk further below is an InternalError, because the caller did nothing wrong there.
  EXPECT_EQ(Commit(service, game, Bytes(CloudFolderGamesService::kMaxSavedGameBytes + 1, 1)),
            SavedGameStatus::BadInputError);
  EXPECT_FALSE(std::filesystem::exists(folder / "save_data.sav"));

  // A file that grew too large elsewhere is not read into memory.
  std::ofstream(folder / "save_data.sav").put('x');
  std::filesystem::resize_file(folder / "save_data.sav",
                               CloudFolderGamesService::kMaxSavedGameBytes + 1);
  EXPECT_EQ(Read(service, game).first, SavedGameStatus::InternalError);

  std::filesystem::remove_all(folder);
  // The service still counts as signed in, so the vanished folder gives InternalError and not
  // AuthenticationError.
  EXPECT_EQ(Open(service, "save_data").status, SavedGameStatus::InternalError);
  EXPECT_EQ(Commit(service, game, {1}), SavedGameStatus::InternalError);
  EXPECT_FALSE(std::filesystem::exists(folder)) << "a write does not make a vanished folder again";
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Cloud folder: the folder " + folder.string() + " is gone"));
}

TEST_F(CloudFolderTest, TheFrameLoopDeliversAnswersOnceAFrame) {
  Engine engine;
  auto service = std::make_shared<CloudFolderGamesService>(folder);
  PumpEachFrame(engine, service);
  std::optional<bool> answer;
  service->Authenticate([&](bool ok) { answer = ok; });
  service->WaitUntilIdle();
  EXPECT_FALSE(answer);
  // Waiting finished the file work but delivered nothing. A single frame is enough to pump the
  // service and run the callback.
  engine.Frame(kFixedStep);
  EXPECT_EQ(answer, true);
}

}  // namespace
}  // namespace eng
