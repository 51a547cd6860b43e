#include "game/input/pad_event.h"

#include "engine/core/game_object.h"
#include "engine/widgets/event_trigger.h"

#include "game/support/sprite_swap.h"

namespace Gridlo {

void PadEvent::Awake() {
  auto* trigger = gameObject().GetOrAddComponent<eng::EventTrigger>();
  trigger->Add(eng::PointerEventType::PointerDown, [this](eng::PointerEventData&) { Press(); });
  trigger->Add(eng::PointerEventType::PointerUp, [this](eng::PointerEventData&) { Release(); });
  // A finger taken away (a pause) lets go too; nothing marks on a release anyway.
  trigger->Add(eng::PointerEventType::PointerCancel, [this](eng::PointerEventData&) { Release(); });
}

void PadEvent::SetSprite(bool active) {
  if (spriteSwap) spriteSwap->SetSprite(active);
}

void PadEvent::Press() {
  if (held) return;  // a finger and a key on one button press it once
  held = true;
  OnPointerDown(this);
}

void PadEvent::Release() {
  if (!held) return;
  held = false;
  OnPointerUp(this);
}

}  // namespace Gridlo
