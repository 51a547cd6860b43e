// Passes chosen pointer events of its object to callbacks, without a class of its own.
// Only the kinds it has entries for stop at it; the others go on to its ancestors.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/widgets/event_handlers.h"
#include "engine/widgets/event_list.h"

namespace eng {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public IPointerCancelHandler,
                     public IPointerEventFilter {
 public:
  struct Entry {
    PointerEventType eventID = PointerEventType::PointerDown;
    EventList<PointerEventData&> callback;
  };

  // Entries run in the order they were added; several may share a kind.
  std::vector<Entry>& triggers() { return triggers_; }
  // Adds an entry for one kind with one callback.
  void Add(PointerEventType type, std::function<void(PointerEventData&)> callback);

  void OnPointerDown(PointerEventData& e) override { Raise(PointerEventType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Raise(PointerEventType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Raise(PointerEventType::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Raise(PointerEventType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Raise(PointerEventType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Raise(PointerEventType::EndDrag, e); }
  void OnScroll(PointerEventData& e) override { Raise(PointerEventType::Scroll, e); }
  void OnPointerCancel(PointerEventData& e) override { Raise(PointerEventType::PointerCancel, e); }
  bool AcceptsPointerEvent(PointerEventType type) const override;

 private:
  void Raise(PointerEventType type, PointerEventData& eventData);
  std::vector<Entry> triggers_;
};

}  // namespace eng
