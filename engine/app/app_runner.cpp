/*
 * Turns a command line into an exit code: help and import end early, anything else starts a
 * session and hands it to the frame loop.
 */
#include "engine/app/app_runner.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/app/app_session.h"
#include "engine/app/run_loop.h"

namespace eng {

int RunApp(const LaunchOptions& options, const GameDescription& game) {
  AppSession::Started started = AppSession::Start(options, game);
  // The failed start picks the exit code, so a missing font gives 3.
  if (!started.session) {
    std::fprintf(stderr, "%s: %s\n", game.application.c_str(), started.error.c_str());
    return started.exitCode;
  }
  return RunLoop(std::move(started.session));
}

int RunFromCommandLine(int argc, const char* const* argv, const GameDescription& game) {
  const char* program = argc > 0 ? argv[0] : "gridlo";
  // On this path `showHelp` and `importFile` are not checked here; the game starts regardless.
  if (!LaunchOptionFaultsEndTheRun()) {
    // With `argc` 0 the range is empty instead of starting past its end.
    std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunApp(ParseLaunchOptionsLeniently(arguments), game);
  }
  auto options = ParseLaunchOptions(argc, argv);
  if (!options) {
    // Printed as a C string, so the usage text must be null-terminated.
    std::fprintf(stderr, "%s: %s\n%s", program, options.error().message.c_str(), kLaunchUsage.data());
    return kSetupFailed;
  }
  if (options.value().showHelp) {
    std::fputs(kLaunchUsage.data(), stdout);
    return 0;
  }
  if (!options.value().importFile.empty()) {
    if (game.importFile) return game.importFile(options.value());
    std::fprintf(stderr, "%s: --import: this program imports nothing\n", program);
    return kSetupFailed;
  }
  return RunApp(options.value(), game);
}

}  // namespace eng
