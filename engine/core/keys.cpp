/*
 * Translates between keys and their names through one table indexed by the enum value, and maps
 * left and right modifier keys to a shared flag. Name lookup ignores ASCII case and scans the
 * table in order, after trying two extra spellings of Back.
 */
#include "engine/core/keys.h"

#include <array>

namespace eng {
namespace {

// The order must match the Key enum exactly: Key::Back is 0 and reads "Escape", Key::A is 1 and
// reads "A". A key added in the enum needs its name at the same place here.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Escape",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down",
    "Return", "Keypad Enter", "Space", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "-", "=", ",", ".", "/",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt", "Left GUI", "Right GUI",
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

std::string_view KeyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
  // These aliases are not in the table, which knows Back only as "Escape".
  if (SameNoCase(name, "back") || SameNoCase(name, "AC Back")) return Key::Back;
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (SameNoCase(name, kNames[i])) return static_cast<Key>(i);
  return std::nullopt;
}

KeyModifiers ModifierOf(Key key) {
  switch (key) {
    case Key::LeftShift:
    case Key::RightShift:
      return {.shift = true};
    case Key::LeftCtrl:
    case Key::RightCtrl:
      return {.ctrl = true};
    case Key::LeftAlt:
    case Key::RightAlt:
      return {.alt = true};
    case Key::LeftGui:
    case Key::RightGui:
      return {.gui = true};
    // Other keys give no flags, which is how IsModifierKey tells them apart.
    default:
      return {};
  }
}

bool IsModifierKey(Key key) { return ModifierOf(key).any(); }

}  // namespace eng
