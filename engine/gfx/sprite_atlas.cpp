/*
 * Converts an atlas index to and from JSON and joins it with its page textures, so that sprites
 * can be looked up by name. Load reads the index, parses it with FromJson, makes one texture per
 * listed page and passes both to FromTextures, where FromPages ends too. FromJson checks what the
 * text alone can show; FromTextures checks what needs the real page sizes. Failures come back as
 * an Error with a message, and Find relies on those checks when it picks a page.
 */
#include "engine/gfx/sprite_atlas.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

#include "engine/gfx/encoded_texture.h"
#include "engine/gfx/image.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Goes by how the number is written: 3 passes but 3.0 does not, because nlohmann stores the latter
// as a float.
bool IsWhole(const Json& v) { return v.is_number_integer(); }

Result<PixelRect> ReadRect(const Json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 4 || !IsWhole(v[0]) || !IsWhole(v[1]) || !IsWhole(v[2]) || !IsWhole(v[3]))
    return Error{where + ": \"rect\" must be four whole numbers [x, y, width, height]"};
  const PixelRect r{v[0].get<int>(), v[1].get<int>(), v[2].get<int>(), v[3].get<int>()};
  // A sprite needs at least one pixel each way. The far edges can't be checked here, as page sizes
  // are known only in FromTextures.
  if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0) return Error{where + ": \"rect\" is empty or off the page"};
  return r;
}

