/*
 * Checks the reading and writing of puzzles in the text format for clues. ParseNon returns either
 * a puzzle or an error, so the tests look at ok() before they touch the value or the message.
 * Reading is strict about the form of the text, but leaves it to ValidatePuzzle to say whether the
 * clues can fit a board.
 */
#include "nonogram/non_format.h"

#include <gtest/gtest.h>

#include "tests/tools/boards.h"

namespace {

// The sample mixes what must not matter: a Windows line ending, a blank line, a comment, indented
// clues and keys the puzzle has no use for. Runs are separated by a space here and by commas in
// other tests.
TEST(NonFormatTest, ReadsCluesAndIgnoresTheRest) {
  const nonogram::Result<nonogram::Puzzle> parsed = nonogram::ParseNon(
      "catalogue \"sample\"\n"
      "title \"corner\"\n"
      "# a comment\n"
      "width 3\r\n"
      "height 2\n"
      "\n"
      "rows\n"
      "2\n"
      "1 1\n"
      "columns\n"
      "  2 \n"
      "1\n"
      "1\n"
      "goal \"110101\"\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const nonogram::Puzzle& p = parsed.value();
  EXPECT_EQ(p.width, 3);
  EXPECT_EQ(p.height, 2);
  EXPECT_EQ(p.rows, (std::vector<nonogram::Clue>{{2}, {1, 1}}));
  EXPECT_EQ(p.columns, (std::vector<nonogram::Clue>{{2}, {1}, {1}}));
}

TEST(NonFormatTest, SizeComesFromTheSectionsWhenNotGivenAndAByteOrderMarkIsSkipped) {
  // The byte order mark can share a literal with the text only because 'r' is no hex digit; a
  // letter from a to f would be taken into the last escape.
  const auto parsed = nonogram::ParseNon("\xEF\xBB\xBFrows\n1\n0\ncolumns\n1\n0\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(parsed.value().width, 2);
  EXPECT_EQ(parsed.value().height, 2);
  EXPECT_EQ(parsed.value().rows, (std::vector<nonogram::Clue>{{1}, {}})) << "0 is an empty line";
}

// In the first text the row fills 1 cell but the columns 1 + 0 + 1 = 2; in the second a run of 3
// meets a board one cell wide.
TEST(NonFormatTest, CluesThatFitNoBoardAreStillAPuzzle) {
  // The solver, not the reader, says why these have no solution.
  for (const char* text : {"height 1\nrows\n1\ncolumns\n1\n0\n1\n", "rows\n3\ncolumns\n1\n"}) {
    const auto parsed = nonogram::ParseNon(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    EXPECT_NE(nonogram::ValidatePuzzle(parsed.value()), "");
  }
}

TEST(NonFormatTest, WrittenCluesReadBackTheSame) {
  // The middle row is empty on purpose: its clue has no runs and must still be written as a line,
  // or the rows would come back one short.
  const nonogram::Puzzle puzzle = nonogram::testing::PuzzleFromText({"##.#", "....", "#.##"});
  const auto parsed = nonogram::ParseNon(nonogram::FormatNon(puzzle));
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(parsed.value(), puzzle);
}

TEST(NonFormatTest, MalformedTextGetsOneClearMessage) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Line numbers start at 1 and count headers as well as clues. The run of 99999999999 exceeds a
  // 32-bit int and has to be refused, not wrapped to some other length.
  const Case cases[] = {
      {"", "no 'rows' section"},
      {"rows\n1\n", "no 'columns' section"},
      {"width 2\nheight 1\nrows\n1,x\ncolumns\n1\n0\n", "line 4: 'x' is not a run length"},
      {"rows\n1,,2\ncolumns\n1\n", "line 2: a run length is missing"},
      {"rows\n1 0\ncolumns\n1\n", "line 2: a run of 0 is allowed only alone"},
      {"1\nrows\n", "line 1: clue line outside a 'rows' or 'columns' section"},
      {"width two\n", "line 1: width needs a whole number"},
      {"height 0\n", "line 1: height needs a whole number of at least 1"},
      {"rows\n1\nrows\n1\n", "line 3: a second 'rows' section"},
      {"width 2\nheight 2\nrows\n1\ncolumns\n1\n0\n",
       "'rows' has 1 clue lines but the height is 2"},
      {"width 2\nheight 2\nrows\n1\n-1\ncolumns\n1\n0\n", "line 5: '-1' is not a run length"},
      {"width 2\nheight 2\nrows\n1\nx\ncolumns\n1\n0\n", "line 5: 'x' is not a run length"},
      {"rows\n1\ncolumns\n1\n2 x\n", "line 5: 'x' is not a run length"},
      {"rows\n99999999999\ncolumns\n1\n", "is not a run length"},
  };
  for (const Case& c : cases) {
    const auto parsed = nonogram::ParseNon(c.text);
    ASSERT_FALSE(parsed.ok()) << c.text;
    EXPECT_NE(parsed.error().message.find(c.message), std::string::npos)
        << "for " << c.text << " got: " << parsed.error().message;
  }
}

}  // namespace
