/*
 * Keeps the list of pressed pointers and moves and scales the board content inside its viewport.
 * Pointer events bring the list up to date first and then call the handlers, which are left to
 * choose the gesture and can call UpdateZoom or UpdateMove in return. Whatever changes the
 * content's scale or position is followed by KeepInScrollArea, and listeners are told through
 * OnZoomed and OnMoved. The pinch depends on the list, so each change to the list also drops or
 * restarts it.
 */
#include "game/input/picture_scroll_area.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/image_widget.h"
#include "game/input/wheel_zoom.h"
#include "game/input/zoom_pan_math.h"
#include "game/support/utility.h"

namespace Gridlo {

float PictureScrollArea::CurrentScale() const { return content ? content->localScale().x : 1.0f; }

void PictureScrollArea::SetCurrentScale(float value) {
  if (content) content->SetLocalScale({value, value, 1.0f});
}

void PictureScrollArea::Initialize() {
  // The whole viewport must take the fingers, also where no board cell is drawn.
  if (!gameObject().GetComponent<eng::ImageWidget>()) {
    auto* image = gameObject().AddComponent<eng::ImageWidget>();
    // Fully transparent but still a raycast target, so it takes touches without being seen.
    image->SetColor({1, 1, 1, 0});
    image->SetRaycastTarget(true);
  }
  ClearPointers();
  if (initialized) return;  // the trigger's entries are added once
  initialized = true;
  auto* trigger = gameObject().GetOrAddComponent<eng::EventTrigger>();
  trigger->Add(eng::PointerEventType::PointerDown, [this](eng::PointerEventData& e) { OnPointerDown(e); });
  trigger->Add(eng::PointerEventType::PointerUp, [this](eng::PointerEventData& e) { OnPointerUp(e); });
  trigger->Add(eng::PointerEventType::Drag, [this](eng::PointerEventData& e) { OnDrag(e); });
  trigger->Add(eng::PointerEventType::PointerCancel, [this](eng::PointerEventData& e) { OnPointerCancel(e); });
}

void PictureScrollArea::Rewind() { ClearPointers(); }

void PictureScrollArea::OnApplicationPause(bool paused) {
  if (paused) ClearPointers();
}

void PictureScrollArea::OnPointerDown(eng::PointerEventData& eventData) {
  if (eventData.button == eng::PointerButton::Middle) return;
  if (pointers.empty()) {
    // The list holds the address of the event data, not a copy, so that object must stay alive
    // until RemovePointer or ClearPointers takes the entry out.
    pointers.push_back(&eventData);
    eng::Vec2 local;
    if (!content || !content->ScreenPointToLocal(eventData.pressPosition, local)) local = {};
    // Set by the first finger alone, so fingers that join later do not change the direction in
    // which a pinch shifts the board.
    atPointerDownLocalPosition = SafeNormalized(local);
  } else {
    // A second down event with the same id must not be listed again, or one finger would count as
    // two and be pinched against itself.
    const bool listed = std::any_of(pointers.begin(), pointers.end(), [&](const eng::PointerEventData* p) {
      return p->pointerId == eventData.pointerId;
    });
    if (!listed) pointers.push_back(&eventData);
  }
  RestartPinch();
  if (PointerDownHandler) PointerDownHandler(eventData.position);
}

void PictureScrollArea::RemovePointer(int pointerId) {
  auto it = std::find_if(pointers.begin(), pointers.end(),
                         [&](const eng::PointerEventData* p) { return p->pointerId == pointerId; });
  // Erasing keeps the order of the others: if the first of fingers 1, 2 and 3 lifts, the pinch
  // restarts with 2 and 3 from where they are now. An id that is not listed is ignored.
  if (it != pointers.end()) pointers.erase(it);
  RestartPinch();
}

void PictureScrollArea::ClearPointers() {
  pointers.clear();
  pinch.reset();
}

void PictureScrollArea::RestartPinch() {
  pinch.reset();
  if (pointers.size() < 2) return;
  const eng::PointerEventData& first = *pointers[0];
  const eng::PointerEventData& second = *pointers[1];
  pinch = PinchFingers{first.pointerId, second.pointerId, first.position, second.position};
}

void PictureScrollArea::OnPointerUp(eng::PointerEventData& eventData) {
  if (eventData.button == eng::PointerButton::Middle) return;
  // Removed before the handler runs, so a handler that asks for the pointer count gets only the
  // fingers still down.
  RemovePointer(eventData.pointerId);
  if (PointerUpHandler) PointerUpHandler(eventData.position);
}

void PictureScrollArea::OnPointerCancel(eng::PointerEventData& eventData) {
  if (eventData.button == eng::PointerButton::Middle) return;
  RemovePointer(eventData.pointerId);
  if (PointerCancelHandler) PointerCancelHandler();
}

void PictureScrollArea::OnDrag(eng::PointerEventData& eventData) {
  if (eventData.button == eng::PointerButton::Middle) return;
  const bool listed = std::any_of(pointers.begin(), pointers.end(), [&](const eng::PointerEventData* p) {
    return p->pointerId == eventData.pointerId;
  });
  // A finger whose press is no longer listed, as after ClearPointers, drags nothing until it is
  // pressed again.
  if (listed && DragHandler) DragHandler(pointers);
}

void PictureScrollArea::UpdateZoom(const eng::PointerEventData& pointer1, const eng::PointerEventData& pointer2) {
  // Cleared first, so a step that returns early reports no movement instead of the last step's.
  firstFingerMove = {};
  if (!content) return;
  if (!pinch || pinch->firstId != pointer1.pointerId || pinch->secondId != pointer2.pointerId) {
    // Fingers this area did not pair: the pinch starts where they are.
    pinch = PinchFingers{pointer1.pointerId, pointer2.pointerId, pointer1.position, pointer2.position};
    return;
  }
  const eng::Vec2 move1 = pointer1.position - pinch->first;
  const eng::Vec2 move2 = pointer2.position - pinch->second;
  // With the new positions saved, a finger that went from 100 to 110 gives a move of 10 now and 0
  // if a second step is asked for at the same place.
  pinch->first = pointer1.position;
  pinch->second = pointer2.position;
  firstFingerMove = move1;
  const float d = PinchDistanceChange(pointer1.position, move1, pointer2.position, move2);
  const float s = PinchZoom(CurrentScale(), d, zoomScale, minZoom, maxZoom);
  // The shift is worked out from the new zoom before that zoom is written. KeepInScrollArea has to
  // come after both, since it reads the final position and scale.
  content->SetPosition(
      PinchShiftedPosition(content->position(), atPointerDownLocalPosition, d, moveSpeed, s, maxZoom));
  SetCurrentScale(s);
  OnZoomed(s);
  KeepInScrollArea();
  AnnounceMoved();
}

void PictureScrollArea::UpdateMove(eng::Vec2 delta) {
  if (!content) return;
  content->SetPosition(content->position() + delta * moveSpeed);
  KeepInScrollArea();
  AnnounceMoved();
}

void PictureScrollArea::SetZoom(float scale) {
  const float s = std::clamp(scale, minZoom, maxZoom);
  SetCurrentScale(s);
  OnZoomed(s);
  KeepInScrollArea();
}

void PictureScrollArea::ZoomAround(eng::Vec2 screenPoint, float scale) {
  if (!content) return;
  const float s = std::clamp(scale, minZoom, maxZoom);
  // This needs the old scale as well as the new one, so it must come before SetCurrentScale, after
  // which CurrentScale() would already return the new scale.
  content->SetPosition(ZoomAroundPoint(content->position(), screenPoint, CurrentScale(), s));
  SetCurrentScale(s);
  OnZoomed(s);
  KeepInScrollArea();
  AnnounceMoved();
}

void PictureScrollArea::ResetZoom() { StartRoutine(ChangeBasicZoomSize()); }

eng::Routine PictureScrollArea::ChangeBasicZoomSize() {
  float timer = 0.0f;
  // Read once, so each frame is worked out from the same starting zoom and not from the previous
  // frame's result.
  const float start = CurrentScale();
  while (timer < ZOOM_RESET_DURATION) {
    // The time is added before the step, so the last pass gets a timer at or past the duration:
    // frames of 0.06 s give 0.06, 0.12, 0.18 and 0.24.
    timer += eng::Time::deltaTime();
    SetCurrentScale(ZoomResetStep(start, minZoom, timer, ZOOM_RESET_DURATION));
    KeepInScrollArea();
    OnZoomed(CurrentScale());
    AnnounceMoved();
    co_await eng::NextFrame{};
  }
}

void PictureScrollArea::KeepInScrollArea() {
  if (!content || !scrollArea) return;
  const eng::Vec3 scale = content->localScale();
  const eng::Vec2 scaled = eng::Vec2::Scale(content->size(), {scale.x, scale.y});
  // The namespace prefix picks the free function, as the plain name would find this method. The
  // size passed is the scaled one: content 600 wide at zoom 1.5 counts as 900.
  content->SetAnchoredPosition(Gridlo::KeepInScrollArea(content->anchoredPosition(), scaled, scrollArea->size()));
}

void PictureScrollArea::AnnounceMoved() {
  if (content) OnMoved(content->localPosition().xy());
}

bool PictureScrollArea::IsContainsScrollArea(eng::Vec2 position) const {
  TouchDir ignored;
  return IsContainsScrollArea(position, ignored);
}

bool PictureScrollArea::IsContainsScrollArea(eng::Vec2 position, TouchDir& dir) const {
  // Set before the early return, so the caller gets a defined value even without a viewport.
  dir = TouchDir::None;
  if (!scrollArea) return false;
  eng::Vec2 offset;
  const bool inside = Utility::IsContainsInRect(position, *scrollArea, offset);
  dir = OutsideSides(offset, scrollArea->size());
  return inside;
}

}  // namespace Gridlo
