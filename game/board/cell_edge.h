// Which coloured cells get a drawn edge: those whose colour stands out less than 3:1 (by
// relative luminance) from an empty cell or from the page around the board, and the edge's
// colour, the one of dark ink or white that stands out more from the cell.
#pragma once

#include "engine/core/color.h"

namespace Gridlo {

// Edge-picture pixels per cell side on a board whose longer side is `cells`; the edge is
// one of them: a sixteenth of a cell, coarser on big boards so the picture stays small.
int CellEdgeResolution(int cells);
inline constexpr eng::Color CELL_EDGE_DARK = eng::Color::FromBytes(24, 22, 34);
inline constexpr eng::Color CELL_EDGE_LIGHT = eng::Color::FromBytes(255, 255, 255);

bool NeedsCellEdge(eng::Color cell, eng::Color emptyCell, eng::Color page);
eng::Color CellEdgeColor(eng::Color cell);

}  // namespace Gridlo
