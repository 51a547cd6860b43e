// A pressable widget: raises its click listeners when tapped while interactable, and
// tints its target graphic while pressed or while it cannot be used. It cannot be used
// when switched off or when any canvas group above it is not interactable.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/widgets/event_handlers.h"
#include "engine/widgets/event_list.h"
#include "engine/widgets/object_ref.h"

namespace eng {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerCancelHandler {
 public:
  EventList<>& onClick() { return onClick_; }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and the canvas groups above it together.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  // The graphic that shows the button's state; the graphic on the same object by default.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  Color normalColor() const { return normalColor_; }
  Color pressedColor() const { return pressedColor_; }
  Color disabledColor() const { return disabledColor_; }
  void SetNormalColor(Color c) { normalColor_ = c; }
  void SetPressedColor(Color c) { pressedColor_ = c; }
  void SetDisabledColor(Color c) { disabledColor_ = c; }

  // Presses the button from code, as a tap would.
  void Press();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  // A cancelled press lets the button go without a click.
  void OnPointerCancel(PointerEventData& eventData) override { OnPointerUp(eventData); }
  void OnEnable() override { RefreshTint(); }
  void LateUpdate() override { RefreshTint(); }
  void OnDisable() override;

 private:
  void RefreshTint();

  EventList<> onClick_;
  bool interactable_ = true;
  bool pressed_ = false;
  int pressingFinger_ = -1;
  bool targetSet_ = false;
  ObjectRef targetObject_;
  Graphic* target_ = nullptr;
  Color normalColor_ = Color::White();
  Color pressedColor_ = Color::FromBytes(200, 200, 200);
  Color disabledColor_ = Color::FromBytes(200, 200, 200, 128);
};

}  // namespace eng
