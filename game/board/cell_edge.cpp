/*
 * Turns colours into 8-bit channels, leaving alpha out, and compares their contrast ratios to
 * decide whether a cell needs an edge and in which ink.
 */
#include "game/board/cell_edge.h"

#include <algorithm>
#include <cmath>

#include "nonogram/colour_contrast.h"

namespace Gridlo {
namespace {

nonogram::Rgb Bytes(eng::Color c) {
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b)};
}

}  // namespace

// Whole division, then a clamp: 10 cells give 51, held to 16; 40 give 12; 200 give 2, raised to 4.
// Zero cells take 16 without dividing.
int CellEdgeResolution(int cells) { return std::clamp(cells > 0 ? 512 / cells : 16, 4, 16); }

bool NeedsCellEdge(eng::Color cell, eng::Color emptyCell, eng::Color page) {
  const nonogram::Rgb colour = Bytes(cell);
  return nonogram::ContrastRatio(colour, Bytes(emptyCell)) < nonogram::kMinCellContrast ||
         nonogram::ContrastRatio(colour, Bytes(page)) < nonogram::kMinCellContrast;
}

eng::Color CellEdgeColor(eng::Color cell) {
  const nonogram::Rgb colour = Bytes(cell);
  return nonogram::ContrastRatio(colour, Bytes(CELL_EDGE_DARK)) >= nonogram::ContrastRatio(colour, Bytes(CELL_EDGE_LIGHT))
             ? CELL_EDGE_DARK
             : CELL_EDGE_LIGHT;
}

}  // namespace Gridlo
