/*
 * Keeps one record per finger and turns raw pointer phases into handler calls. A press looks up
 * the objects that will take the release, the click and the drag and stores them; later phases use
 * those stored references, and a release searches again only to see which click handler lies under
 * it. Process picks Press, Move, Release or Cancel, and the last two end in Forget, which drops
 * the references but keeps the record. The wheel has a record of its own and needs no press.
 * Objects are found by walking up the parents, and Deliver makes the calls, since a handler may
 * change or destroy what it was called on.
 */
#include "engine/widgets/event_system.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/widgets/event_handlers.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/ui_frame.h"

namespace eng {
namespace {

// A component without the filter interface takes every kind its handler interfaces offer.
bool Accepts(Component& component, PointerEventType type) {
  auto* filter = dynamic_cast<IPointerEventFilter*>(&component);
  return !filter || filter->AcceptsPointerEvent(type);
}

template <class Handler>
bool HasHandler(const GameObject& object, PointerEventType type) {
  for (const auto& c : object.components())
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()) && Accepts(*c, type))
      return true;
  return false;
}

// The hit object or its nearest ancestor with an enabled handler of that kind.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start, PointerEventType type) {
  for (GameObject* o = start; o; o = o->parent())
    if (HasHandler<Handler>(*o, type)) return o;
  return nullptr;
}

// Calls every enabled handler of that kind on the object. A handler may deactivate or
// destroy the object; the rest are then skipped.
template <class Handler, class Call>
void Deliver(GameObject* object, PointerEventType type, Call&& call) {
  if (!object) return;
  // Taken before the first call, because afterwards the object may no longer exist to be asked.
  const LifetimeToken alive = object->Lifetime();
  // Collected before any call, so that a handler adding a component does not disturb the walk over
  // the object's list.
  std::vector<Component*> targets;
  for (const auto& c : object->components())
    if (dynamic_cast<Handler*>(c.get()) && Accepts(*c, type)) targets.push_back(c.get());
  for (Component* c : targets) {
    // The token comes first: once the object is gone its component pointers must not be touched.
    // Enabled is tested here rather than while collecting, so a handler can switch off one that
    // comes after it.
    if (!IsAlive(alive) || !c->isActiveAndEnabled()) continue;
    call(*dynamic_cast<Handler*>(c));
  }
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  listenerId_ = engine_.AddPointerListener([this](const PointerEvent& e) { Process(e); });
  wheelListenerId_ = engine_.AddWheelListener([this](const WheelEvent& e) { Process(e); });
  hookId_ = engine_.AddFrameHook(FramePhase::Input, [this](float) { ForgetStaleDeltas(); });
}

EventSystem::~EventSystem() {
  // The callbacks hold a bare `this`, so none may stay registered once the event system is gone.
  engine_.RemovePointerListener(listenerId_);
  engine_.RemoveWheelListener(wheelListenerId_);
  engine_.RemoveFrameHook(hookId_);
}

void EventSystem::ForgetStaleDeltas() {
  const std::int64_t frame = engine_.FrameCount();
  // A finger that moved in frame 7 keeps its delta through frame 7 and reads zero from this call
  // in frame 8 on. Repeating the call within a frame changes nothing.
  for (auto& [finger, pointer] : pointers_)
    if (pointer->deltaFrame_ != frame) pointer->delta = {};
}

const PointerEventData* EventSystem::Pointer(int finger) const {
  // Uses find rather than the index operator, so asking about an unknown finger creates no record.
  // Records are not erased after a release, so the pointer stays good while the event system
  // lives.
  auto it = pointers_.find(finger);
  return it == pointers_.end() ? nullptr : it->second.get();
}

Graphic* EventSystem::RaycastAt(Vec2 screenPoint) const {
  return UiFrame::Prepare(engine_).Raycast(screenPoint);
}

GameObject* EventSystem::HitObject(Vec2 position) const {
  Graphic* hit = RaycastAt(position);
  return hit ? &hit->gameObject() : nullptr;
}

void EventSystem::Process(const PointerEvent& event) {
  // Done here as well as in the frame hook, so the result does not depend on which of the two runs
  // first in a frame.
  ForgetStaleDeltas();
  auto& slot = pointers_[event.finger];
  if (!slot) {
    slot = std::make_unique<PointerEventData>();
    slot->pointerId = event.finger;
  }
  PointerEventData& pointer = *slot;
  switch (event.phase) {
    case PointerPhase::Down:
      // A second down while the finger is held is ignored: the first button and the stored objects
      // stay as they were.
      if (pointer.down) break;
      pointer.button = event.button;
      Press(pointer, event.position);
      break;
    case PointerPhase::Move:
      // Movement without a press is dropped, so the record keeps the position of the last gesture.
      if (pointer.down) Move(pointer, event.position);
      break;
    case PointerPhase::Up:
      if (pointer.down) Release(pointer, event.position);
      break;
    case PointerPhase::Cancel:
      if (pointer.down) Cancel(pointer);
      break;
  }
}

void EventSystem::Process(const WheelEvent& event) {
  GameObject* hit = HitObject(event.position);
  // One record serves every turn of the wheel and is overwritten here, so a handler should copy
  // what it wants to keep.
  wheel_.pointerId = -1;
  wheel_.position = wheel_.pressPosition = event.position;
  wheel_.delta = {};
  wheel_.scrollSteps = event.steps;
  wheel_.currentHit_ = wheel_.pressHit_ = ObjectRef(hit);
  Deliver<IScrollHandler>(FindHandlerObject<IScrollHandler>(hit, PointerEventType::Scroll), PointerEventType::Scroll,
                          [&](IScrollHandler& h) { h.OnScroll(wheel_); });
}

