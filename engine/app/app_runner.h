// Runs a game: sets up the folders, preferences and resources of the run, the engine
// with its tweens, audio, fonts and widgets, a window or the headless renderer, and the
// frame loop, optionally driven by an automation script.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/app/launch_options.h"

namespace eng {

struct GameDescription {
  std::string title = "Game";
  std::string organization = "game";  // names the per-user data folder
  std::string application = "game";
  std::string firstScene;
  // A folder every copy of the game's resources holds: a resource folder without it (an
  // empty one, a wrong path) is refused at once rather than played without content.
  std::string resourceMarker;
  // Registers the game's scenes with the engine before the first one loads.
  std::function<void(Engine&)> registerScenes;
  // Adds the game's own state to a state dump.
  std::function<void(nlohmann::ordered_json&)> describeState;
  // Called once the engine runs, before any scene loads: for the game's services.
  std::function<void(Engine&, const LaunchOptions&)> configure;
  // `--import FILE`: runs instead of the game, without a window; gives the exit code.
  std::function<int(const LaunchOptions&)> importFile;
};

// The exit code of the run: 0, the engine's exit code, or 2 for a bad script or set-up.
int RunApp(const LaunchOptions& options, const GameDescription& game);

// A program's main: parses the command line (usage on a bad one or on --help), then runs.
int RunFromCommandLine(int argc, const char* const* argv, const GameDescription& game);

}  // namespace eng
