// What a key does on the play page: the arrows are the pad's directions, Z or Space the O
// button, X the X button, Enter the centre button; Ctrl+Z undoes, Ctrl+Y or Ctrl+Shift+Z
// redoes, H asks for a hint. (Escape is the back key everywhere.)
#pragma once

#include "engine/core/keys.h"

namespace Gridlo {

enum class BoardKey { None, Left, Right, Down, Up, O, X, Center, Undo, Redo, Hint };

BoardKey MapBoardKey(eng::Key key, eng::KeyModifiers modifiers);

// Keys held down to act (directions and the marking buttons); the others act once.
constexpr bool IsHeldBoardKey(BoardKey key) { return key >= BoardKey::Left && key <= BoardKey::Center; }

}  // namespace Gridlo
