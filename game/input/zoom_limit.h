// How far the board zooms in: far enough that a cell is as wide as a fingertip on the
// device, and never less than double.
#pragma once

namespace Gridlo {

// A fingertip's width: a cell this wide can be hit without a neighbour.
inline constexpr float FINGER_CELL_MILLIMETRES = 7.0f;
// Every board zooms at least this far, however large its cells are already.
inline constexpr float SMALLEST_ZOOM_LIMIT = 2.0f;

// The fingertip's width in pixels on a screen of `dpi` dots per inch.
float FingerCellPixels(float dpi);

// The zoom limit of a board whose cells are `cellPixelsAtZoom1` screen pixels wide
// unzoomed: the zoom at which a cell is a fingertip wide, or SMALLEST_ZOOM_LIMIT when that
// is less or the arguments are no sizes.
float BoardZoomLimit(float dpi, float cellPixelsAtZoom1);

}  // namespace Gridlo
