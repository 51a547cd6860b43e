// The game started on damaged or hostile files: it says what is wrong, keeps what it can
// and never aborts or hangs.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "engine/gfx/read_file.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;

// Looks for the words anywhere in a message. The state must hold a log: indexing a const json with
// a missing key is undefined, so the callers assert the exit code first.
bool LogMentions(const nlohmann::json& state, const std::string& words) {
  for (const auto& entry : state["log"])
    if (entry["message"].get<std::string>().find(words) != std::string::npos) return true;
  return false;
}

TEST(BadInputTest, BytesThatAreNotUtf8InAPreferenceDoNotStopTheStateDump) {
  TempFolder work;
  // The bytes 0xFF and 0xFE cannot occur in UTF-8, while the JSON around them is well formed, so
  // the encoding is all that is wrong.
  work.Write("data/preferences.json", "{\"UseSound\": \"\xFF\xFE\", \"UseZoom\": 0}");
  const GameRun run = RunGridlo(work, kToOpeningPage);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(run.state.is_object()) << run.errors;
  EXPECT_EQ(run.state["game"]["activePage"], "Open");
  EXPECT_TRUE(LogMentions(run.state, "preferences.json"));
}

// A copy of the built resources whose chapter folder can be spoiled: every other entry
// links to the build's.
std::filesystem::path SpoilableResources(const TempFolder& work) {
  namespace fs = std::filesystem;
  const fs::path built = GRIDLO_RESOURCES, copy = work / "resources";
  fs::create_directories(copy / "JsonFiles");
  // Links keep the copy cheap but lead into the build's own resources: a test must remove a link
  // before writing at its path, or it would overwrite the built file.
  for (const auto& entry : fs::directory_iterator(built))
    if (entry.path().filename() != "JsonFiles") fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
  fs::create_directory_symlink(built / "JsonFiles/Localization", copy / "JsonFiles/Localization");
  // Real copies, so a test can delete or replace a chapter without touching the build.
  fs::copy(built / "JsonFiles/Chapter", copy / "JsonFiles/Chapter");
  return copy;
}

TEST(BadInputTest, AFifoInPlaceOfAFileNeverHangsTheGame) {
  {
    SCOPED_TRACE("save file");
    TempFolder work;
    std::filesystem::create_directories(work / "data");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. Mode
    // 0600 lets the game open it, so the rights are not what stops the read.
    ASSERT_EQ(mkfifo((work / "data/SaveData.json").c_str(), 0600), 0);
    const GameRun run = RunGridlo(work, kToOpeningPage, {}, 30);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(LogMentions(run.state, "SaveData.json is damaged"));
  }
  {
    SCOPED_TRACE("script");
    TempFolder work;
    ASSERT_EQ(mkfifo((work / "pipe.txt").c_str(), 0600), 0);
    const GameRun run = RunGridlo(work, kToOpeningPage, {"--script", (work / "pipe.txt").string()}, 30);
    // The exit codes differ by cause: 2 for an argument that cannot be used, 3 for the unreadable
    // chapter below, and 0 for the damaged save above, which the game survives.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("a FIFO"), std::string::npos) << run.errors;
  }
  {
    SCOPED_TRACE("chapter file");
    TempFolder work;
    const auto resources = SpoilableResources(work);
    // The copied chapter has to go first, since mkfifo fails on a path that exists.
    std::filesystem::remove(resources / "JsonFiles/Chapter/3.json");
    ASSERT_EQ(mkfifo((resources / "JsonFiles/Chapter/3.json").c_str(), 0600), 0);
    const GameRun run = RunGridlo(work, kToOpeningPage, {"--resources", resources.string()}, 30);
    EXPECT_EQ(run.exitCode, 3) << run.errors;
    EXPECT_NE(run.errors.find("3.json"), std::string::npos) << run.errors;
  }
}

// An empty folder given as --resources stops the run at once with the cause, rather than
// after a page of warnings about every missing sound and sprite.
TEST(BadInputTest, AResourceFolderHoldingNothingIsSaidSoAtOnce) {
  TempFolder work;
  std::filesystem::create_directories(work / "empty");
  const GameRun run = RunGridlo(work, kToOpeningPage, {"--resources", (work / "empty").string()}, 30);
  EXPECT_EQ(run.exitCode, 2);
  // Compared whole rather than searched, so a single extra warning fails the test.
  EXPECT_EQ(run.errors, "gridlo: no resource folder at " + (work / "empty").string() + " (it holds no JsonFiles/Chapter)\n");
}

