/*
 * Runs one puzzle import from the command line against the store in the resolved data folder, then
 * turns the outcome into printed lines and an exit code.
 */
#include "game/start/import_command.h"

#include <cstdio>

#include "engine/platform/data_folder.h"
#include "game/catalogue/puzzle_import.h"

namespace Gridlo {

int RunImportCommand(const eng::LaunchOptions& options, const std::string& organization, const std::string& application) {
  auto folder = eng::DataFolder::Resolve(options.dataDir, organization, application);
  if (!folder) {
    std::fprintf(stderr, "gridlo: --import: %s\n", folder.error().message.c_str());
    return kImportRefusedExitCode;
  }
  MyPuzzleStore store(folder.value());
  store.Load();
  const ImportOutcome outcome = ImportPuzzleFile(store, options.importFile);
  std::printf("%s\n", outcome.verdict.c_str());
  // The verdict is tested beside the flag so that repeating an import also exits with 0 and sends
  // its message to standard output.
  if (outcome.imported || outcome.verdict == "already-imported") {
    std::printf("%s\n", outcome.message.c_str());
    return kImportedExitCode;
  }
  std::fprintf(stderr, "%s\n", outcome.message.c_str());
  return kImportRefusedExitCode;
}

}  // namespace Gridlo
