/*
 * Builds the game's resources from a small content folder and looks at the files that come out, or
 * at the error when something in the folder is wrong. The good case compares stage numbers and
 * rectangles in the chapter JSON with each other and with the cells of the shared total picture.
 * The bad cases come from one table: a row replaces one file of a fresh folder, and the build must
 * throw a ContentError that names the file and the reason and must leave no total picture behind.
 */
#include "tools/content_builder/resource_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/content/content_fixture.h"
#include "tools/content_builder/content_error.h"
#include "tools/content_builder/image.h"
#include "tools/content_builder/text_file.h"

namespace fs = std::filesystem;
using content::testing::ContentFixture;
using nlohmann::json;

namespace content {
namespace {

// The output goes to "out" under the fixture's own root. A ContentError is not caught here, so the
// fault tests can examine it.
BuildSummary Build(const ContentFixture& f) { return BuildResources({f.Root().string(), f.Output().string(), {}}); }

TEST(ResourceBuilder, WritesEveryResourceAndKeysFollowTheFlatStageList) {
  ContentFixture f;
  const BuildSummary summary = Build(f);
  EXPECT_EQ(summary.chapters, 2);
  // Chapter 0 has three normal stages and one big stage whose four panels count one by one,
  // chapter 1 has two: 3 + 4 + 2 = 9.
  EXPECT_EQ(summary.stages, 9);
  const fs::path out = f.Output();
  // A sample from the output folders, not a full listing. EXPECT lets the loop go on, so one run
  // reports all the missing files.
  for (const char* file : {"JsonFiles/Chapter/0.json", "JsonFiles/Chapter/1.json", "JsonFiles/Localization/howto10.json",
                           "SmallBGImages/1.png", "DownloadBGImages/0.png", "Sounds/Efx/2button_click.wav",
                           "Sounds/Bgm/playlist_3.ogg", "Sounds/Bgm/chapter_8.ogg"})
    EXPECT_TRUE(fs::exists(out / file)) << file;
  // Compared as parsed JSON, so spacing does not matter, but the order English, Korean, Japanese
  // does.
  EXPECT_EQ(ReadJsonFile((out / "JsonFiles/Localization/intro.json").string()), json::parse(R"({"texts": ["en", "ko", "ja"]})"));
  EXPECT_EQ(LoadPng((out / "DownloadBGImages/1.png").string()).Height(), 1920);

  const json first = ReadJsonFile((out / "JsonFiles/Chapter/0.json").string());
  const json second = ReadJsonFile((out / "JsonFiles/Chapter/1.json").string());
  const json& panels = first["bigStages"][0]["stageInfos"];
  // ASSERT, because the lines below index panels up to 3 and must not run if fewer came out.
  ASSERT_EQ(panels.size(), 4u);
  // Keys run on through both chapters: normal stages first (0 to 2), then the big stage's panels
  // (3 to 6), then chapter 1 (7 and 8).
  EXPECT_EQ(first["normalStages"][2]["uniqueKey"], "2");
  EXPECT_EQ(panels[0]["uniqueKey"], "3");
  EXPECT_EQ(panels[3]["uniqueKey"], "6");
  EXPECT_EQ(second["normalStages"][1]["uniqueKey"], "8");
  // Top-left panel above bottom-left, top-right right of top-left, in picture coordinates.
  EXPECT_EQ(panels[0]["y"].get<int>(), panels[2]["y"].get<int>() + 5);
  EXPECT_EQ(panels[1]["x"].get<int>(), panels[0]["x"].get<int>() + 5);

  // Every stage's rectangle, read bottom-up as the game reads it, holds its own picture.
  const Image total = LoadPng((out / "TotalPicture.png").string());
  // A stage's y counts up from the bottom while image rows count down from the top, so the row is
  // turned over. In a picture 20 rows high, a stage at y = 5 has its cell y = 2 in row 20 - 1 - 7
  // = 12.
  auto cellAt = [&](const json& stage, int x, int y) {
    return total.IsCell(stage["x"].get<int>() + x, total.Height() - 1 - (stage["y"].get<int>() + y));
  };
  const json& plus = first["normalStages"][0];
  // The plus looks the same upside down, so this loop cannot reveal a flipped y. The panel below
  // can: its bottom row is full and the row above it has a gap at x = 1.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(cellAt(plus, x, y), x == 2 || y == 2) << x << "," << y;
  // The bottom-right panel's bottom row, left to right: "BBBBB" of "..B..BBBBB".
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(cellAt(panels[3], x, 0)) << x;
  EXPECT_FALSE(cellAt(panels[3], 1, 1));
}

// One row of the fault table. The text replaces the whole file, it is not a patch.
struct Fault {
  // Relative to the fixture's root, with its folder.
  std::string file;
  std::string text;
  // Searched for as a substring, so the wording around it may change without touching the table.
  std::string message;
};

// GoogleTest finds this by argument lookup, so it must stay in Fault's namespace. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.file << ": " << fault.message; }

class ResourceBuilderFault : public ::testing::TestWithParam<Fault> {};

TEST_P(ResourceBuilderFault, FailsNamingTheFileAndWritesNothing) {
  ContentFixture f;
  // The rest of the folder stays as the fixture wrote it, so the error can be traced to this one
  // file.
  f.Write(GetParam().file, GetParam().text);
  try {
    Build(f);
    // FAIL returns from the test, so after an unexpected success the check for written files is
    // skipped.
    FAIL() << "expected a content error";
  } catch (const ContentError& e) {
    const std::string what = e.what();
    // Only the name without its folder is compared, so the message may give a relative or a full
    // path.
    EXPECT_NE(what.find(fs::path(GetParam().file).filename().string()), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
  }
  // The total picture stands for the whole output here.
  EXPECT_FALSE(fs::exists(f.Output() / "TotalPicture.png"));
}

// The object is left open and ends in a comma, so the caller must add at least one more member;
// Chapter1 supplies the closing brace.
const char* kChapter1Head = R"({"index": 1, "name": ["Two", "둘", "に"], "info": ["a", "b", "c"], "theme": "plain", )";

std::string Chapter1(const std::string& rest) { return std::string(kChapter1Head) + rest + "}"; }

// Plain strings hold real line breaks, while in raw strings \n stays an escape for the JSON
// parser. Some numbers behind the rows: a loop of 20 beats at tempo 120 lasts 10 seconds and just
// fits the music range, 8 beats last 4 and do not. The two diagonal cells need guessing because
// their mirror image has the same clues. The misspelt member in stage 1 must stay unreported,
// since stage 0 of the same file is at fault first.
const Fault kFaults[] = {
        Fault{"chapters/chapter_01.json", "{\"index\": 1,", "not valid JSON"},
        Fault{"chapters/chapter_01.json", R"({"index": 3, "name": ["Two", "둘", "に"]})", "index 3"},
        Fault{"chapters/chapter_01.json", Chapter1(R"("normalStages": [{"name": ["P", "P"], "picture": "hard1.txt"}])"), "3 texts"},
        Fault{"chapters/chapter_01.json", Chapter1(R"("normalStages": [{"name": ["P", "P", "P"], "pictrue": "hard1.txt"}])"), "unknown member \"pictrue\""},
        Fault{"chapters/chapter_01.json", Chapter1(R"("normalStages": [{"name": ["P", "P", "P"], "picture": "none.png"}])"), "cannot read picture"},
        Fault{"chapters/chapter_01.json", Chapter1(R"("normalStages": [{"name": ["P", "P", "P"], "picture": "hard1.txt"}], "bigStages": [{"name": ["7", "7", "7"], "picture": "block.txt", "panels": [2, 2]}])"), "must not be a number"},
        Fault{"chapters/chapter_01.json", Chapter1(R"("normalStages": [{"name": ["P", "P", "P"], "picture": "hard1.txt"}], "bigStages": [{"name": ["Block", "B", "B"], "picture": "block.txt", "panels": [2, 2]}])"), "already has the English name \"Block\""},
        Fault{"chapters/chapter_01.json", Chapter1(R"("normalStages": [{"name": ["P", "P", "P"], "picture": "hard1.txt"}], "bigStages": [{"name": ["B3", "B", "B"], "picture": "block.txt", "panels": [3, 2]}])"), "does not split"},
        Fault{"chapters/chapter_01.json", R"({"index": 1, "name": ["One", "1", "1"], "info": ["a", "b", "c"], "theme": "plain", "normalStages": [{"name": ["P", "P", "P"], "picture": "plus.txt"}]})", "English name \"One\""},
        Fault{"pictures/plus.txt", "R = #ff0000\nRRRRRRR\nRRRRRRR\nRRRRRRR\nRRRRRRR\nRRRRRRR\n", "7x5 is not allowed"},
        Fault{"pictures/plus.txt", "R = #ff0000\n.....\n.....\n.....\n.....\n.....\n", "no cell to colour"},
        Fault{"pictures/plus.txt", "R = #ff0000\nR....\n.R...\n.....\n.....\n.....\n", "needs guessing"},
        // The content rules, and the first fault in a file reported before later ones.
        Fault{"pictures/bar.txt", "R = #ff0000\nRRRRR\nRRRRR\nRRRRR\nRRRRR\nRR.RR\n", "colours 24 of 25 cells (96%)"},
        Fault{"pictures/gate.txt", "R = #ff0000\n..R..\n..R..\nRRRRR\n..R..\n..R..\n", "shares 100% of its coloured cells with"},
        Fault{"chapters/chapter_01.json", Chapter1(R"("normalStages": [{"name": ["P", "P", "P"], "picture": "plus.txt"}, {"name": ["Q", "Q", "Q"], "pictrue": "hard1.txt"}])"), "normal stage 0 (plus.txt): line logic finishes it in one pass"},
        Fault{"pictures/block.txt", "B = #0000ff\n" "BBBBB.....\nBBBBB.....\nBBBBB.....\nBBBBB.....\nBBBBB.....\n" ".....BBBBB\n.....BBBBB\n.....BBBBB\n.....BBBBB\n.....BBBBB\n", "has no cell to colour"},
        Fault{"themes.json", R"({"plain": {"top": "#fff", "bottom": "#ccddee", "accent": "#336699", "pattern": "dots"}})", "not #rrggbb"},
        Fault{"texts/localization.json", R"({"intro": ["en", "ko", "ja"]})", "missing key \"allclear\""},
        Fault{"texts/localization.json", R"({"intro": ["a\nb", "ko", "ja"]})", "same number of lines"},
        Fault{"sounds/bgm/chapter_3.txt", "tempo 120\nloop 20\ninstrument i\ni: C4:19\n", "voice lasts 19 beats, the loop is 20"},
        Fault{"sounds/bgm/chapter_3.txt", "tempo 120\nloop 8\ninstrument i\ni: C4:8\n", "10 to 30 seconds"},
        Fault{"sounds/efx/A4.txt", "instrument i\ni: H4:1\n", "\"H4\" is not a pitch"},
        Fault{"sounds/efx/wrong.txt", "loudness -5\ninstrument i wave=square\ni: C4:1\n", "louder than"},
        Fault{"sounds/bgm/chapter_3.txt", "tempo 120\nloop 20\nlevel 0.05\ninstrument i wave=sine\ni: C4:20\n",
              "music is mastered to -14 to -10 dBFS"},
        // Names measured in the game's font against the stage list's room.
        Fault{"chapters/chapter_01.json",
              Chapter1(R"("normalStages": [{"name": ["P", "P", "ぺろぺろキャンディ"], "picture": "hard1.txt"}, {"name": ["Q", "Q", "Q"], "picture": "hard2.txt"}])"),
              "normal stage 0: Japanese name \"ぺろぺろキャンディ\" is"},
        Fault{"chapters/chapter_00.json",
              R"({"index": 0, "name": ["One", "하나", "いち"], "info": ["a", "b", "c"], "theme": "plain",
    "normalStages": [{"name": ["Plus", "플러스", "プラス"], "picture": "plus.txt"},
                     {"name": ["Bar", "바", "バー"], "picture": "bar.txt"},
                     {"name": ["Gate", "문", "もん"], "picture": "gate.txt"}],
    "bigStages": [{"name": ["A Block Much Too Long To Name", "블록", "ブロック"], "picture": "block.txt", "panels": [2, 2]}]})",
              "big stage 0: English name \"A Block Much Too Long To Name\" is"}};

// Each row becomes a test of its own, numbered by its place in the table, so a new row needs no
// further code.
INSTANTIATE_TEST_SUITE_P(Content, ResourceBuilderFault, ::testing::ValuesIn(kFaults));

}  // namespace
}  // namespace content
