// Two copies of a picture side by side that scroll left without end: each copy that
// leaves by its whole width jumps behind the other.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace eng {
class RectTransform;
}

namespace Ubo {

class ScrollingImage : public eng::Component {
 public:
  // Set in the scene: the two copies.
  std::vector<eng::RectTransform*> transfromsToScroll;
  bool playOnAwake = false;
  float moveSpeed = 10.0f;

  void Awake() override;
  void Update() override;
  // Lines the copies up and starts. Fewer than two copies, or a picture without width,
  // is refused with a warning.
  void Play();

  bool IsPlaying() const { return isPlaying_; }
  float Width() const { return width_; }

 private:
  float width_ = 0.0f;
  bool isPlaying_ = false;
};

}  // namespace Ubo
