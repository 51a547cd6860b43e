// What the desktop offers around the game: the screen kept on through SDL, and a store page.
#include <SDL2/SDL_video.h>

#include "engine/platform/app_control.h"

namespace eng {
namespace {
bool g_keptAwake = false;
}  // namespace

void KeepScreenAwake(bool awake) {
  g_keptAwake = awake;
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool IsScreenKeptAwake() { return g_keptAwake; }

bool HasStorePage() { return true; }

}  // namespace eng
