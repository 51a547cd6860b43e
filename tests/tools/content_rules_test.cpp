/*
 * Checks the rules that judge a game's pictures: how tightly each is cropped, and how the
 * difficulty of the chapters develops. CropFault is tested alone, the rest through a ContentRules
 * object. Stages go in with AddStage, which returns the faults of that one board, and EndChapter
 * then returns those of the chapter as a whole. The boards are chosen for their measured values,
 * so changing a single cell can move a test across a limit.
 */
#include "tools/nonogram/content_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/boards.h"

namespace nonogram {
namespace {

using testing::BoardFromText;

// Gives an empty string exactly when the list is empty, since each fault adds at least its line
// break; the tests use that to demand no fault at all.
std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  return all;
}

// The empty lines of two opposite edges are added and must stay below the step. With a column step
// of 3, 3 at the left and 1 at the right make 4, over the limit of 2; with a row step of 2, 1 and
// 1 already reach it. In the nine-column picture 4 and 4 make 8, which a step of 10 allows.
TEST(CropFault, CountsTheEmptyLinesAtOppositeEdgesTogether) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    int columnStep;
    int rowStep;
    const char* fault;  // empty when cropped
  } cases[] = {
      {"subject touching every edge", {"#...#", ".....", "#...#"}, 5, 5, ""},
      {"four empty columns, split", {"..#..", ".###.", "..#.."}, 5, 5, ""},
      {"four empty columns against a step of three",
       {"...#..", "...##.", "...#.."}, 3, 5,
       "leaves 3 empty columns at the left and 1 at the right; crop it to its subject (at most 2 "
       "together)"},
      {"empty rows above and below",
       {".....", "..#..", ".###.", "....."}, 5, 2,
       "leaves 1 empty rows at the top and 1 at the bottom; crop it to its subject (at most 1 "
       "together)"},
      {"a big picture's step of two panels", {"....#...."}, 10, 5, ""},
      {"a big picture's step reached",
       {"..........#........."}, 10, 5,
       "leaves 10 empty columns at the left and 9 at the right"},
      {"an empty picture is the fill rule's", {".....", "....."}, 5, 5, ""},
  };
  for (const auto& c : cases) {
    const std::string fault = CropFault(BoardFromText(c.rows), c.columnStep, c.rowStep);
    if (std::string(c.fault).empty()) {
      EXPECT_EQ(fault, "") << c.what;
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
    }
  }
}

// 5 x 5 boards line logic solves, with what the rules measure of them.
const std::vector<std::string> kOneRunLines = {"##.##", "#####", "#####", ".....", "....."};
// The rows hold 2 runs each and the columns 2, 1, 3, 2 and 3, so 21 runs on 10 lines: 2.1 per
// line. The board above has 9 runs on its 10 lines, 0.9 per line, which puts the two on either
// side of the limit of 2.0.
const std::vector<std::string> kTwoRunLines = {"#.###", "#..#.", "..#.#", "#..#.", ".##.#"};

TEST(ContentRules, RatesTheFirstSweepAndTheRunsOfEveryLine) {
  ContentRules rules;
  EXPECT_EQ(Joined(rules.AddStage(0, "a", BoardFromText(kTwoRunLines))), "");
  const StageRating& rating = rules.LastRating();
  EXPECT_EQ(rating.lines, 10);
  EXPECT_EQ(rating.runs, 21);
  EXPECT_DOUBLE_EQ(rating.RunsPerLine(), 2.1);
  EXPECT_EQ(rating.passes, 2);
  // Known cells must lie strictly between none and all: the board takes a second pass, so the
  // first one cannot have decided everything.
  EXPECT_GT(rating.knownAfterOneSweep, 0);
  EXPECT_LT(rating.knownAfterOneSweep, rating.cells);
}

