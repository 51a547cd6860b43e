#include "engine/app/app_runner.h"

#include <cstdio>

#include "engine/app/app_session.h"
#include "engine/app/run_loop.h"

namespace eng {

int RunApp(const LaunchOptions& options, const GameDescription& game) {
  auto session = AppSession::Start(options, game);
  if (!session) {
    std::fprintf(stderr, "%s: %s\n", game.application.c_str(), session.error().message.c_str());
    return kSetupFailed;
  }
  return RunLoop(std::move(session).value());
}

int RunFromCommandLine(int argc, const char* const* argv, const GameDescription& game) {
  const char* program = argc > 0 ? argv[0] : "gridlo";
  auto options = ParseLaunchOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%s", program, options.error().message.c_str(), kLaunchUsage.data());
    return kSetupFailed;
  }
  if (options.value().showHelp) {
    std::fputs(kLaunchUsage.data(), stdout);
    return 0;
  }
  return RunApp(options.value(), game);
}

}  // namespace eng
