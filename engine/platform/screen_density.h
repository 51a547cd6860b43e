// Which pixel density a run lays the board out for. A phone's screen packs two or three
// times a desktop monitor's pixels into an inch, so a finger-sized cell is a different
// number of pixels on each.
#pragma once

#include <optional>

namespace eng {

// The density of a pixel that is about as big as a CSS pixel or an Android "dp": what a
// headless run assumes, and what stands in when the system reports nothing believable.
inline constexpr float kBaselineDpi = 160.0f;

// The launch option's density when given; else the baseline in a headless run; else what
// the display reports, if it lies within the densities screens have (50 to 2000).
float ChooseScreenDpi(std::optional<float> option, bool headless, std::optional<float> reported);

}  // namespace eng
