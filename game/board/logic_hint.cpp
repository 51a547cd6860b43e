/*
 * Turns line deductions into hints in board coordinates. Each row or column is read out as marks
 * in reading order, handed to the line logic together with its runs, and the positions that come
 * back are mapped to cells again. FindLogicHint looks through the whole board for the simplest
 * step, after ruling out lines that fit no placement; ExplainRefusal asks only whether the row or
 * column of one refused cell proves it a cross. Neither changes the board it is given.
 */
#include "game/board/logic_hint.h"
#include "game/support/int_index.h"

#include <algorithm>
#include <tuple>

namespace Gridlo {
namespace {


struct BoardLine {
  HintAxis axis;
  int index;
};

int LineLength(const HintBoard& board, BoardLine line) { return line.axis == HintAxis::Row ? board.width : board.height; }

// The cell at a position of a line's reading order: a row from the left, a column from the top.
HintCell CellAt(const HintBoard& board, BoardLine line, int at) {
  // Rows are numbered from the bottom while columns are read from the top: on a board 10 high,
  // position 0 of a column is y = 9. PositionIn is the inverse and must change together with this.
  if (line.axis == HintAxis::Row) return {at, line.index};
  return {line.index, board.height - 1 - at};
}

// Builds a new vector, which lets ExplainRefusal blank one mark without touching the board.
std::vector<LineMark> MarksOf(const HintBoard& board, BoardLine line) {
  std::vector<LineMark> marks;
  for (int at = 0; at < LineLength(board, line); ++at) {
    const HintCell cell = CellAt(board, line, at);
    marks.push_back(At(At(board.marks, cell.y), cell.x));
  }
  return marks;
}

const std::vector<int>& RunsOf(const HintBoard& board, BoardLine line) {
  return At(line.axis == HintAxis::Row ? board.rowRuns : board.columnRuns, line.index);
}

// The position of a cell in a line's reading order.
int PositionIn(const HintBoard& board, BoardLine line, int x, int y) {
  return line.axis == HintAxis::Row ? x : board.height - 1 - y;
}

// The order matters: FindLogicHint settles its last ties by position here, so rows come before
// columns and lower rows before higher ones.
std::vector<BoardLine> AllLines(const HintBoard& board) {
  std::vector<BoardLine> lines;
  for (int y = 0; y < board.height; ++y) lines.push_back({HintAxis::Row, y});
  for (int x = 0; x < board.width; ++x) lines.push_back({HintAxis::Column, x});
  return lines;
}

// Lower is simpler; the cells coloured in every placement by different runs come last.
int Rank(const LineDeduction& deduction) {
  // An overlap without a single run to point at ranks 7, behind Unreachable at 6, instead of its
  // usual 4.
  const bool everyPlacement = deduction.rule == DeductionRule::Overlap && deduction.runIndex < 0;
  return everyPlacement ? static_cast<int>(DeductionRule::Unreachable) + 1 : static_cast<int>(deduction.rule);
}

bool AgreesWithSolution(const HintBoard& board, const std::vector<HintCell>& cells) {
  // Without a solution there is nothing to compare with, so the deduction stands.
  if (board.solution.empty()) return true;
  for (const HintCell& cell : cells) {
    if (At(At(board.solution, cell.y), cell.x) != (cell.mark == LineMark::Color)) return false;
  }
  return true;
}

bool AnyUnknown(const HintBoard& board) {
  for (const auto& row : board.marks) {
    for (LineMark mark : row) {
      if (mark == LineMark::Unknown) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<int> RunLengths(const LogicDatas& runs) {
  std::vector<int> lengths;
  for (const LogicData& run : runs) {
    // A clue held as a single zero becomes an empty list, the form in which the line logic expects
    // a line without runs.
    if (run.Length() > 0) lengths.push_back(run.Length());
  }
  return lengths;
}

Refusal ExplainRefusal(const HintBoard& before, int x, int y) {
  Refusal refusal{x, y};
  // The row is tried first and the column only if the row proves nothing; if neither does, the
  // refusal goes back without proven being set here.
  for (const BoardLine line : {BoardLine{HintAxis::Row, y}, BoardLine{HintAxis::Column, x}}) {
    std::vector<LineMark> marks = MarksOf(before, line);
    const int at = PositionIn(before, line, x, y);
    At(marks, at) = LineMark::Unknown;  // the refused colouring itself is not evidence
    const auto forced = ForcedLine(RunsOf(before, line), marks);
    // An empty result means the line's other marks already fit no placement, so this line cannot
    // serve as proof.
    if (!forced || At(*forced, at) != LineMark::Cross) continue;
    refusal.proven = true;
    refusal.axis = line.axis;
    refusal.index = line.index;
    // The simplest rule names it when it reaches this cell; else no placement covers it.
    const auto simplest = SimplestDeduction(RunsOf(before, line), marks);
    const bool named = simplest && std::any_of(simplest->cells.begin(), simplest->cells.end(),
                                               [at](const ForcedCell& cell) { return cell.index == at; });
    refusal.rule = named ? simplest->rule : DeductionRule::Unreachable;
    return refusal;
  }
  return refusal;
}

LogicHint FindLogicHint(const HintBoard& board) {
  const std::vector<BoardLine> lines = AllLines(board);
  // All lines are checked before any deduction, so one line that contradicts its clue takes
  // precedence over a step available elsewhere.
  for (const BoardLine line : lines) {
    if (!LineFits(RunsOf(board, line), MarksOf(board, line))) {
      return {LogicHint::Kind::Contradiction, line.axis, line.index};
    }
  }
  // Solved is decided after the fit check, so a fully marked board with a wrong line is reported
  // as a contradiction instead.
  if (!AnyUnknown(board)) return {LogicHint::Kind::Solved};

  std::optional<std::tuple<int, int, std::size_t>> best;  // rank, -cells, position in lines
  std::optional<LineDeduction> bestDeduction;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto deduction = SimplestDeduction(RunsOf(board, lines[i]), MarksOf(board, lines[i]));
    if (!deduction) continue;
    // The smallest key wins. The cell count is negated so that more cells win at equal rank: (3,
    // -4, 7) beats (3, -2, 1). The position makes the choice the same on every call.
    const auto key = std::make_tuple(Rank(*deduction), -static_cast<int>(deduction->cells.size()), i);
    if (!best || key < *best) {
      best = key;
      bestDeduction = std::move(deduction);
    }
  }
  // Unknown cells remain, but no row or column forces one by itself.
  if (!best) return {LogicHint::Kind::Stuck};

  const BoardLine line = lines[std::get<2>(*best)];
  LogicHint hint{LogicHint::Kind::Deduction, line.axis, line.index, bestDeduction->rule, bestDeduction->runIndex};
  for (const ForcedCell& forced : bestDeduction->cells) {
    HintCell cell = CellAt(board, line, forced.index);
    cell.mark = forced.mark;
    hint.cells.push_back(cell);
  }
  if (!AgreesWithSolution(board, hint.cells)) {
    // Logic from right marks never leaves the picture: a mark of this line is wrong.
    hint.kind = LogicHint::Kind::WrongMark;
    // The cells contradict the solution and must not be shown; the hint keeps its line and rule,
    // which tell where the wrong mark lies.
    hint.cells.clear();
  }
  return hint;
}

}  // namespace Gridlo
