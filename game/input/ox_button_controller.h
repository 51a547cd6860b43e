// The O (colour) and X (cross) buttons: a press chooses the tool, shows which is chosen and
// tells the stage play controller, which marks the cursor cell in the two-hand layout.
#pragma once

#include "engine/core/component.h"
#include "game/app/page_interfaces.h"

class SpriteSwap;

namespace Gridlo {

class GridloController;
class PressChecker;

class OXButtonController : public eng::Component, public Ubo::IInitializeble, public Ubo::IRewindable {
 public:
  // Set in the scene.
  SpriteSwap* oSpriteSwap = nullptr;
  SpriteSwap* xSpriteSwap = nullptr;
  PressChecker* oButtonPressChecker = nullptr;
  PressChecker* xButtonPressChecker = nullptr;
  GridloController* gridloController = nullptr;

  void Initialize() override;
  // Shows the tool the board has (it is kept from stage to stage).
  void Rewind() override;
  void OnOButtonDown();
  void OnXButtonDown();

 private:
  void Choose(bool colour);
  void ShowTool(bool colour);
};

}  // namespace Gridlo
