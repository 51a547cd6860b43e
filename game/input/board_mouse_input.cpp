/*
 * Turns mouse events from the board's event trigger into tool swaps, pans and zooms. A right press
 * flips the checker's tool and sets `swapped`; the release, a cancel or disabling the component
 * flips it back through RestoreTool. Middle drags and the wheel go straight to the scroll area and
 * leave the tool alone.
 */
#include "game/input/board_mouse_input.h"

#include "engine/core/game_object.h"
#include "engine/widgets/event_trigger.h"
#include "game/board/gridlo_checker.h"
#include "game/input/gridlo_controller.h"
#include "game/catalogue/storage_controller.h"
#include "game/input/picture_scroll_area.h"
#include "game/input/wheel_zoom.h"

namespace Gridlo {

void BoardMouseInput::Initialize() {
  if (initialized) return;
  // Guards against adding the listeners twice, which would handle one drag or wheel step two
  // times.
  initialized = true;
  auto* trigger = gameObject().GetOrAddComponent<eng::EventTrigger>();
  eng::EventTrigger::Entry press;
  press.eventID = eng::PointerEventType::PointerDown;
  press.callback.AddListener([this](eng::PointerEventData& e) { OnPress(e); });
  trigger->triggers().insert(trigger->triggers().begin(), std::move(press));
  trigger->Add(eng::PointerEventType::PointerUp, [this](eng::PointerEventData& e) { OnRelease(e); });
  trigger->Add(eng::PointerEventType::PointerCancel, [this](eng::PointerEventData& e) { OnRelease(e); });
  trigger->Add(eng::PointerEventType::Drag, [this](eng::PointerEventData& e) { OnDrag(e); });
  trigger->Add(eng::PointerEventType::Scroll, [this](eng::PointerEventData& e) { OnScroll(e); });
}

// A press that the stage play controller will turn into a new stroke.
bool BoardMouseInput::CanStartGesture() const {
  if (!gridloController || !gridloController->isPlaying) return false;
  // Touch, Zoom and Move are refused, because a gesture is already under way in them.
  const auto state = gridloController->GetState();
  return state == GridloController::State::None || state == GridloController::State::Pad;
}

void BoardMouseInput::OnPress(const eng::PointerEventData& eventData) {
  // `swapped` blocks a second press before the release; it would flip the tool back while the flag
  // still promised one more flip.
  if (eventData.button != eng::PointerButton::Secondary || swapped || !CanStartGesture()) return;
  GridloChecker* checker = gridloController->GetGridloChecker();
  if (!checker) return;
  checker->SetColorFill(!checker->UseColorFill());
  swapped = true;
}

void BoardMouseInput::OnRelease(const eng::PointerEventData& eventData) {
  // Cancel events arrive here as well. Letting go of another button must not end the right
  // button's stroke.
  if (eventData.button == eng::PointerButton::Secondary) RestoreTool();
}

void BoardMouseInput::RestoreTool() {
  if (!swapped) return;
  // Clearing the flag first makes a second call harmless, for example OnDisable after a normal
  // release.
  swapped = false;
  if (gridloController && gridloController->GetGridloChecker()) {
    GridloChecker* checker = gridloController->GetGridloChecker();
    checker->SetColorFill(!checker->UseColorFill());
  }
}

void BoardMouseInput::OnDrag(const eng::PointerEventData& eventData) {
  if (eventData.button != eng::PointerButton::Middle || !scrollArea) return;
  // Panning asks only whether a stage is being played, so it works during a stroke and with
  // zooming turned off.
  if (gridloController && gridloController->isPlaying) scrollArea->UpdateMove(eventData.delta);
}

void BoardMouseInput::OnScroll(const eng::PointerEventData& eventData) {
  // The wheel is ignored during a stroke, since zooming would shift the cells under the pointer.
  if (!scrollArea || !StorageController::UseZoom() || !CanStartGesture()) return;
  const float scale =
      WheelZoomScale(scrollArea->CurrentScale(), eventData.scrollSteps, scrollArea->minZoom, scrollArea->maxZoom);
  scrollArea->ZoomAround(eventData.position, scale);
}

}  // namespace Gridlo
