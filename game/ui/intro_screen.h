// The first run's welcome: the lines of the "intro" text fade in one by one, then the
// button that leads to the first chapter. The back key does nothing here.
#pragma once

#include "engine/tween/tween.h"
#include "game/app/game_screen.h"
#include "game/ui/fade_in_lines.h"

namespace Ubo {

class IntroScreen : public GameScreen {
 public:
  static constexpr float FADE_DURATION = 2.0f;

  // Set in the scene.
  FadeInLinesParts parts;

  void OnRewind(const MaybeValues& objects) override;
  void PlayButton();
  // A tap anywhere on the page: every line and the button at once.
  void FinishFade() { sequence.Complete(); }

 private:
  eng::Sequence sequence;
};

}  // namespace Ubo
