// The commands of gridlo-puzzle, runnable in-process for the tests.
//
//   clues PICTURE.png [--rect X,Y,W,H]   the clues of a picture, as a .non text
//   solve FILE [--rect X,Y,W,H] [--max-seconds S]
//                                        solution grid, verdict and line passes of a .non
//                                        file or a picture; the search gives up after S
//                                        seconds (10) with the verdict unknown
//   check RESOURCE_DIR                   every rule the game relies on, a table per chapter
//
// The contact sheet of the stages' pictures is gridlo-sheet's (tools/contact_sheet), which
// draws text and so links the engine's renderer.
//
// Exit codes: 0 done, 1 the check found faults, 2 bad command line or unusable input.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace puzzle_tool {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFaults = 1;
inline constexpr int kExitBadInput = 2;

// `args` leave out the program's name.
int RunPuzzleTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace puzzle_tool
