// The hint button and its counter.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace Gridlo {

class HintController : public eng::Component {
 public:
  // Set in the scene; the button's press calls OnHintButtonClick.
  eng::Text* text = nullptr;
  eng::Button* button = nullptr;

  void SetUp(int remainingHint);
  void OnHintButtonClick();
  int RemainingHint() const { return remainingHint_; }

 private:
  void SetUI();

  int remainingHint_ = 0;
};

}  // namespace Gridlo
