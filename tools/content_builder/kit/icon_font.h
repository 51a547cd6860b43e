// Icons from an icon font (Material Icons from Debian's fonts-material-design-icons-iconfont):
// names are looked up in the font's codepoint table and glyphs rasterised as white
// pictures whose alpha is the coverage, so the game can tint them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/gfx/font.h"
#include "engine/gfx/image.h"

namespace content::kit {

inline const std::filesystem::path kIconFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
inline const std::filesystem::path kIconCodepointFile =
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

// Reads `"name": hex,` entries of the package's style-sheet variables.
std::map<std::string, char32_t> ParseIconCodepoints(const std::string& text);

class IconFont {
 public:
  // Throws ContentError naming the file that is missing or unreadable.
  static IconFont Load(const std::filesystem::path& fontFile = kIconFontFile,
                       const std::filesystem::path& codepointFile = kIconCodepointFile);

  bool Has(const std::string& name) const { return codepoints_.contains(name); }
  // The icon on a square of `side` pixels, drawn as the font's designers placed it on
  // its em square. Throws ContentError for a name the font does not have.
  eng::Image Icon(const std::string& name, int side) const;

 private:
  std::shared_ptr<eng::Font> font_;
  std::map<std::string, char32_t> codepoints_;
  std::string fontPath_;
};

}  // namespace content::kit
