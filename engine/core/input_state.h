// What the fingers and keys are doing this frame, as the frame loop last saw them.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/input.h"

namespace eng {

struct Touch {
  int finger = 0;
  Vec2 position;
  Vec2 pressPosition;
};

class InputState {
 public:
  // Fingers currently down, in the order they went down.
  const std::vector<Touch>& touches() const { return touches_; }
  std::size_t touchCount() const { return touches_.size(); }
  std::optional<Touch> FindTouch(int finger) const {
    for (const auto& t : touches_)
      if (t.finger == finger) return t;
    return std::nullopt;
  }
  // Where the last pointer event was: a tap's place after its finger has lifted.
  std::optional<Vec2> lastPointerPosition() const { return lastPointerPosition_; }
  // Whether the platform back key went down during this frame.
  bool backKeyDown() const { return backKeyDown_; }

  void BeginFrame() { backKeyDown_ = false; }
  void Apply(const PointerEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.finger == e.finger; });
    lastPointerPosition_ = e.position;
    switch (e.phase) {
      case PointerPhase::Down:
        if (it == touches_.end()) touches_.push_back({e.finger, e.position, e.position});
        break;
      case PointerPhase::Move:
        if (it != touches_.end()) it->position = e.position;
        break;
      case PointerPhase::Up:
      case PointerPhase::Cancel:
        if (it != touches_.end()) touches_.erase(it);
        break;
    }
  }
  void Apply(const KeyEvent& e) {
    if (e.key == Key::Back && e.down) backKeyDown_ = true;
  }

 private:
  std::vector<Touch> touches_;
  std::optional<Vec2> lastPointerPosition_;
  bool backKeyDown_ = false;
};

}  // namespace eng
