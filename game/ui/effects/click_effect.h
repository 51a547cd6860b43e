// The main page's tap-to-start burst: a picture that grows from the touch point while a
// blocker keeps every touch away, then tells the page it has ended.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/tween/tween.h"

class ClickEffect : public eng::Component {
 public:
  // Set in the scene.
  float startScale = 1.0f;
  float endScale = 10.0f;
  float animationDuration = 0.5f;
  eng::RectTransform* target = nullptr;
  eng::GameObject* rayCastBlocker = nullptr;

  std::function<void()> OnAnimationCompleted;

  void SetUp();
  void PlayAnimation();
  bool IsPlaying() const { return isPlaying; }
  void OnDisable() override;

 private:
  void OnCompleted();
  void ShowParts(bool show);

  eng::Tween scaleTween;
  bool isPlaying = false;
};
