#include "nonogram/line_solver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace {

using nonogram::Cell;
using nonogram::Clue;
using nonogram::LineOutcome;

std::vector<Cell> Cells(const std::string& text) {
  std::vector<Cell> cells;
  for (char c : text)
    cells.push_back(c == '#' ? Cell::Filled : c == '.' ? Cell::Empty : Cell::Unknown);
  return cells;
}

std::string Text(const std::vector<Cell>& cells) {
  std::string text;
  for (Cell c : cells) text += c == Cell::Filled ? '#' : c == Cell::Empty ? '.' : '?';
  return text;
}

struct LineCase {
  Clue clue;
  std::string before;
  std::string after;  // "!" when no placement fits
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << "clue";
  for (int length : c.clue) *out << ' ' << length;
  *out << " on " << c.before;
}

class LineSolverCases : public ::testing::TestWithParam<LineCase> {};

// Both methods, one after the other on the same case.
std::vector<std::pair<const char*, LineOutcome (*)(const Clue&, std::vector<Cell>&)>> Methods() {
  return {{"tables",
           [](const Clue& clue, std::vector<Cell>& line) {
             return nonogram::LineSolver().SolveByTables(clue, line);
           }},
          {"masks", [](const Clue& clue, std::vector<Cell>& line) {
             return nonogram::LineSolver::SolveByMasks(clue, line);
           }}};
}

TEST_P(LineSolverCases, FindsExactlyTheCellsAllPlacementsAgreeOn) {
  const LineCase& c = GetParam();
  for (const auto& [method, solve] : Methods()) {
    std::vector<Cell> line = Cells(c.before);
    const LineOutcome outcome = solve(c.clue, line);
    if (c.after == "!") {
      EXPECT_FALSE(outcome.consistent) << method;
      EXPECT_EQ(Text(line), c.before) << method << ": an inconsistent line is left as it was";
      continue;
    }
    EXPECT_TRUE(outcome.consistent) << method;
    EXPECT_EQ(Text(line), c.after) << method;
    EXPECT_EQ(outcome.changed, c.before != c.after) << method;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineSolverCases,
    ::testing::Values(LineCase{{3}, "?????", "??#??"},           // overlap in the middle
                      LineCase{{5}, "?????", "#####"},           // the run fills the line
                      LineCase{{}, "???", "..."},                // no runs: all empty
                      LineCase{{}, "?#?", "!"},                  // no runs but a filled cell
                      LineCase{{1, 1}, "???", "#.#"},            // exact fit with a gap
                      LineCase{{3, 1}, "?????", "###.#"},        // exact fit, two runs
                      LineCase{{2, 1}, "?????", "?#???"},        // only one cell is sure
                      LineCase{{1}, "?#???", ".#..."},           // the run is found
                      LineCase{{2}, "?#?.?", "?#?.."},           // too far from the run
                      LineCase{{2}, "??.??", "??.??"},           // either side of the gap
                      LineCase{{3}, "??.??", "!"},               // no room on either side
                      LineCase{{1, 1}, "#?#", "#.#"},            // a gap between two runs
                      LineCase{{1}, "#?#", "!"},                 // two runs for one
                      LineCase{{1, 2}, "#.##", "#.##"},          // known and right
                      LineCase{{1, 2}, "##.#", "!"},             // known and wrong
                      LineCase{{2, 2}, "?#??#?", "?#??#?"},      // runs could shift
                      LineCase{{1, 3}, "??????#?", "?????##?"},  // the long run holds it
                      LineCase{{4}, "???.????", "....####"},
                      // Clues no line could hold are refused before any cell is read.
                      LineCase{{0}, "???", "!"}, LineCase{{-2}, "???", "!"},
                      LineCase{{2, 2}, "????", "!"},
                      LineCase{{70}, "???", "!"}));  // only the right part fits

// Every line of up to 9 cells against the list of all fillings that agree with the clue
// and with the known cells.
TEST(LineSolverTest, MatchesEnumerationOfAllFillings) {
  std::mt19937 random(20240611);
  for (int trial = 0; trial < 4000; ++trial) {
    const int n = 1 + trial % 9;
    std::vector<Cell> truth(static_cast<std::size_t>(n));
    for (Cell& c : truth) c = random() % 2 ? Cell::Filled : Cell::Empty;
    Clue clue;
    int run = 0;
    for (int i = 0; i <= n; ++i) {
      if (i < n && truth[static_cast<std::size_t>(i)] == Cell::Filled) {
        ++run;
      } else if (run > 0) {
        clue.push_back(run);
        run = 0;
      }
    }
    // Known cells come from the truth, or (every fourth trial) at random, which may make
    // the line inconsistent.
    std::vector<Cell> line(truth.size(), Cell::Unknown);
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (random() % 3 != 0) continue;
      line[i] = trial % 4 == 0 ? (random() % 2 ? Cell::Filled : Cell::Empty) : truth[i];
    }

    bool anyFits = false;
    std::vector<bool> canFill(line.size()), canEmpty(line.size());
    for (unsigned bits = 0; bits < (1u << n); ++bits) {
      Clue runs;
      int length = 0;
      bool agrees = true;
      for (int i = 0; i <= n; ++i) {
        const bool filled = i < n && ((bits >> i) & 1u) != 0;
        if (i < n) {
          const Cell known = line[static_cast<std::size_t>(i)];
          agrees = agrees && (known == Cell::Unknown || (known == Cell::Filled) == filled);
        }
        if (filled) {
          ++length;
        } else if (length > 0) {
          runs.push_back(length);
          length = 0;
        }
      }
      if (!agrees || runs != clue) continue;
      anyFits = true;
      for (int i = 0; i < n; ++i) {
        (((bits >> i) & 1u) != 0 ? canFill : canEmpty)[static_cast<std::size_t>(i)] = true;
      }
    }

    for (const auto& [method, solve] : Methods()) {
      std::vector<Cell> solved = line;
      const LineOutcome outcome = solve(clue, solved);
      ASSERT_EQ(outcome.consistent, anyFits) << method << " on " << Text(line);
      if (!anyFits) continue;
      for (std::size_t i = 0; i < line.size(); ++i) {
        const Cell expected = canFill[i] && canEmpty[i] ? Cell::Unknown
                              : canFill[i]              ? Cell::Filled
                                                        : Cell::Empty;
        ASSERT_EQ(solved[i], expected) << method << ": cell " << i << " of " << Text(line);
      }
    }
  }
}

