// The fonts a run uses: one default and any number of named ones. Every
// registered font falls back on the others (the default first) for characters
// it lacks, and all of them put their glyph pictures in one atlas the registry
// owns, so a page's texts draw from one or two textures whatever their faces
// and sizes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/font.h"

namespace eng {

// The CJK collection Debian installs with fonts-noto-cjk.
inline constexpr std::string_view kSystemCjkFontPath =
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Family names of the faces the game uses from that collection.
inline constexpr std::string_view kKoreanFaceFamily = "Noto Sans CJK KR";
inline constexpr std::string_view kJapaneseFaceFamily = "Noto Sans CJK JP";
// The name under which text widgets ask for the font that shows Japanese.
inline constexpr std::string_view kJapaneseFontName = "Arial.ttf";

class FontRegistry {
 public:
  // Adds `font` under `name` (replacing nothing: a taken name is refused with
  // the reason). The first font becomes the default unless another is made
  // default later.
  Status Register(std::string name, std::unique_ptr<Font> font, bool makeDefault = false);

  Font* Default() const { return default_; }
  // The glyph pages every registered font draws from.
  const GlyphAtlas& Glyphs() const { return *glyphs_; }
  // Nothing when no font has that name.
  Font* Find(std::string_view name) const;
  std::vector<std::string> Names() const;
  // How many of the fonts have been set up (see Font::State), usable or not.
  int FacesSetUp() const;

  // Loads a CJK collection from `path`: its Korean face becomes the default
  // font (under its family name) and its Japanese face is registered as
  // "Arial.ttf". Faces are found by family name. The reason, naming the path,
  // when the file or a face is missing. Only the collection's header, the two
  // faces' table directories and the names are read here: the faces are set up
  // when texts first use them.
  Status RegisterCjkCollection(const std::filesystem::path& path);
  // Registers a second copy of such a collection after every other font, its
  // faces named with kSpareSuffix, and never as the default: texts fall back on
  // it only for characters the fonts before it cannot draw. A face of the first
  // copy damaged deeper than registration looks is found when a text first uses
  // it; the spares then draw in its place.
  static constexpr std::string_view kSpareSuffix = " (spare)";
  Status RegisterCjkSpares(const std::filesystem::path& path);

  // The registry of the running game, for code that asks for a font by name; null
  // outside a run. The runner installs it and takes it away when the run ends.
  static FontRegistry* Current();
  static void SetCurrent(FontRegistry* registry);

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<Font> font;
  };

  struct CjkFaces {
    std::unique_ptr<Font> korean;
    std::unique_ptr<Font> japanese;
  };
  // The collection's Korean and Japanese faces, not yet set up.
  static Result<CjkFaces> OpenCjkFaces(const std::filesystem::path& path);
  void RelinkFallbacks();

  std::shared_ptr<GlyphAtlas> glyphs_ = std::make_shared<GlyphAtlas>();
  std::vector<Entry> entries_;
  Font* default_ = nullptr;
};

}  // namespace eng
