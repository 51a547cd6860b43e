// The keyboard keys the engine knows, named as SDL names them ("Left", "Return", "Z",
// "Left Ctrl"), so scripts and logs use the names players see in other programs.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

// Back is the platform back key: Escape on a desktop, the back button on a phone.
enum class Key {
  Back,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Left, Right, Up, Down,
  Return, KeypadEnter, Space, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  Minus, Equals, Comma, Period, Slash,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftGui, RightGui,
};

inline constexpr int kKeyCount = static_cast<int>(Key::RightGui) + 1;

// Which modifier keys were held when a key event happened.
struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool gui = false;  // the Windows or Command key

  bool any() const { return shift || ctrl || alt || gui; }
  bool operator==(const KeyModifiers&) const = default;
};

// SDL's name of the key ("Escape" for Back).
std::string_view KeyName(Key key);
// The key with that name, ignoring case; "back" and "AC Back" are Back too.
std::optional<Key> KeyFromName(std::string_view name);
// Whether the key is one of the modifier keys, and which modifier it holds.
bool IsModifierKey(Key key);
KeyModifiers ModifierOf(Key key);

}  // namespace eng
