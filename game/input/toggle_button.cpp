/*
 * Drives one picture button whose picture, tap handler and locked look are set independently, with
 * an unset widget skipped.
 */
#include "game/input/toggle_button.h"

#include "engine/core/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image_widget.h"

void ToggleButton::AddListner(std::function<void()> call) {
  if (button) button->onClick().AddListener(std::move(call));
}

void ToggleButton::SetTexture(bool isOn) {
  shownOn_ = isOn;
  if (renderImage) renderImage->SetSprite(isOn ? onTexture : offTexture);
}

void ToggleButton::SetInteractable(bool value) {
  // Without a canvas group the lock mark is left alone too, and IsInteractable keeps answering
  // true.
  if (!canvasGroup) return;
  canvasGroup->SetInteractable(value);
  canvasGroup->SetAlpha(value ? 1.0f : LOCKED_ALPHA);
  if (lockMark) lockMark->SetActive(!value);
}

bool ToggleButton::IsInteractable() const { return !canvasGroup || canvasGroup->interactable(); }
