// Runs the built gridlo program headless on a script in a fresh data folder and hands back
// its exit code, its error output and the state it dumped.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/temp_folder.h"

namespace gridlo::testing {

struct GameRun {
  int exitCode = -1;  // -1: killed for hanging
  std::string errors;
  nlohmann::json state;  // null when the script wrote none
};

// The script runs in `work` (its relative files land there); `data` is `work/data`. An
// option among `extraArguments` replaces the default one.
// A run that takes longer than `timeoutSeconds` is killed and reported as hanging.
GameRun RunGridlo(const eng::testing::TempFolder& work, const std::string& script,
              const std::vector<std::string>& extraArguments = {}, int timeoutSeconds = 60);

// As RunGridlo, but once the file `marker` (relative to `work`) appears, the program is sent
// `signalNumber`, as a system shutting it down would.
GameRun RunGridloAndSignal(const eng::testing::TempFolder& work, const std::string& script,
                           const std::vector<std::string>& extraArguments, const std::string& marker,
                           int signalNumber, int timeoutSeconds = 60);

// What most tests play: the splash, the opening page, a dump of the state, the end.
inline constexpr const char* kToOpeningPage = "wait 3\nstate state.json\nquit\n";

}  // namespace gridlo::testing
