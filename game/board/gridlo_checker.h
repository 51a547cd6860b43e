// The board's cells and the marking rules applied to them: strokes, pad presses, hints,
// auto-fill, refused colourings under auto-check and their lives, the undo record of each
// action, and the progress text the board is saved as.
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
#include "game/app/obj_pool.h"
#include "game/app/page_interfaces.h"
#include "game/app/values.h"
#include "game/board/cell.h"
#include "game/board/cell_index.h"
#include "game/board/cell_motion_info.h"
#include "game/board/cross_mark.h"
#include "game/board/line_clues.h"
#include "game/input/touch_dir.h"

namespace Gridlo {

class GridloChecker : public eng::Component, public Ubo::IInitializeble {
 public:
  // Set in the scene. The checker's own rectangle lies over the cells with its origin at
  // their bottom-left corner; cross marks are placed in it.
  eng::Prefab<CrossMark> crossMarkTemplate;

  void Initialize() override;
  void SetUp();

  // --- marking ---
  void CheckTouchCells(TouchDir touchDir, CellIndex firstCellIndex, int length);
  // True when the press was a refused colouring.
  bool CheckPadCell(CellIndex index);
  // False when a colouring was refused (the cell becomes Wrong).
  bool ChangeCellState(int x, int y, CellState changeState);
  bool IsColorMarkedCell(int x, int y) const;
  CellChecker MarkingChecker() const;
  void VerticalAutoFill(int x);
  void HoriziontalAutoFIll(int y);
  void SetColorFill(bool value) { useColorFill = value; }
  bool UseColorFill() const { return useColorFill; }
  void MotionClear() { motions.clear(); }

  // --- progress ---
  // Null when there is no board or the stage has failed.
  std::optional<std::string> GetProgress() const;
  // Restores a board from a progress text already checked to fit it. With a checker a
  // saved "3" becomes Color where it says the cell is coloured, else Wrong.
  void SetProgress(const std::string& progress);
  void SetProgress(const std::string& progress, const CellChecker& cellChecker);

  // --- settings applied to a running board ---
  void MapColorChanged();
  void AutoCheckChanged();

  // --- hints and failure ---
  bool UseHint(int fixCount);
  // Seconds the last wrong cell stays in sight before the fail popup covers the board.
  static constexpr float FAIL_POPUP_DELAY = 1.0f;

  bool IsFailed() const { return isFailed_; }
  // The fail popup's answer: "replay", "puzzle_list" or "reward".
  void OnFailPopupClosed(bool cancelled, const MaybeValues& outData);

  // --- queries ---
  bool HasGrid() const { return !cells.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  CellState StateAt(int x, int y) const;
  const Cell& CellAt(int x, int y) const { return cells[Index(x, y)]; }
  const CellMotions& Motions() const { return motions; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  void AddMotion(const CellMotionInfo& motion);
  void BeginRecording();
  void EndRecording();
  void ShowCross(Cell& cell, int x, int y, bool red);
  void RestoreProgress(const std::string& progress, const CellChecker* cellChecker);
  // A refused colouring's cost: a life, and the failure when it was the last.
  void LoseLifeForWrong();
  void OnFail();
  void ShowFailPopup();
  void HowToCheck();

  std::unique_ptr<MonoObjPool<CrossMark>> crossMarkPool;
  std::vector<Cell> cells;  // [y * width + x], row 0 at the bottom
  int width_ = 0;
  int height_ = 0;
  bool useColorFill = true;
  CellMotions motions;
  bool motionSave = false;
  bool isFailed_ = false;
};

}  // namespace Gridlo
