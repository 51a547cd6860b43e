// gridlo-sheet: a contact sheet of the built stages for people who make puzzles.
#include <iostream>
#include <string>
#include <vector>

#include "tools/contact_sheet/sheet_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return puzzle_tool::RunSheetTool(args, std::cout, std::cerr);
}
