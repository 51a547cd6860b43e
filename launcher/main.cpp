// gridlo: the game.
#include "engine/app/app_runner.h"
#include "scenes/gridlo_game.h"

// Returns the engine runner's result as the process exit code.
int main(int argc, char** argv) { return eng::RunFromCommandLine(argc, argv, scenes::MakeGridloGame()); }
