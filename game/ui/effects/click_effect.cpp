#include "game/ui/effects/click_effect.h"

#include "engine/tween/shortcuts.h"
#include "game/sound/sound_mgr.h"
#include "game/support/utility.h"

void ClickEffect::SetUp() {
  target->SetLocalScale({startScale, startScale, startScale});
  scaleTween = eng::Tweens::ScaleTo(*target, endScale, animationDuration)
                   .SetEase(eng::Ease::InQuad)
                   .SetAutoKill(false)
                   .OnComplete([this] { OnCompleted(); })
                   .Pause();
  ShowParts(false);
}

void ClickEffect::PlayAnimation() {
  if (isPlaying) return;
  SoundMgr::Instance()->PlayEfx("A5");
  eng::Vec2 touch;
  if (Utility::GetTouchingPosition(touch)) target->SetPosition(touch);
  ShowParts(true);
  scaleTween.Rewind();
  scaleTween.Play();
  isPlaying = true;
}

void ClickEffect::OnCompleted() {
  // Cleared first: the listener may start the next burst.
  isPlaying = false;
  ShowParts(false);
  if (OnAnimationCompleted) OnAnimationCompleted();
}

void ClickEffect::OnDisable() { ShowParts(false); }

void ClickEffect::ShowParts(bool show) {
  if (target) target->gameObject().SetActive(show);
  if (rayCastBlocker) rayCastBlocker->SetActive(show);
}
