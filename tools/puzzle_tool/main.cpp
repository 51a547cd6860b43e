// gridlo-puzzle: the command-line tool for people who make puzzles.
#include <iostream>
#include <string>
#include <vector>

#include "tools/puzzle_tool/commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return puzzle_tool::RunPuzzleTool(args, std::cout, std::cerr);
}
