// A burst that grows from where the player tapped and blocks input while it plays (the
// main page's tap-to-start).
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

class ClickEffect : public eng::Component {
 public:
  // Set in the scene.
  float startScale = 1.0f;
  float endScale = 10.0f;
  float animationDuration = 0.5f;
  eng::RectTransform* target = nullptr;
  eng::GameObject* rayCastBlocker = nullptr;
  // Called when the growth ends.
  std::function<void()> OnAnimationCompleted;

  void SetUp();
  // Ignored while a burst plays.
  void PlayAnimation();
  void OnDisable() override;

  bool IsPlaying() const { return isPlaying; }

 private:
  void OnCompleted();
  void ShowParts(bool show);

  eng::Tween scaleTween;
  bool isPlaying = false;
};
