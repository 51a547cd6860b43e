// A graphic that pulses between transparent and opaque while it is enabled.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace eng {
class Graphic;
}

class FadeAnimation : public eng::Component {
 public:
  // Set in the scene.
  eng::Graphic* fader = nullptr;
  float duration = 2.0f;

  void OnEnable() override;
  void OnDisable() override;

  const eng::Tween& FadeTween() const { return fadeTween; }

 private:
  eng::Tween fadeTween;
  bool created_ = false;
};
