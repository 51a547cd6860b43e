// One on/off picture button of the settings panel.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/gfx/sprite.h"

namespace eng {
class Button;
class CanvasGroup;
class ImageWidget;
}  // namespace eng

class ToggleButton : public eng::Component {
 public:
  // Set in the scene.
  eng::Button* button = nullptr;
  eng::ImageWidget* renderImage = nullptr;
  eng::Sprite onTexture;
  eng::Sprite offTexture;
  eng::CanvasGroup* canvasGroup = nullptr;

  void AddListner(std::function<void()> call);
  void SetTexture(bool isOn);
  // Not interactable: ignores taps and shows at half opacity.
  void SetInteractable(bool value);

  // What the button shows now, for the state dump and tests.
  bool IsShownOn() const { return shownOn_; }
  bool IsInteractable() const;

 private:
  bool shownOn_ = false;
};
