// Cutting rectangles of pixels out of the total picture: the copy into a stage picture and
// the solution grid of colours.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/gfx/texture.h"
#include "game/catalogue/gridlo_mgr.h"

namespace Utility {

// Copies the rectangle of `sourceTexture` into the whole of `output` (the rectangle's
// size) and uploads `output`.
void CopyColor(const eng::Texture& sourceTexture, eng::Texture& output, Gridlo::RectInt rectInt);

// Entry [i][j] of the grid is entry j + i × width of the flat array.
void OneDimensionalColorToTwoDimensionalColor(const std::vector<eng::Color>& colors,
                                              Gridlo::ColorGrid& newColors, int width, int height);

// The big stage's joined rectangle: from the top-left panel's left edge and the
// bottom-right panel's bottom edge, as wide as the top row and as high as the first column.
Gridlo::RectInt BigStageRect(const JsonClass::BigStage& bigStage);

}  // namespace Utility