// Before, a cut total picture showed every board empty and completed each stage opened.
TEST(BadInputTest, ADamagedTotalPictureStopsTheStartWithItsReason) {
  TempFolder work;
  const auto resources = SpoilableResources(work);
  // Removes the link, not the picture it leads to; the cut version then becomes a file of its own.
  std::filesystem::remove(resources / "TotalPicture.png");
  std::ifstream in(std::string(GRIDLO_RESOURCES) + "/TotalPicture.png", std::ios::binary);
  // The first 2000 bytes keep the PNG signature and header (33 bytes together) whole, so the
  // picture begins properly and only ends too early.
  std::string head(2000, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  work.Write("resources/TotalPicture.png", head);
  const GameRun run = RunGridlo(work, kToOpeningPage, {"--resources", resources.string(), "--stage", "1"}, 30);
  EXPECT_EQ(run.exitCode, 3) << run.errors;
  EXPECT_NE(run.errors.find("TotalPicture.png: the file is cut short"), std::string::npos) << run.errors;
  // The run asked for stage 1, so a missing CompleteData shows that no completion was stored
  // before the stop.
  EXPECT_EQ(work.Read("data/preferences.json").find("CompleteData"), std::string::npos);
}

TEST(BadInputTest, ADamagedShippedFontIsNamedAndTheSystemsCopyUsed) {
  TempFolder work;
  const auto resources = SpoilableResources(work);
  std::filesystem::remove(resources / "Fonts");
  std::ifstream in(std::string(GRIDLO_RESOURCES) + "/Fonts/NotoSansCJK-Regular.ttc", std::ios::binary);
  std::string head(100000, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  work.Write("resources/Fonts/NotoSansCJK-Regular.ttc", head);
  const GameRun run = RunGridlo(work, kToOpeningPage, {"--resources", resources.string()});
  // A cut font does not end the run as a cut total picture does, because another copy can stand in
  // for it.
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(LogMentions(run.state, "NotoSansCJK-Regular.ttc cannot be used (")) << run.errors;
  EXPECT_EQ(run.state["game"]["activePage"], "Open");
}

// Damage past what registering looks at (every face's horizontal metrics): the faces are
// named when the first text uses them, and the system's copy draws the page unchanged.
TEST(BadInputTest, AShippedFontDamagedInsideItsTablesIsNamedOnFirstUseAndTheSystemsCopyDraws) {
  TempFolder work;
  const auto resources = SpoilableResources(work);
  std::filesystem::remove(resources / "Fonts");
  auto read = eng::ReadFileBytes(std::string(GRIDLO_RESOURCES) + "/Fonts/NotoSansCJK-Regular.ttc");
  ASSERT_TRUE(read) << read.error().message;
  std::string font(read.value().begin(), read.value().end());
  // Font files store numbers with the high byte first: 0x12 0x34 reads as 0x1234. The casts to
  // unsigned char keep bytes from 0x80 up from turning negative where char is signed.
  const auto u16 = [&](std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(font[at])) << 8 |
           static_cast<unsigned char>(font[at + 1]);
  };
  const auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
  // The collection's header holds the number of faces at byte 8 and their offsets from byte 12,
  // four bytes each, so face 1's offset is read at byte 16.
  for (std::size_t face = 0; face < u32(8); ++face) {
    const std::size_t start = u32(12 + 4 * face);
    for (std::size_t table = 0; table < u16(start + 4); ++table) {
      // A face's table records start 12 bytes in and take 16 bytes each: the third is at start +
      // 44. The table's own offset, at record + 8, counts from the start of the whole file.
      const std::size_t record = start + 12 + 16 * table;
      const std::size_t metricsCount = u32(record + 8) + 34;
      // Only the count of horizontal metrics, the last two bytes of hhea, becomes zero; offsets
      // and lengths stay valid, so the damage is not seen at registration. Faces that share a
      // table just zero it twice.
      if (font.compare(record, 4, "hhea") == 0) font[metricsCount] = font[metricsCount + 1] = 0;
    }
  }
  work.Write("resources/Fonts/NotoSansCJK-Regular.ttc", font);
  const std::string script = "wait 3\nshot page.png\nstate state.json\nquit\n";
  const GameRun damaged = RunGridlo(work, script, {"--resources", resources.string()});
  ASSERT_EQ(damaged.exitCode, 0) << damaged.errors;
  EXPECT_TRUE(LogMentions(damaged.state, "Font Noto Sans CJK KR cannot be used (face "))
      << damaged.errors;
  EXPECT_NE(damaged.errors.find("its hhea table counts no glyph metrics"), std::string::npos)
      << damaged.errors;
  const auto shown = eng::LoadImageFile(work / "page.png");

  // A folder of its own, so the intact run starts without the first run's data and does not
  // overwrite its page.
  TempFolder sound;
  const GameRun intact = RunGridlo(sound, script);
  ASSERT_EQ(intact.exitCode, 0) << intact.errors;
  const auto expected = eng::LoadImageFile(sound / "page.png");
  ASSERT_TRUE(shown && expected);
  // Equal pixel for pixel, which needs a system copy with the same glyph shapes as the shipped
  // font.
  EXPECT_TRUE(shown.value() == expected.value());
}

TEST(BadInputTest, AScriptSavedWithAByteOrderMarkRuns) {
  TempFolder work;
  // The mark sits directly before the first command, so a reader that kept it would see an unknown
  // word there.
  const GameRun run = RunGridlo(work, std::string("\xEF\xBB\xBF") + kToOpeningPage);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.state["game"]["activePage"], "Open");
}

}  // namespace
}  // namespace gridlo::testing
