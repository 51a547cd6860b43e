// How a clue number's text fits its box and its strip: squeezed sideways so that digits of
// neighbouring numbers never touch, and, with large clue numbers on, grown with the board's
// zoom as far as the cells and the strip allow. Pure arithmetic, in the strip's own units.
#pragma once

namespace Gridlo {

// The clear room kept at each side of a number's box, as a share of its font size.
inline constexpr float CLUE_NUMBER_SIDE_GAP = 0.06f;

// The sideways scale, at most 1, that fits text `textWidth` wide into a box `boxWidth`
// wide while leaving CLUE_NUMBER_SIDE_GAP of `fontSize` clear at both sides.
float ClueNumberSqueeze(float textWidth, float boxWidth, float fontSize);

// What a line's numbers are scaled by with large clue numbers on, at `zoom`: the zoom
// itself, but never so far that a number (`numberThickness` across the line, at zoom 1)
// outgrows a cell (`cellSide` at zoom 1) or the line's numbers (`contentLength` along the
// strip) outgrow the strip (`stripLength`); never below 1.
float LargeClueGrowth(float zoom, float numberThickness, float cellSide, float contentLength, float stripLength);

}  // namespace Gridlo
