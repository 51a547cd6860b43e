// The formats players bring their own puzzles in: game IDs, ".non" files with their goal,
// bitmaps and collection XML; and the line that shows a puzzle has no solution.
#include <gtest/gtest.h>

#include "nonogram/game_id.h"
#include "nonogram/line_contradiction.h"
#include "nonogram/non_format.h"
#include "nonogram/pbm.h"
#include "nonogram/pbn_xml.h"
#include "tests/tools/boards.h"

namespace {

using nonogram::testing::BoardFromText;
using nonogram::testing::PuzzleFromText;

// The boards run from a single cell, filled or empty, to lines of several runs. The fourth picture
// has empty rows at top and bottom and the last has an empty sixth column, so lines without runs
// are covered in both directions.
const std::vector<std::vector<std::string>> kPictures = {
    {"#"}, {"."}, {"#.#", "###"}, {".....", ".#.#.", "#####", "....."}, {"##.##.#", "#......", "..##..#"}};

TEST(GameIdTest, RoundTripsAndWritesEmptyLinesAsNothing) {
  for (const auto& picture : kPictures) {
    const nonogram::Puzzle puzzle = PuzzleFromText(picture);
    const std::string id = nonogram::FormatGameId(puzzle);
    auto read = nonogram::ParseGameId(id);
    ASSERT_TRUE(read) << id << ": " << read.error().message;
    EXPECT_EQ(read.value(), puzzle) << id;
  }
  // Columns come first, left to right, then rows: 2, 1 and 2 for the three columns, 1.1 for "#.#"
  // and 3 for "###". A slash parts lines and a dot parts the runs within one.
  EXPECT_EQ(nonogram::FormatGameId(PuzzleFromText({"#.#", "###"})), "3x2:2/1/2/1.1/3");
  // "0" for an empty line is read too, and white space around the text is not part of it.
  EXPECT_EQ(nonogram::ParseGameId(" 3x2:2/1/2/1.1/3\n").value(), nonogram::ParseGameId("3x2:2/1/2/1.1/3").value());
  EXPECT_EQ(nonogram::ParseGameId("2x1:0/1/1").value().columns[0], nonogram::Clue{});
}

TEST(GameIdTest, SaysWhereTheTextGoesWrong) {
  // Lines are counted from 1 within their own kind. In a 2x1 puzzle the third entry is therefore
  // row 1, which is where "1..1" is reported for the empty text between its dots.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"3x2", "a game ID starts with its size and a colon, such as 5x5:"},
      {"3y2:1", "'3y2' is not a size such as 10x15 (each side from 1 to 1000)"},
      {"0x2:1", "'0x2' is not a size such as 10x15 (each side from 1 to 1000)"},
      {"2x1:1/1/1/1", "more than 3 lines of clues for a 2x1 puzzle"},
      {"2x1:1/1", "the clues stop after 2 of 3 lines (2 columns, then 1 rows)"},
      {"2x1:1/1.0/1", "column 2: a run of 0 is allowed only alone, for an empty line"},
      {"2x1:1/1/1..1", "row 1: '' is not a run length"},
  };
  for (const auto& c : cases) {
    auto read = nonogram::ParseGameId(c.text);
    ASSERT_FALSE(read) << c.text;
    EXPECT_EQ(read.error().message, c.message) << c.text;
  }
  // A size and a colon are enough to look like a game ID, even with no clues after them; "x5:1"
  // fails because it has no width.
  EXPECT_TRUE(nonogram::LooksLikeGameId("10x15:"));
  EXPECT_FALSE(nonogram::LooksLikeGameId("width 5"));
  EXPECT_FALSE(nonogram::LooksLikeGameId("x5:1"));
}

