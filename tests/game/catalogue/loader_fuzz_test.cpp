// Damaged chapter files and save files, made by cutting and flipping bytes of good ones:
// the loaders must answer with data or an error, never crash or throw past themselves.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/log.h"
#include "game/catalogue/chapter_file.h"
#include "game/catalogue/encrypt_utils.h"
#include "game/catalogue/save_data.h"

namespace Gridlo {
namespace {

// Returns shortened copies first, then `count` copies with changed bytes. The cuts fall at 0, 7,
// 14 and so on, so a text of 20 bytes gives three of them, the first empty. The fixed seed makes a
// failure repeatable. `good` must not be empty, because its size is used as a divisor.
std::vector<std::string> Damaged(const std::string& good, unsigned seed, int count) {
  std::mt19937 random(seed);
  std::vector<std::string> out;
  for (std::size_t cut = 0; cut < good.size(); cut += 7) out.push_back(good.substr(0, cut));
  for (int i = 0; i < count; ++i) {
    std::string bad = good;
    // Gives 1 to 4 changes. A random byte can equal the one it replaces, so a copy may come out
    // unchanged and load without an error.
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int f = 0; f < flips; ++f) {
      const std::size_t at = random() % bad.size();
      bad[at] = static_cast<char>(random() % 256);
    }
    out.push_back(bad);
  }
  return out;
}

TEST(LoaderFuzzTest, DamagedChapterFilesGiveAnErrorOrACatalogue) {
  const std::string good =
      R"({"name":["A","가","あ"],"info":["i","i","i"],"index":0,"normalStages":[)"
      R"({"uniqueKey":"0","name":["s","s","s"],"x":0,"y":0,"width":5,"height":5}],)"
      R"("bigStages":[{"name":["B","B","B"],"xCount":1,"yCount":1,"stageInfos":[)"
      R"({"uniqueKey":"1","name":["p","p","p"],"x":5,"y":0,"width":5,"height":5}]}]})";
  // The undamaged text must load, otherwise the errors counted below would say nothing about the
  // damage.
  ASSERT_TRUE(LoadCatalogue({{"0", good}}).ok());
  int errors = 0;
  for (const auto& text : Damaged(good, 7, 3000)) {
    const auto loaded = LoadCatalogue({{"0", text}});
    if (!loaded) {
      ++errors;
      EXPECT_FALSE(loaded.error().faults.empty());
      continue;
    }
    std::size_t stages = 0;
    for (const auto& c : loaded.value().chapters) {
      stages += c.normalStages.size();
      for (const auto& b : c.bigStages) stages += b.stageInfos.size();
    }
    // The flat list must agree with the chapters it was built from: ordinary stages plus the parts
    // of big ones. For the undamaged text that is 1 + 1 = 2.
    EXPECT_EQ(loaded.value().stageInfos.size(), stages);
  }
  // Guards the test itself: if no damaged text were refused, the checks on errors would never have
  // run.
  EXPECT_GT(errors, 0);
}

TEST(LoaderFuzzTest, DamagedSaveFilesDecipherOrFailCleanly) {
  eng::Log::SetEcho(false);
  const std::string table = R"({"3":{"completed":false,"strProgress":"0120","autoCheck":true,"lifeCount":2,"hintCount":1}})";
  const std::string good = EncryptUtils::Encrypt(table).value();
  ASSERT_EQ(EncryptUtils::Decrypt(good).value(), table);
  // What is kept reads back whole: written again, it is read again with nothing dropped.
  auto expectKeptRecordsSound = [](std::string_view text) {
    // Refusing the text is an allowed answer; only what was accepted has to survive being written
    // and read again.
    const auto read = SaveTableFromJson(text);
    if (!read) return;
    const auto again = SaveTableFromJson(SaveTableToJson(read.value().table));
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again.value().dropped.empty());
    EXPECT_EQ(again.value().table.size(), read.value().table.size());
  };
  for (const auto& text : Damaged(good, 11, 2000)) {
    auto plain = EncryptUtils::Decrypt(text);
    // Changed ciphertext can still decipher into a wrong text, so whatever comes out goes through
    // the same check as a damaged table.
    if (plain) expectKeptRecordsSound(plain.value());
  }
  // Damaging the plain JSON as well reaches the parser directly, without a deciphering step that
  // could refuse the text first.
  for (const auto& text : Damaged(table, 13, 2000)) expectKeptRecordsSound(text);
  eng::Log::SetEcho(true);
}

}  // namespace
}  // namespace Gridlo

namespace Gridlo {
namespace {

TEST(LoaderFuzzTest, NumbersMustBeWholeAndInRange) {
  // A fraction, two values beyond 32 bits (the limit is 2147483647) and a number written as text
  // are refused, not rounded, cut off or converted.
  for (const char* width : {"5.5", "1e30", "9999999999", "\"5\""}) {
    const std::string text = std::string(R"({"index":0,"normalStages":[{"uniqueKey":"0","width":)") + width + "}]}";
    EXPECT_FALSE(LoadCatalogue({{"0", text}}).ok()) << width;
  }
  // The integers include 18446744073709551615, the largest unsigned 64-bit value, which would turn
  // into -1 if it were merely cast to a signed type.
  const struct {
    const char* record;
    const char* fault;
  } cases[] = {
      {R"({"lifeCount":3.5})", "stage 1: lifeCount is 3.5, not a whole number that fits in 32 bits"},
      {R"({"lifeCount":1e30})", "stage 1: lifeCount is 1e+30, not a whole number that fits in 32 bits"},
      {R"({"hintCount":99999999999})", "stage 1: hintCount is 99999999999, not a whole number that fits in 32 bits"},
      {R"({"lifeCount":18446744073709551615})",
       "stage 1: lifeCount is 18446744073709551615, not a whole number that fits in 32 bits"},
      {R"({"autoCheck":"yes"})", "stage 1: autoCheck is the text \"yes\", not true or false"},
      {R"({"strProgress":12})", "stage 1: strProgress is 12, not a text"},
      {R"([1,2])", "stage 1: the record is an array, not an object"},
  };
  for (const auto& c : cases) {
    const auto read = SaveTableFromJson(std::string(R"({"1":)") + c.record + "}");
    // A bad value is a fault of its record, not of the file: reading succeeds, the table is empty
    // and one fault is listed.
    ASSERT_TRUE(read.ok()) << c.record;
    EXPECT_TRUE(read.value().table.empty()) << c.record;
    EXPECT_EQ(read.value().dropped, std::vector<std::string>{c.fault});
  }
  // Only the type and the range are checked, so a negative count is kept as it is.
  EXPECT_EQ(SaveTableFromJson(R"({"1":{"hintCount":-2}})").value().table.at("1").hintCount, -2);
}

}  // namespace
}  // namespace Gridlo
