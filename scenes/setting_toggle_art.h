// The settings panel's toggle pictures, drawn at the kit's pixel density: a sliding switch,
// a track's pill for the music and a selection ring for the fill colours.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vec.h"
#include "engine/gfx/image.h"

namespace scenes::setting_art {

// Sizes in canvas units; pictures are drawn at `pixelsPerUnit`.
inline constexpr eng::Vec2 kSwitchUnits{92, 48};
inline constexpr float kChipUnits = 56;
inline constexpr eng::Vec2 kTrackUnits{80, 48};

// How many pixels `units` take at `pixelsPerUnit` (at least one): the pictures' sides.
int PixelsFor(float units, float pixelsPerUnit);

// A pill with its knob to the right (on, in `onColor`) or to the left (off, grey).
eng::Image SwitchPicture(bool on, eng::Color onColor, float pixelsPerUnit);
// A filled pill (chosen, in `onColor`) or a grey outline of one (not chosen).
eng::Image TrackPicture(bool on, eng::Color onColor, float pixelsPerUnit);
// A ring around a colour swatch: thick and dark when chosen, faint otherwise.
eng::Image RingPicture(bool on, eng::Color ink, float pixelsPerUnit);

}  // namespace scenes::setting_art
