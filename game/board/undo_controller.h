// Undo and redo without auto-check: each stroke, pad press or hint is one step of cell
// changes, replayed through the marking rules backwards (undo) or forwards (redo).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/app/page_interfaces.h"
#include "game/board/cell_motion_info.h"

namespace eng {
class Button;
}

namespace Gridlo {

class GridloChecker;

class UndoController : public eng::Component, public Ubo::IInitializeble {
 public:
  // Set in the scene; both buttons live inside this object.
  eng::Button* undoButton = nullptr;
  eng::Button* redoButton = nullptr;
  GridloChecker* gridloChecker = nullptr;

  void Initialize() override;
  void AddMotions(const CellMotions& motions);
  void OnAutoCheck();
  void OffAutoCheck();
  void SetUp();
  void UndoButtonClick();
  void RedoButtonClick();

  int UndoCount() const { return static_cast<int>(prevMotions.size()); }
  int RedoCount() const { return static_cast<int>(nextMotions.size()); }

 private:

  std::vector<CellMotions> prevMotions;  // back = most recent action
  std::vector<CellMotions> nextMotions;  // back = most recently undone
};

}  // namespace Gridlo
