// Interfaces a component implements to receive pointer events. The event system looks for
// them on the object under the finger and then on its ancestors, nearest first, and calls
// every enabled component of the first object that has one.
#pragma once

#include "engine/widgets/pointer_event_data.h"

namespace eng {

enum class PointerEventType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, PointerCancel, Scroll };

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The finger was cancelled (the game was paused or lost focus while it was down): the
// objects that took its press and its drag hear this instead of an up, a click and an end
// of drag, and should drop what the gesture was doing.
class IPointerCancelHandler {
 public:
  virtual ~IPointerCancelHandler() = default;
  virtual void OnPointerCancel(PointerEventData& eventData) = 0;
};

// The mouse wheel turned over the object: `scrollSteps` and `position` say how much and where.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

// A component that implements every handler but only wants some kinds (an event trigger
// with entries for a few of them) says so here, so that the other kinds go on to its
// ancestors: a swipe that starts on a button inside a scroller still reaches the scroller.
class IPointerEventFilter {
 public:
  virtual ~IPointerEventFilter() = default;
  virtual bool AcceptsPointerEvent(PointerEventType type) const = 0;
};

}  // namespace eng