Result<SpriteBorder> ReadBorder(const Json& v, const PixelRect& rect, const std::string& where) {
  // A missing "border" arrives as null and means a sprite that is not sliced, so the zero borders
  // ToJson leaves out read back equal.
  if (v.is_null()) return SpriteBorder{};
  if (!v.is_array() || v.size() != 4) return Error{where + ": \"border\" must be four numbers [left, bottom, right, top]"};
  for (const Json& side : v)
    if (!side.is_number() || side.get<double>() < 0 || !std::isfinite(side.get<double>()))
      return Error{where + ": \"border\" widths must be numbers of 0 or more"};
  const SpriteBorder b{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
  // Opposite borders may meet but not overlap: on a sprite 20 wide, 12 and 8 pass and leave no
  // centre column, while 12 and 9 fail.
  if (b.left + b.right > static_cast<float>(rect.width) || b.bottom + b.top > static_cast<float>(rect.height))
    return Error{where + ": \"border\" is wider than the sprite"};
  return b;
}

// Keeps the slash so that a file name can be appended directly: "Atlases/kit.json" gives
// "Atlases/", and a path without a slash gives an empty string.
std::string Folder(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string AtlasIndex::ToJson() const {
  nlohmann::ordered_json out;
  out["pixelsPerUnit"] = pixelsPerUnit;
  out["pages"] = pages;
  // Made an object explicitly: an atlas without sprites is then written as {} and not as null,
  // which FromJson would reject.
  nlohmann::ordered_json entries = nlohmann::ordered_json::object();
  // The map yields names in sorted order and ordered_json keeps insertion order, so equal indexes
  // give the same text.
  for (const auto& [name, e] : sprites) {
    nlohmann::ordered_json entry;
    entry["page"] = e.page;
    entry["rect"] = {e.rect.x, e.rect.y, e.rect.width, e.rect.height};
    if (!e.border.IsZero()) entry["border"] = {e.border.left, e.border.bottom, e.border.right, e.border.top};
    entries[name] = std::move(entry);
  }
  out["sprites"] = std::move(entries);
  return out.dump(1) + "\n";
}

Result<AtlasIndex> AtlasIndex::FromJson(std::string_view text) {
  // With exceptions off, malformed text yields a discarded value, which the next check turns into
  // an Error.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return Error{"the atlas index is not a JSON object"};
  AtlasIndex index;
  const Json& ppu = json.value("pixelsPerUnit", Json(1.0));
  if (!ppu.is_number() || !(ppu.get<double>() > 0) || !std::isfinite(ppu.get<double>()))
    return Error{"\"pixelsPerUnit\" must be a number above 0"};
  index.pixelsPerUnit = ppu.get<float>();
  const Json& pages = json.value("pages", Json());
  if (!pages.is_array() || pages.empty()) return Error{"\"pages\" must list the page files"};
  for (const Json& page : pages) {
    if (!page.is_string()) return Error{"\"pages\" must be file names"};
    const std::string file = page.get<std::string>();
    // Pages sit beside their index; a name may not lead anywhere else.
    if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
        file.starts_with('.'))
      return Error{"page \"" + file + "\" must be a plain file name beside the index"};
    index.pages.push_back(file);
  }
  const Json& sprites = json.value("sprites", Json());
  if (!sprites.is_object()) return Error{"\"sprites\" must be an object of sprites by name"};
  for (const auto& [name, entry] : sprites.items()) {
    const std::string where = "sprite \"" + name + "\"";
    if (!entry.is_object()) return Error{where + " must be an object"};
    const Json& page = entry.value("page", Json(0));
    // Pages have to be read before sprites, since the upper bound is their count. The sign is
    // tested first because a negative number would turn huge as size_t.
    if (!IsWhole(page) || page.get<int>() < 0 || page.get<std::size_t>() >= index.pages.size())
      return Error{where + ": \"page\" is not one of the pages"};
    auto rect = ReadRect(entry.value("rect", Json()), where);
    if (!rect) return rect.error();
    auto border = ReadBorder(entry.value("border", Json()), rect.value(), where);
    if (!border) return border.error();
    index.sprites[name] = {page.get<int>(), rect.value(), border.value()};
  }
  return index;
}

Result<SpriteAtlas> SpriteAtlas::FromPages(AtlasIndex index, std::vector<Image> pages) {
  std::vector<std::shared_ptr<Texture>> textures;
  for (Image& page : pages) textures.push_back(std::make_shared<Texture>(std::move(page)));
  return FromTextures(std::move(index), std::move(textures));
}

// The pages must be in the order of the index's names. Each e.page is used as a position without a
// check, so an index built in code must keep it within the page list, as FromJson does.
Result<SpriteAtlas> SpriteAtlas::FromTextures(AtlasIndex index, std::vector<std::shared_ptr<Texture>> pages) {
  if (pages.size() != index.pages.size()) return Error{"the atlas has " + std::to_string(index.pages.size()) +
                                                       " pages but " + std::to_string(pages.size()) + " pictures"};
  for (const auto& [name, e] : index.sprites) {
    const Texture& page = *pages[static_cast<std::size_t>(e.page)];
    if (e.rect.xMax() > page.Width() || e.rect.yMax() > page.Height())
      return Error{"sprite \"" + name + "\" reaches past the edge of " + index.pages[static_cast<std::size_t>(e.page)]};
  }
  SpriteAtlas atlas;
  // Moved only after the loop, whose checks and messages still read the index.
  atlas.index_ = std::move(index);
  atlas.pages_ = std::move(pages);
  return atlas;
}

Result<SpriteAtlas> SpriteAtlas::Load(const std::string& indexPath, const ReadResourceBytes& read) {
  const auto fail = [&](const std::string& why) { return Error{indexPath + ": " + why}; };
  auto bytes = read(indexPath);
  if (!bytes) return fail(bytes.error().message);
  auto index = AtlasIndex::FromJson(
      std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size()));
  if (!index) return fail(index.error().message);
  std::vector<std::shared_ptr<Texture>> pages;
  // Index order matters here, because an entry's page number is a position in this list.
  for (const std::string& file : index.value().pages) {
    const std::string path = Folder(indexPath) + file;
    auto pageBytes = read(path);
    if (!pageBytes) return fail(pageBytes.error().message);
    auto page = TextureFromEncoded(path, std::move(pageBytes).value());
    if (!page) return fail(file + ": " + page.error().message);
    pages.push_back(std::move(page).value());
  }
  auto atlas = FromTextures(std::move(index).value(), std::move(pages));
  if (!atlas) return fail(atlas.error().message);
  return atlas;
}

std::optional<Sprite> SpriteAtlas::Find(std::string_view name) const {
  const auto it = index_.sprites.find(std::string(name));
  if (it == index_.sprites.end()) return std::nullopt;
  const AtlasEntry& e = it->second;
  Sprite sprite;
  // The sprite shares ownership of the page, so its texture stays alive even if the atlas goes
  // away first.
  sprite.texture = pages_[static_cast<std::size_t>(e.page)];
  sprite.rect = {static_cast<float>(e.rect.x), static_cast<float>(e.rect.y), static_cast<float>(e.rect.width),
                 static_cast<float>(e.rect.height)};
  sprite.border = e.border;
  return sprite;
}

}  // namespace eng
