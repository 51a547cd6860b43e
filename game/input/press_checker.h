// A button that reports its press and release and whether it is held: the O, X and centre
// buttons of the pad. The keyboard presses it through the same calls.
#pragma once

#include "engine/core/component.h"
#include "game/support/action.h"

namespace Gridlo {

class PressChecker : public eng::Component {
 public:
  Action<> OnPointerUp;
  Action<> OnPointerDown;

  // True from the press until the release; already true while the press callback runs.
  bool IsPressing() const { return isPressing; }

  void Press();
  void Release();

  // Fingers reach it through an event trigger on its object (down, up, cancel).
  void Awake() override;
  // A hidden button is not held: its release may never arrive.
  void OnDisable() override { isPressing = false; }

 private:
  bool isPressing = false;
};

}  // namespace Gridlo
