/*
 * Runs the resource checker over folders written for the purpose. ResourceFixture holds a complete
 * model of chapters, picture and sounds, which Write turns into files under a temporary directory.
 * One test checks that the untouched folder passes and that its tables are right. The other takes
 * a list of breakages, each spoiling the model before writing or the files afterwards, and looks
 * for the matching words among the reported faults. The pictures and positions in that list depend
 * on the fixture's layout, so a change there can shift the numbers expected here.
 */
#include "tools/puzzle_tool/resource_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/files.h"
#include "tests/tools/resource_fixture.h"
#include "nonogram/picture.h"

namespace {

using nonogram::testing::ResourceFixture;
using nonogram::testing::TempDir;
using puzzle_tool::CheckReport;

// Joins the faults into one text, each indented on its own line, which serves both for searching
// and as the failure message. A report without faults gives an empty text.
std::string AllFaults(const CheckReport& report) {
  std::string all;
  for (const std::string& fault : report.faults) all += "  " + fault + "\n";
  return all;
}

// The fixture as it stands must break no rule, or a case in the list below could fail for reasons
// other than its own change.
TEST(ResourceCheckTest, ACompleteFolderPassesWithATablePerChapter) {
  TempDir dir;
  ResourceFixture().Write(dir.path());
  const CheckReport report = puzzle_tool::CheckResources(dir.path());
  EXPECT_TRUE(report.Passed()) << AllFaults(report);
  // The size checks are ASSERTs because the lines after them index into the lists.
  ASSERT_EQ(report.chapters.size(), 11u);
  const puzzle_tool::ChapterTable& first = report.chapters[0];
  // A chapter's table is flat: its two normal stages come first, then the four panels of its big
  // stage, which makes six.
  ASSERT_EQ(first.stages.size(), 6u);
  EXPECT_EQ(first.name, "chapter 0");
  EXPECT_EQ(first.stages[0].key, "0");
  // Index 2 is the first panel, right after the normal stages at 0 and 1.
  EXPECT_EQ(first.stages[2].bigStage, "block");
  // Panels count from 1, so the last of the four is panel 4.
  EXPECT_EQ(first.stages[5].panel, 4);
  // Chapter 0 uses keys 0 to 5 and each later chapter has one stage, so chapter 1 has key 6 and
  // chapter 10 has key 15.
  EXPECT_EQ(report.chapters[10].stages[0].key, "15");
  for (const auto& chapter : report.chapters) {
    for (const auto& stage : chapter.stages) {
      EXPECT_EQ(stage.verdict, nonogram::Verdict::UniqueByLines) << stage.key;
      EXPECT_GE(stage.linePasses, 1);
    }
  }
  const std::string tables = puzzle_tool::FormatTables(report);
  EXPECT_NE(tables.find("Chapter 0 \"chapter 0\" (JsonFiles/Chapter/0.json)"), std::string::npos);
  // The spaces are part of the expected text, so a change of column width in the table fails here.
  EXPECT_NE(tables.find("  0      5x5     unique-by-lines"), std::string::npos) << tables;
  EXPECT_NE(tables.find("(big stage \"block\", panel 2 of 4)"), std::string::npos) << tables;
}

// One way to spoil a good folder, with the words the checker must then report. Either function may
// be left empty with {}, since the test looks before calling it.
struct Breakage {
  const char* what;
  std::function<void(ResourceFixture&)> change;             // on the model, before writing
  std::function<void(const std::filesystem::path&)> after;  // on the written folder
  // Only a part of one fault line is needed, so a case can leave out the path or the end of the
  // message.
  const char* fault;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, which
// would otherwise print as raw bytes. It has to stay in the same namespace as Breakage.
void PrintTo(const Breakage& b, std::ostream* out) {
  *out << b.what;
}

class ResourceCheckFaults : public ::testing::TestWithParam<Breakage> {};

// The order matters: the model is changed, then written, then the files are damaged, and only then
// is the folder checked. Each case gets its own fixture and directory, so no breakage reaches
// another.
TEST_P(ResourceCheckFaults, AreReportedEachOnAClearLine) {
  const Breakage& breakage = GetParam();
  TempDir dir;
  ResourceFixture fixture;
  if (breakage.change) breakage.change(fixture);
  fixture.Write(dir.path());
  if (breakage.after) breakage.after(dir.path());
  const CheckReport report = puzzle_tool::CheckResources(dir.path());
  EXPECT_FALSE(report.Passed());
  // A breakage may trip several rules at once, so the test looks for its own fault among all of
  // them and does not ask for it to be the only one.
  EXPECT_NE(AllFaults(report).find(breakage.fault), std::string::npos) << AllFaults(report);
}

namespace fs = std::filesystem;
using nlohmann::json;

void Remove(const fs::path& path) {
  fs::remove(path);
}

// Draw takes the stage's left and bottom pixel, with the picture's top row first. The 5x5 stages
// lie 6 pixels apart: chapter 0 has x = 0 and 6, and chapter n from 1 to 8 has x = 6 * (n + 1), so
// 30 is chapter 4. The big stage's panels start at x = 72, and chapters 9 and 10 lie at 80 and 91.
// From chapter 1 on the key is n + 5, so chapter 4 holds stage 9.
INSTANTIATE_TEST_SUITE_P(
    Rules, ResourceCheckFaults,
    ::testing::Values(
        // Chapter files and the chapter list.
        Breakage{"index unlike position",
                 [](auto& f) { f.Chapter(3)["index"] = 4; },
                 {},
                 "JsonFiles/Chapter/3.json: index is 4 but the chapter loads at position 3"},
        Breakage{"too few chapters",
                 {},
                 [](auto& d) { Remove(d / "JsonFiles/Chapter/10.json"); },
                 "10 chapters; the game is made for 11"},
        Breakage{"gap in numbering",
                 {},
                 [](auto& d) {
                   // Renaming keeps eleven files in the folder, so the chapter count still holds
                   // and only the numbering is broken.
                   fs::rename(d / "JsonFiles/Chapter/5.json", d / "JsonFiles/Chapter/12.json");
                 },
                 "JsonFiles/Chapter/12.json: chapter files must be numbered 0, 1, 2"},
        Breakage{
            "stray file",
            {},
            [](auto& d) { nonogram::testing::WriteText(d / "JsonFiles/Chapter/notes.txt", "x"); },
            "JsonFiles/Chapter/notes.txt: not a chapter file"},
        Breakage{"broken JSON",
                 {},
                 [](auto& d) {
                   // The text stops after the colon, with no value and no closing brace.
                   nonogram::testing::WriteText(d / "JsonFiles/Chapter/2.json", "{\"index\": ");
                 },
                 "JsonFiles/Chapter/2.json: not valid JSON"},
        Breakage{"wrong member type",
                 [](auto& f) { f.Stage(4)["x"] = "24"; },
                 {},
                 "JsonFiles/Chapter/4.json: normalStages[0].x is the text \"24\", not a whole number"},
        Breakage{"chapter info in two languages",
                 [](auto& f) {
                   f.Chapter(6)["info"] = json::array({"a", "b"});
                 },
                 {},
                 "JsonFiles/Chapter/6.json: info has 2 texts; it needs 3"},
        // Keys and the how-to stage.
        Breakage{"key unlike position",
                 [](auto& f) { f.Stage(1)["uniqueKey"] = "7"; },
                 {},
                 "stage 7 \"stage 6\": key must be \"6\""},
        Breakage{"how-to stage not first",
                 [](auto& f) {
                   // With no normal stages left, the first panel of the big stage becomes the
                   // first stage of chapter 0.
                   f.Chapter(0)["normalStages"] = json::array();
                   // That panel takes over key "0", so a how-to stage still exists but is not a
                   // normal stage.
                   f.Chapter(0)["bigStages"][0]["stageInfos"][0]["uniqueKey"] = "0";
                 },
                 {},
                 "the how-to stage (key \"0\") must be the first normal stage of chapter 0"},
        Breakage{"how-to stage too narrow for the tutorial",
                 [](auto& f) { f.Stage(0)["width"] = 4; },
                 {},
                 "the how-to stage is 4x5 but the tutorial checks columns up to 4"},
        // Stage rectangles and names.
        Breakage{"zero width",
                 [](auto& f) { f.Stage(2)["width"] = 0; },
                 {},
                 "stage 7 \"stage 7\": size 0x5; width and height must be at least 1"},
        Breakage{"outside the total picture",
                 [](auto& f) { f.Stage(10)["x"] = 95; },
                 {},
                 "is not inside the 102x10 total picture"},
        Breakage{"stage name in one language",
                 [](auto& f) { f.Stage(5)["name"] = json::array({"only"}); },
                 {},
                 "JsonFiles/Chapter/5.json: normalStages[0].name has 1 texts; it needs 3"},
        // Big stages.
        Breakage{"panel count unlike xCount x yCount",
                 [](auto& f) { f.BigStage()["xCount"] = 3; },
                 {},
                 "big stage \"block\": 4 panels but xCount x yCount is 6"},
        Breakage{"heights mixed in a row",
                 [](auto& f) { f.Panel(1)["height"] = 2; },
                 {},
                 "big stage \"block\": panel row 1 mixes heights 3 and 2"},
        Breakage{"panels apart",
                 [](auto& f) { f.Panel(3)["x"] = 76; },
                 {},
                 "does not lie right after the panel before it in panel row 2"},
        Breakage{"rows apart",
                 [](auto& f) {
                   // The bottom panels cover y = 0 to 2 and the top ones start at 3. Moving the
                   // top row to 4 leaves one empty pixel row between them; both panels move, so
                   // the row itself stays even.
                   f.Panel(0)["y"] = 4;
                   f.Panel(1)["y"] = 4;
                 },
                 {},
                 "panel row 2 does not lie directly under the row above"},
        Breakage{"row narrower than the top row",
                 [](auto& f) {
                   // Both bottom panels move one pixel right, so they still touch each other but
                   // cover x = 73 to 78 under a top row covering 72 to 77.
                   f.Panel(2)["x"] = 73;
                   f.Panel(3)["x"] = 76;
                 },
                 {},
                 "panel row 2 does not span the same columns"},
        Breakage{"big-stage name equal to a key",
                 [](auto& f) { f.BigStage()["name"][0] = "3"; },
                 {},
                 "big stage \"3\": English name equals a stage key"},
        // The content rules, on the stage pictures.
        Breakage{"stage with several solutions",
                 [](auto& f) {
                   // The first two rows and the first two columns each hold a single 1. Either
                   // diagonal of that 2x2 corner fits, so its 4 cells stay open while the rest is
                   // known to be empty.
                   f.Draw(6, 0, {"#....", ".#...", ".....", ".....", "....."});
                 },
                 {},
                 "JsonFiles/Chapter/0.json: stage 1 \"stage 1\": needs guessing: line logic "
                 "leaves 4 cells undecided"},
        Breakage{"stage that needs search",
                 [](auto& f) {
                   // The picture below has six rows. At the usual height of 5 the stage would miss
                   // the top one, because drawing starts from the bottom.
                   f.Stage(0, 1)["height"] = 6;
                   // The expected text stops at "needs guessing", the words this case shares with
                   // the one above.
                   f.Draw(6, 0, {"#..#.", "##...", ".##.#", ".#..#", "#.#.#", "..##."});
                 },
                 {},
                 "stage 1 \"stage 1\": needs guessing"},
        Breakage{"empty stage",
                 [](auto& f) {
                   // An empty picture has only one solution, so it is the share of coloured cells
                   // that rules it out.
                   f.Draw(12, 0, {".....", ".....", ".....", ".....", "....."});
                 },
                 {},
                 "stage 6 \"stage 6\": colours 0 of 25 cells (0%); a stage must colour 20% to "
                 "80%"},
        Breakage{"nearly full panel",
                 [](auto& f) { f.Draw(72, 3, {"###", "###", "##."}); },
                 {},
                 "stage 2 \"stage 2\": colours 8 of 9 cells (89%)"},
        Breakage{"one-pass stage after the first chapter",
                 [](auto& f) { f.Draw(18, 0, {"..#..", "..#..", "#####", "..#..", "..#.."}); },
                 {},
                 "JsonFiles/Chapter/2.json: stage 7 \"stage 7\": line logic finishes it in one "
                 "pass"},
        Breakage{"two stages of one size alike",
                 [](auto& f) { f.Draw(30, 0, {".#.#.", "#####", "#####", ".###.", "..##."}); },
                 {},
                 "stage 9 \"stage 9\": shares 94% of its coloured cells with "
                 "JsonFiles/Chapter/0.json: stage 0 \"stage 0\""},
        Breakage{"stage an earlier one flipped upside down",
                 [](auto& f) { f.Draw(30, 0, {"..#..", ".###.", "#####", "#####", ".#.#."}); },
                 {},
                 "stage 9 \"stage 9\": shares 100% of its coloured cells with "
                 "JsonFiles/Chapter/0.json: stage 0 \"stage 0\" flipped upside down"},
        Breakage{"panel another panel of its big stage turned",
                 [](auto& f) { f.Draw(75, 0, {"#.#", "..#", "#.#"}); },
                 {},
                 "stage 5 \"stage 5\": shares 100% of its coloured cells with "
                 "JsonFiles/Chapter/0.json: stage 2 \"stage 2\" turned a quarter clockwise"},
        Breakage{"chapter no harder than the one before",
                 [](auto& f) { f.Draw(36, 0, {"##...", "###.#", "###.#", "#####", "...##"}); },
                 {},
                 "JsonFiles/Chapter/5.json: median difficulty 0.7 does not rise above the "
                 "chapter before (1.2)"},
        Breakage{"chapter with fewer passes than the one before",
                 [](auto& f) {
                   // This changes chapter 7, yet the fault names chapter 8: its own stage still
                   // takes 2 passes, which now falls below the 4 before it.
                   f.Draw(48, 0, {".#..#", "#.#.#", "##.#.", "..#.#", "##.#."});  // 4 passes
                 },
                 {},
                 "JsonFiles/Chapter/8.json: median line passes 2.0 fall below the chapter "
                 "before (4.0)"},
        Breakage{"stage with wide empty margins",
                 [](auto& f) {
                   // The drawing fills columns 4 to 8 of 10. The 3 empty columns on the left and 2
                   // on the right make 5 together, one over the limit.
                   f.Draw(80, 0, {"...#####..", "...#...#..", "...#.#.#..", "...#...#..",
                                  "...#####..", "...#.#.#..", "...#...#..", "...##.##..",
                                  "...#...#..", "...#####.."});
                 },
                 {},
                 "JsonFiles/Chapter/9.json: stage 14 \"stage 14\": leaves 3 empty columns at the "
                 "left and 2 at the right; crop it to its subject (at most 4 together)"},
        Breakage{"late chapter of single runs",
                 [](auto& f) { f.Draw(42, 0, {"#####", "#####", "..###", "..###", "....."}); },
                 {},
                 "JsonFiles/Chapter/6.json: its stages' lines hold 0.9 runs on average; from "
                 "chapter 6 on they need 2.0 or more"},
        Breakage{"last chapter solved in a few sweeps",
                 [](auto& f) {
                   // Nested frames fall to a single sweep. Rows such as 10, 1 6 1 and 1 1 2 1 1
                   // fill all ten cells with no slack, and the columns then settle the rest. The
                   // chapter has one stage, so its 1 pass is also the median.
                   f.Draw(91, 0, {"##########", "#........#", "#.######.#", "#.#....#.#",
                                  "#.#.##.#.#", "#.#.##.#.#", "#.#....#.#", "#.######.#",
                                  "#........#", "##########"});
                 },
                 {},
                 "JsonFiles/Chapter/10.json: median line passes 1.0; from chapter 9 on the median "
                 "is 6.0 or more"},
        Breakage{"last chapter mostly known after one sweep",
                 [](auto& f) {
                   // The same nested frames break a second rule, as one pass decides all 100 cells
                   // where at most 35% is allowed. This case looks for that other fault.
                   f.Draw(91, 0, {"##########", "#........#", "#.######.#", "#.#....#.#",
                                  "#.#.##.#.#", "#.#.##.#.#", "#.#....#.#", "#.######.#",
                                  "#........#", "##########"});
                 },
                 {},
                 "JsonFiles/Chapter/10.json: the first pass decides a median 100% of the cells; "
                 "from chapter 9 on at most 35%"},
        Breakage{"stage name too wide for the stage list",
                 [](auto& f) { f.Stage(3)["name"][2] = "ぺろぺろキャンディ"; },
                 {},
                 "JsonFiles/Chapter/3.json: stage 8 \"stage 8\": Japanese name \"ぺろぺろキャンディ\" is"},
        Breakage{"big-stage name too wide for its mosaic",
                 [](auto& f) { f.BigStage()["name"][1] = "아주 아주 아주 아주 아주 긴 이름"; },
                 {},
                 "big stage \"block\": Korean name"},
        Breakage{"effect louder than the others",
                 [](auto& f) { f.MakeEffectLouder("wrong", 6.0); },
                 {},
                 "Sounds/Efx/wrong.wav (-9.1 dBFS) is 6.0 dB louder than Sounds/Efx/basic_button.wav (-15.1 dBFS)"},
        Breakage{"effect at full scale",
                 [](auto& f) { f.MakeEffectLouder("A2", 12.0); },
                 {},
                 "Sounds/Efx/A2.wav: peaks at"},
        Breakage{"empty stage name",
                 [](auto& f) { f.Stage(3)["name"][2] = ""; },
                 {},
                 "stage 8 \"stage 8\": name needs 3 texts (English, Korean, Japanese); one is missing or empty"},
        Breakage{"total picture without alpha",
                 {},
                 [](auto& d) {
                   // Three channels are red, green and blue alone; the fixture's own picture marks
                   // its coloured cells in the fourth, alpha.
                   nonogram::testing::WritePng(d / "TotalPicture.png", 1, 1, 3, {1, 2, 3});
                 },
                 "TotalPicture.png: PNG without an alpha channel"},
        // Texts, pictures and sounds.
        Breakage{"missing text key",
                 {},
                 [](auto& d) { Remove(d / "JsonFiles/Localization/howto7.json"); },
                 "JsonFiles/Localization/howto7.json: missing; the game asks for the text "
                 "\"howto7\""},
        Breakage{"text in two languages",
                 {},
                 [](auto& d) {
                   nonogram::testing::WriteText(d / "JsonFiles/Localization/review.json",
                                                R"({"texts": ["a", "b"]})");
                 },
                 "JsonFiles/Localization/review.json: \"texts\" has 2 entries"},
        Breakage{"empty text",
                 {},
                 [](auto& d) {
                   // There are three entries as required, so the count rule is met and only the
                   // empty middle text is at fault.
                   nonogram::testing::WriteText(d / "JsonFiles/Localization/howto2.json",
                                                R"({"texts": ["a", "", "c"]})");
                 },
                 "JsonFiles/Localization/howto2.json: \"texts\" holds an empty text"},
        Breakage{"stray localization file",
                 {},
                 [](auto& d) {
                   nonogram::testing::WriteText(d / "JsonFiles/Localization/intro.txt", "x");
                 },
                 "JsonFiles/Localization/intro.txt: not a localization file"},
        Breakage{"missing chapter picture",
                 {},
                 [](auto& d) { Remove(d / "DownloadBGImages/4.png"); },
                 "DownloadBGImages/4.png: missing; every chapter needs both its pictures"},
        Breakage{"damaged chapter picture",
                 {},
                 [](auto& d) {
                   // The bytes must be read before the next call overwrites the same file.
                   const auto bytes = nonogram::ReadFileBytes(d / "SmallBGImages/9.png").value();
                   // A PNG's signature and header chunk take 33 bytes. Keeping 30 leaves a file
                   // that begins as a PNG but breaks off inside the header's checksum.
                   nonogram::testing::WriteText(d / "SmallBGImages/9.png",
                                                std::string(bytes.begin(), bytes.begin() + 30));
                 },
                 "SmallBGImages/9.png: damaged PNG"},
        Breakage{"effect that is not a sound",
                 {},
                 [](auto& d) { nonogram::testing::WriteText(d / "Sounds/Efx/A5.wav", "text"); },
                 "Sounds/Efx/A5.wav: not a WAVE sound; the game plays the effect \"A5\""}));

}  // namespace
