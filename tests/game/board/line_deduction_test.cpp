/*
 * Checks the line solver in two ways. First its results are compared with an enumeration that
 * tries every colouring of a line, on all short lines and on random longer ones. Then a table of
 * hand-made lines pins down which rule is named for a deduction and which cells it yields. The
 * enumeration shares no logic with the solver, so it must stay simple enough to be believed by
 * reading it.
 */
#include "game/board/line_deduction.h"
#include "game/support/int_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace Gridlo {
namespace {


// "#" coloured, "x" cross, "." unknown.
std::vector<LineMark> Line(const std::string& text) {
  // Any character other than '#' and 'x' reads as unknown, so a typing slip in a test line goes
  // unnoticed.
  std::vector<LineMark> line;
  for (char c : text) line.push_back(c == '#' ? LineMark::Color : c == 'x' ? LineMark::Cross : LineMark::Unknown);
  return line;
}

std::string Text(const std::vector<LineMark>& line) {
  std::string text;
  for (LineMark mark : line) text += mark == LineMark::Color ? '#' : mark == LineMark::Cross ? 'x' : '.';
  return text;
}

// Bit c of the colouring is cell c, so 0b1011 with n = 4 gives runs 2 and 1. An uncoloured line
// gives an empty list.
std::vector<int> RunsOf(unsigned colouring, int n) {
  std::vector<int> runs;
  int length = 0;
  // The extra step at c = n closes a run that touches the end of the line.
  for (int c = 0; c <= n; ++c) {
    if (c < n && (colouring >> c & 1u)) {
      ++length;
    } else if (length > 0) {
      runs.push_back(length);
      length = 0;
    }
  }
  return runs;
}

// The cells every fitting colouring agrees on, by trying all of them; nothing when none fits.
std::optional<std::vector<LineMark>> BruteForced(const std::vector<int>& runs, const std::vector<LineMark>& line) {
  const int n = static_cast<int>(line.size());
  // Masks of the cells coloured in every fitting colouring and in none. They stay empty until one
  // fits, which tells a contradiction from a line where nothing is forced.
  std::optional<unsigned> always, never;
  for (unsigned colouring = 0; colouring < (1u << n); ++colouring) {
    bool agrees = RunsOf(colouring, n) == runs;
    for (int c = 0; c < n && agrees; ++c) {
      const bool coloured = colouring >> c & 1u;
      agrees = !(At(line, c) == LineMark::Color && !coloured) && !(At(line, c) == LineMark::Cross && coloured);
    }
    if (!agrees) continue;
    // Starting from all ones lets the first fit set the mask. A clue of 2 on three unknown cells
    // fits as 011 and 110, so always ends as 010 and the middle cell is forced.
    always = always.value_or(~0u) & colouring;
    never = never.value_or(~0u) & ~colouring;
  }
  if (!always) return std::nullopt;
  std::vector<LineMark> forced(line.size(), LineMark::Unknown);
  for (int c = 0; c < n; ++c) {
    // Only new knowledge counts: a cell already marked is left Unknown in the result, as
    // ForcedLine is expected to do.
    if (At(line, c) != LineMark::Unknown) continue;
    if (*always >> c & 1u) At(forced, c) = LineMark::Color;
    if (*never >> c & 1u) At(forced, c) = LineMark::Cross;
  }
  return forced;
}

// Checks one line against the enumeration: the forced cells are exactly those, and the
// simplest deduction names a part of them, never nothing while something is forced.
void ExpectAgreesWithEnumeration(const std::vector<int>& runs, const std::vector<LineMark>& line) {
  SCOPED_TRACE(Text(line) + " clue of " + std::to_string(runs.size()) + " runs");
  const auto expected = BruteForced(runs, line);
  const auto forced = ForcedLine(runs, line);
  ASSERT_EQ(expected.has_value(), forced.has_value());
  EXPECT_EQ(expected.has_value(), LineFits(runs, line));
  const auto deduction = SimplestDeduction(runs, line);
  if (!expected) {
    EXPECT_FALSE(deduction);
    return;
  }
  EXPECT_EQ(Text(*expected), Text(*forced));
  const bool anything = Text(*expected) != Text(std::vector<LineMark>(line.size(), LineMark::Unknown));
  ASSERT_EQ(anything, deduction.has_value());
  if (!deduction) return;
  // The deduction may name fewer cells than are forced, but each must be unknown so far and carry
  // the mark the enumeration found.
  for (const ForcedCell& cell : deduction->cells) {
    EXPECT_EQ(At(line, cell.index), LineMark::Unknown) << "cell " << cell.index;
    EXPECT_EQ(At(*expected, cell.index), cell.mark) << "cell " << cell.index;
  }
}

TEST(LineDeductionTest, AgreesWithEveryPlacementOnEveryShortLine) {
  for (int n = 1; n <= 6; ++n) {
    std::vector<std::vector<int>> clues;
    for (unsigned colouring = 0; colouring < (1u << n); ++colouring) {
      auto runs = RunsOf(colouring, n);
      // Many colourings share a clue: with n = 3, each of the three single cells gives the clue 1.
      if (std::find(clues.begin(), clues.end(), runs) == clues.end()) clues.push_back(runs);
    }
    int patterns = 1;
    for (int c = 0; c < n; ++c) patterns *= 3;
    for (const auto& runs : clues) {
      for (int pattern = 0; pattern < patterns; ++pattern) {
        std::vector<LineMark> line;
        // Reads the pattern as base-3 digits, one mark per cell, so LineMark's values have to be
        // 0, 1 and 2. All 3^n markings occur, including those that contradict the clue.
        for (int c = 0, rest = pattern; c < n; ++c, rest /= 3) line.push_back(static_cast<LineMark>(rest % 3));
        ExpectAgreesWithEnumeration(runs, line);
      }
    }
  }
}

TEST(LineDeductionTest, AgreesWithEveryPlacementOnLongerLinesMarkedFromTheirSolution) {
  // The fixed seed makes a failing trial come up again on the next run.
  std::mt19937 random(7);
  for (int trial = 0; trial < 1000; ++trial) {
    // Lengths 7 to 12, which keeps the enumeration to at most 4096 colourings a line.
    const int n = 7 + static_cast<int>(random() % 6);
    const auto solution = static_cast<unsigned>(random()) & ((1u << n) - 1);
    std::vector<LineMark> line;
    for (int c = 0; c < n; ++c) {
      // About a quarter of the cells get their right mark and one in 32 a wrong one. The clue
      // comes from the solution, so only wrong marks can leave a line with no fit.
      const unsigned roll = random() % 4;
      const bool coloured = solution >> c & 1u;
      // Mostly the solution's own marks; now and then a wrong one, so contradictions occur.
      if (roll == 0) line.push_back(coloured ? LineMark::Color : LineMark::Cross);
      else if (roll == 1 && random() % 8 == 0) line.push_back(coloured ? LineMark::Cross : LineMark::Color);
      else line.push_back(LineMark::Unknown);
    }
    ExpectAgreesWithEnumeration(RunsOf(solution, n), line);
  }
}

// runIndex is the position in runs of the run the rule speaks of, or -1 when the rule concerns the
// line as a whole.
struct RuleCase {
  std::vector<int> runs;
  std::string line;
  DeductionRule rule;
  std::string after;  // the line with the deduction's cells applied
  int runIndex;
};

// Test names show the line rather than the case's bytes.
void PrintTo(const RuleCase& c, std::ostream* out) {
  *out << "clue";
  for (int run : c.runs) *out << ' ' << run;
  *out << " on " << c.line;
}

class LineDeductionRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(LineDeductionRuleTest, NamesTheRuleThatYieldsTheCells) {
  const RuleCase& c = GetParam();
  const auto deduction = SimplestDeduction(c.runs, Line(c.line));
  ASSERT_TRUE(deduction);
  EXPECT_EQ(deduction->rule, c.rule);
  EXPECT_EQ(deduction->runIndex, c.runIndex);
  auto after = Line(c.line);
  for (const ForcedCell& cell : deduction->cells) At(after, cell.index) = cell.mark;
  EXPECT_EQ(Text(after), c.after);
}

// Several rules can apply to one line, and the case fixes which is named: the 5 on five cells is
// Full, not Overlap. For 2 4 on "..x......" the 4 also forces cells 5 and 6, yet only the 2's
// cells are reported, since an overlap deals with one run at a time.
INSTANTIATE_TEST_SUITE_P(
    Rules, LineDeductionRuleTest,
    testing::Values(RuleCase{{}, "..x..", DeductionRule::Empty, "xxxxx", -1},
                    RuleCase{{2, 2}, ".....", DeductionRule::Full, "##x##", -1},
                    RuleCase{{5}, ".....", DeductionRule::Full, "#####", -1},
                    RuleCase{{1, 2}, ".#..##..", DeductionRule::Complete, "x#xx##xx", -1},
                    RuleCase{{1, 3}, "..###...", DeductionRule::Complete, ".x###x..", -1},
                    RuleCase{{3}, ".x..x......", DeductionRule::Gap, "xxxxx......", -1},
                    // The 7 of a row of ten covers the middle four cells wherever it lies.
                    RuleCase{{7}, "..........", DeductionRule::Overlap, "...####...", 0},
                    RuleCase{{2, 4}, "..x......", DeductionRule::Overlap, "##x......", 0},
                    // A coloured cell at the edge holds the 3 there: pushed from the edge.
                    RuleCase{{3}, "#.........", DeductionRule::Edge, "###.......", 0},
                    RuleCase{{2}, ".#........", DeductionRule::Unreachable, ".#.xxxxxxx", -1},
                    RuleCase{{3}, "...#......", DeductionRule::Unreachable, "x..#..xxxx", -1}),
    [](const testing::TestParamInfo<RuleCase>& param) { return std::to_string(param.index); });

}  // namespace
}  // namespace Gridlo
