/*
 * Checks the sentence a player reads for a logic hint and the short name its rule goes by in a
 * dump. Both tests hand LogicHintSentence a hint, a board height, the clue of the line and a
 * lookup from text key to text. The first uses the English lookup and changes one hint step by
 * step, so each expected sentence depends on the changes before it. The second uses a lookup that
 * returns the key itself, which turns the sentence into a key to search for among the required
 * ones.
 */
#include "game/board/logic_hint_sentence.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/support/game_facts.h"

namespace Gridlo {
namespace {

// The English texts, as the resources give them.
std::string English(std::string_view key) {
  if (key == "logic_hint_row") return "Row {n}";
  if (key == "logic_hint_column") return "Column {n}";
  if (key == "logic_hint_overlap") return "{line}: the {number} covers these cells wherever it lies.";
  if (key == "logic_hint_wrong_mark") return "{line}: one of its marks is wrong.";
  return std::string(key);
}

TEST(LogicHintSentenceTest, NamesTheLineAsThePlayerCountsItAndTheClueNumber) {
  // The final 1 is an index into the clue, so {2, 7} gives the 7.
  LogicHint hint{LogicHint::Kind::Deduction, HintAxis::Row, 6, DeductionRule::Overlap, 1};
  // y = 6 on a board ten rows high is the fourth row from the top.
  EXPECT_EQ(LogicHintSentence(hint, 10, {2, 7}, English), "Row 4: the 7 covers these cells wherever it lies.");
  hint.axis = HintAxis::Column;
  // Columns are not flipped as rows are: index 0 is Column 1, while row 6 of ten is 10 - 6 = 4.
  hint.index = 0;
  EXPECT_EQ(LogicHintSentence(hint, 10, {2, 7}, English), "Column 1: the 7 covers these cells wherever it lies.");
  hint.kind = LogicHint::Kind::WrongMark;
  EXPECT_EQ(LogicHintSentence(hint, 10, {2, 7}, English), "Column 1: one of its marks is wrong.");
  EXPECT_EQ(LogicHintRuleName(hint), "contradiction");
}

TEST(LogicHintSentenceTest, EveryRuleAndMessageHasItsTextInTheResourcesAndItsDumpName) {
  const auto required = GameFacts::RequiredTextKeys();
  std::vector<LogicHint> hints;
  for (auto kind : {LogicHint::Kind::Contradiction, LogicHint::Kind::WrongMark, LogicHint::Kind::Stuck,
                    LogicHint::Kind::Solved}) {
    hints.push_back({kind});
  }
  // The bound relies on Unreachable being the last rule; one added after it would go untested.
  for (int rule = 0; rule <= static_cast<int>(DeductionRule::Unreachable); ++rule) {
    // A run index of -1 points at no clue number, and 0 at the only one in {3}.
    for (int runIndex : {-1, 0}) {
      hints.push_back({LogicHint::Kind::Deduction, HintAxis::Row, 0, static_cast<DeductionRule>(rule), runIndex});
    }
  }
  const std::vector<std::string_view> names = {"empty", "full",        "overlap", "edge",  "complete",
                                               "unreachable", "gap", "contradiction", "stuck"};
  for (const LogicHint& hint : hints) {
    const std::string sentence = LogicHintSentence(hint, 5, {3}, [](std::string_view key) { return std::string(key); });
    EXPECT_NE(std::find(required.begin(), required.end(), sentence), required.end()) << sentence;
    EXPECT_NE(std::find(names.begin(), names.end(), LogicHintRuleName(hint)), names.end());
  }
}

}  // namespace
}  // namespace Gridlo
