// How the canvases scale with the screen: by width on 9:16 portrait screens and
// narrower ones, by height on wider ones.
#pragma once

namespace Ubo {

// 0 (scale by width) when height * 9 / 16 >= width, else 1 (by height); computed in
// single precision as height * 0.0625 * 9, so an exact 9:16 screen scales by width.
float CanvasMatchForScreen(float widthPixels, float heightPixels);

// Gives every canvas scaler of the live scenes, switched on or off (a closed popup), the
// match value for the screen.
void FitCanvasScalersToScreen();

}  // namespace Ubo
