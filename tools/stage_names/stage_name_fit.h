// Whether stage names fit the stage list: each name, in each language, measured in the
// faces the game draws it with (the CJK collection's Korean face for English and Korean,
// its Japanese face for Japanese) at the list's size, against the room under its button.
// Shared by the content builder, which stops at a name that does not fit, and the puzzle
// tool's check of a resource folder.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/gfx/font_registry.h"

namespace stage_names {

inline constexpr std::array<std::string_view, 3> kLanguageNames = {"English", "Korean", "Japanese"};

class StageNameFit {
 public:
  // The collection's two faces, or why they cannot be read.
  static eng::Result<std::unique_ptr<StageNameFit>> Load(const std::filesystem::path& cjkCollection);

  // The width of the name's drawn glyphs in canvas units at the stage list's size: the
  // widest of the screen scales the game lays it out at, since glyphs round differently at
  // each.
  float Width(std::string_view name, int language);

  // Empty when every language's name fits `room`; else what does not, for a fault.
  std::string Fault(const std::array<std::string, 3>& names, float room);

 private:
  eng::FontRegistry fonts_;
};

// The room of a normal stage's name and of a big stage's with `xCount` panel columns.
float NormalStageNameRoom();
float BigStageNameRoom(int xCount);

}  // namespace stage_names
