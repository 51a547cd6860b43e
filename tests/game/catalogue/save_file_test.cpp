/*
 * Follows save records through their round trip: a table becomes JSON, is enciphered, encoded as
 * Base64 and kept in SaveData.json, and a manager started later reads it back. The fixture writes
 * two chapters first, so there are stages for the records to belong to. Tests that plant a file do
 * so before StartManager, because reading it, dropping records and setting a damaged file aside
 * happen at start-up. The merging of completion flags is checked on plain byte arrays, without a
 * manager.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/base64.h"
#include "game/catalogue/encrypt_utils.h"
#include "game/catalogue/flag_bytes.h"
#include "tests/game/catalogue/catalogue_fixture.h"

namespace Gridlo {
namespace {

using eng::LogLevel;
using JsonClass::StageInfo;
using Flags = std::optional<std::vector<std::uint8_t>>;

class SaveFileTest : public testing::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    WriteTwoChapters();
  }
  // Returns the raw content, which is enciphered; tests that compare records pass it through
  // Decrypt.
  std::string SaveFile() const { return data.Read("SaveData.json"); }
  bool SaveFileExists() const { return std::filesystem::exists(data / "SaveData.json"); }
};

TEST(SaveTableJsonTest, MembersInFieldOrderWithoutWhitespace) {
  SaveDataTable table;
  // Progress that is absent is written as null and not as an empty text, so the two stay distinct
  // in the file.
  table["3"] = SaveData{false, "0120", true, 2, 1};
  table["4"] = SaveData{false, std::nullopt, false, 0, 0};
  EXPECT_EQ(SaveTableToJson(table),
            R"({"3":{"completed":false,"strProgress":"0120","autoCheck":true,"lifeCount":2,"hintCount":1},)"
            R"("4":{"completed":false,"strProgress":null,"autoCheck":false,"lifeCount":0,"hintCount":0}})");
  EXPECT_EQ(SaveTableToJson({}), "{}");
  // Member order is free when reading, and missing members keep their defaults.
  auto read = SaveTableFromJson(R"({"9": {"hintCount": 4, "strProgress": "12"}})").value().table;
  EXPECT_EQ(read.at("9").hintCount, 4);
  EXPECT_EQ(read.at("9").strProgress, "12");
  EXPECT_EQ(read.at("9").lifeCount, 0);
}

TEST_F(SaveFileTest, ProgressSurvivesARestartAndEachWriteUsesAFreshVector) {
  GridloMgr& mgr = StartManager();
  StageInfo* stage = mgr.StageInfos()[2];
  mgr.SetSaveData(stage, SaveData{false, "0012", true, 3, 2});
  const std::string first = SaveFile();
  // The same record is saved again on purpose: the plain text is identical, so a difference
  // between the files can only come from the fresh vector.
  mgr.SetSaveData(stage, SaveData{false, "0012", true, 3, 2});
  const std::string second = SaveFile();
  EXPECT_NE(first, second);
  EXPECT_EQ(EncryptUtils::Decrypt(first).value(), EncryptUtils::Decrypt(second).value());
  EXPECT_EQ(second.find('\n'), std::string::npos) << "one line of Base64";

  // The first manager is destroyed so that the next one has to take its records from the file and
  // not from memory.
  engine.DestroyImmediate(&mgr.gameObject());
  GridloMgr& again = StartManager();
  const SaveData* record = again.GetSaveData(again.StageInfos()[2]);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->strProgress, "0012");
  EXPECT_TRUE(record->autoCheck);
  EXPECT_EQ(record->lifeCount, 3);
  EXPECT_EQ(record->hintCount, 2);
}

TEST_F(SaveFileTest, UpdatesInPlaceAndWritesOnlyWhenTheTableChanges) {
  GridloMgr& mgr = StartManager();
  StageInfo* stage = mgr.StageInfos()[1];
  mgr.SetSaveData(stage, SaveData{false, "", true, 3, 3});
  EXPECT_FALSE(SaveFileExists()) << "empty progress is never stored";
  mgr.DeleteSaveData(stage);
  EXPECT_FALSE(SaveFileExists()) << "nothing to delete, nothing written";

  mgr.SetSaveData(stage, SaveData{false, "1", true, 3, 3});
  // This points into the table itself, so the next save must change the record in place; replacing
  // it would leave the pointer dangling.
  const SaveData* held = mgr.GetSaveData(stage);
  ASSERT_NE(held, nullptr);
  // Passes completed as true to show that this member is left out of the update while the others
  // are taken over.
  mgr.SetSaveData(stage, SaveData{true, "2", false, 1, 0});
  EXPECT_EQ(held->strProgress, "2") << "the record handed out earlier shows the update";
  EXPECT_FALSE(held->completed) << "completed is not copied";
  EXPECT_EQ(held->lifeCount, 1);

  mgr.DeleteSaveData(stage);
  EXPECT_EQ(mgr.GetSaveData(stage), nullptr);
  // Deleting the last record writes an empty table and does not remove the file.
  EXPECT_EQ(EncryptUtils::Decrypt(SaveFile()).value(), "{}");
}

TEST_F(SaveFileTest, AFileMadeWithTheOpensslCommandLineReadsBack) {
  // The test needs a shell with the openssl command and is skipped where there is none.
  if (std::system("command -v openssl > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  const std::string plain = R"({"5":{"completed":false,"strProgress":"0102","autoCheck":false,"lifeCount":1,"hintCount":3}})";
  data.Write("plain.json", plain);
  std::string keyHex;
  for (char c : EncryptUtils::EncryptionKey()) {
    char buf[3];
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended, which would
    // print 0xab as ffffffab. The buffer has room for two digits and the closing zero.
    std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    keyHex += buf;
  }
  const std::string ivHex = "000102030405060708090a0b0c0d0e0f";
  const std::string command = "openssl enc -aes-128-cbc -K " + keyHex + " -iv " + ivHex + " -in '" +
                              (data / "plain.json").string() + "' -out '" + (data / "cipher.bin").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string cipher = data.Read("cipher.bin");
  std::vector<std::uint8_t> bytes;
  // The file starts with the vector, so the 16 bytes 0 to 15, the same as in ivHex, go before the
  // ciphertext. Base64 then covers both together.
  for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
  bytes.insert(bytes.end(), cipher.begin(), cipher.end());
  data.Write("SaveData.json", eng::Base64Encode(bytes));

  GridloMgr& mgr = StartManager();
  const SaveData* record = mgr.GetSaveData(mgr.StageInfos()[5]);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->strProgress, "0102");
  EXPECT_EQ(record->hintCount, 3);
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideWithAWarningNamingIt) {
  auto valid = EncryptUtils::Encrypt(R"({"1":{"strProgress":"1"}})").value();
  auto bytes = eng::Base64Decode(valid).value();
  auto badLastBlock = bytes;
  // Changing a byte of the last block garbles that whole block when it is deciphered, its padding
  // included.
  badLastBlock.back() ^= 0x5a;
  struct Case {
    const char* what;
    std::string content;
    bool damaged;
  };
  // The cases fail at different stages: decoding, too few bytes for a vector, no or incomplete
  // cipher blocks, the padding, and JSON that deciphers well but lacks its closing braces. A
  // single byte counts as no save data, so it gives no warning and the file stays where it is.
  const Case cases[] = {
      {"2 to 15 bytes", eng::Base64Encode(std::vector<std::uint8_t>(9, 7)), true},
      {"vector without ciphertext", eng::Base64Encode(std::vector<std::uint8_t>(16, 7)), true},
      {"damaged last block", eng::Base64Encode(badLastBlock), true},
      {"length not a multiple of 16", eng::Base64Encode(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3)), true},
      {"not Base64", "not*Base64*text!", true},
      {"not JSON", EncryptUtils::Encrypt(R"({"1":{"strProgress":"1")").value(), true},
      {"one byte", eng::Base64Encode(std::vector<std::uint8_t>{1}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the copy left by the case before, so that finding one below proves that this start
    // made it.
    std::filesystem::remove(data / "SaveData.json.damaged");
    data.Write("SaveData.json", c.content);
    log.Clear();
    GridloMgr& mgr = StartManager();
    EXPECT_EQ(mgr.GetSaveData(mgr.StageInfos()[1]), nullptr);
    const auto warnings = log.Messages(LogLevel::Warning);
    // The count is asserted before warnings[0] is read, because indexing an empty list is
    // undefined.
    ASSERT_EQ(warnings.size(), c.damaged ? 1u : 0u);
    if (c.damaged) {
      EXPECT_NE(warnings[0].find((data / "SaveData.json").string()), std::string::npos) << warnings[0];
      EXPECT_NE(warnings[0].find("SaveData.json.damaged"), std::string::npos) << warnings[0];
      EXPECT_EQ(data.Read("SaveData.json.damaged"), c.content);
      // The file was moved and not copied, so its place is free for the next save.
      EXPECT_FALSE(SaveFileExists());
      mgr.SetSaveData(mgr.StageInfos()[2], SaveData{false, "0120", true, 3, 3});
      EXPECT_EQ(data.Read("SaveData.json.damaged"), c.content) << "a new save keeps the damaged copy";
      EXPECT_TRUE(SaveFileExists());
    } else {
      EXPECT_EQ(SaveFile(), c.content);
    }
    // The manager goes before the next content is planted, so each case begins with a start that
    // reads its own file.
    engine.DestroyImmediate(&mgr.gameObject());
    std::filesystem::remove(data / "SaveData.json");
  }
}

// One wrong value costs its own record: the warning names the stage and the member, and
// the file is rewritten with the records that read back whole.
TEST_F(SaveFileTest, AWrongValueDropsOnlyItsRecordAndSaysWhichAndWhy) {
  data.Write("SaveData.json",
             EncryptUtils::Encrypt(R"({"1":{"strProgress":"0120","autoCheck":"yes"},)"
                                   R"("2":{"strProgress":"0012","lifeCount":3,"hintCount":1},)"
                                   R"("5":{"strProgress":"2","lifeCount":1e30}})")
                 .value());
  GridloMgr& mgr = StartManager();
  EXPECT_EQ(mgr.GetSaveData(mgr.StageInfos()[1]), nullptr);
  EXPECT_EQ(mgr.GetSaveData(mgr.StageInfos()[5]), nullptr);
  const SaveData* kept = mgr.GetSaveData(mgr.StageInfos()[2]);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->strProgress, "0012");
  const std::string file = (data / "SaveData.json").string();
  // The whole list is compared: two warnings in the order of the records, and none for stage 2,
  // which was sound.
  EXPECT_EQ(log.Messages(LogLevel::Warning),
            (std::vector<std::string>{
                "Save file " + file + ": stage 1: autoCheck is the text \"yes\", not true or false; "
                "that stage's saved board is dropped, the others are kept",
                "Save file " + file + ": stage 5: lifeCount is 1e+30, not a whole number that fits in 32 bits; "
                "that stage's saved board is dropped, the others are kept"}));
  // The file already holds the cleaned table without a save being made. Members that stage 2
  // lacked are written with their defaults.
  EXPECT_EQ(EncryptUtils::Decrypt(SaveFile()).value(),
            R"({"2":{"completed":false,"strProgress":"0012","autoCheck":false,"lifeCount":3,"hintCount":1}})");
}

// A kill between storing a completion and deleting the stage's record leaves both; the
// next start drops the record, so reopening the solved stage never shows its old board.
TEST_F(SaveFileTest, RecordsOfCompletedStagesAreDroppedAtStartUp) {
  data.Write("SaveData.json", EncryptUtils::Encrypt(R"({"2":{"strProgress":"0012"},"4":{"strProgress":"1"}})").value());
  // One byte for each stage, in the order of StageInfos: only index 4 is set, which belongs to the
  // record with the key 4.
  eng::PreferenceStore::Shared().SetText("CompleteData", Utility::ByteToString({0, 0, 0, 0, 1, 0, 0, 0, 0}));
  GridloMgr& mgr = StartManager();
  EXPECT_TRUE(mgr.StageInfos()[4]->completed);
  EXPECT_EQ(mgr.GetSaveData(mgr.StageInfos()[4]), nullptr);
  EXPECT_NE(mgr.GetSaveData(mgr.StageInfos()[2]), nullptr) << "an unsolved stage keeps its board";
  EXPECT_EQ(EncryptUtils::Decrypt(SaveFile()).value(),
            R"({"2":{"completed":false,"strProgress":"0012","autoCheck":false,"lifeCount":0,"hintCount":0}})");
  // Dropping such a leftover is ordinary tidying, so unlike damage it is not reported.
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

// A file far larger than any save file is not deciphered or parsed: that would hold the
// start up for a minute. It is kept aside like any damaged file.
TEST_F(SaveFileTest, AFileFarLargerThanAnySaveFileIsRefusedUnread) {
  data.Write("SaveData.json", "");
  // The file has to exist before it can be resized. 200 shifted by 20 bits is 209715200 bytes,
  // which the warning shows as 200.0 MB.
  std::filesystem::resize_file(data / "SaveData.json", 200u << 20);  // sparse: nothing is written
  GridloMgr& mgr = StartManager();
  EXPECT_EQ(mgr.GetSaveData(mgr.StageInfos()[1]), nullptr);
  const auto warnings = log.Messages(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("it is 200.0 MB, far larger than such a file ever is (at most 8.0 MB)"), std::string::npos)
      << warnings[0];
  EXPECT_TRUE(std::filesystem::exists(data / "SaveData.json.damaged"));
}

TEST_F(SaveFileTest, TemporariesOfAKilledWriteAreRemovedAtStartUp) {
  data.Write(".SaveData.json.tmp-q1W2e3", "half written");
  StartManager();
  EXPECT_FALSE(std::filesystem::exists(data / ".SaveData.json.tmp-q1W2e3"));
}

TEST(FlagMergeTest, BytewiseOrWithTheShorterArrayPaddedWithZeros) {
  // The shorter {0, 1} counts as {0, 1, 0}, so the result is {1, 1, 1}. A missing array gives way
  // to the other one, and two missing ones stay missing, which is not the same as empty.
  EXPECT_EQ(Utility::ByteArrayOrCalculation(Flags{{1, 0, 1}}, Flags{{0, 1}}), (Flags{{1, 1, 1}}));
  EXPECT_EQ(Utility::ByteArrayOrCalculation(std::nullopt, Flags{{0, 1}}), (Flags{{0, 1}}));
  EXPECT_EQ(Utility::ByteArrayOrCalculation(std::nullopt, std::nullopt), std::nullopt);
  EXPECT_EQ(Utility::ByteToString({1, 0, 1}), "AQAB");
  EXPECT_EQ(Utility::StringToByte("AQAB").value(), (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_FALSE(Utility::StringToByte("A?AB"));
}

TEST(FlagMergeTest, ACompletionOnEitherSideIsKeptAndOtherBytesReadAsNotCompleted) {
  using Bytes = std::vector<std::uint8_t>;
  // Only the value 1 means completed. By position: 1 with 2 gives 1, 0 with 1 gives 1, 2 with 0
  // gives 0, and the last 1 has no partner and stays. A plain OR would have left 3 in the first
  // place.
  EXPECT_EQ(Utility::MergeCompletionFlags({1, 0, 2, 1}, {2, 1, 0}), (Bytes{1, 1, 0, 1}));
  // Returns the position of the first byte that is neither 0 nor 1, here the 7 at index 3.
  EXPECT_EQ(Utility::FirstDamagedFlag({0, 1, 1, 7}), std::optional<std::size_t>(3));
  EXPECT_EQ(Utility::FirstDamagedFlag({0, 1}), std::nullopt);
  // The damaged 2 costs nothing here, because the other side has a 1 in that place. In the next
  // two checks the other side has a 0 or ends too early, so what the damaged byte stood for cannot
  // be made up.
  EXPECT_TRUE(Utility::MergeLosesNothing({0, 2}, {0, 1}));
  EXPECT_FALSE(Utility::MergeLosesNothing({0, 2}, {1, 0}));
  EXPECT_FALSE(Utility::MergeLosesNothing({0, 0, 9}, {1, 0}));
}

}  // namespace
}  // namespace Gridlo
