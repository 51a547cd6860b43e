// What the fingers and keys are doing this frame, as the frame loop last saw them.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/input.h"

namespace eng {

struct Touch {
  int finger = 0;
  Vec2 position;
  Vec2 pressPosition;
  PointerButton button = PointerButton::Primary;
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
  // The key events of this frame, in order, auto-repeats included.
  const std::vector<KeyEvent>& keyEvents() const { return keyEvents_; }
  // Whether the key is held now.
  bool IsKeyHeld(Key key) const { return held_[static_cast<std::size_t>(key)]; }
  // The modifiers held now, from the modifier keys that are down.
  KeyModifiers heldModifiers() const {
    KeyModifiers m;
    for (int i = 0; i < kKeyCount; ++i) {
      if (!held_[static_cast<std::size_t>(i)]) continue;
      KeyModifiers k = ModifierOf(static_cast<Key>(i));
      m.shift |= k.shift;
      m.ctrl |= k.ctrl;
      m.alt |= k.alt;
      m.gui |= k.gui;
    }
    return m;
  }

  void BeginFrame() {
    backKeyDown_ = false;
    keyEvents_.clear();
  }
  void Apply(const PointerEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.finger == e.finger; });
    lastPointerPosition_ = e.position;
    switch (e.phase) {
      case PointerPhase::Down:
        if (it == touches_.end()) touches_.push_back({e.finger, e.position, e.position, e.button});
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
    if (e.key == Key::Back && e.down && !e.repeat) backKeyDown_ = true;
    held_[static_cast<std::size_t>(e.key)] = e.down;
    keyEvents_.push_back(e);
  }

 private:
  std::vector<Touch> touches_;
  std::optional<Vec2> lastPointerPosition_;
  bool backKeyDown_ = false;
  std::vector<KeyEvent> keyEvents_;
  std::array<bool, kKeyCount> held_{};
};

}  // namespace eng
