/*
 * Turns each frame's key events into presses on the page's on-screen controls. A key for a held
 * control is recorded in heldBy when it goes down, and its release is played from that record
 * rather than from a new mapping. Undo, redo and hint act once on key down and leave no record.
 */
#include "game/input/keyboard_controller.h"

#include "engine/core/engine.h"
#include "engine/widgets/button.h"
#include "game/app/popup_mgr.h"
#include "game/input/gridlo_controller.h"
#include "game/board/hint_controller.h"
#include "game/board/undo_controller.h"
#include "game/input/pad_event.h"
#include "game/input/press_checker.h"
#include "game/input/setting_controller.h"

namespace Gridlo {
namespace {

// A button the player can see and use now.
void PressIfShown(eng::Button* button) {
  if (button && button->gameObject().activeInHierarchy()) button->Press();
}

}  // namespace

bool KeyboardController::Blocked() const {
  // A missing controller blocks the keys, whereas a missing settings panel or popup manager counts
  // as closed.
  if (!gridloController || !gridloController->isPlaying) return true;
  eng::Engine& engine = eng::Engine::Current();
  const auto* settings = engine.FindObjectOfType<SettingController>();
  if (settings && settings->IsShowing) return true;
  const auto* popups = engine.FindObjectOfType<PopupMgr>();
  return popups && popups->GetOpenPopupCount() > 0;
}

void KeyboardController::Update() {
  for (const eng::KeyEvent& e : eng::Engine::Current().input().keyEvents()) {
    if (e.repeat) continue;  // the pad repeats on its own timer
    auto& held = heldBy[static_cast<std::size_t>(e.key)];
    if (!e.down) {
      // Releases are handled before Blocked() is asked, so a control held when a popup opens is
      // still let go when its key comes up.
      if (held != BoardKey::None) Hold(held, false);
      held = BoardKey::None;
      continue;
    }
    const BoardKey key = MapBoardKey(e.key, e.modifiers);
    if (key == BoardKey::None || Blocked()) continue;
    if (IsHeldBoardKey(key)) {
      held = key;
      Hold(key, true);
    } else {
      Once(key);
    }
  }
}

void KeyboardController::Hold(BoardKey key, bool down) {
  PressChecker* checker = key == BoardKey::O   ? oButtonPressChecker
                          : key == BoardKey::X ? xButtonPressChecker
                          : key == BoardKey::Center ? centerButtonPressChecker
                                                    : nullptr;
  if (checker) {
    down ? checker->Press() : checker->Release();
    return;
  }
  // Relies on the four directions standing together in BoardKey from Left on, in the order of
  // padEvents; a key outside that range gives an index the next line turns away.
  const int index = static_cast<int>(key) - static_cast<int>(BoardKey::Left);
  if (index < 0 || index >= 4) return;
  if (PadEvent* pad = padEvents[static_cast<std::size_t>(index)]) down ? pad->Press() : pad->Release();
}

void KeyboardController::Once(BoardKey key) {
  if (!gridloController) return;
  UndoController* undo = gridloController->GetUndoController();
  switch (key) {
    case BoardKey::Undo:
      if (undo) PressIfShown(undo->undoButton);
      break;
    case BoardKey::Redo:
      if (undo) PressIfShown(undo->redoButton);
      break;
    case BoardKey::Hint:
      if (HintController* hint = gridloController->GetHintController()) PressIfShown(hint->button);
      break;
    default:
      break;
  }
}

// Emptying each slot means that the real key-up arriving later finds None and does not release the
// control a second time.
void KeyboardController::ReleaseAll() {
  for (auto& held : heldBy) {
    if (held != BoardKey::None) Hold(held, false);
    held = BoardKey::None;
  }
}

}  // namespace Gridlo
