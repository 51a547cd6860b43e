/*
 * Runs the puzzle tool's commands inside the test process and checks exit code, output and
 * messages together. Tool passes the arguments to RunPuzzleTool with string streams in place of
 * the console, and the fixture gives each test a temporary folder for its input files. The tests
 * write their input first, then run a command on its path. Results are expected on the output
 * stream, while faults and rejected input are reported on the error stream.
 */
#include "tools/puzzle_tool/commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/tools/files.h"
#include "tests/tools/resource_fixture.h"

namespace {

using nonogram::testing::TempDir;

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

ToolRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = puzzle_tool::RunPuzzleTool(args, out, err);
  return {code, out.str(), err.str()};
}

// GoogleTest builds a new fixture object for each test, so files with the same name, such as
// p.png, never meet between tests.
class CommandsTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  TempDir dir_;
};

TEST_F(CommandsTest, CluesOfARectanglePrintTopRowAndLeftColumnFirst) {
  nonogram::testing::WritePicture(dir_ / "p.png", {
                                                      "##.",
                                                      "#..",
                                                      "...",
                                                  });
  // The top two rows: x 0, y 1 (from the bottom), 3 wide and 2 high.
  const ToolRun run = Tool({"clues", PathOf("p.png"), "--rect", "0,1,3,2"});
  EXPECT_EQ(run.code, puzzle_tool::kExitDone) << run.err;
  // The rectangle cuts off the bottom row, which leaves "##." over "#..": rows 2 and 1, columns 2,
  // 1 and 0. The third column has no filled cell and is printed as 0, so that it still takes up a
  // line.
  EXPECT_EQ(run.out, "width 3\nheight 2\n\nrows\n2\n1\n\ncolumns\n2\n1\n0\n");
}

TEST_F(CommandsTest, SolvePrintsGridVerdictAndPasses) {
  nonogram::testing::WriteText(dir_ / "l.non", "rows\n2\n1\ncolumns\n2\n1\n");
  const ToolRun run = Tool({"solve", PathOf("l.non")});
  EXPECT_EQ(run.code, puzzle_tool::kExitDone) << run.err;
  // The whole text is compared, so a change of wording or order in the report has to be made here
  // too. Each of the four lines holds one run, which gives the 1.0 runs per line.
  EXPECT_EQ(run.out, "##\n#.\nverdict: unique-by-lines\nline passes: 1\ndifficulty: 0.3\n"
            "sweeps (rows, then columns): 1\nknown after the first pass: 100%\nruns per line: 1.0\n");

  // Each row and each column has the clue 1, and both diagonals of the 2 x 2 board satisfy that,
  // so the clues read from this picture have two solutions.
  nonogram::testing::WritePicture(dir_ / "d.png", {"#.", ".#"});
  const ToolRun several = Tool({"solve", PathOf("d.png")});
  EXPECT_EQ(several.code, puzzle_tool::kExitDone) << several.err;
  EXPECT_NE(several.out.find("another solution:\n"), std::string::npos);
  EXPECT_NE(several.out.find("verdict: several\n"), std::string::npos) << several.out;

  // Rows and columns both fill 13 cells here, so comparing the totals cannot reveal that there is
  // no solution; in the uneven puzzle below it can.
  nonogram::testing::WriteText(dir_ / "none.non",
                               "rows\n1,2\n3\n1,1\n2,1\n1,1\ncolumns\n2\n1,1\n1\n5\n1,2\n");
  const ToolRun none = Tool({"solve", PathOf("none.non")});
  // rfind with start position 0 can match only at the very beginning, so this demands that the
  // verdict comes first, with no grid printed before it.
  EXPECT_EQ(none.out.rfind("verdict: none\n", 0), 0u) << "no grid without a solution";

  // Clues that could never fit a board are a puzzle without solution, with the reason.
  nonogram::testing::WriteText(dir_ / "uneven.non", "rows\n2\n1\ncolumns\n2\n2\n");
  const ToolRun uneven = Tool({"solve", PathOf("uneven.non")});
  // A puzzle without a solution is still a finished answer, hence kExitDone and not the code for
  // bad input.
  EXPECT_EQ(uneven.code, puzzle_tool::kExitDone) << uneven.err;
  EXPECT_EQ(uneven.out,
            "verdict: none\nreason: the row clues fill 3 cells but the column clues fill 4\n"
            "line passes: 0\n");
}

