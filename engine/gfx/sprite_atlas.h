// Sprites packed into atlas pages, so that a page of the game draws from a few textures
// instead of one per picture. The content builder writes an atlas as pages
// "<atlas>_<n>.png" and an index "<atlas>.json" in the resource folder's "Atlases":
//   {"pixelsPerUnit": 3, "pages": ["kit_0.png"],
//    "sprites": {"face": {"page": 0, "rect": [x, y, width, height], "border": [l, b, r, t]}}}
// Rectangles are page pixels with the origin at the bottom-left, as in `Sprite::rect`;
// borders are the 9-slice widths in pixels (all 0 for a sprite that is not sliced).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/gfx/shelf_packer.h"
#include "engine/gfx/sprite.h"

namespace eng {

struct AtlasEntry {
  int page = 0;
  PixelRect rect;
  SpriteBorder border;

  bool operator==(const AtlasEntry&) const = default;
};

// The index of one atlas, as stored.
struct AtlasIndex {
  float pixelsPerUnit = 1.0f;           // sprite pixels per canvas unit
  std::vector<std::string> pages;       // file names beside the index
  std::map<std::string, AtlasEntry> sprites;

  std::string ToJson() const;
  // Checks every entry: its page exists, its rectangle is not empty, its border fits.
  static Result<AtlasIndex> FromJson(std::string_view text);
  bool operator==(const AtlasIndex&) const = default;
};

// Reads a file of the resource folder by relative path.
using ReadResourceBytes = std::function<Result<std::vector<std::uint8_t>>(const std::string& path)>;

class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  // The index at `indexPath` ("Atlases/kit.json") and its pages beside it, whose headers
  // are checked now and whose pixels are decoded when first drawn.
  static Result<SpriteAtlas> Load(const std::string& indexPath, const ReadResourceBytes& read);
  // From an index and its pages (same order as the index's page names).
  static Result<SpriteAtlas> FromPages(AtlasIndex index, std::vector<Image> pages);
  static Result<SpriteAtlas> FromTextures(AtlasIndex index, std::vector<std::shared_ptr<Texture>> pages);

  // The sprite of that name on its page (pivot at the centre), or nothing.
  std::optional<Sprite> Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return index_.sprites.contains(std::string(name)); }
  float pixelsPerUnit() const { return index_.pixelsPerUnit; }
  const AtlasIndex& index() const { return index_; }
  const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

 private:
  AtlasIndex index_;
  std::vector<std::shared_ptr<Texture>> pages_;
};

}  // namespace eng
