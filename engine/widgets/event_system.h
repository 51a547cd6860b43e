// Turns the engine's finger events into widget events. Per finger it casts a ray to the
// topmost raycast target under the point and delivers, to the handler interfaces found on
// the hit object or its nearest ancestor that has one:
//   down    pointer down; the object that took it later receives the pointer up
//   move    once the finger is past the drag threshold, begin drag and then drag to the
//           drag handler found at the press (the press is released when that is another
//           object: a swipe over a button in a scroller does not click the button)
//   up      pointer up, a click when the release hits the same click handler as the press
//           and no other object took the drag, then end drag
//   cancel  pointer cancel to the objects that took the press and the drag, and nothing
//           else: no up, no click, no end of drag
//   wheel   scroll to the scroll handler under the point
// Every record carries the pointer's button; only the primary button clicks.
// It listens through the engine's pointer listeners, so events arrive in the frame's input
// phase. Make it after the engine and drop it before the engine ends.
#pragma once

#include <map>
#include <memory>

#include "engine/core/input.h"
#include "engine/widgets/pointer_event_data.h"

namespace eng {

class Engine;
class Graphic;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // How far, in screen pixels, a finger must move from its press before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  // Handles one finger event now; the engine's listener calls this.
  void Process(const PointerEvent& event);
  // Handles one turn of the mouse wheel now.
  void Process(const WheelEvent& event);

  // The record of a finger, or null if that finger was never seen.
  const PointerEventData* Pointer(int finger) const;
  // The topmost raycast target under a screen point, as a finger there would hit it.
  Graphic* RaycastAt(Vec2 screenPoint) const;

 private:
  void Press(PointerEventData& pointer, Vec2 position);
  void Move(PointerEventData& pointer, Vec2 position);
  void Release(PointerEventData& pointer, Vec2 position);
  void Cancel(PointerEventData& pointer);
  void Forget(PointerEventData& pointer);
  GameObject* HitObject(Vec2 position) const;
  // A finger that has not moved in this frame reports no movement, like a still finger.
  void ForgetStaleDeltas();

  Engine& engine_;
  int listenerId_ = 0;
  int wheelListenerId_ = 0;
  int hookId_ = 0;
  float dragThreshold_ = 10.0f;
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  PointerEventData wheel_;
};

}  // namespace eng