TEST_F(CommandsTest, SolveStopsAtItsTimeBudgetWithWhatItProved) {
  // Line logic alone gets nowhere on noise; the search stops before its first probe.
  std::vector<std::string> rows;
  // A fixed seed gives the same noise on every run and platform with 32-bit unsigned, where the
  // arithmetic wraps without undefined behaviour. The cell is taken from bit 16 because the lowest
  // bits of such a generator repeat after very few steps.
  unsigned state = 12345;
  for (int y = 0; y < 40; ++y) {
    std::string row;
    for (int x = 0; x < 40; ++x) {
      state = state * 1103515245u + 12345u;
      row += (state >> 16) % 2 == 0 ? '#' : '.';
    }
    rows.push_back(row);
  }
  nonogram::testing::WritePicture(dir_ / "noise.png", rows);
  const ToolRun run = Tool({"solve", PathOf("noise.png"), "--max-seconds", "0.000001"});
  EXPECT_EQ(run.code, puzzle_tool::kExitDone) << run.err;
  EXPECT_NE(run.out.find("proven so far:\n"), std::string::npos) << run.out;
  // The budget is echoed in the stream's short number format, so the 0.000001 given above comes
  // back as 1e-06.
  EXPECT_NE(run.out.find("verdict: unknown\nreason: stopped after 1e-06 s; "), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(" cells hold in every solution"), std::string::npos) << run.out;
}

TEST_F(CommandsTest, CheckPrintsTablesAndExitsNonZeroOnFaults) {
  nonogram::testing::ResourceFixture fixture;
  fixture.Write(dir_.path());
  const ToolRun pass = Tool({"check", dir_.path().string()});
  EXPECT_EQ(pass.code, puzzle_tool::kExitDone) << pass.err;
  EXPECT_NE(pass.out.find("Chapter 10 \"chapter 10\""), std::string::npos);
  EXPECT_NE(pass.out.find("every check passed"), std::string::npos);

  // The same folder has just passed, so these two removals account for both faults, and the count
  // of 2 below also shows that no further fault follows from them.
  std::filesystem::remove(dir_ / "Sounds/Efx/wrong.wav");
  std::filesystem::remove(dir_ / "JsonFiles/Localization/intro.json");
  const ToolRun fail = Tool({"check", dir_.path().string()});
  EXPECT_EQ(fail.code, puzzle_tool::kExitFaults);
  EXPECT_NE(fail.err.find("fault: Sounds/Efx/wrong.wav: missing"), std::string::npos) << fail.err;
  EXPECT_NE(fail.err.find("fault: JsonFiles/Localization/intro.json: missing"), std::string::npos);
  EXPECT_NE(fail.err.find("2 faults in"), std::string::npos);
}

TEST_F(CommandsTest, BadInputGetsOneMessageAndExitTwo) {
  nonogram::testing::WriteText(dir_ / "bad.non", "rows\n1,q\ncolumns\n1\n");
  nonogram::testing::WriteText(dir_ / "text.png", "not a picture");
  nonogram::testing::WritePng(dir_ / "rgb.png", 1, 1, 3, {1, 2, 3});
  nonogram::testing::WritePicture(dir_ / "p.png", {"#."});
  // Each message is only a part of the expected error text, so the folder in front of a file name
  // need not be known. In the rectangle case x 1 plus width 2 reaches 3, past the picture's 2
  // columns.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } const cases[] = {
      {{"solve", PathOf("missing.non")}, "missing.non: no such file"},
      {{"solve", PathOf("bad.non")}, "bad.non: line 2: 'q' is not a run length"},
      {{"clues", PathOf("bad.non")}, "bad.non: not a PNG picture"},
      {{"clues", PathOf("text.png")}, "text.png: not a PNG picture"},
      {{"solve", PathOf("rgb.png")}, "rgb.png: PNG without an alpha channel (3 channels: colour)"},
      {{"clues", PathOf("p.png"), "--rect", "1,0,2,1"}, "rectangle 1,0,2,1 is not inside the 2x1"},
      {{"clues", PathOf("p.png"), "--rect", "1,0"}, "--rect needs four whole numbers"},
      {{"solve", PathOf("bad.non"), "--rect", "0,0,1,1"}, "--rect applies to pictures only"},
      {{"check", PathOf("nowhere")}, "nowhere: no such folder"},
      {{"check", PathOf("p.png"), "--rect", "0,0,1,1"}, "unexpected argument '--rect'"},
      {{"solve"}, "missing the file or folder"},
      {{"solve", PathOf("p.png"), "--max-seconds", "0"}, "--max-seconds needs a number"},
      {{"sheet", PathOf("nowhere"), PathOf("out.png")}, "drawn by its own program now: gridlo-sheet"},
      {{"check", PathOf("p.png"), "--chapter", "1"}, "unexpected argument '--chapter'"},
      {{"draw", "x"}, "unknown command 'draw'"},
      {{}, "usage: gridlo-puzzle"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.code, puzzle_tool::kExitBadInput) << c.message;
    // Bad input must leave the output empty, so that a caller who redirects it to a file never
    // gets half a result.
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
