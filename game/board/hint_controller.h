// The hint button and its counter.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace Gridlo {

class GridloChecker;

class HintController : public eng::Component {
 public:
  // Set in the scene; the button's press calls OnHintButtonClick.
  eng::Text* text = nullptr;
  eng::Button* button = nullptr;
  GridloChecker* gridloChecker = nullptr;

  // At every stage start: the hints left and how many cells one fills.
  void SetUp(int remainingHint, int fixCount);
  void OnHintButtonClick();
  int RemainingHint() const { return remainingHint_; }
  // One hint used by the logic hint: false when none is left.
  bool SpendHint();

 private:
  void SetUI();

  int remainingHint_ = 0;
  int fixCount_ = 0;
};

}  // namespace Gridlo
