// Imports a puzzle of the player's own from inside the game: a file dropped on the window,
// or a game ID on the clipboard (the main page's ImportButton). The outcome is shown as a
// toast; an imported puzzle (or the same one imported before) opens on the play page,
// unless a stage is being played.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/component.h"

namespace Gridlo {

class MyPuzzleImporter : public eng::Component {
 public:
  // Takes the files dropped since the last frame.
  void Update() override;
  // The clipboard's text imported as a game ID (or any text format).
  void PasteFromClipboard();
  void Import(const std::string& name, std::span<const std::uint8_t> bytes);
};

}  // namespace Gridlo
