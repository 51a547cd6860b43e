// The bold face of the clue numbers, shipped in the resources beside the text font: thin
// strokes at a few pixels a digit cannot be read on a phone held at arm's length.
#pragma once

#include <string_view>

namespace eng {
class Font;
}

namespace Gridlo {

inline constexpr std::string_view CLUE_FONT_FILE = "Fonts/DejaVuSans-Bold.ttf";
inline constexpr std::string_view CLUE_FONT_NAME = "DejaVuSans-Bold.ttf";

// Adds the face to the run's fonts; one missing or damaged is said in the log, and the clue
// numbers then draw in the text font.
void RegisterClueFont();
// The registered face, or null.
eng::Font* ClueFont();

}  // namespace Gridlo
