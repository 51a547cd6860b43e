/*
 * Plays a scaling effect where the player touched, then calls the handler. `SetUp` has to run
 * first: it makes the one paused tween that each `PlayAnimation` rewinds and plays. `isPlaying`
 * makes further calls do nothing until that run completes.
 */
#include "game/ui/effects/click_effect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/tween/shortcuts.h"
#include "game/sound/sound_mgr.h"
#include "game/support/utility.h"

void ClickEffect::SetUp() {
  if (!target) return;
  target->SetLocalScale({startScale, startScale, startScale});
  scaleTween = eng::Tweens::ScaleTo(*target, endScale, animationDuration)
                   .SetEase(eng::Ease::InQuad)
                   .SetAutoKill(false)
                   .OnComplete([this] { OnCompleted(); })
                   .SetTarget(Lifetime())
                   .Pause();
  ShowParts(false);
}

void ClickEffect::PlayAnimation() {
  if (isPlaying || !target) return;
  PlayEffect(Efx::kClickEffect);
  // A finger still down, else where the last tap or click was.
  eng::Vec2 position;
  if (!Utility::GetTouchingPosition(position)) {
    const auto last = eng::Engine::Current().input().lastPointerPosition();
    // Before any pointer has been used, the effect plays where the target already stands.
    position = last ? *last : target->position();
  }
  target->SetPosition(position);
  ShowParts(true);
  scaleTween.Rewind();
  scaleTween.Play();
  isPlaying = true;
}

void ClickEffect::OnCompleted() {
  // The handler runs while `isPlaying` is still set, so a `PlayAnimation` called from inside it is
  // ignored.
  if (OnAnimationCompleted) OnAnimationCompleted();
  ShowParts(false);
  isPlaying = false;
}

void ClickEffect::OnDisable() { ShowParts(false); }

void ClickEffect::ShowParts(bool show) {
  if (target) target->gameObject().SetActive(show);
  if (rayCastBlocker) rayCastBlocker->SetActive(show);
}
