// The player's own puzzles through the gridlo program: `--import` of each format, refusals
// that change nothing, and imported puzzles played with `--stage my:<n>` to the complete
// page, their boards kept across a restart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "tests/launcher/run_gridlo.h"

namespace gridlo::testing {
namespace {

using eng::testing::TempFolder;
using Json = nlohmann::json;

// Five-by-five pictures, rows top first, each with clues of its own.
struct Fixture {
  std::string file;
  std::vector<std::string> rows;
};

// Only the goal string comes from `rows`. The title and the clues are written out for kHeart,
// whose rows run 1 1, 5, 5, 3, 1 and whose columns run 2, 4, 4, 4, 2, so another picture would
// contradict its own clues. The title matters too: the play test expects it as the list name and
// as the stem of the exported file.
std::string NonOf(const std::vector<std::string>& rows) {
  std::string goal;
  for (const auto& row : rows) goal += row;
  return "title \"Heart\"\nwidth 5\nheight 5\nrows\n1 1\n5\n5\n3\n1\ncolumns\n2\n4\n4\n4\n2\ngoal \"" + goal + "\"\n";
}

// Cells that are '0' keep the fully transparent background, so only the opaque pixels stand for
// filled cells. The top row is red and the others blue, which gives the import two colours to
// keep.
std::string PngOf(const std::vector<std::string>& rows) {
  eng::Image picture(5, 5, {255, 255, 255, 0});
  // The rows are listed top first while the image counts y from the bottom, hence `4 - row`: row 0
  // goes to y 4. Without the flip kT would be imported upside down and its taps would miss.
  for (int row = 0; row < 5; ++row)
    for (int x = 0; x < 5; ++x)
      if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] == '1')
        picture.SetPixel(x, 4 - row, row == 0 ? eng::Rgba8{220, 40, 40, 255} : eng::Rgba8{40, 40, 220, 255});
  const std::vector<std::uint8_t> bytes = eng::EncodePng(picture);
  // Built from the iterator pair, so the string keeps zero bytes, which PNG data contains.
  return {bytes.begin(), bytes.end()};
}

// The solutions the taps follow. Each must agree with the clues or pixels that Files() gives for
// the same puzzle, or its stage never reaches the complete page.
const std::vector<std::string> kHeart{"01010", "11111", "11111", "01110", "00100"};
const std::vector<std::string> kPlus{"00100", "00100", "11111", "00100", "00100"};
const std::vector<std::string> kArrow{"00100", "01110", "11111", "00100", "00100"};
const std::vector<std::string> kFrame{"11111", "10001", "10001", "10001", "11111"};
const std::vector<std::string> kL{"10000", "10000", "10000", "10000", "11111"};
const std::vector<std::string> kT{"11111", "00100", "00100", "00100", "00100"};

// One file for each way in, as name and content. The order counts: the first import becomes my:1,
// the next my:2, and kSolutions is indexed alike. The game ID in arrow.txt lists columns before
// rows: 1/2/5/2/1 are kArrow's columns and 1/3/5/1/1 its rows.
std::vector<std::pair<std::string, std::string>> Files() {
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<puzzleset><puzzle type=\"grid\" defaultcolor=\"black\">\n"
      "<clues type=\"columns\"><line><count>1</count></line><line><count>1</count></line><line><count>5</count></line>"
      "<line><count>1</count></line><line><count>1</count></line></clues>\n"
      "<clues type=\"rows\"><line><count>1</count></line><line><count>1</count></line><line><count>5</count></line>"
      "<line><count>1</count></line><line><count>1</count></line></clues>\n</puzzle></puzzleset>\n";
  // Binary PBM packs a row into whole bytes with the leftmost pixel in the highest bit, so five
  // pixels take one byte with three spare low bits. kL's "10000" becomes 0x80 and its last row
  // "11111" becomes 0xF8.
  std::string raw = "P4\n5 5\n";
  for (const auto& row : kL) {
    unsigned byte = 0;
    for (int x = 0; x < 5; ++x) byte |= (row[static_cast<std::size_t>(x)] == '1' ? 1u : 0u) << (7 - x);
    raw += static_cast<char>(byte);
  }
  return {{"heart.non", NonOf(kHeart)},
          {"plus.xml", xml},
          {"arrow.txt", "5x5:1/2/5/2/1/1/3/5/1/1\n"},
          {"frame.pbm", "P1\n5 5\n11111\n10001\n10001\n10001\n11111\n"},
          {"ell.pbm", raw},
          {"tee.png", PngOf(kT)}};
}

