// The mouse wheel's zoom of the board, as pure arithmetic.
#pragma once

#include "engine/core/vec.h"

namespace Gridlo {

// Each notch zooms by this factor; fractions of a notch (smooth wheels) by its power.
inline constexpr float WHEEL_ZOOM_FACTOR = 1.15f;

// The zoom after `steps` notches from `scale`, within [minZoom, maxZoom]. A scale that is
// not a finite positive number restarts from minZoom.
float WheelZoomScale(float scale, float steps, float minZoom, float maxZoom);

// Where the content's pivot goes (screen pixels) so that the point under the pointer stays
// under it while the zoom changes from `oldScale` to `newScale`.
eng::Vec2 ZoomAroundPoint(eng::Vec2 contentPosition, eng::Vec2 point, float oldScale, float newScale);

}  // namespace Gridlo
