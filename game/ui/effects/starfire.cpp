/*
 * Plays pooled sparks at random moments and places. StarfireRandomPlayer counts the time and asks
 * the controller for a spark; the controller pops one and gives it a random point; the spark runs
 * its fill, wait and fade as one sequence, whose completion rewinds it and pushes it back. The
 * controller's Initialize creates the pool, and until it has run PlayStarfire and CollectionAll do
 * nothing.
 */
#include "game/ui/effects/starfire.h"

#include "engine/core/game_object.h"
#include "engine/core/game_time.h"
#include "engine/core/rect_transform.h"
#include "engine/platform/random.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image_widget.h"
#include "game/support/safe_kill_tween.h"

void Starfire::Play(eng::Vec2 localPosition, float fillDuration, float fadeDelay, float fadeDuration,
                    MonoObjPool<Starfire>* pool) {
  transform().SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
  if (!image) image = gameObject().GetComponent<eng::ImageWidget>();
  // This comes before the new fill is built: the fill starts from the image's present amount, so a
  // spark replayed halfway must first be back at its starting fill.
  Utility::SafeKillTween(sequence, true, false);
  if (!image) return;
  eng::ImageWidget* picture = image;
  const eng::Tween fill = eng::Tweens::To([picture] { return picture->fillAmount(); },
                                          [picture](float v) { picture->SetFillAmount(v); }, 1.0f, fillDuration)
                              .SetTarget(Lifetime());
  sequence = eng::Tweens::NewSequence()
                 .Append(fill)
                 .AppendInterval(fadeDelay)
                 .Append(eng::Tweens::FadeTo(*picture, 0.0f, fadeDuration));
  sequence.SetTarget(Lifetime()).OnComplete([this, pool] {
    // Back to the starting fill and alpha, ready for the next use.
    sequence.Rewind();
    if (pool) pool->Push(this);
  });
}

void Starfire::Stop() { Utility::SafeKillTween(sequence, true, false); }

void StarfireController::Initialize() {
  rectTransform = &transform();
  starfirePool = std::make_unique<MonoObjPool<Starfire>>(starfireTemplate, 5, 5, rectTransform);
}

void StarfireController::PlayStarfire() {
  if (!starfirePool) return;
  Starfire* spark = starfirePool->Pop();
  const eng::Vec2 size = rectTransform->size();
  eng::Random& random = eng::Random::Shared();
  // The offsets reach half the size to each side of the origin: a rectangle of 200 by 100 gives x
  // from -100 to 100 and y from -50 to 50.
  const eng::Vec2 point{random.Range(-size.x * 0.5f, size.x * 0.5f), random.Range(-size.y * 0.5f, size.y * 0.5f)};
  spark->Play(point, 1.0f, 0.0f, 0.5f, starfirePool.get());
}

void StarfireController::CollectionAll() {
  if (!starfirePool) return;
  for (Starfire* spark : starfirePool->UseObjs()) spark->Stop();
  starfirePool->CollectionAll();
}

void StarfireRandomPlayer::Update() {
  if (!starfireController) return;
  // An elapsed time of zero marks the start of a wait, and its length is drawn then. If 2 is
  // drawn, the spark comes on the first frame that reaches 2 seconds; the time beyond that is
  // dropped, not carried into the next wait.
  if (elapsedTime == 0.0f) randomPlayDuration = eng::Random::Shared().Range(minPlayDuration, maxPlayDuration);
  elapsedTime += eng::Time::deltaTime();
  if (elapsedTime >= randomPlayDuration) {
    elapsedTime = 0.0f;
    starfireController->PlayStarfire();
  }
}
