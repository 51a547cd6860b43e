// The board's marking rules at work on the play page: strokes, pad presses, hints,
// undo steps, refused colourings under auto-check and their lives, and the progress text
// the board is saved as. The rules run on the board model (BoardState); this component
// shows what each operation changed through the picture, the crosses, the clue lines, the
// lives and the undo record, and reacts to a failed or solved stage.
//
// Sections: set-up and progress · marking (strokes, presses, single cells) · settings
// applied to a running board · hints and failure (gridlo_checker_hints.cpp).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "game/app/page_interfaces.h"
#include "game/app/values.h"
#include "game/board/board_state.h"
#include "game/board/cross_layer.h"
#include "game/board/cross_mark.h"
#include "game/board/logic_hint.h"
#include "game/board/stage_board.h"
#include "game/support/action.h"

namespace Gridlo {

class GridloRenderer;
class IStageOutcome;
class LifeController;
class LogicGroupController;
class UndoController;

class GridloChecker : public eng::Component, public Ubo::IInitializeble {
 public:
  // Set in the scene. The checker's own rectangle lies over the cells with its origin at
  // their bottom-left corner; cross marks are placed in it.
  eng::Prefab<CrossMark> crossMarkTemplate;
  IStageOutcome* stageOutcome = nullptr;
  GridloRenderer* gridloRenderer = nullptr;
  LogicGroupController* logicGroupController = nullptr;
  LifeController* lifeController = nullptr;
  UndoController* undoController = nullptr;

  void Initialize() override;
  // A fresh board for the stage, whose solution colours the cells `solution` says; with
  // auto-fill its empty lines are crossed at once.
  void SetUp(const StageBoard& stage, const CellChecker& solution);

  // --- marking ---
  void CheckTouchCells(TouchDir touchDir, CellIndex firstCellIndex, int length);
  // True when the press was a refused colouring.
  bool CheckPadCell(CellIndex index);
  // One cell through the marking rules alone; false when a colouring was refused.
  bool ChangeCellState(int x, int y, CellState changeState);
  bool IsColorMarkedCell(int x, int y) const { return board_.IsColored(x, y); }
  CellChecker MarkingChecker() const;
  void VerticalAutoFill(int x);
  void HoriziontalAutoFIll(int y);
  void SetColorFill(bool value) { useColorFill = value; }
  bool UseColorFill() const { return useColorFill; }
  // Undo and redo of one recorded step.
  void Replay(const CellMotions& step, ReplayDirection direction);

  // --- progress ---
  // Null when there is no board or the stage has failed.
  std::optional<std::string> GetProgress() const;
  // Restores a board from a progress text already checked to fit it, then judges every
  // line. Under auto-check a saved "3" becomes Color where the solution colours the cell.
  void SetProgress(const std::string& progress);
  void SetLives(int lives) { board_.SetLives(lives); }

  // --- settings applied to a running board ---
  void MapColorChanged();
  // Auto-check switched (or the stage started): under it every colouring outside the
  // solution is refused at a life each; every line is judged again.
  void AutoCheckChanged();

  // --- hints and failure ---
  bool UseHint(int fixCount);
  // The player's marks, the clues and the solution as the logic hint reads them.
  HintBoard LogicHintBoard() const;
  // A logic hint's cells set as one ordinary operation: judged, one undo step in free play.
  void ApplyLogicHint(const std::vector<HintCell>& cells);
  // Why the last colouring auto-check refused was wrong; none since the stage started.
  const std::optional<Refusal>& LastRefusal() const { return lastRefusal_; }
  Action<const Refusal&> onRefused;
  // A fresh board for a stage has been set up.
  Action<const StageBoard&> onStageSetUp;
  bool IsFailed() const { return board_.IsFailed(); }
  // The fail popup's answer: "replay", "puzzle_list" or "reward".
  void OnFailPopupClosed(bool cancelled, const MaybeValues& outData);

  // --- queries ---
  bool HasGrid() const { return board_.HasCells(); }
  int Width() const { return board_.Width(); }
  int Height() const { return board_.Height(); }
  CellState StateAt(int x, int y) const { return board_.At(x, y); }
  const CrossMark* CrossMarkAt(int x, int y) const;
  const BoardState& Board() const { return board_; }

 private:
  MarkingRules Rules() const;
  // What an operation changed, shown; with `record` its cell changes are one undo step.
  void Show(const Changes& changes, bool record);
  void ShowCells(const Changes& changes);
  void OnFail();
  void HowToCheck();
  // The reason for a colouring just refused, from the marks before it.
  void ExplainRefusalIn(const Changes& changes);

  std::unique_ptr<CrossLayer> crosses_;
  BoardState board_;
  StageBoard stage_;
  bool useColorFill = true;
  std::optional<Refusal> lastRefusal_;
};

}  // namespace Gridlo
