// The board as plain data: its cells, the solution, every clue line with how far the
// player's marks satisfy it, the lives and the outcome. Each operation applies the marking
// rules, runs the judges on the lines it touched and answers what it changed, for the
// board's widgets to show and for undo to keep; it ends with the one completion check.
// No widget, scene object or setting is read here: the rules come in with each call.
#pragma once

#include <vector>

#include "game/board/cell.h"
#include "game/board/cell_index.h"
#include "game/board/cell_motion_info.h"
#include "game/board/line_clues.h"
#include "game/board/touch_dir.h"

namespace Gridlo {

// The settings the marking rules read, taken once per operation.
struct MarkingRules {
  bool useColorFill = true;  // the colour tool, else the cross tool
  bool autoCheck = true;     // colourings outside the solution are refused and cost a life
  bool autoFill = true;      // a line just completed has its empty cells crossed
};

enum class LineAxis : unsigned char { Row, Column };

struct LineRef {
  LineAxis axis = LineAxis::Row;
  int index = 0;  // a row's y (0 = the bottom row) or a column's x
  bool operator==(const LineRef&) const = default;
};

// One row's or column's clue and the judgement of the player's runs against it.
struct ClueLine {
  LogicDatas clue;           // in reading order; an empty line is (0, 0) alone
  std::vector<bool> greyed;  // one per number: satisfied by a run of the player's
  bool completed = false;
};

// What one operation did, in the order it did it.
struct Changes {
  CellMotions cells;           // each cell change with the state before and after: the undo step
  std::vector<LineRef> lines;  // each line judged
  int livesLost = 0;
  bool refused = false;    // a colouring outside the solution became Wrong
  bool failed = false;     // the last life went
  bool completed = false;  // no line is open any more: the stage is solved
};

// One drag or pad press: a straight run of cells from the first, `length` counting it.
struct Stroke {
  TouchDir direction = TouchDir::Down;
  CellIndex first;
  int length = 1;
};

enum class ReplayDirection : unsigned char { Undo, Redo };

class BoardState {
 public:
  BoardState() = default;
  // `solution` holds width × height cells, bottom row first, each row from the left.
  BoardState(int width, int height, std::vector<bool> solution, int lives);

  // --- operations ---
  // The stage's start: lines without coloured cells are complete and, with auto-fill,
  // crossed (columns from the left, then rows from the top).
  Changes Start(const MarkingRules& rules);
  // A drag or pad press. The first cell decides the change; cells that do not take it are
  // passed over; the line across the stroke is judged at each changed cell and the
  // stroke's own line at the end. A refused colouring costs a life and ends the stroke.
  Changes Apply(const Stroke& stroke, const MarkingRules& rules);
  // Hint cells set as they are, each with its column and row judged.
  Changes ApplyHint(const CellMotions& picks, const MarkingRules& rules);
  // One recorded step taken back (walked backwards to each cell's first state) or done
  // again (walked forwards); the lines are judged without auto-fill.
  Changes Replay(const CellMotions& step, ReplayDirection direction, const MarkingRules& rules);
  // A saved board, then every line judged afresh. Under auto-check a saved Wrong cell
  // becomes Color where the solution colours it. Lives are not touched.
  Changes Restore(const std::vector<CellState>& states, const MarkingRules& rules);
  // The rules changed under a running board: with auto-check every colouring outside the
  // solution becomes Wrong at a life each; then every column and every row is judged
  // afresh, so a line complete under one judge is judged again by the other.
  Changes RulesChanged(const MarkingRules& rules);
  // After a failure: the lives given back and the stage playable again; it completes now
  // when no line was left open.
  Changes Continue(int addedLives);
  // One cell set through the marking rules alone: no judge, no life, no completion check;
  // `refused` when a colouring outside the solution became Wrong.
  Changes SetCell(int x, int y, CellState state, const MarkingRules& rules);
  void SetLives(int lives) { lives_ = lives; }

  // --- queries ---
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasCells() const { return !cells_.empty(); }
  bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // None and false off the board.
  CellState At(int x, int y) const;
  bool IsSolution(int x, int y) const;
  bool IsColored(int x, int y) const { return At(x, y) == CellState::Color; }
  const std::vector<CellState>& States() const { return cells_; }
  const ClueLine& Line(LineRef line) const;
  bool IsLineCompleted(LineRef line) const;
  const std::vector<ClueLine>& Rows() const { return rows_; }        // by y, 0 = bottom
  const std::vector<ClueLine>& Columns() const { return columns_; }  // by x, 0 = left
  int OpenLines() const { return openLines_; }
  int Lives() const { return lives_; }
  bool IsFailed() const { return failed_; }
  bool IsCompleted() const { return completed_; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  bool HasLine(LineRef line) const;
  ClueLine& LineAt(LineRef line);
  LogicDatas PlayerRuns(LineRef line) const;
  // False when a colouring was refused (the cell became Wrong).
  bool Set(int x, int y, CellState state, const MarkingRules& rules, Changes& changes);
  // The one judging path of rows and columns. `fresh`: a full re-judge, which may reopen a
  // line under auto-check too; `mayAutoFill`: a line that has just completed is crossed.
  void Judge(LineRef line, const MarkingRules& rules, bool fresh, bool mayAutoFill, Changes& changes);
  void CrossEmptyCells(LineRef line, const MarkingRules& rules, Changes& changes);
  void JudgeEveryLine(const MarkingRules& rules, Changes& changes);
  void LoseLife(Changes& changes);
  // The completion check every operation ends with.
  void Finish(Changes& changes);

  int width_ = 0;
  int height_ = 0;
  std::vector<CellState> cells_;  // [y * width + x], row 0 at the bottom
  std::vector<bool> solution_;
  std::vector<ClueLine> rows_;
  std::vector<ClueLine> columns_;
  int openLines_ = 0;
  int lives_ = 0;
  bool failed_ = false;
  bool completed_ = false;
};

// The solution bits of a board whose solution colours the cells `isSolution` says.
std::vector<bool> SolutionBits(int width, int height, const CellChecker& isSolution);

}  // namespace Gridlo
