// How well a picture's colour stands out on the board's empty cells: the contrast ratio of
// their relative luminances (sRGB, as for text on a screen), from 1 (the same) to 21 (black
// on white). A cell the player coloured must read as coloured at a glance.
#pragma once

#include <cstdint>

namespace nonogram {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// Every picture colour keeps at least this against the empty cell.
inline constexpr double kMinCellContrast = 3.0;

double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);

// `colour` unchanged when it already has `ratio` against the lighter `ground`; else the
// same hue, scaled darker in linear light just far enough to reach it.
Rgb DarkenedToContrast(Rgb colour, Rgb ground, double ratio);

}  // namespace nonogram
