/*
 * Exercises a preference store that keeps integers and texts under string keys and saves them as
 * JSON in one folder. Tests either place a preferences.json by hand or let the store write it,
 * then open a store over that folder and check the values, the files left behind and the captured
 * warnings. To prove that something reached the disk they open a second store on the same folder,
 * since the first would answer from memory. A file that cannot be used is renamed rather than
 * deleted, and the store then starts empty and stays usable.
 */
#include "engine/platform/preference_store.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {

using testing::TempFolder;

// GoogleTest builds a new fixture for each test, so folder_ starts out new and no preferences file
// carries over. The log echo is set through a static call and outlives the fixture, which is why
// TearDown has to turn it back on.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }

  TempFolder folder_;
};

TEST_F(PreferenceStoreTest, ValuesByKeyWithDefaults) {
  PreferenceStore store;
  EXPECT_EQ(store.GetInt("MapColorIndex", -1), -1);
  EXPECT_EQ(store.GetText("CompleteData", "none"), "none");
  EXPECT_FALSE(store.Has("UseSound"));

  store.SetInt("UseSound", 0);
  store.SetText("CompleteData", "AAE=");
  // The default is 1 and the stored value 0, so a store that took zero for "not set" would fail
  // here.
  EXPECT_EQ(store.GetInt("UseSound", 1), 0);
  EXPECT_EQ(store.GetText("CompleteData"), "AAE=");
  // A key holding the other kind of value reads as absent.
  EXPECT_EQ(store.GetText("UseSound", "fallback"), "fallback");
  EXPECT_EQ(store.GetInt("CompleteData", 7), 7);

  // A key has one value of one kind: writing a text drops the integer 0, and GetInt falls back to
  // its default of 5.
  store.SetText("UseSound", "now text");
  EXPECT_EQ(store.GetInt("UseSound", 5), 5);
  store.Delete("UseSound");
  EXPECT_FALSE(store.Has("UseSound"));
  EXPECT_TRUE(store.Has("CompleteData"));
}

TEST_F(PreferenceStoreTest, FlushedValuesAreThereAfterReopening) {
  {
    PreferenceStore store = PreferenceStore::Open(folder_.path());
    store.SetInt("ActiveChapterIndex", 3);
    // The lowest value has a magnitude of 2147483648, one more than a positive 32-bit integer can
    // hold, so code that reads the digits first and negates afterwards would overflow.
    store.SetInt("Lowest", INT32_MIN);
    store.SetText("CompleteData", "AQEA");
    // Quotes and a line break must be escaped in JSON, while the Korean and Japanese text must
    // come back byte for byte.
    store.SetText("Name", "한국어 テキスト \"quoted\"\n");
    ASSERT_TRUE(store.Flush().ok());
    EXPECT_FALSE(store.IsDirty());
  }
  PreferenceStore reopened = PreferenceStore::Open(folder_.path());
  EXPECT_EQ(reopened.GetInt("ActiveChapterIndex"), 3);
  EXPECT_EQ(reopened.GetInt("Lowest"), INT32_MIN);
  EXPECT_EQ(reopened.GetText("CompleteData"), "AQEA");
  EXPECT_EQ(reopened.GetText("Name"), "한국어 テキスト \"quoted\"\n");
  EXPECT_EQ(reopened.All().size(), 4u);
}

