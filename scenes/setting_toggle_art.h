// The settings panel's toggle pictures, drawn at the kit's pixel density: a sliding switch,
// a round chip for the music tracks and a selection ring for the fill colours.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vec.h"
#include "engine/gfx/image.h"

namespace scenes::setting_art {

// Sizes in canvas units; pictures are drawn at `pixelsPerUnit`.
inline constexpr eng::Vec2 kSwitchUnits{92, 48};
inline constexpr float kChipUnits = 56;

// How many pixels `units` take at `pixelsPerUnit` (at least one): the pictures' sides.
int PixelsFor(float units, float pixelsPerUnit);

// A pill with its knob to the right (on, in `onColor`) or to the left (off, grey).
eng::Image SwitchPicture(bool on, eng::Color onColor, float pixelsPerUnit);
// A filled disc (on) or a grey ring (off).
eng::Image ChipPicture(bool on, eng::Color onColor, float pixelsPerUnit);
// A ring around a colour swatch: thick and dark when chosen, faint otherwise.
eng::Image RingPicture(bool on, eng::Color ink, float pixelsPerUnit);

}  // namespace scenes::setting_art
