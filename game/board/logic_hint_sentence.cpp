/*
 * Builds the player's text in two steps: the hint's kind and rule choose a key, then the
 * placeholders in the localized text behind it are filled in. Hints and refusals share the same
 * line naming, so both count rows and columns alike. The name for the state dump comes from a
 * switch of its own and involves no localized text. Nothing is kept between calls.
 */
#include "game/board/logic_hint_sentence.h"

namespace Gridlo {
namespace {

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. `from` must not be empty, as an empty pattern matches at every position and
// the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The kind is settled first because `rule` has a meaning only for a deduction; in a Stuck hint it
// may just hold its default, Empty.
std::string_view RuleKey(const LogicHint& hint) {
  switch (hint.kind) {
    case LogicHint::Kind::Contradiction: return "logic_hint_contradiction";
    case LogicHint::Kind::WrongMark: return "logic_hint_wrong_mark";
    case LogicHint::Kind::Stuck: return "logic_hint_stuck";
    case LogicHint::Kind::Solved: return "logic_hint_solved";
    case LogicHint::Kind::Deduction: break;
  }
  switch (hint.rule) {
    case DeductionRule::Empty: return "logic_hint_empty";
    case DeductionRule::Full: return "logic_hint_full";
    case DeductionRule::Complete: return "logic_hint_complete";
    case DeductionRule::Gap: return "logic_hint_gap";
    // Without a run index LogicHintSentence has no number to fill in, so this case takes a
    // separate key.
    case DeductionRule::Overlap: return hint.runIndex < 0 ? "logic_hint_overlap_any" : "logic_hint_overlap";
    case DeductionRule::Edge: return "logic_hint_edge";
    case DeductionRule::Unreachable: return "logic_hint_unreachable";
  }
  return "logic_hint_stuck";
}

std::string LineName(HintAxis axis, int index, int boardHeight, const TextOf& text) {
  const bool row = axis == HintAxis::Row;
  std::string name = text(row ? "logic_hint_row" : "logic_hint_column");
  // Rows are stored from the bottom but counted from the top: at height 10, y = 9 is row 1 and y =
  // 0 is row 10. Column x = 0 is simply column 1.
  ReplaceAll(name, "{n}", std::to_string(row ? boardHeight - index : index + 1));
  return name;
}

}  // namespace

// Coarser than RuleKey: a wrong mark is reported as a contradiction and a solved board as stuck.
std::string_view LogicHintRuleName(const LogicHint& hint) {
  switch (hint.kind) {
    case LogicHint::Kind::Contradiction:
    case LogicHint::Kind::WrongMark: return "contradiction";
    case LogicHint::Kind::Stuck:
    case LogicHint::Kind::Solved: return "stuck";
    case LogicHint::Kind::Deduction: break;
  }
  switch (hint.rule) {
    case DeductionRule::Empty: return "empty";
    case DeductionRule::Full: return "full";
    case DeductionRule::Complete: return "complete";
    case DeductionRule::Gap: return "gap";
    case DeductionRule::Overlap: return "overlap";
    case DeductionRule::Edge: return "edge";
    case DeductionRule::Unreachable: return "unreachable";
  }
  return "stuck";
}

std::string LogicHintSentence(const LogicHint& hint, int boardHeight, const std::vector<int>& runs, const TextOf& text) {
  std::string sentence = text(RuleKey(hint));
  ReplaceAll(sentence, "{line}", LineName(hint.axis, hint.index, boardHeight, text));
  // An index of -1, or one past the end of `runs`, leaves the text's {number} untouched instead of
  // reading outside the list.
  if (hint.runIndex >= 0 && hint.runIndex < static_cast<int>(runs.size())) {
    ReplaceAll(sentence, "{number}", std::to_string(runs[static_cast<std::size_t>(hint.runIndex)]));
  }
  return sentence;
}

std::string RefusalSentence(const Refusal& refusal, int boardHeight, const TextOf& text) {
  // The axis and index are read only for a proven refusal; for a guess they point to no line.
  if (!refusal.proven) return text("refusal_guess");
  std::string sentence = text("refusal_line");
  ReplaceAll(sentence, "{line}", LineName(refusal.axis, refusal.index, boardHeight, text));
  return sentence;
}

}  // namespace Gridlo