// Same order as Files(): entry i solves the puzzle whose key is my:(i + 1).
const std::vector<std::vector<std::string>> kSolutions{kHeart, kPlus, kArrow, kFrame, kL, kT};

// An import is a launch of its own with an empty script. What it stores stays in `work`'s data
// folder, where later launches with the same folder find it.
GameRun Import(const TempFolder& work, const std::string& file) {
  return RunGridlo(work, "", {"--import", (work / file).string()});
}

// Taps every cell of the given rows that the picture colours (the board is 5 x 5).
std::string Taps(const Json& rect, const std::vector<std::string>& rows, int from, int to) {
  // The rows run from `from` up to but not including `to`, and one cell size serves both axes.
  // Taps aim at cell centres: with x0 = 100 and cell = 40, column 2 is tapped at 100 + 40 * 2.5 =
  // 200.
  const float x0 = rect["x"], y0 = rect["y"], cell = rect["width"].get<float>() / 5.0f;
  std::ostringstream script;
  for (int row = from; row < to; ++row)
    for (int x = 0; x < 5; ++x)
      if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] == '1')
        script << "tap " << std::lround(x0 + cell * (static_cast<float>(x) + 0.5f)) << ' '
               << std::lround(y0 + cell * (static_cast<float>(row) + 0.5f)) << "\nwait 0.1\n";
  return script.str();
}

constexpr const char* kManual = R"({"AutoCheck": 0})";