// Lines too long to enumerate: the two methods must agree, on one, two and four words of
// masks and across the word boundaries; beyond the longest line the masks take, Solve falls
// back to the tables.
TEST(LineSolverTest, MethodsAgreeOnLongLines) {
  std::mt19937 random(99);
  int answered = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    // 30 to 70 (one and two words), then every length up to kMaskLineLimit.
    const auto n = static_cast<std::size_t>(trial < 1000 ? 30 + trial % 41 : 30 + trial % 225);
    Clue clue;
    std::size_t used = 0;
    while (used < n) {
      const int length = 1 + static_cast<int>(random() % 6);
      if (used + static_cast<std::size_t>(length) > n) break;
      clue.push_back(length);
      used += static_cast<std::size_t>(length) + 1 + random() % 3;
    }
    std::vector<Cell> line(n, Cell::Unknown);
    if (trial % 2 == 0) {
      // Random known cells: mostly lines no placement fits.
      for (Cell& c : line) {
        const auto roll = random() % 10;
        c = roll == 0 ? Cell::Filled : roll == 1 ? Cell::Empty : Cell::Unknown;
      }
    } else {
      // A third of the cells of a placement of the clue: a line with an answer to find.
      std::size_t at = random() % 3;
      for (int length : clue) {
        for (int i = 0; i < length && at < n; ++i, ++at) line[at] = Cell::Filled;
        at += 1 + random() % 2;
      }
      for (Cell& c : line) {
        if (c == Cell::Unknown) c = Cell::Empty;
        if (random() % 3 != 0) c = Cell::Unknown;
      }
    }
    std::vector<Cell> byTables = line;
    std::vector<Cell> byMasks = line;
    const LineOutcome tables = nonogram::LineSolver().SolveByTables(clue, byTables);
    const LineOutcome masks = nonogram::LineSolver::SolveByMasks(clue, byMasks);
    ASSERT_EQ(tables.consistent, masks.consistent) << Text(line);
    ASSERT_EQ(Text(byTables), Text(byMasks)) << Text(line);
    answered += tables.consistent && tables.changed ? 1 : 0;
  }
  EXPECT_GT(answered, 500) << "too few lines with cells to find";
  static_assert(nonogram::kMaskLineLimit == 254);
  nonogram::LineSolver solver;
  for (const auto& [clue, expected] : {std::pair{Clue{60, 39}, std::string(60, '#') + "." + std::string(39, '#')},
                                       std::pair{Clue{200, 99}, std::string(200, '#') + "." + std::string(99, '#')}}) {
    std::vector<Cell> line(expected.size(), Cell::Unknown);
    ASSERT_TRUE(solver.Solve(clue, line).consistent);
    EXPECT_EQ(Text(line), expected);
  }
  std::vector<Cell> tooLong(300, Cell::Unknown);
  EXPECT_FALSE(nonogram::LineSolver::SolveByMasks(Clue{1}, tooLong).consistent) << "the masks took a line they cannot hold";
}

}  // namespace