void EventSystem::Press(PointerEventData& pointer, Vec2 position) {
  pointer.down = true;
  pointer.dragging = false;
  pointer.eligibleForClick = true;
  pointer.position = pointer.pressPosition = position;
  pointer.delta = {};
  pointer.deltaFrame_ = engine_.FrameCount();

  GameObject* hit = HitObject(position);
  pointer.currentHit_ = pointer.pressHit_ = ObjectRef(hit);
  // The searches are independent and may end at different objects. For a button that only handles
  // clicks inside a scroller that only handles drags, press_ and click_ become the button and
  // drag_ the scroller.
  GameObject* down = FindHandlerObject<IPointerDownHandler>(hit, PointerEventType::PointerDown);
  GameObject* up = FindHandlerObject<IPointerUpHandler>(hit, PointerEventType::PointerUp);
  GameObject* click = FindHandlerObject<IPointerClickHandler>(hit, PointerEventType::PointerClick);
  // The object that is "pressed" hears about the release, wherever the finger ends.
  pointer.press_ = ObjectRef(down ? down : up ? up : click);
  pointer.click_ = ObjectRef(click);
  pointer.drag_ = ObjectRef(FindHandlerObject<IDragHandler>(hit, PointerEventType::Drag));

  // Sent last, when all references are stored, so a handler that rearranges the hierarchy does not
  // change who takes the rest of the gesture.
  Deliver<IPointerDownHandler>(down, PointerEventType::PointerDown,
                               [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
}

void EventSystem::Move(PointerEventData& pointer, Vec2 position) {
  const Vec2 delta = position - pointer.position;
  // An event without movement stops here, so even a threshold of 0 needs a real move before a drag
  // begins.
  if (delta == Vec2{}) return;
  pointer.position = position;
  pointer.delta = delta;
  pointer.deltaFrame_ = engine_.FrameCount();
  pointer.currentHit_ = ObjectRef(HitObject(position));

  // The distance is measured straight from the press, not summed along the path. With a press at x
  // 100 and a threshold of 10, a move to 106 has distance 6 and does nothing; a move to 111 has
  // distance 11 and begins the drag, though its delta is only 5.
  if (!pointer.dragging && pointer.drag_ &&
      (position - pointer.pressPosition).Length() >= dragThreshold_) {
    pointer.dragging = true;
    Deliver<IBeginDragHandler>(pointer.drag_.get(), PointerEventType::BeginDrag,
                               [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
    // The press is emptied after its early up, so Release does not send a second one. An object
    // that took both press and drag keeps its press and can still be clicked after the drag.
    if (pointer.press_.get() != pointer.drag_.get()) {
      Deliver<IPointerUpHandler>(pointer.press_.get(), PointerEventType::PointerUp,
                                 [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
      pointer.press_ = {};
      pointer.eligibleForClick = false;
    }
  }
  // Not an else branch: the move that begins a drag also delivers its first drag.
  if (pointer.dragging)
    Deliver<IDragHandler>(pointer.drag_.get(), PointerEventType::Drag,
                          [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::Release(PointerEventData& pointer, Vec2 position) {
  // The last stretch of a drag is delivered before the release, so handlers see it all.
  if (pointer.dragging && position != pointer.position) Move(pointer, position);
  // After a drag the positions already agree. Otherwise the finger lifted away from its last known
  // place, and the record is updated without Move so that this jump cannot start a drag.
  if (position != pointer.position) {
    pointer.delta = position - pointer.position;
    pointer.deltaFrame_ = engine_.FrameCount();
  }
  pointer.position = position;

  GameObject* hit = HitObject(position);
  pointer.currentHit_ = ObjectRef(hit);
  GameObject* releaseClick =
      FindHandlerObject<IPointerClickHandler>(hit, PointerEventType::PointerClick);

  Deliver<IPointerUpHandler>(pointer.press_.get(), PointerEventType::PointerUp,
                             [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
  // Comparing handler objects rather than hit objects lets a press on a button's label and a
  // release on its icon count as one click. The up handler may have destroyed the button; click_
  // is then null and the stale releaseClick pointer is not used.
  if (pointer.eligibleForClick && pointer.button == PointerButton::Primary && pointer.click_ &&
      releaseClick == pointer.click_.get())
    Deliver<IPointerClickHandler>(releaseClick, PointerEventType::PointerClick,
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
  if (pointer.dragging)
    Deliver<IEndDragHandler>(pointer.drag_.get(), PointerEventType::EndDrag,
                             [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
  // Comes after all the calls, because end-drag handlers still need the record's references and
  // its dragging flag.
  Forget(pointer);
}

void EventSystem::Cancel(PointerEventData& pointer) {
  // Marked as lifted first, so a handler asking about the finger sees it gone.
  GameObject* press = pointer.press_.get();
  pointer.down = false;
  pointer.eligibleForClick = false;
  const auto notify = [&](GameObject* object) {
    Deliver<IPointerCancelHandler>(object, PointerEventType::PointerCancel,
                                   [&](IPointerCancelHandler& h) { h.OnPointerCancel(pointer); });
  };
  notify(press);
  // An object that took both press and drag is told once. The drag object is read only after the
  // first call, which may have destroyed it.
  if (GameObject* drag = pointer.drag_.get(); drag != press) notify(drag);  // null once destroyed
  Forget(pointer);
}

// Position, hits and pointer id stay in the record, so Pointer still tells where a lifted finger
// was last.
void EventSystem::Forget(PointerEventData& pointer) {
  pointer.down = false;
  pointer.dragging = false;
  pointer.eligibleForClick = false;
  pointer.press_ = pointer.drag_ = pointer.click_ = {};
}

}  // namespace eng