TEST_F(PreferenceStoreTest, OnlyChangesMakeTheStoreDirty) {
  PreferenceStore store = PreferenceStore::Open(folder_.path());
  // Flushing a clean store succeeds without creating a file, so merely opening the preferences
  // leaves the folder untouched.
  EXPECT_TRUE(store.FlushIfDirty().ok());
  EXPECT_FALSE(std::filesystem::exists(store.FilePath()));

  store.SetInt("UseZoom", 1);
  EXPECT_TRUE(store.IsDirty());
  // Unflushed values are not on disk yet.
  EXPECT_FALSE(PreferenceStore::Open(folder_.path()).Has("UseZoom"));
  ASSERT_TRUE(store.FlushIfDirty().ok());
  EXPECT_EQ(PreferenceStore::Open(folder_.path()).GetInt("UseZoom"), 1);

  // The flush above left the store clean. Writing the value it already has and deleting an unknown
  // key change nothing, so neither may cause another write.
  store.SetInt("UseZoom", 1);
  store.Delete("Absent");
  EXPECT_FALSE(store.IsDirty());
  store.Delete("UseZoom");
  EXPECT_TRUE(store.IsDirty());
  ASSERT_TRUE(store.FlushIfDirty().ok());
  EXPECT_FALSE(PreferenceStore::Open(folder_.path()).Has("UseZoom"));
}

TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideWithOneWarning) {
  const std::string damaged[] = {
      "{\"UseSound\": 1",               // cut short
      "",                               // empty
      "[1, 2]",                         // not an object
      "{\"Name\": \"\xff\xfe\"}",       // not UTF-8
  };
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content);
    // Each case needs its own folder. In a shared one the second damaged copy would be named
    // preferences.json.damaged-2, and the check on the plain name would read the content of an
    // earlier case.
    TempFolder folder;
    folder.Write("preferences.json", content);

    LogCapture log;
    PreferenceStore store = PreferenceStore::Open(folder.path());
    EXPECT_TRUE(store.All().empty());
    ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Messages(LogLevel::Warning)[0].find("preferences.json.damaged"), std::string::npos);
    EXPECT_EQ(folder.Read("preferences.json.damaged"), content);

    // The name preferences.json is free after the move, so a flush writes a new file there and
    // must leave the damaged copy alone. Reading with a default of 1 shows that the 0 came from
    // the disk.
    store.SetInt("UseSound", 0);
    ASSERT_TRUE(store.Flush().ok());
    EXPECT_EQ(folder.Read("preferences.json.damaged"), content);
    EXPECT_EQ(PreferenceStore::Open(folder.path()).GetInt("UseSound", 1), 0);
  }
}

TEST_F(PreferenceStoreTest, AValueOfTheWrongTypeIsAbsentAndTheOthersAreKept) {
  // Five of the seven values are unusable: a fraction, a number far out of range, 3000000000 which
  // exceeds 2147483647, an object and a boolean. Each costs only its own key.
  folder_.Write("preferences.json",
                "{\"CompleteData\": \"AQE=\", \"UseSound\": 1.5, \"UseZoom\": 1e20, \"UseBGM_1\": 3000000000,"
                " \"UseBGM_2\": {\"a\": 1}, \"UseBGM_3\": true, \"MapColorIndex\": 2}");
  LogCapture log;
  PreferenceStore store = PreferenceStore::Open(folder_.path());
  EXPECT_EQ(store.GetText("CompleteData"), "AQE=");
  EXPECT_EQ(store.GetInt("MapColorIndex"), 2);
  const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 5u);
  // UseSound comes first among the bad keys in the file, yet the first warning is about UseBGM_1,
  // so warnings do not follow the order of the file. The loop below therefore searches for the
  // other keys at any position.
  EXPECT_NE(warnings[0].find("\"UseBGM_1\" in " + (folder_ / "preferences.json").string() +
                            " is 3000000000, neither a 32-bit integer nor a text"),
            std::string::npos)
      << warnings[0];
  for (const char* key : {"UseSound", "UseZoom", "UseBGM_1", "UseBGM_2", "UseBGM_3"}) {
    EXPECT_FALSE(store.Has(key)) << key;
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
      return w.find(std::string("\"") + key + "\"") != std::string::npos;
    })) << key;
  }
  // The file itself is sound JSON, so it stays in place and no damaged copy appears.
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"preferences.json"}));
}

