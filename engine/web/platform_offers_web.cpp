// What a browser page offers around the game: the screen's wake lock, held by the page's
// script (engine/web/pre.js), and no store page.
#include <emscripten/emscripten.h>

#include "engine/platform/app_control.h"

namespace eng {
namespace {

bool g_keptAwake = false;

EM_JS(void, AskPageToKeepScreenAwake, (bool awake), {
  if (Module['gridloKeepScreenAwake']) Module['gridloKeepScreenAwake'](awake);
});

}  // namespace

void KeepScreenAwake(bool awake) {
  if (awake == g_keptAwake) return;
  g_keptAwake = awake;
  AskPageToKeepScreenAwake(awake);
}

bool IsScreenKeptAwake() { return g_keptAwake; }

bool HasStorePage() { return false; }

}  // namespace eng
