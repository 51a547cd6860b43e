// The system's clipboard for text. Without a window (headless runs, tests) the game keeps
// a clipboard of its own for the run, so copying and pasting still work within it.
#pragma once

#include <string>

namespace eng {

class Clipboard {
 public:
  // Empty when the clipboard holds no text.
  static std::string Text();
  // False when the system refused it; the game's own copy holds the text either way.
  static bool SetText(const std::string& text);
};

}  // namespace eng
