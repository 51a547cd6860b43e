/*
 * Scrolls two copies of a picture without end by passing both through ScrollStep each frame. Play
 * checks the pair, measures the first copy's scaled width and lines the copies up before it sets
 * the playing flag, so Update relies on those checks and reads both pointers and the width
 * directly.
 */
#include "game/ui/effects/scrolling_image.h"

#include "engine/core/game_object.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "game/ui/effects/scroll_step.h"

namespace Ubo {

void ScrollingImage::Awake() {
  if (playOnAwake) Play();
}

void ScrollingImage::Play() {
  if (transfromsToScroll.size() < 2 || !transfromsToScroll[0] || !transfromsToScroll[1]) {
    eng::Log::Warning("ScrollingImage on \"" + gameObject().name() + "\" needs two copies of its picture; it does not scroll");
    isPlaying_ = false;
    return;
  }
  eng::RectTransform& first = *transfromsToScroll[0];
  eng::RectTransform& second = *transfromsToScroll[1];
  // Only the first copy is measured: a size of 400 at scale 1.5 gives 600, and the second copy is
  // taken to be as wide.
  width_ = first.size().x * first.localScale().x;
  if (!(width_ > 0.0f)) {
    eng::Log::Warning("ScrollingImage on \"" + gameObject().name() + "\" has a picture without width; it does not scroll");
    isPlaying_ = false;
    return;
  }
  first.SetAnchoredPosition({0.0f, 0.0f});
  second.SetAnchoredPosition({width_, second.anchoredPosition().y});
  isPlaying_ = true;
}

void ScrollingImage::Update() {
  if (!isPlaying_) return;
  const float dt = eng::Time::deltaTime();
  for (std::size_t i = 0; i < 2; ++i) {
    eng::RectTransform& copy = *transfromsToScroll[i];
    const float x = ScrollStep(copy.anchoredPosition().x, moveSpeed, dt, width_);
    // Both copies take the second one's height, so the first, which Play puts at y 0, moves level
    // with it on the first Update.
    copy.SetAnchoredPosition({x, transfromsToScroll[1]->anchoredPosition().y});
  }
}

}  // namespace Ubo
