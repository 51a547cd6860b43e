// The gridlo program: reads the command line and runs the game.
#include <cstdio>

#include "engine/platform/app_runner.h"
#include "engine/platform/launch_options.h"
#include "scenes/gridlo_game.h"

int main(int argc, char** argv) {
  auto options = eng::ParseLaunchOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "gridlo: %s\n%s", options.error().message.c_str(), eng::kLaunchUsage.data());
    return 2;
  }
  if (options.value().showHelp) {
    std::fputs(eng::kLaunchUsage.data(), stdout);
    return 0;
  }
  return eng::RunApp(options.value(), scenes::MakeGridloGame());
}
