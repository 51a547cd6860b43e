// A flip-book of pictures on the raw images of its object and children, optionally
// cross-faded from one image to the next.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/gfx/texture.h"
#include "game/ui/effects/flip_book.h"

namespace eng {
class RawImage;
}

namespace Ubo {

class SpriteAnimation : public eng::Component {
 public:
  // Set in the scene.
  std::vector<std::shared_ptr<eng::Texture>> textures;
  bool playOnAwake = false;
  bool useFade = false;
  float fadeDuration = 0.5f;
  float frameDuration = 2.0f;
  AnimationType animationType = AnimationType::Loop;

  // Found when playing starts: the active raw images, in hierarchy order.
  std::vector<eng::RawImage*> renderers;

  void Awake() override;
  void Update() override;
  // Starts from the first frame. Without frames or images nothing plays (one warning).
  void PlayAnimation();

  bool IsPlaying() const { return state_.isPlaying; }
  int FrameIndex() const { return state_.frameIndex; }
  int RendererIndex() const { return rendererIndex_; }

 private:
  void ShowFrame();

  FlipBookState state_;
  int rendererIndex_ = 0;
  bool warned_ = false;
};

}  // namespace Ubo
