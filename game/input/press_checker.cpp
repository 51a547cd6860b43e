#include "game/input/press_checker.h"

#include "engine/core/game_object.h"
#include "engine/widgets/event_trigger.h"

namespace Gridlo {

void PressChecker::Awake() {
  auto* trigger = gameObject().GetOrAddComponent<eng::EventTrigger>();
  trigger->Add(eng::PointerEventType::PointerDown, [this](eng::PointerEventData&) { Press(); });
  trigger->Add(eng::PointerEventType::PointerUp, [this](eng::PointerEventData&) { Release(); });
  // A finger taken away (a pause) lets go too; nothing marks on a release anyway.
  trigger->Add(eng::PointerEventType::PointerCancel, [this](eng::PointerEventData&) { Release(); });
}

void PressChecker::Press() {
  if (isPressing) return;  // a finger and a key on one button press it once
  isPressing = true;
  OnPointerDown();
}

void PressChecker::Release() {
  if (!isPressing) return;
  isPressing = false;
  OnPointerUp();
}

}  // namespace Gridlo