TEST(ContentRules, ANormalStageIsCroppedAndAPanelIsNot) {
  const std::vector<std::string> wideMargins = {"...##.....", "...###....", "....##....",
                                                "...#.#....", "...####..."};
  ContentRules rules;
  EXPECT_NE(Joined(rules.AddStage(1, "stage", BoardFromText(wideMargins))).find("empty columns"),
            std::string::npos);
  // The same board, with 3 empty columns on each side, now goes in as a panel. Only the cropping
  // fault is ruled out here; other faults would not fail the test.
  EXPECT_EQ(Joined(rules.AddStage(1, "panel", BoardFromText(wideMargins), StageKind::Panel))
                .find("empty columns"),
            std::string::npos);
}

// A chapter of the one board given, with a big-stage panel of the other beside it: the
// chapter's measures come from its normal stages only.
std::vector<std::string> ChapterOf(int chapter, const std::vector<std::string>& normal,
                                   const std::vector<std::string>& panel) {
  // A new object for each call means there is no earlier chapter to compare with, so only the
  // limits for this chapter number can cause faults. What AddStage returns is dropped for the same
  // reason.
  ContentRules rules;
  rules.AddStage(chapter, "normal", BoardFromText(normal));
  rules.AddStage(chapter, "panel", BoardFromText(panel), StageKind::Panel);
  std::vector<std::string> faults = rules.EndChapter(chapter);
  EXPECT_EQ(rules.Chapters().back().stages, 1);
  return faults;
}

// Normal stage and panel take opposite sides of the limit. If the panel counted, the second case
// would average 30 runs on 20 lines, 1.5, and fail; the third would report 1.5 and not 0.9.
TEST(ContentRules, LinesOfSeveralRunsFromTheSixthChapterOn) {
  EXPECT_EQ(Joined(ChapterOf(kFirstChapterOfManyRuns - 1, kOneRunLines, kTwoRunLines)), "");
  EXPECT_EQ(Joined(ChapterOf(kFirstChapterOfManyRuns, kTwoRunLines, kOneRunLines)), "");
  EXPECT_NE(Joined(ChapterOf(kFirstChapterOfManyRuns, kOneRunLines, kTwoRunLines))
                .find("its stages' lines hold 0.9 runs on average; from chapter 6 on they need "
                      "2.0 or more"),
            std::string::npos);
}

TEST(ContentRules, TheLastChaptersAskForLongChainsOfReasoning) {
  // Six sweeps, the first deciding 29% of the cells.
  const std::vector<std::string> longChain = {
      "##....####", "...#...##.", "...#####..", "#.#...#..#", "#.##.####.",
      "..#...###.", "..#...#.#.", ".#.#...###", "..####..##", ".###...#.#"};
  // The chapter before the limit already falls under the rule on runs, so its normal stage has to
  // be the board with 2.1 runs per line. With one normal stage, the median is simply that stage's
  // own number of passes.
  EXPECT_EQ(Joined(ChapterOf(kFirstChapterOfLongChains - 1, kTwoRunLines, longChain)), "");
  EXPECT_EQ(Joined(ChapterOf(kFirstChapterOfLongChains, longChain, kTwoRunLines)), "");
  const std::string faults = Joined(ChapterOf(kFirstChapterOfLongChains, kTwoRunLines, longChain));
  EXPECT_NE(faults.find("median line passes 2.0; from chapter 9 on the median is 6.0 or more"),
            std::string::npos)
      << faults;
  EXPECT_NE(faults.find("of the cells; from chapter 9 on at most 35%"), std::string::npos)
      << faults;
}

TEST(ContentRules, TheCurveComparesNormalStagesOnly) {
  // One object serves both chapters, unlike in ChapterOf, because the second is measured against
  // the first. Chapter 1 has to be ended before stages of chapter 2 are added.
  ContentRules rules;
  rules.AddStage(1, "easy", BoardFromText(kOneRunLines));
  rules.EndChapter(1);
  // A panel far harder than anything before does not carry a chapter of easier stages.
  rules.AddStage(2, "easier", BoardFromText({"#####", "#####", "#####", ".....", "....."}));
  rules.AddStage(2, "hard panel", BoardFromText(kTwoRunLines), StageKind::Panel);
  EXPECT_NE(Joined(rules.EndChapter(2)).find("does not rise above the chapter before"),
            std::string::npos);
}

}  // namespace
}  // namespace nonogram