TEST(MyPuzzlesPlayTest, EachFormatImportsAndPlaysToCompleteWithItsBoardKeptAcrossARestart) {
  TempFolder work;
  // Written before the first launch into the one folder that all launches of this test share.
  work.Write("data/preferences.json", kManual);
  const auto files = Files();
  for (std::size_t i = 0; i < files.size(); ++i) {
    work.Write(files[i].first, files[i].second);
    const GameRun run = Import(work, files[i].first);
    EXPECT_EQ(run.exitCode, 0) << files[i].first << ": " << run.errors;
  }
  const Json list = Json::parse(work.Read("data/MyPuzzles.json"))["puzzles"];
  // The checks below index the list directly, and reading a const JSON array past its end is
  // undefined, so a short list has to end the test here.
  ASSERT_EQ(list.size(), files.size());
  EXPECT_EQ(list[0]["name"], "Heart");
  // Entry 5 is tee.png, whose top row is five red pixels: 220, 40, 40 is dc2828 in hex.
  EXPECT_EQ(list[5]["rows"][0], "dc2828dc2828dc2828dc2828dc2828") << "a picture keeps its colours";

  // A first launch only to learn where the board lies. The later launches reuse this rectangle,
  // which holds because they open 5 x 5 boards too, with the same window options.
  const GameRun probe = RunGridlo(work, "wait 3\nstate state.json\nquit\n", {"--stage", "my:1"});
  ASSERT_EQ(probe.exitCode, 0) << probe.errors;
  const Json rect = probe.state["game"]["board"]["rect"];
  EXPECT_EQ(probe.state["game"]["myPuzzles"]["count"], files.size());

  // The first puzzle half played, then finished after a restart.
  const GameRun half = RunGridlo(work, "wait 3\n" + Taps(rect, kHeart, 0, 3) + "wait 0.5\nquit\n", {"--stage", "my:1"});
  ASSERT_EQ(half.exitCode, 0) << half.errors;
  // resumed.json is dumped before the first new tap, so it shows what was loaded from disk and
  // nothing played in this launch. The four cells of rows 3 and 4 then finish the picture.
  const GameRun resumed = RunGridlo(work, "wait 3\nstate resumed.json\n" + Taps(rect, kHeart, 3, 5) +
                                        "wait 2\ntapobj ExportButton\nwait 0.5\nstate state.json\nquit\n",
                                    {"--stage", "my:1"});
  ASSERT_EQ(resumed.exitCode, 0) << resumed.errors;
  const Json before = Json::parse(work.Read("resumed.json"))["game"];
  EXPECT_TRUE(before["savedProgress"].contains("my:1"));
  EXPECT_EQ(before["board"]["progress"], before["savedProgress"]["my:1"]["strProgress"]);
  EXPECT_EQ(resumed.state["game"]["activePage"], "Complete");
  // Finishing a puzzle drops its saved progress, so the key seen in resumed.json has to be gone.
  EXPECT_FALSE(resumed.state["game"]["savedProgress"].contains("my:1"));
  // Exported: the game ID copied and a ".non" file that imports as the same puzzle.
  const Json exported = resumed.state["game"]["myPuzzles"]["lastExport"];
  // Columns come first, then rows, with a dot between the runs of one line: the heart's top row
  // 01010 gives 1.1.
  EXPECT_EQ(exported["gameId"], "5x5:2/4/4/4/2/1.1/5/5/3/1");
  EXPECT_EQ(std::filesystem::path(exported["file"].get<std::string>()).filename(), "Heart.non");
  const std::string non = work.Read("data/Exports/Heart.non");
  EXPECT_NE(non.find("goal \"0101011111111110111000100\""), std::string::npos) << non;
  EXPECT_EQ(Import(work, "data/Exports/Heart.non").exitCode, 0);

  // Every other format's puzzle to the complete page.
  for (std::size_t i = 1; i < files.size(); ++i) {
    const std::string key = "my:" + std::to_string(i + 1);
    const GameRun run = RunGridlo(work, "wait 3\n" + Taps(rect, kSolutions[i], 0, 5) + "wait 2\nstate state.json\nquit\n",
                                  {"--stage", key});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.state["game"]["board"]["key"], key);
    EXPECT_EQ(run.state["game"]["activePage"], "Complete") << files[i].first;
  }
  // Read again after the last launch, so the completed marks are the ones that reached the disk,
  // the heart's included.
  const Json after = Json::parse(work.Read("data/MyPuzzles.json"))["puzzles"];
  for (const Json& puzzle : after) EXPECT_TRUE(puzzle["completed"].get<bool>()) << puzzle["name"];
}

