/*
 * Compares the board's progress text with the picture along the clue lines a page names. LineCells
 * turns those lines into cell indexes, on which StartBoard, StepDone and AdviceFor all work.
 * Progress must hold exactly width * height digits; any other length is neither done nor given
 * advice.
 */
#include "game/ui/how_to_steps.h"

#include <vector>

#include "game/board/cell.h"
#include "game/ui/how_to_lines.h"

namespace HowToSteps {
namespace {

using Gridlo::CellState;

char Digit(CellState state) { return static_cast<char>('0' + static_cast<int>(state)); }

// Every cell index of the lines `page` names.
std::vector<int> LineCells(int page, int width, int height) {
  std::vector<int> cells;
  const auto& table = HowToLines::Table();
  if (page < 0 || page >= static_cast<int>(table.size())) return cells;
  for (const Gridlo::CellIndex& line : table[static_cast<std::size_t>(page)]) {
    // A negative or too large coordinate names no line. On a 5 by 5 board x = 1 gives cells 1, 6,
    // 11, 16 and 21; a cell where two lines cross is listed twice, which changes no result.
    if (line.x >= 0 && line.x < width)
      for (int y = 0; y < height; ++y) cells.push_back(line.x + y * width);
    if (line.y >= 0 && line.y < height)
      for (int x = 0; x < width; ++x) cells.push_back(x + line.y * width);
  }
  return cells;
}

}  // namespace

bool IsGuided(int page) {
  const auto& table = HowToLines::Table();
  if (page < 0 || page >= static_cast<int>(table.size())) return false;
  for (const Gridlo::CellIndex& line : table[static_cast<std::size_t>(page)])
    if (line.x >= 0 || line.y >= 0) return true;
  return false;
}

std::string StartBoard(int page, int width, int height, const Solution& solution) {
  std::string board(static_cast<std::size_t>(width * height), Digit(CellState::None));
  // Only pages before this one are filled in, so its own lines start blank except where they cross
  // earlier ones.
  for (int earlier = 0; earlier < page; ++earlier) {
    if (!IsGuided(earlier)) continue;
    for (int cell : LineCells(earlier, width, height))
      board[static_cast<std::size_t>(cell)] =
          Digit(solution(cell % width, cell / width) ? CellState::Color : CellState::Cross);
  }
  return board;
}

bool StepDone(int page, const std::string& progress, int width, int height, const Solution& solution) {
  if (progress.size() != static_cast<std::size_t>(width * height)) return false;
  for (int cell : LineCells(page, width, height)) {
    const bool inPicture = solution(cell % width, cell / width);
    if (progress[static_cast<std::size_t>(cell)] != Digit(inPicture ? CellState::Color : CellState::Cross)) return false;
  }
  return true;
}

Advice AdviceFor(int page, const std::string& progress, int width, int height, const Solution& solution) {
  if (progress.size() != static_cast<std::size_t>(width * height)) return Advice::None;
  bool wrongCross = false, colourMissing = false, crossMissing = false;
  for (int cell : LineCells(page, width, height)) {
    const char mark = progress[static_cast<std::size_t>(cell)];
    const bool inPicture = solution(cell % width, cell / width);
    // A wrongly coloured cell outranks all other advice, so the search ends here; the other
    // findings need the whole pass.
    if (mark == Digit(CellState::Color) && !inPicture) return Advice::EraseColour;
    wrongCross = wrongCross || (mark == Digit(CellState::Cross) && inPicture);
    colourMissing = colourMissing || (mark == Digit(CellState::None) && inPicture);
    crossMissing = crossMissing || (mark == Digit(CellState::None) && !inPicture);
  }
  if (wrongCross) return Advice::ClearCross;
  // Crosses are asked for only once the colouring is complete. If a row wants cells 0 to 2
  // coloured, blanks at 3 and 4 give AddCross, but a blank at 2 as well gives None.
  return !colourMissing && crossMissing ? Advice::AddCross : Advice::None;
}

std::string AdviceTextKey(Advice advice) {
  switch (advice) {
    case Advice::None: return "";
    case Advice::EraseColour: return "howto_fix_erase";
    case Advice::ClearCross: return "howto_fix_cross";
    case Advice::AddCross: return "howto_fix_add_cross";
  }
  return "";
}

}  // namespace HowToSteps
