// The tutorial's guided steps as boards. Each guided page (one that waits for clue lines)
// starts from the board its text describes: the lines of the guided pages before it as the
// picture has them, coloured or crossed, and nothing else, so practice strokes and slips
// of earlier pages can never make a step impossible. A guided page is done when its lines
// are marked as the picture has them, crosses included, as its words ask. After a stroke,
// what keeps the page's lines from that is named, so the player knows what to change.
#pragma once

#include <functional>
#include <string>

namespace HowToSteps {

// Whether the picture colours cell (x, y), y counted from the bottom row.
using Solution = std::function<bool(int x, int y)>;

// Whether `page` waits for clue lines (pages before it only wait for a stroke).
bool IsGuided(int page);

// The progress text (one digit per cell, row by row from the bottom) of the board `page`
// starts from.
std::string StartBoard(int page, int width, int height, const Solution& solution);

// Whether every cell of the lines `page` names is marked as the picture has it.
bool StepDone(int page, const std::string& progress, int width, int height, const Solution& solution);

enum class Advice {
  None,
  EraseColour,  // a coloured cell of the page's lines stays empty in the picture
  ClearCross,   // a cross of the page's lines sits on a cell of the picture
  AddCross,     // every cell of the picture is coloured, an empty one still wants its cross
};

// What the player should change on `page`, given the board's progress text.
Advice AdviceFor(int page, const std::string& progress, int width, int height, const Solution& solution);

// The localized text that tells the player how to mend it; empty for None.
std::string AdviceTextKey(Advice advice);

}  // namespace HowToSteps
