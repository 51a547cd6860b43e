/*
 * Plays a list of textures on the raw images found under its object. PlayAnimation collects the
 * images and resets the flip-book state, Update lets AdvanceFlipBook move that state on, and
 * ShowFrame puts the resulting frame on an image: the same one each time or, when fading, the next
 * in turn.
 */
#include "game/ui/effects/sprite_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/tween/shortcuts.h"
#include "engine/widgets/raw_image.h"

namespace Ubo {

void SpriteAnimation::Awake() {
  if (playOnAwake) PlayAnimation();
}

void SpriteAnimation::PlayAnimation() {
  renderers = gameObject().GetComponentsInChildren<eng::RawImage>();
  if (textures.empty() || renderers.empty()) {
    state_.isPlaying = false;
    if (!warned_)
      eng::Log::Warning("SpriteAnimation on \"" + gameObject().name() + "\" has " +
                        (textures.empty() ? "no pictures" : "no image to show them on") + "; it does not play");
    warned_ = true;
    return;
  }
  state_.isPlaying = true;
  state_.frameIndex = 0;
  state_.timer = 0.0f;
  ShowFrame();
}

void SpriteAnimation::Update() {
  const auto randomBelow = [](int count) { return eng::Random::Shared().Range(0, count); };
  if (AdvanceFlipBook(state_, static_cast<int>(textures.size()), animationType, frameDuration,
                      eng::Time::deltaTime(), randomBelow))
    ShowFrame();
}

void SpriteAnimation::ShowFrame() {
  const int count = static_cast<int>(renderers.size());
  // The image index outlives a restart while the image list is collected anew, so it is wrapped
  // before use: index 2 with only 2 images left becomes 0.
  rendererIndex_ %= count;
  const auto& texture = textures[static_cast<std::size_t>(state_.frameIndex)];
  if (!useFade) {
    renderers[static_cast<std::size_t>(rendererIndex_)]->SetTexture(texture);
    return;
  }
  eng::Tweens::FadeTo(*renderers[static_cast<std::size_t>(rendererIndex_)], 0.0f, fadeDuration);
  // With three images the turn goes 0, 1, 2, 0. The image left behind fades out while the next
  // one, already holding the new texture, fades in.
  rendererIndex_ = (rendererIndex_ + 1) % count;
  eng::RawImage& next = *renderers[static_cast<std::size_t>(rendererIndex_)];
  next.SetTexture(texture);
  eng::Tweens::FadeTo(next, 1.0f, fadeDuration);
}

}  // namespace Ubo