TEST(MyPuzzlesPlayTest, RefusalsExitWithTwoAndTheirReasonAndChangeNothing) {
  TempFolder work;
  work.Write("heart.non", NonOf(kHeart));
  ASSERT_EQ(Import(work, "heart.non").exitCode, 0);
  // Kept as raw text, so the comparisons below notice a change anywhere in the file, not just in
  // the number of puzzles.
  const std::string listBefore = work.Read("data/MyPuzzles.json");
  // In two.txt either diagonal fits the clues. In none.non both axes ask for two cells, so the
  // totals agree, yet column 1 needs the bottom cell that row 2 leaves empty. bad.non fails
  // earlier, while its text is being read.
  const struct {
    const char* file;
    const char* text;
    const char* reason;
  } cases[] = {
      {"two.txt", "2x2:1/1/1/1", "two.txt: refused: at least two solutions exist"},
      {"none.non", "width 2\nheight 2\nrows\n2\n0\ncolumns\n2\n0\n", "none.non: refused: no board fits every clue (column 1"},
      {"bad.non", "rows\n1\nx\ncolumns\n1\n", "bad.non: line 3: 'x' is not a run length"},
  };
  for (const auto& c : cases) {
    work.Write(c.file, c.text);
    const GameRun run = Import(work, c.file);
    EXPECT_EQ(run.exitCode, 2) << c.file;
    // Searched as a part of the error output, so a reason may stop early, as the one for none.non
    // does after "(column 1".
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    EXPECT_EQ(work.Read("data/MyPuzzles.json"), listBefore) << c.file;
  }
  // The same clues again are recognised, and no second copy is made.
  work.Write("again.txt", "5x5:2/4/4/4/2/1.1/5/5/3/1");
  EXPECT_EQ(Import(work, "again.txt").exitCode, 0);
  EXPECT_EQ(work.Read("data/MyPuzzles.json"), listBefore);

  // The list holds one puzzle, so my:9 names nothing, and the launch has to end with 2 instead of
  // playing the script to its quit.
  const GameRun unknown = RunGridlo(work, "wait 10\nquit\n", {"--stage", "my:9"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.errors.find("--stage my:9: no puzzle my:9"), std::string::npos) << unknown.errors;
}

// Inside the game: a game ID pasted with the main page's ImportButton and a file dropped on
// the window are imported; from the main page the puzzle opens on the play page, while a
// stage is played it only joins My puzzles. A refused one only says why.
TEST(MyPuzzlesPlayTest, APastedGameIdAndADroppedFileAreImported) {
  TempFolder work;
  work.Write("heart.non", NonOf(kHeart));
  work.Write("two.txt", "2x2:1/1/1/1");
  // A player past the how-to stage starts on the main page.
  work.Write("data/preferences.json", R"({"CompleteData": "AQ==", "ActiveChapterIndex": 0})");
  // One launch throughout, with a dump under its own name after each step. The order matters: the
  // first ImportButton tap comes before any clipboard command, and heart.non is dropped only once
  // the pasted puzzle is on the board.
  const GameRun run = RunGridlo(work,
                                "wait 3\ntapobj OpenPlayButton\nwait 1.5\n"
                                "tapobj ImportButton\nwait 0.5\nstate empty.json\n"
                                "drop two.txt\nwait 0.5\nstate refused.json\n"
                                "clipboard 5x5:1/2/5/2/1/1/3/5/1/1\ntapobj ImportButton\nwait 1\nstate pasted.json\n"
                                "drop heart.non\nwait 1\nstate state.json\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const Json empty = Json::parse(work.Read("empty.json"))["game"];
  EXPECT_EQ(empty["activePage"], "Main");
  EXPECT_EQ(empty["myPuzzles"]["count"], 0) << "an empty clipboard imports nothing";
  // An empty clipboard does not count as an attempt: `last` stays null, whereas the refusal below
  // fills it with a verdict and an empty key.
  EXPECT_EQ(empty["myPuzzles"]["last"], nullptr);
  const Json refused = Json::parse(work.Read("refused.json"))["game"];
  EXPECT_EQ(refused["activePage"], "Main");
  EXPECT_EQ(refused["myPuzzles"]["count"], 0);
  EXPECT_EQ(refused["myPuzzles"]["last"]["verdict"], "several");
  EXPECT_EQ(refused["myPuzzles"]["last"]["key"], "");
  EXPECT_EQ(refused["myPuzzles"]["last"]["message"],
            "two.txt: refused: at least two solutions exist (they differ at column 1, row 1)");
  const Json pasted = Json::parse(work.Read("pasted.json"))["game"];
  EXPECT_EQ(pasted["myPuzzles"]["last"]["key"], "my:1");
  EXPECT_EQ(pasted["activePage"], "Play");
  EXPECT_EQ(pasted["board"]["key"], "my:1");
  // The refused file took no number: the pasted puzzle is my:1 and the dropped heart my:2.
  EXPECT_EQ(run.state["game"]["myPuzzles"]["count"], 2);
  EXPECT_EQ(run.state["game"]["myPuzzles"]["last"]["key"], "my:2");
  EXPECT_EQ(run.state["game"]["board"]["key"], "my:1") << "a drop does not take the player off the board";
}

}  // namespace
}  // namespace gridlo::testing
