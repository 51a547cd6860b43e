#include "game/ui/effects/fade_animation.h"

#include "engine/tween/shortcuts.h"
#include "engine/widgets/graphic.h"
#include "game/support/expansion_method.h"

void FadeAnimation::OnEnable() {
  if (!fader) return;
  if (!created_) {
    created_ = true;
    ExpansionMethod::SetAlpha(*fader, 0.0f);
    // A pulse of no length has nothing to show between its ends: the graphic just stays
    // visible instead of an endless loop that never moves on.
    if (duration > 0.0f)
      fadeTween = eng::Tweens::FadeTo(*fader, 1.0f, duration)
                      .SetLoops(eng::kInfiniteLoops, eng::LoopType::Yoyo)
                      .SetAutoKill(false)
                      .Pause();
  }
  if (!fadeTween.IsActive()) {
    ExpansionMethod::SetAlpha(*fader, 1.0f);
    return;
  }
  fadeTween.Rewind();
  fadeTween.Play();
}

void FadeAnimation::OnDisable() { fadeTween.Pause(); }
