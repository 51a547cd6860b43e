/*
 * Text goes through SDL's clipboard while its video subsystem runs, with a process-wide string as
 * the fallback.
 */
#include "engine/platform/clipboard.h"

#include <SDL2/SDL.h>

namespace eng {
namespace {

std::string& OwnCopy() {
  static std::string text;
  return text;
}

bool SystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Clipboard::Text() {
  if (!SystemClipboard()) return OwnCopy();
  char* text = SDL_GetClipboardText();
  // Copied first, because SDL's buffer must be released with SDL_free.
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy.empty() ? OwnCopy() : copy;
}

bool Clipboard::SetText(const std::string& text) {
  OwnCopy() = text;
  return SystemClipboard() && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace eng
