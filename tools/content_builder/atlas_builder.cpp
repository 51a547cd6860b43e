/*
 * Gathers named pictures and turns them into page images plus an index that says where each one
 * lies. Add refuses a picture that cannot be packed, so Pack has no failure path of its own. Pack
 * changes nothing in the builder and touches no files; Write calls it and puts the result on disk.
 * The sizes given to the packer include the repeated edge, while the rectangles in the index leave
 * it out.
 */
#include "tools/content_builder/atlas_builder.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <utility>

#include "engine/gfx/shelf_packer.h"
#include "tools/content_builder/content_error.h"
#include "tools/content_builder/text_file.h"

namespace content {
namespace {

// Each picture is copied with its edge pixels repeated once around it (eng::WithRepeatedEdges),
// so smooth sampling at a sprite's edge reads the sprite's own colour, never a neighbour's or
// the page's.
constexpr int kBleed = 1;

// "<atlas>_<n>.png"; not the pages of an atlas whose name merely starts the same.
bool IsPageOf(const std::string& atlas, const std::string& file) {
  const std::string prefix = atlas + "_";
  if (!file.starts_with(prefix) || !file.ends_with(".png")) return false;
  // For the atlas "kit", "kit_12.png" leaves "12" and matches, while "kit_big_0.png" leaves
  // "big_0" and does not. The prefix ends in an underscore, which ".png" lacks, so the two cannot
  // overlap and the length here cannot go below zero.
  const std::string number = file.substr(prefix.size(), file.size() - prefix.size() - 4);
  return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A page while it is being filled. Cells are noted by picture index, and pixels are copied only
// once the layout is final.
struct Page {
  eng::ShelfPacker packer;
  std::vector<std::pair<std::size_t, eng::PixelRect>> placed;  // picture, cell with bleed
};

}  // namespace

AtlasBuilder::AtlasBuilder(std::string name, float pixelsPerUnit, int pageSide)
    : name_(std::move(name)), pixelsPerUnit_(pixelsPerUnit), pageSide_(pageSide) {}

void AtlasBuilder::Add(const std::string& spriteName, const eng::Image& image, eng::SpriteBorder border) {
  const std::string where = std::string(kAtlasFolder) + "/" + name_ + ".json";
  // The index is keyed by name, so a second picture of the same name would replace the first one's
  // entry.
  if (std::any_of(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.name == spriteName; }))
    throw ContentError(where, "two sprites named \"" + spriteName + "\"");
  if (image.Empty()) throw ContentError(where, "sprite \"" + spriteName + "\" has no pixels");
  // With a bleed of 1 and two more pixels held back, a page of 1024 takes a picture of at most
  // 1020 pixels a side.
  if (image.Width() + 2 * kBleed + 2 > pageSide_ || image.Height() + 2 * kBleed + 2 > pageSide_)
    throw ContentError(where, "sprite \"" + spriteName + "\" is larger than a page of " +
                                  std::to_string(pageSide_) + " pixels");
  // Opposite borders may meet but not overlap: 8 and 8 are accepted on a width of 16.
  if (border.left + border.right > static_cast<float>(image.Width()) ||
      border.bottom + border.top > static_cast<float>(image.Height()))
    throw ContentError(where, "sprite \"" + spriteName + "\" has a border wider than its picture");
  pictures_.push_back({spriteName, image, border});
}

AtlasBuilder::Packed AtlasBuilder::Pack() const {
  // Tallest first, then by name, so the same pictures always give the same pages.
  std::vector<std::size_t> order(pictures_.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int ha = pictures_[a].image.Height(), hb = pictures_[b].image.Height();
    // Add keeps names unique, so this tie-break leaves no two pictures equal and the unstable sort
    // has one possible result.
    return ha != hb ? ha > hb : pictures_[a].name < pictures_[b].name;
  });
  std::vector<Page> pages;
  for (std::size_t i : order) {
    const eng::Image& image = pictures_[i].image;
    const int w = image.Width() + 2 * kBleed, h = image.Height() + 2 * kBleed;
    std::optional<eng::PixelRect> cell;
    // Earlier pages are tried again for each picture, so a small one can fill room that a taller
    // one left.
    for (Page& page : pages)
      if ((cell = page.packer.Insert(w, h))) {
        page.placed.emplace_back(i, *cell);
        break;
      }
    if (!cell) {
      pages.push_back({eng::ShelfPacker(pageSide_, pageSide_), {}});
      cell = pages.back().packer.Insert(w, h);  // fits: Add checked the size
      pages.back().placed.emplace_back(i, *cell);
    }
  }

  Packed packed;
  packed.index.pixelsPerUnit = pixelsPerUnit_;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // Both sides are cut to the furthest cell, so a page with few pictures stays small.
    int width = 0, height = 0;
    for (const auto& [i, cell] : pages[p].placed) {
      width = std::max(width, cell.xMax() + 1);
      height = std::max(height, cell.yMax() + 1);
    }
    eng::Image page(width, height);
    for (const auto& [i, cell] : pages[p].placed) {
      const Picture& picture = pictures_[i];
      // The widened picture covers the whole cell, and the index skips its edge: a 30x40 picture
      // in a cell at (10, 20) is listed at (11, 21) with size 30x40.
      page.Blit(eng::WithRepeatedEdges(picture.image), cell.x, cell.y);
      packed.index.sprites[picture.name] = {
          static_cast<int>(p),
          {cell.x + kBleed, cell.y + kBleed, picture.image.Width(), picture.image.Height()},
          picture.border};
    }
    packed.index.pages.push_back(name_ + "_" + std::to_string(p) + ".png");
    packed.pages.push_back(std::move(page));
  }
  return packed;
}

void AtlasBuilder::Write(const std::string& resourceFolder) const {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(resourceFolder) / kAtlasFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Pages of an earlier build of this atlas go, so a shrunken atlas leaves none behind.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    if (IsPageOf(name_, file)) fs::remove(entry.path(), ec);
  }
  // Page names and page images share their positions in the two lists, which the loop below relies
  // on.
  const Packed packed = Pack();
  for (std::size_t p = 0; p < packed.pages.size(); ++p) {
    const fs::path file = folder / packed.index.pages[p];
    if (const eng::Status saved = eng::SavePng(packed.pages[p], file); !saved)
      throw ContentError(file.string(), "cannot write the atlas page (" + saved.error().message + ")");
  }
  // The index goes last: a page that fails to save throws before the index is replaced.
  WriteTextFile((folder / (name_ + ".json")).string(), packed.index.ToJson());
}

}  // namespace content
