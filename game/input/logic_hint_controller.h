// The logic hint button and what it shows. A first press finds the next deduction from the
// player's own marks: the line is tinted, its clue highlighted, the forced cells outlined,
// and one sentence names the rule. A second press applies those cells as one ordinary
// operation. Marks that break a clue, or lead away from the picture, are named instead,
// with a way back in free play. A colouring that auto-check refuses is explained the same
// way for a moment. Free in free play; under auto-check it spends one of the stage's hints.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/app/page_interfaces.h"
#include "game/board/cell.h"
#include "game/board/logic_hint.h"
#include "game/board/stage_board.h"

namespace eng {
class Button;
class Text;
class GameObject;
}  // namespace eng

namespace Gridlo {

class GridloChecker;
class HintController;
class LogicGroupController;
class LogicHintOverlay;
class UndoController;

class LogicHintController : public eng::Component, public Ubo::IInitializeble {
 public:
  static constexpr float REFUSAL_SECONDS = 2.5f;

  // Set in the scene.
  eng::Button* button = nullptr;
  eng::GameObject* sentencePanel = nullptr;
  eng::Text* sentenceText = nullptr;
  eng::Button* backButton = nullptr;  // "go back" to marks without the fault, in free play
  LogicHintOverlay* overlay = nullptr;
  GridloChecker* gridloChecker = nullptr;
  HintController* hintController = nullptr;
  LogicGroupController* logicGroupController = nullptr;
  UndoController* undoController = nullptr;

  void Initialize() override;
  void OnButtonClick();
  void OnBackButtonClick();
  void Hide();
  void Update() override;

  // What the state dump shows: the hint on screen, if any.
  const std::optional<LogicHint>& Showing() const { return showing_; }

 private:
  // At every stage start: nothing shown.
  void SetUp(const StageBoard& stage);
  void ShowHint(const LogicHint& hint);
  void ShowRefusal(const Refusal& refusal);
  void ShowSentence(const std::string& sentence, bool offerBack);
  std::string Text(std::string_view key) const;
  bool MayUseHint() const;

  std::optional<LogicHint> showing_;
  std::vector<CellState> shownOn_;  // the board the hint was read from
  float refusalLeft_ = 0;
  int height_ = 0;
};

}  // namespace Gridlo
