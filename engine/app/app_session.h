// One run of a game, set up once and then driven a frame at a time: the desktop's loop calls
// Step until it says the run is over, the browser calls it from its animation frames.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/app_runner.h"
#include "engine/core/input.h"

namespace eng {

// The exit code of a bad command line, script or set-up.
inline constexpr int kSetupFailed = 2;

class AppSession {
 public:
  // Folders, preferences, resources, language and seed; a window with the GPU renderer, or
  // the headless software renderer with the simulated audio device; the engine with its
  // tweens, audio, fonts, event system and widget draw pass; the game's services and
  // scenes. The error says what could not be set up.
  struct Started {
    std::unique_ptr<AppSession> session;  // none when the run could not start
    std::string error;
    int exitCode = 0;  // 2 for a bad set-up or script, 3 for unusable content
    static Started Failed(std::string why, int code = kSetupFailed) { return {nullptr, std::move(why), code}; }
  };
  static Started Start(const LaunchOptions& options, const GameDescription& game);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // One frame: the window's events (or the script's next ones), then the engine's frame.
  // False once the game has quit or the script has ended; the frame is not run then.
  bool Step();
  // Sleeps until the next frame is due or an event arrives (the desktop's loop; the browser
  // calls Step from its own frames instead).
  void WaitForNextFrame();
  // Whether the last frame drew nothing new while nothing animates or loads: a page that
  // has settled and waits for the player.
  bool IsStill() const;
  // An event from outside the window's own queue (the browser's page events).
  void Post(const InputEvent& event);
  // What a state dump shows: the engine's part and the game's.
  nlohmann::ordered_json State() const;
  // Ends the run: preferences not yet written are flushed. The exit code: 0, 2 for a failed
  // script, or the engine's own (3 for unusable content). Later calls give the same code.
  int Finish();

 private:
  struct Parts;
  AppSession(const LaunchOptions& options, const GameDescription& game);
  // The engine's screen density from the launch option, the run's kind and the display.
  void FollowScreenDpi();

  LaunchOptions options_;
  GameDescription game_;
  std::unique_ptr<Parts> parts_;
  bool finished_ = false;
  int exitCode_ = 0;
};

}  // namespace eng
