// The command line of gridlo-sheet, runnable in-process for the tests:
//
//   gridlo-sheet RESOURCE_DIR OUT.png [--chapter N]
//
// Exit codes as the puzzle tool's: 0 done, 2 bad command line or unusable input.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace puzzle_tool {

// `args` leave out the program's name.
int RunSheetTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace puzzle_tool
