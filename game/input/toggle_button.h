// One on/off picture button of the settings panel.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/gfx/sprite.h"
#include "game/support/optional_part.h"

namespace eng {
class Button;
class GameObject;
class CanvasGroup;
class ImageWidget;
}  // namespace eng

class ToggleButton : public eng::Component {
 public:
  static constexpr float LOCKED_ALPHA = 0.35f;

  // Set in the scene.
  eng::Button* button = nullptr;
  eng::ImageWidget* renderImage = nullptr;
  eng::Sprite onTexture;
  eng::Sprite offTexture;
  eng::CanvasGroup* canvasGroup = nullptr;
  // A lock beside the button, shown while it cannot be changed, so a locked switch never
  // passes for one that is off.
  OptionalPart<eng::GameObject> lockMark;

  void AddListner(std::function<void()> call);
  void SetTexture(bool isOn);
  // Not interactable: ignores taps, shows faint and with its lock.
  void SetInteractable(bool value);

  // What the button shows now, for the state dump and tests.
  bool IsShownOn() const { return shownOn_; }
  bool IsInteractable() const;

 private:
  bool shownOn_ = false;
};
