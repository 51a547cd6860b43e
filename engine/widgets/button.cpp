/*
 * Tracks the one finger that holds the button and turns that, with the interactable state, into a
 * tint. A press ends when that finger lifts or is cancelled, or when the button is switched off or
 * disabled. Clicks arrive separately and test the interactable state again before the listeners
 * run.
 */
#include "engine/widgets/button.h"

#include "engine/core/game_object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace eng {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) {
    pressed_ = false;
    pressingFinger_ = -1;
  }
  RefreshTint();
}

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

Graphic* Button::targetGraphic() const {
  if (!targetSet_) return gameObject().GetComponent<Graphic>();
  // A target on another object counts only while that object lives.
  return targetObject_ ? target_ : nullptr;
}

void Button::SetTargetGraphic(Graphic* graphic) {
  // Set for null too: a null target then means no tint, not a return to the graphic on the
  // button's own object.
  targetSet_ = true;
  target_ = graphic;
  targetObject_ = ObjectRef(graphic ? &graphic->gameObject() : nullptr);
  RefreshTint();
}

// Canvas groups above change their flag without telling the button, so the call from LateUpdate is
// what picks that up.
void Button::RefreshTint() {
  Graphic* target = targetGraphic();
  if (!target) return;
  if (!IsInteractable())
    target->SetStateTint(disabledColor_);
  else
    target->SetStateTint(pressed_ ? pressedColor_ : normalColor_);
}

void Button::Press() {
  if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  pressingFinger_ = eventData.pointerId;
  RefreshTint();
}

void Button::OnPointerUp(PointerEventData& eventData) {
  // While finger 0 holds the button, finger 1 going down and up changes nothing.
  if (eventData.pointerId != pressingFinger_) return;
  pressed_ = false;
  pressingFinger_ = -1;
  RefreshTint();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Press(); }

void Button::OnDisable() {
  pressed_ = false;
  pressingFinger_ = -1;
  RefreshTint();
}

}  // namespace eng
