// What a handler learns about one finger: its identifier, where it is, where it went down,
// how far it moved since its previous event, and which objects the rays hit.
//
// The event system keeps one record per finger identifier for its whole life and reuses
// it for the next press of that finger, so handlers may keep pointers to records.
#pragma once

#include <cstdint>

#include "engine/core/input.h"
#include "engine/core/vec.h"
#include "engine/widgets/object_ref.h"

namespace eng {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 pressPosition;  // where the finger went down
  Vec2 delta;          // movement since this finger's previous event; 0 in a frame it stays still
  PointerButton button = PointerButton::Primary;  // the mouse button, Primary for fingers
  float scrollSteps = 0;  // wheel steps of a scroll event, positive away from the player

  // The object whose raycast target the finger is over now, and the one it went down on.
  GameObject* currentHit() const { return currentHit_.get(); }
  GameObject* pressHit() const { return pressHit_.get(); }
  // The objects that took the press and the drag (null when none did).
  GameObject* pointerPress() const { return press_.get(); }
  GameObject* pointerDrag() const { return drag_.get(); }

  bool down = false;      // the finger is on the screen
  bool dragging = false;  // it moved past the drag threshold and a drag handler took it
  bool eligibleForClick = false;

 private:
  friend class EventSystem;
  ObjectRef currentHit_;
  ObjectRef pressHit_;
  ObjectRef press_;
  ObjectRef drag_;
  ObjectRef click_;
  std::int64_t deltaFrame_ = -1;  // the frame whose movement `delta` holds
};

}  // namespace eng