// Parsing hundreds of megabytes would hold the start for a minute; no preferences file is
// ever near the limit, so one beyond it is set aside unread.
TEST_F(PreferenceStoreTest, AFileFarLargerThanAnyPreferencesIsSetAsideUnread) {
  folder_.Write("preferences.json", "");
  // 150u << 20 is 157286400 bytes, which the warning gives as 150.0 MB, so a megabyte in that
  // message is 1048576 bytes.
  std::filesystem::resize_file(folder_ / "preferences.json", 150u << 20);  // sparse: nothing is written
  LogCapture log;
  PreferenceStore store = PreferenceStore::Open(folder_.path());
  EXPECT_TRUE(store.All().empty());
  const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("it is 150.0 MB, far larger than such a file ever is (at most 4.0 MB)"), std::string::npos)
      << warnings[0];
  EXPECT_TRUE(std::filesystem::exists(folder_ / "preferences.json.damaged"));
}

TEST_F(PreferenceStoreTest, AFifoInPlaceOfTheFileIsSetAsideWithoutWaiting) {
  // Opening a FIFO for reading normally blocks until a writer turns up. None does here, so a store
  // that simply opened the path would hang the test instead of failing it.
  ASSERT_EQ(mkfifo((folder_ / "preferences.json").c_str(), 0600), 0);
  LogCapture log;
  PreferenceStore store = PreferenceStore::Open(folder_.path());
  EXPECT_TRUE(store.All().empty());
  ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  EXPECT_NE(log.Messages(LogLevel::Warning)[0].find("FIFO"), std::string::npos);
  store.SetInt("UseSound", 0);
  EXPECT_TRUE(store.Flush().ok());
}

TEST_F(PreferenceStoreTest, TemporariesOfAKilledWriteAreRemovedAtOpening) {
  folder_.Write(".preferences.json.tmp-a1B2c3", "{\"UseSound\": 0");
  // This suffix has seven characters where the one above has six. Matching the prefix alone would
  // delete a file that the store did not make.
  folder_.Write(".preferences.json.tmp-notmine", "someone else's");
  folder_.Write("preferences.json", "{\"UseSound\": 0}");
  EXPECT_EQ(PreferenceStore::Open(folder_.path()).GetInt("UseSound", 1), 0);
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{".preferences.json.tmp-notmine", "preferences.json"}));
}

TEST_F(PreferenceStoreTest, EarlierDamagedCopiesAreNotOverwritten) {
  folder_.Write("preferences.json", "first damage");
  (void)PreferenceStore::Open(folder_.path());
  // The first opening moved the damaged file away, so this writes a new preferences.json that is
  // damaged in turn.
  folder_.Write("preferences.json", "second damage");
  (void)PreferenceStore::Open(folder_.path());

  EXPECT_EQ(folder_.Read("preferences.json.damaged"), "first damage");
  EXPECT_EQ(folder_.Read("preferences.json.damaged-2"), "second damage");
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefused) {
  PreferenceStore store;
  store.SetText("Name", "kept");
  LogCapture log;
  // The byte c3 starts a two-byte UTF-8 character, but 28 is a plain bracket and cannot continue
  // it. The call is refused as a whole, so the earlier text survives.
  store.SetText("Name", "bad \xc3\x28");
  EXPECT_EQ(store.GetText("Name"), "kept");
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST_F(PreferenceStoreTest, FailedFlushWarnsAndStaysDirty) {
  std::filesystem::path gone = folder_ / "gone";
  std::filesystem::create_directory(gone);
  PreferenceStore store = PreferenceStore::Open(gone);
  // The folder disappears only after opening, so the flush is the step that fails.
  std::filesystem::remove(gone);

  store.SetInt("UseSound", 1);
  LogCapture log;
  EXPECT_FALSE(store.Flush().ok());
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  // Staying dirty is what lets FlushIfDirty below write the value without another SetInt once the
  // folder is back.
  EXPECT_TRUE(store.IsDirty());

  std::filesystem::create_directory(gone);
  ASSERT_TRUE(store.FlushIfDirty().ok());
  EXPECT_EQ(PreferenceStore::Open(gone).GetInt("UseSound"), 1);
}

}  // namespace
}  // namespace eng