TEST(NonFileTest, TheGoalAndTitleRoundTrip) {
  nonogram::NonFile file;
  // Double quotes and a line break cannot stand in the quoted, one-line title, so the title comes
  // back with single quotes and a space instead.
  file.title = "A \"quoted\"\nname";
  file.puzzle = PuzzleFromText({"#.#", "###"});
  file.goal = BoardFromText({"#.#", "###"});
  auto read = nonogram::ParseNonFile(nonogram::FormatNonFile(file));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().title, "A 'quoted' name");
  EXPECT_EQ(read.value().puzzle, file.puzzle);
  EXPECT_EQ(read.value().goal, file.goal);

  // A goal of the wrong size fails the file with its line; the clue reader passes over it.
  const std::string badGoal = "width 3\nheight 2\nrows\n1 1\n3\ncolumns\n2\n1\n2\ngoal \"10\"\n";
  EXPECT_EQ(nonogram::ParseNonFile(badGoal).error().message, "line 10: the goal has 2 cells, not 3x2");
  EXPECT_TRUE(nonogram::ParseNon(badGoal));
}

TEST(PbmTest, PlainAndRawPicturesGiveTheSameBoard) {
  const nonogram::Board expected = BoardFromText({"#.#.#.#.#", "........#"});
  const std::string plain = "P1 9 2\n101010101\n0 0 0 0 0 0 0 0 1\n";
  // Nine pixels need two bytes a row: 0xAA is #.#.#.#. and the top bit of 0x80 is the ninth cell.
  // The bytes are appended one by one because a zero inside the literal would end the string
  // there.
  const std::string raw = std::string("P4\n# nine wide\n9 2\n") + char(0xAA) + char(0x80) + char(0x00) + char(0x80);
  for (const std::string& bytes : {plain, raw}) {
    auto read = nonogram::ParsePbm({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, 100);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read.value(), expected);
  }
  // Two rows of two bytes make the 4 expected, and only one follows the header.
  const std::string shortRaw = "P4 9 2 \xAA";
  EXPECT_EQ(nonogram::ParsePbm({reinterpret_cast<const std::uint8_t*>(shortRaw.data()), shortRaw.size()}, 100).error().message,
            "the pixels stop early: 1 bytes of 4");
}

TEST(PbnXmlTest, ReadsTheFirstPuzzleWithItsGoal) {
  // The clues put the only filled cell at the top right. The saved solution comes first and shows
  // another cell, so a reader that took the first image would fail the goal check below.
  const std::string xml =
      "<puzzleset><puzzle defaultcolor=\"black\"><title>T</title>"
      "<color name=\"black\" char=\"#\">000</color>"
      "<clues type=\"rows\"><line><count>1</count></line><line/></clues>"
      "<clues type=\"columns\"><line/><line><count>1</count></line></clues>"
      "<solution type=\"solution\"><image>|..|\n|#.|</image></solution>"
      "<solution><image>|.#|\n|..|</image></solution></puzzle>"
      "<puzzle><title>second</title></puzzle></puzzleset>";
  auto read = nonogram::ParsePbnXml(xml);
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value().title, "T");
  EXPECT_EQ(read.value().puzzle, PuzzleFromText({".#", ".."}));
  ASSERT_TRUE(read.value().goal);
  EXPECT_EQ(*read.value().goal, BoardFromText({".#", ".."})) << "only a goal, not a saved solution, is the goal";
}

TEST(LineContradictionTest, NamesTheFirstLineThatCannotFit) {
  // Rows and columns are given separately so that they can disagree, which clues taken from a
  // picture never do.
  const auto puzzle = [](std::vector<nonogram::Clue> rows, std::vector<nonogram::Clue> columns) {
    nonogram::Puzzle p;
    // Both sizes must be read before the vectors are moved from.
    p.width = static_cast<int>(columns.size());
    p.height = static_cast<int>(rows.size());
    p.rows = std::move(rows);
    p.columns = std::move(columns);
    return p;
  };
  // Row 2 is empty, so column 1 has one cell left for its run of 2. Had the columns been settled
  // first, row 1 would be the line that could not fit.
  EXPECT_EQ(nonogram::FirstContradictingLine(puzzle({{2}, {}}, {{2}, {}})), "column 1");
  EXPECT_EQ(nonogram::FirstContradictingLine(puzzle({{1}, {1}}, {{2}, {}})), "");
  // A row learns of the contradiction only from what the columns decided.
  EXPECT_EQ(nonogram::FirstContradictingLine(puzzle({{1}, {}, {1}}, {{3}, {}})), "column 1");
  EXPECT_EQ(nonogram::FirstContradictingLine(PuzzleFromText({"#.#", "###"})), "");
}

}  // namespace
