// The browser owns the loop: each animation frame runs one step of the session, and main
// returns to the page at once. The page's own events reach the game through the functions
// below, exported to the page's script (engine/web/pre.js).
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "engine/app/idle_wait.h"
#include "engine/app/run_loop.h"
#include "engine/platform/later_files.h"

namespace eng {
namespace {

std::unique_ptr<AppSession>& Running() {
  static std::unique_ptr<AppSession> session;
  return session;
}

// The page decides what an ended run leaves behind (engine/web/shell.html): a page cannot
// close itself, and a black canvas would look frozen.
EM_JS(void, TellPageGameEnded, (int exitCode), {
  if (Module['onGameEnded']) Module['onGameEnded'](exitCode);
});

// The first page has settled and takes touches: the page may now use the connection for
// what can wait (filling the offline cache).
EM_JS(void, TellPageGameSettled, (), {
  if (Module['onGameSettled']) Module['onGameSettled']();
});

void StepFrame(void*) {
  if (!Running()) return;
  if (!Running()->Step()) {
    emscripten_cancel_main_loop();
    TellPageGameEnded(Running()->Finish());
    return;
  }
  static int stillFrames = 0;
  if (stillFrames > kStillFramesBeforeIdle) return;
  stillFrames = Running()->IsStill() ? stillFrames + 1 : 0;
  if (stillFrames > kStillFramesBeforeIdle) {
    LaterFiles::Shared().FetchAhead();
    TellPageGameSettled();
  }
}

}  // namespace

int RunLoop(std::unique_ptr<AppSession> session) {
  Running() = std::move(session);
  // 0 frames a second: the browser's animation frames; true: main unwinds here and never
  // returns, so the page keeps the run.
  emscripten_set_main_loop_arg(StepFrame, nullptr, 0, true);
  return 0;
}

bool LaunchOptionFaultsEndTheRun() { return false; }

}  // namespace eng

extern "C" {

// A hidden page gets no animation frames: the pause runs here at once (the game stores the
// board, the preferences are written), before the page's script stores the files.
EMSCRIPTEN_KEEPALIVE void gridlo_page_hidden() {
  auto& session = eng::Running();
  if (!session) return;
  session->Post(eng::InputEvent{eng::AppEvent::Pause});
  session->Step();
}

EMSCRIPTEN_KEEPALIVE void gridlo_page_shown() {
  if (eng::Running()) eng::Running()->Post(eng::InputEvent{eng::AppEvent::Resume});
}

// The phone's back gesture, which the page turns into the game's back key.
EMSCRIPTEN_KEEPALIVE void gridlo_back_key() {
  auto& session = eng::Running();
  if (!session) return;
  session->Post(eng::KeyEvent{eng::Key::Back, true});
  session->Post(eng::KeyEvent{eng::Key::Back, false});
}

// The state dump as JSON text, for the browser test. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* gridlo_state_json() {
  static std::string text;
  text = eng::Running() ? eng::Running()->State().dump() : "null";
  return text.c_str();
}

}  // extern "C"
