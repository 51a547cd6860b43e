/*
 * Checks how stage progress travels from a record in memory to the save file and back: record to
 * table, table to JSON, JSON to AES-128-CBC ciphertext, and that to Base64. The fixture tests run
 * this path through a started manager and then look at the file, the records and the log. The
 * chapter files have to be written before the manager starts, and the save file too where a test
 * supplies its own. The plain tests pin down the JSON text and the rules for merging completion
 * flags kept as bytes.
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
  // The base class sets up first, and the chapters are written before a test calls StartManager,
  // since the tests pick their stages by position in the loaded catalogue.
  void SetUp() override {
    CatalogueFixture::SetUp();
    WriteTwoChapters();
  }
  std::string SaveFile() const { return data.Read("SaveData.json"); }
  bool SaveFileExists() const { return std::filesystem::exists(data / "SaveData.json"); }
};

// Compares exact text, so a changed member order or an added space fails. Missing progress is
// written as null, which keeps it apart from an empty string.
TEST(SaveTableJsonTest, MembersInFieldOrderWithoutWhitespace) {
  SaveDataTable table;
  table["3"] = SaveData{false, "0120", true, 2, 1};
  table["4"] = SaveData{false, std::nullopt, false, 0, 0};
  EXPECT_EQ(SaveTableToJson(table),
            R"({"3":{"completed":false,"strProgress":"0120","autoCheck":true,"lifeCount":2,"hintCount":1},)"
            R"("4":{"completed":false,"strProgress":null,"autoCheck":false,"lifeCount":0,"hintCount":0}})");
  EXPECT_EQ(SaveTableToJson({}), "{}");
  // Member order is free when reading, and missing members keep their defaults.
  auto read = SaveTableFromJson(R"({"9": {"hintCount": 4, "strProgress": "12"}})");
  EXPECT_EQ(read.at("9").hintCount, 4);
  EXPECT_EQ(read.at("9").strProgress, "12");
  EXPECT_EQ(read.at("9").lifeCount, 0);
}

TEST_F(SaveFileTest, ProgressSurvivesARestartAndEachWriteUsesAFreshVector) {
  GridloMgr& mgr = StartManager();
  StageInfo* stage = mgr.StageInfos()[2];
  mgr.SetSaveData(stage, SaveData{false, "0012", true, 3, 2});
  const std::string first = SaveFile();
  // The record is the same as before, so a difference between the two files can come only from the
  // encryption.
  mgr.SetSaveData(stage, SaveData{false, "0012", true, 3, 2});
  const std::string second = SaveFile();
  EXPECT_NE(first, second);
  EXPECT_EQ(EncryptUtils::Decrypt(first).value(), EncryptUtils::Decrypt(second).value());
  EXPECT_EQ(second.find('\n'), std::string::npos) << "one line of Base64";

  // Destroying the manager drops the table in memory, so what the second one knows must come from
  // the file. The reference mgr must not be used after this, and the stage is looked up again in
  // the new manager.
  engine.DestroyImmediate(&mgr.gameObject());
  GridloMgr& again = StartManager();
  SaveData* record = nullptr;
  ASSERT_TRUE(again.GetSaveData(again.StageInfos()[2], record));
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
  // GetSaveData hands out a pointer into the manager's own records. Later updates must assign to
  // that record rather than replace it, or holders would keep stale values.
  SaveData* held = nullptr;
  ASSERT_TRUE(mgr.GetSaveData(stage, held));
  mgr.SetSaveData(stage, SaveData{true, "2", false, 1, 0});
  EXPECT_EQ(held->strProgress, "2") << "the record handed out earlier shows the update";
  EXPECT_FALSE(held->completed) << "completed is not copied";
  EXPECT_EQ(held->lifeCount, 1);

  mgr.DeleteSaveData(stage);
  // A failed lookup also sets the pointer to null, so the caller isn't left holding the deleted
  // record.
  EXPECT_FALSE(mgr.GetSaveData(stage, held));
  EXPECT_EQ(held, nullptr);
  // Deleting the last record writes an empty table; the file itself stays.
  EXPECT_EQ(EncryptUtils::Decrypt(SaveFile()).value(), "{}");
}

TEST_F(SaveFileTest, AFileMadeWithTheOpensslCommandLineReadsBack) {
  if (std::system("command -v openssl > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  const std::string plain = R"({"5":{"completed":false,"strProgress":"0102","autoCheck":false,"lifeCount":1,"hintCount":3}})";
  data.Write("plain.json", plain);
  std::string keyHex;
  // The inner cast matters where char is signed: a byte of 0x80 or more would turn negative and
  // print as eight digits, for example ffffff80, cut short by the buffer. Three chars hold two
  // digits and the terminator.
  for (char c : EncryptUtils::EncryptionKey()) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    keyHex += buf;
  }
  const std::string ivHex = "000102030405060708090a0b0c0d0e0f";
  // With -K and -iv the tool takes the raw key and vector, so it writes no salt header, and it
  // pads by PKCS#7 as it does by default. The paths are in quotes because they may contain spaces.
  const std::string command = "openssl enc -aes-128-cbc -K " + keyHex + " -iv " + ivHex + " -in '" +
                              (data / "plain.json").string() + "' -out '" + (data / "cipher.bin").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string cipher = data.Read("cipher.bin");
  std::vector<std::uint8_t> bytes;
  // Rebuilds the layout of the save file: the 16 vector bytes first, then the ciphertext, all in
  // one Base64 text. The loop gives 00 to 0f and must match ivHex, or the first block would
  // decrypt wrongly.
  for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
  bytes.insert(bytes.end(), cipher.begin(), cipher.end());
  data.Write("SaveData.json", eng::Base64Encode(bytes));

  GridloMgr& mgr = StartManager();
  SaveData* record = nullptr;
  // The record was stored under the key "5", so this relies on the stage at position 5 having that
  // key.
  ASSERT_TRUE(mgr.GetSaveData(mgr.StageInfos()[5], record));
  EXPECT_EQ(record->strProgress, "0102");
  EXPECT_EQ(record->hintCount, 3);
}

// Each case starts a manager on one prepared file. A damaged file must be moved aside with its
// content unchanged and exactly one warning, and the game must still be able to save afterwards.
TEST_F(SaveFileTest, ADamagedFileIsKeptAsideWithAWarningNamingIt) {
  auto valid = EncryptUtils::Encrypt(R"({"1":{"strProgress":"1"}})").value();
  auto bytes = eng::Base64Decode(valid).value();
  auto badLastBlock = bytes;
  // In CBC a changed ciphertext byte scrambles the whole decrypted block it belongs to, here the
  // last one, which holds the padding.
  badLastBlock.back() ^= 0x5a;
  // This text is encrypted correctly, so decryption succeeds and the number is what the parser
  // refuses. A file that fails that late must be set aside too.
  const auto hugeLives = EncryptUtils::Encrypt(R"({"1":{"strProgress":"1","lifeCount":18446744073709551615}})").value();
  struct Case {
    const char* what;
    std::string content;
    bool damaged;
  };
  // Nine bytes can't hold the 16-byte vector, sixteen hold it with nothing after it, and dropping
  // three bytes leaves a broken block. A single byte is the exception: it yields no record, but it
  // brings no warning and the file stays where it is.
  const Case cases[] = {
      {"2 to 15 bytes", eng::Base64Encode(std::vector<std::uint8_t>(9, 7)), true},
      {"vector without ciphertext", eng::Base64Encode(std::vector<std::uint8_t>(16, 7)), true},
      {"damaged last block", eng::Base64Encode(badLastBlock), true},
      {"length not a multiple of 16", eng::Base64Encode(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3)), true},
      {"not Base64", "not*Base64*text!", true},
      {"lives beyond 64 bits signed", hugeLives, true},
      {"one byte", eng::Base64Encode(std::vector<std::uint8_t>{1}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the copy set aside by the case before, so each case finds only its own.
    std::filesystem::remove(data / "SaveData.json.damaged");
    data.Write("SaveData.json", c.content);
    // Cleared before the manager starts, because loading is what writes the warning counted below.
    log.Clear();
    GridloMgr& mgr = StartManager();
    SaveData* record = nullptr;
    EXPECT_FALSE(mgr.GetSaveData(mgr.StageInfos()[1], record));
    const auto warnings = log.Messages(LogLevel::Warning);
    // Has to stop the test on a mismatch, since warnings[0] is read next.
    ASSERT_EQ(warnings.size(), c.damaged ? 1u : 0u);
    if (c.damaged) {
      EXPECT_NE(warnings[0].find((data / "SaveData.json").string()), std::string::npos) << warnings[0];
      EXPECT_NE(warnings[0].find("SaveData.json.damaged"), std::string::npos) << warnings[0];
      EXPECT_EQ(data.Read("SaveData.json.damaged"), c.content);
      // The file is moved, not copied, so nothing is left under the old name until the next save.
      EXPECT_FALSE(SaveFileExists());
      mgr.SetSaveData(mgr.StageInfos()[2], SaveData{false, "0120", true, 3, 3});
      EXPECT_EQ(data.Read("SaveData.json.damaged"), c.content) << "a new save keeps the damaged copy";
      EXPECT_TRUE(SaveFileExists());
    } else {
      EXPECT_EQ(SaveFile(), c.content);
    }
    // The manager goes before the next case starts another, and the file saved above goes with it.
    engine.DestroyImmediate(&mgr.gameObject());
    std::filesystem::remove(data / "SaveData.json");
  }
}

// A write cut short leaves a temporary with a random ending beside the save file. Starting the
// manager must clear it away even when there is no save file at all.
TEST_F(SaveFileTest, TemporariesOfAKilledWriteAreRemovedAtStartUp) {
  data.Write(".SaveData.json.tmp-q1W2e3", "half written");
  StartManager();
  EXPECT_FALSE(std::filesystem::exists(data / ".SaveData.json.tmp-q1W2e3"));
}

// {1,0,1} with {0,1} padded to {0,1,0} gives {1,1,1}. A missing array counts as nothing to add,
// and two missing ones give a missing result rather than an empty array.
TEST(FlagMergeTest, BytewiseOrWithTheShorterArrayPaddedWithZeros) {
  EXPECT_EQ(Utility::ByteArrayOrCalculation(Flags{{1, 0, 1}}, Flags{{0, 1}}), (Flags{{1, 1, 1}}));
  EXPECT_EQ(Utility::ByteArrayOrCalculation(std::nullopt, Flags{{0, 1}}), (Flags{{0, 1}}));
  EXPECT_EQ(Utility::ByteArrayOrCalculation(std::nullopt, std::nullopt), std::nullopt);
  // The 24 bits of 1, 0, 1 split into the six-bit groups 0, 16, 0 and 1, which Base64 writes as A,
  // Q, A and B.
  EXPECT_EQ(Utility::ByteToString({1, 0, 1}), "AQAB");
  EXPECT_EQ(Utility::StringToByte("AQAB").value(), (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_FALSE(Utility::StringToByte("A?AB"));
}

TEST(FlagMergeTest, ACompletionOnEitherSideIsKeptAndOtherBytesReadAsNotCompleted) {
  using Bytes = std::vector<std::uint8_t>;
  // Position by position: 1 and 2 give 1, 0 and 1 give 1, 2 and 0 give 0, and the last 1 has no
  // partner and is kept. A plain OR would give 3 at the first position.
  EXPECT_EQ(Utility::MergeCompletionFlags({1, 0, 2, 1}, {2, 1, 0}), (Bytes{1, 1, 0, 1}));
  EXPECT_EQ(Utility::FirstDamagedFlag({0, 1, 1, 7}), std::optional<std::size_t>(3));
  EXPECT_EQ(Utility::FirstDamagedFlag({0, 1}), std::nullopt);
  // A damaged byte loses nothing if the other side has a completion there, as at index 1 here.
  // With a 0 there, or with no byte at all as for the 9 below, a completion might be gone.
  EXPECT_TRUE(Utility::MergeLosesNothing({0, 2}, {0, 1}));
  EXPECT_FALSE(Utility::MergeLosesNothing({0, 2}, {1, 0}));
  EXPECT_FALSE(Utility::MergeLosesNothing({0, 0, 9}, {1, 0}));
}

}  // namespace
}  // namespace Gridlo
