// Packs named pictures into atlas pages for the game's sprite lookup (SpriteAtlas in the
// engine). Collect the pictures, then write them once:
//   AtlasBuilder atlas("kit", 3.0f);          // name, sprite pixels per canvas unit
//   atlas.Add("face", faceImage, border);     // 9-slice border in pixels, or none
//   atlas.Write(resourceFolder);              // Atlases/kit_0.png ..., Atlases/kit.json
// The game then asks for a sprite by name and gets it on its page with its border.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_atlas.h"

namespace content {

// The folder of the resource folder that holds every atlas.
inline constexpr const char* kAtlasFolder = "Atlases";

class AtlasBuilder {
 public:
  // Pages are `pageSide` pixels wide and at most that tall (cut to what they use).
  explicit AtlasBuilder(std::string name, float pixelsPerUnit = 1.0f, int pageSide = 1024);

  // Throws ContentError for a second picture of the same name, an empty picture, one
  // larger than a page, or a border wider than the picture.
  void Add(const std::string& spriteName, const eng::Image& image, eng::SpriteBorder border = {});

  // Packs every picture (tallest first) and returns the pages and their index.
  struct Packed {
    eng::AtlasIndex index;
    std::vector<eng::Image> pages;
  };
  Packed Pack() const;
  // Writes the pages and the index under `<resourceFolder>/Atlases/`, replacing the
  // atlas's files from an earlier build.
  void Write(const std::string& resourceFolder) const;

  std::size_t size() const { return pictures_.size(); }

 private:
  struct Picture {
    std::string name;
    eng::Image image;
    eng::SpriteBorder border;
  };
  std::string name_;
  float pixelsPerUnit_;
  int pageSide_;
  std::vector<Picture> pictures_;
};

}  // namespace content
