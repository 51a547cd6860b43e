// The game's palette.
#pragma once

#include "engine/core/color.h"

namespace scenes::palette {

// Colour constants fixed at compile time from red, green and blue bytes, which the page and popup
// builders pass by name for backgrounds, plates and text.
inline constexpr eng::Color kPaper = eng::Color::FromBytes(250, 246, 236);
inline constexpr eng::Color kInk = eng::Color::FromBytes(52, 48, 66);
inline constexpr eng::Color kAccent = eng::Color::FromBytes(255, 138, 101);
inline constexpr eng::Color kAccentInk = eng::Color::FromBytes(255, 255, 255);
inline constexpr eng::Color kSky = eng::Color::FromBytes(120, 190, 230);
inline constexpr eng::Color kNight = eng::Color::FromBytes(34, 38, 58);
inline constexpr eng::Color kFader = eng::Color::FromBytes(20, 20, 28);
inline constexpr eng::Color kDim = eng::Color::FromBytes(0, 0, 0);
inline constexpr eng::Color kPanel = eng::Color::FromBytes(255, 255, 255);
// The fourth byte is alpha, so 70 of 255 draws at about 27 percent; the other entries give three
// bytes.
inline constexpr eng::Color kShadow = eng::Color::FromBytes(20, 16, 40, 70);

}  // namespace scenes::palette
