// `gridlo --import FILE`: adds one puzzle to My puzzles without opening the game. Prints
// the verdict on standard output and, when refused, the reason on standard error.
#pragma once

#include <string>

#include "engine/app/launch_options.h"

namespace Gridlo {

inline constexpr int kImportedExitCode = 0;
inline constexpr int kImportRefusedExitCode = 2;

// The data folder is `--data-dir` or the player's own (from the organization and
// application names); exit code 0 when the puzzle is in My puzzles afterwards (imported now
// or before), 2 when it was refused or the folder cannot be used.
int RunImportCommand(const eng::LaunchOptions& options, const std::string& organization, const std::string& application);

}  // namespace Gridlo
