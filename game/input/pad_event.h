// One direction button of the pad. The keyboard's arrows press it through the same calls.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "game/support/action.h"

class SpriteSwap;

namespace Gridlo {

enum class PadDir : std::int32_t { Left = 0, Right = 1, Down = 2, Up = 3 };

class PadEvent : public eng::Component {
 public:
  // Set in the scene.
  PadDir padDir = PadDir::Down;
  SpriteSwap* spriteSwap = nullptr;

  Action<PadEvent*> OnPointerUp;
  Action<PadEvent*> OnPointerDown;

  PadDir GetPadDir() const { return padDir; }
  bool IsHeld() const { return held; }
  // Shows the pressed (true) or released picture.
  void SetSprite(bool active);

  void Press();
  void Release();

  // Fingers reach it through an event trigger on its object (down, up, cancel).
  void Awake() override;
  void OnDisable() override { held = false; }

 private:
  bool held = false;
};

}  // namespace Gridlo
