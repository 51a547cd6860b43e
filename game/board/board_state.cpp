/*
 * Holds the puzzle's rules: cell states, the clue lines judged from them, lives, and the completed
 * and failed flags. Operations write cells through Set, which records each write in a Changes
 * value for the caller. Most then call Judge on the lines touched, which keeps openLines_ equal to
 * the number of uncompleted lines, and end with Finish, which completes the board when that count
 * is 0. Start and SetCell only write cells.
 */
#include "game/board/board_state.h"

#include <utility>

#include "game/board/clue_judges.h"
#include "game/board/marking_rules.h"

namespace Gridlo {

// Cells go row by row, the order Restore also reads: on a board 3 wide, cell (1, 2) is bit 2 * 3 +
// 1 = 7. A size of zero or less gives no bits.
std::vector<bool> SolutionBits(int width, int height, const CellChecker& isSolution) {
  std::vector<bool> bits;
  bits.reserve(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bits.push_back(isSolution(x, y));
  return bits;
}

// If either side is zero or less both become 0, so width_ * height_ is never negative and the
// board has no cells.
BoardState::BoardState(int width, int height, std::vector<bool> solution, int lives)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      cells_(static_cast<std::size_t>(width_ * height_), CellState::None),
      solution_(std::move(solution)),
      lives_(lives) {
  // Must come before the clues are computed, because IsSolution indexes solution_ for every cell
  // on the board. Missing bits count as not part of the picture and extra ones are dropped.
  solution_.resize(cells_.size(), false);
  const CellChecker isSolution = [this](int x, int y) { return IsSolution(x, y); };
  const LineClues clues = ComputeLineClues(width_, height_, isSolution);
  auto makeLines = [this](const std::vector<LogicDatas>& clueOf, std::vector<ClueLine>& lines) {
    lines.clear();
    for (const LogicDatas& clue : clueOf) {
      const bool empty = IsEmptyLine(clue);
      // A line with nothing to fill starts completed with its numbers greyed, and stays out of the
      // open count.
      lines.push_back({clue, std::vector<bool>(clue.size(), empty), empty});
      if (!empty) ++openLines_;
    }
  };
  makeLines(clues.columns, columns_);
  makeLines(clues.rows, rows_);
}

// --- queries ---

CellState BoardState::At(int x, int y) const { return OnBoard(x, y) ? cells_[Index(x, y)] : CellState::None; }

bool BoardState::IsSolution(int x, int y) const { return OnBoard(x, y) && solution_[Index(x, y)]; }

bool BoardState::HasLine(LineRef line) const {
  const auto& lines = line.axis == LineAxis::Row ? rows_ : columns_;
  return line.index >= 0 && line.index < static_cast<int>(lines.size());
}

const ClueLine& BoardState::Line(LineRef line) const {
  // One shared empty line stands in for references off the board, so the returned reference is
  // valid in every case.
  static const ClueLine kNoLine;
  if (!HasLine(line)) return kNoLine;
  const auto& lines = line.axis == LineAxis::Row ? rows_ : columns_;
  return lines[static_cast<std::size_t>(line.index)];
}

// Does no range check; call HasLine first, as Judge does.
ClueLine& BoardState::LineAt(LineRef line) {
  auto& lines = line.axis == LineAxis::Row ? rows_ : columns_;
  return lines[static_cast<std::size_t>(line.index)];
}

bool BoardState::IsLineCompleted(LineRef line) const { return HasLine(line) && Line(line).completed; }

LogicDatas BoardState::PlayerRuns(LineRef line) const {
  const CellChecker marked = [this](int x, int y) { return IsColored(x, y); };
  return line.axis == LineAxis::Row ? CreateHorizontalLogicDatas(line.index, width_, marked)
                                    : CreateVerticalLogicDatas(line.index, height_, marked);
}

// --- the rules ---

bool BoardState::Set(int x, int y, CellState state, const MarkingRules& rules, Changes& changes) {
  // Off the board nothing is written or recorded, and true tells the caller that nothing was
  // refused, so no life is lost.
  if (!OnBoard(x, y)) return true;
  CellState& cell = cells_[Index(x, y)];
  const CellState before = cell;
  // Only colouring can be refused. The cell then becomes Wrong instead of keeping its old state,
  // and that result is what gets recorded.
  const bool refused = state == CellState::Color && rules.autoCheck && !IsSolution(x, y);
  cell = refused ? CellState::Wrong : state;
  changes.cells.emplace_back(x, y, before, cell);
  if (refused) changes.refused = true;
  return !refused;
}

// Compares the player's runs with the clue, updates the greyed numbers, and moves the line between
// open and completed. fresh marks a re-judge from scratch; mayAutoFill lets a line completed here
// have its empty cells crossed.
void BoardState::Judge(LineRef line, const MarkingRules& rules, bool fresh, bool mayAutoFill, Changes& changes) {
  if (!HasLine(line)) return;
  ClueLine& clueLine = LineAt(line);
  const LogicDatas player = PlayerRuns(line);
  LineJudgement judgement;
  bool canReopen = true;  // the length judge may always reopen a line
  if (rules.autoCheck) {
    if (fresh) clueLine.greyed.assign(clueLine.clue.size(), false);  // a full re-judge starts open
    judgement = JudgeByPlaces(clueLine.clue, player, line.axis == LineAxis::Row);
    // With checking on, only a fresh judgement may reopen a completed line, so strokes, hints and
    // replays leave it completed.
    canReopen = fresh;
  } else {
    judgement = JudgeByLengths(clueLine.clue, player);
  }
  // An Untouched number keeps the grey state it had.
  for (std::size_t i = 0; i < clueLine.greyed.size() && i < judgement.numbers.size(); ++i)
    if (judgement.numbers[i] != NumberMark::Untouched) clueLine.greyed[i] = judgement.numbers[i] == NumberMark::Greyed;
  // -1 means the line was just completed, +1 that it was reopened and 0 no change, so the same
  // value adjusts openLines_ directly.
  const int change = LineCountChange(clueLine.completed, judgement.satisfied, canReopen);
  if (change != 0) clueLine.completed = change == -1;
  openLines_ += change;
  changes.lines.push_back(line);
  // Runs only at the moment of completion. CrossEmptyCells calls Set and not Judge, so filling one
  // line cannot set off another.
  if (change == -1 && mayAutoFill && rules.autoFill) CrossEmptyCells(line, rules, changes);
}

void BoardState::CrossEmptyCells(LineRef line, const MarkingRules& rules, Changes& changes) {
  if (line.axis == LineAxis::Column) {
    for (int y = 0; y < height_; ++y)
      if (At(line.index, y) == CellState::None) Set(line.index, y, CellState::Cross, rules, changes);
  } else {
    for (int x = 0; x < width_; ++x)
      if (At(x, line.index) == CellState::None) Set(x, line.index, CellState::Cross, rules, changes);
  }
}

void BoardState::JudgeEveryLine(const MarkingRules& rules, Changes& changes) {
  for (int x = 0; x < width_; ++x) Judge({LineAxis::Column, x}, rules, true, true, changes);
  for (int y = 0; y < height_; ++y) Judge({LineAxis::Row, y}, rules, true, true, changes);
}

// With 1 life left this goes to 0 and raises the failure; further calls return at once, so lives
// never drop below 0 here.
void BoardState::LoseLife(Changes& changes) {
  if (lives_ <= 0) return;  // a failure is never raised twice
  --lives_;
  ++changes.livesLost;
  if (lives_ == 0 && !failed_) {
    failed_ = true;
    changes.failed = true;
  }
}

void BoardState::Finish(Changes& changes) {
  // A failed board cannot complete until Continue clears the failure, and completion is reported
  // once.
  if (completed_ || failed_ || openLines_ != 0) return;
  completed_ = true;
  changes.completed = true;
}

// --- operations ---

Changes BoardState::Start(const MarkingRules& rules) {
  Changes changes;
  if (!rules.autoFill) return changes;
  // A cell where an empty column meets an empty row is crossed and recorded once, since
  // CrossEmptyCells skips cells that are no longer None.
  for (int x = 0; x < width_; ++x)
    if (IsEmptyLine(columns_[static_cast<std::size_t>(x)].clue)) CrossEmptyCells({LineAxis::Column, x}, rules, changes);
  for (int y = height_ - 1; y >= 0; --y)
    if (IsEmptyLine(rows_[static_cast<std::size_t>(y)].clue)) CrossEmptyCells({LineAxis::Row, y}, rules, changes);
  return changes;
}

Changes BoardState::Apply(const Stroke& stroke, const MarkingRules& rules) {
  Changes changes;
  const CellIndex first = stroke.first;
  if (!OnBoard(first.x, first.y)) return changes;
  // The first cell alone decides what the stroke does; the other cells take the same change or are
  // skipped.
  const CellState change = CalcChangedCellState(At(first.x, first.y), rules.useColorFill, rules.autoCheck);
  const bool alongRow = stroke.direction == TouchDir::Left || stroke.direction == TouchDir::Right;
  for (const CellIndex& c : StrokeCells(stroke.direction, first, stroke.length)) {
    if (!OnBoard(c.x, c.y)) break;
    if (!PossibleChangeCellState(At(c.x, c.y), change, rules.useColorFill, rules.autoCheck)) continue;
    const bool accepted = Set(c.x, c.y, change, rules, changes);
    // Each cell touches a different crossing line, so that one is judged here, while the line
    // along the stroke waits until the end. A stroke over (2, 5) to (4, 5) judges columns 2, 3 and
    // 4, then row 5.
    Judge(alongRow ? LineRef{LineAxis::Column, c.x} : LineRef{LineAxis::Row, c.y}, rules, false, true, changes);
    // The first refused cell ends the stroke, so one stroke costs at most one life. The cells
    // before it stay changed.
    if (!accepted) {
      LoseLife(changes);
      break;
    }
  }
  Judge(alongRow ? LineRef{LineAxis::Row, first.y} : LineRef{LineAxis::Column, first.x}, rules, false, true, changes);
  // Comes after any lost life, so a stroke that fails the board cannot also complete it.
  Finish(changes);
  return changes;
}

Changes BoardState::ApplyHint(const CellMotions& picks, const MarkingRules& rules) {
  Changes changes;
  for (const CellMotionInfo& pick : picks) {
    // The result is ignored: a refused pick costs no life.
    Set(pick.IndexX(), pick.IndexY(), pick.NextState, rules, changes);
    Judge({LineAxis::Column, pick.IndexX()}, rules, false, true, changes);
    Judge({LineAxis::Row, pick.IndexY()}, rules, false, true, changes);
  }
  Finish(changes);
  return changes;
}

Changes BoardState::Replay(const CellMotions& step, ReplayDirection direction, const MarkingRules& rules) {
  Changes changes;
  const bool undo = direction == ReplayDirection::Undo;
  auto replay = [&](const CellMotionInfo& motion) {
    Set(motion.IndexX(), motion.IndexY(), undo ? motion.PrevState : motion.NextState, rules, changes);
    // Auto-fill is off for both lines because the step already carries the crosses made when it
    // was first played; filling again would add changes of its own.
    Judge({LineAxis::Column, motion.IndexX()}, rules, false, false, changes);
    Judge({LineAxis::Row, motion.IndexY()}, rules, false, false, changes);
  };
  // A cell can change twice in one step (coloured, then crossed by auto-fill), so undo walks
  // the step backwards to reach each cell's first state.
  if (undo) for (auto it = step.rbegin(); it != step.rend(); ++it) replay(*it);
  else for (const CellMotionInfo& motion : step) replay(motion);
  Finish(changes);
  return changes;
}

Changes BoardState::Restore(const std::vector<CellState>& states, const MarkingRules& rules) {
  Changes changes;
  // A list of another length is read as far as both reach; cells beyond it keep their state. A
  // board without cells gives 0, so the division by width_ below is never reached with 0.
  const std::size_t count = std::min(states.size(), cells_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const int x = static_cast<int>(i) % width_;
    const int y = static_cast<int>(i) / width_;
    CellState state = states[i];
    // With checking on, a Wrong mark on a cell of the solution is turned into a colour. The
    // opposite case, a colour off the solution, becomes Wrong inside Set without costing a life.
    if (state == CellState::Wrong && rules.autoCheck && IsSolution(x, y)) state = CellState::Color;
    Set(x, y, state, rules, changes);
  }
  // Lines are judged once all cells are in place, so none is judged on a half-restored board.
  JudgeEveryLine(rules, changes);
  Finish(changes);
  return changes;
}

Changes BoardState::RulesChanged(const MarkingRules& rules) {
  Changes changes;
  if (rules.autoCheck) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        // Every coloured cell off the solution turns Wrong and costs a life while any remain: with
        // 2 lives and 3 such cells all three turn, and the board fails at the second.
        if (At(x, y) != CellState::Color || IsSolution(x, y)) continue;
        Set(x, y, CellState::Wrong, rules, changes);
        LoseLife(changes);
      }
    }
  }
  // Needed whichever way checking was switched, because Judge uses a different judge for each
  // setting.
  JudgeEveryLine(rules, changes);
  Finish(changes);
  return changes;
}

Changes BoardState::Continue(int addedLives) {
  Changes changes;
  failed_ = false;
  lives_ += addedLives;
  // A board whose last line closed while it was failed can complete now that the failure is
  // cleared.
  Finish(changes);
  return changes;
}

// Judges nothing, so completed lines, greyed numbers and the open count stay as they were until a
// later judgement.
Changes BoardState::SetCell(int x, int y, CellState state, const MarkingRules& rules) {
  Changes changes;
  Set(x, y, state, rules, changes);
  return changes;
}

}  // namespace Gridlo
