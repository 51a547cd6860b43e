/*
 * Stores callbacks by event kind, tells the event system which kinds it wants, and raises the
 * matching entries.
 */
#include "engine/widgets/event_trigger.h"

#include <utility>

namespace eng {

void EventTrigger::Add(PointerEventType type, std::function<void(PointerEventData&)> callback) {
  Entry entry;
  entry.eventID = type;
  entry.callback.AddListener(std::move(callback));
  triggers_.push_back(std::move(entry));
}

bool EventTrigger::AcceptsPointerEvent(PointerEventType type) const {
  // Begin and end of a drag belong to whoever takes the drag itself.
  const auto wanted = [this](PointerEventType t) {
    for (const Entry& e : triggers_)
      if (e.eventID == t) return true;
    return false;
  };
  // An entry for one drag kind claims all three. The event system finds the drag object by asking
  // for Drag alone, so a trigger with just an EndDrag entry would otherwise never be chosen.
  if (type == PointerEventType::BeginDrag || type == PointerEventType::EndDrag ||
      type == PointerEventType::Drag)
    return wanted(PointerEventType::Drag) || wanted(PointerEventType::BeginDrag) ||
           wanted(PointerEventType::EndDrag);
  return wanted(type);
}

void EventTrigger::Raise(PointerEventType type, PointerEventData& eventData) {
  // Copies: a callback may add entries.
  std::vector<const EventList<PointerEventData&>*> lists;
  for (const Entry& e : triggers_)
    if (e.eventID == type) lists.push_back(&e.callback);
  // The pointers in `lists` hold only while triggers_ is unchanged, so everything is copied before
  // the first callback runs.
  std::vector<EventList<PointerEventData&>> copies;
  copies.reserve(lists.size());
  for (const auto* l : lists) copies.push_back(*l);
  for (const auto& l : copies) l.Invoke(eventData);
}

}  // namespace eng
