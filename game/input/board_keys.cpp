/*
 * Maps one key and its modifiers to a board action, testing the modifiers before the plain keys.
 */
#include "game/input/board_keys.h"

namespace Gridlo {

BoardKey MapBoardKey(eng::Key key, eng::KeyModifiers m) {
  // Ctrl on other systems is Command on a Mac.
  const bool command = m.ctrl || m.gui;
  // Settled before the plain keys so that Ctrl+Z cannot fall through to Z, which is the O button;
  // other combinations, such as Ctrl+X, do nothing.
  if (command) {
    if (key == eng::Key::Z) return m.shift ? BoardKey::Redo : BoardKey::Undo;
    if (key == eng::Key::Y) return BoardKey::Redo;
    return BoardKey::None;
  }
  if (m.alt) return BoardKey::None;
  switch (key) {
    case eng::Key::Left: return BoardKey::Left;
    case eng::Key::Right: return BoardKey::Right;
    case eng::Key::Down: return BoardKey::Down;
    case eng::Key::Up: return BoardKey::Up;
    case eng::Key::Z:
    case eng::Key::Space: return BoardKey::O;
    case eng::Key::X: return BoardKey::X;
    case eng::Key::Return:
    case eng::Key::KeypadEnter: return BoardKey::Center;
    case eng::Key::H: return BoardKey::Hint;
    default: return BoardKey::None;
  }
}

}  // namespace Gridlo
