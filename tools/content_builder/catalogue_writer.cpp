/*
 * Packs the pictures of all chapters into one total picture and writes, for each chapter, the JSON
 * that points into it. The pictures are collected in one pass and their places are read back in a
 * second, so both passes must walk the chapters in the same order: normal stages first, then big
 * stages.
 */
#include "tools/content_builder/catalogue_writer.h"

#include <string>

#include "tools/content_builder/shelf_packer.h"

using nlohmann::json;

namespace content {
namespace {

constexpr int kPadding = 1;
constexpr int kHeightStep = 16;

// `bottom` is the distance from the total picture's bottom edge to the stage's lower edge, and the
// key is stored as text.
json StageJson(int key, const Texts3& name, int x, int bottom, int width, int height) {
  return {{"uniqueKey", std::to_string(key)},
          {"name", json::array({name[0], name[1], name[2]})},
          {"x", x},
          {"y", bottom},
          {"width", width},
          {"height", height},
          {"completed", false}};
}

}  // namespace

BuiltCatalogue BuildCatalogue(const std::vector<ChapterSource>& chapters) {
  // Borrowed from `chapters`, which outlives the call. The position in this list is also the
  // position in `layout.positions`.
  std::vector<const Image*> pictures;
  for (const ChapterSource& chapter : chapters) {
    for (const StageSource& stage : chapter.normalStages) pictures.push_back(&stage.picture);
    for (const BigStageSource& big : chapter.bigStages) pictures.push_back(&big.picture);
  }
  std::vector<Size> sizes;
  for (const Image* p : pictures) sizes.push_back({p->Width(), p->Height()});
  const ShelfLayout layout = PackShelves(sizes, kTotalPictureWidth, kPadding);
  // Rounds up to the next multiple of 16: 100 becomes 112, and 112 stays 112.
  const int height = (layout.height + kHeightStep - 1) / kHeightStep * kHeightStep;

  BuiltCatalogue built;
  built.totalPicture = Image(layout.width, height);
  for (std::size_t i = 0; i < pictures.size(); ++i)
    built.totalPicture.Blit(*pictures[i], layout.positions[i].x, layout.positions[i].row);

  // Rows count from the top of the PNG; the game's y counts from the bottom edge.
  auto bottomOf = [height](int row, int h) { return height - row - h; };
  // `next` counts pictures and `key` counts stages. They drift apart at a big stage, which has one
  // place in the layout but a key for each panel.
  std::size_t next = 0;
  int key = 0;
  for (const ChapterSource& chapter : chapters) {
    json normals = json::array();
    for (const StageSource& stage : chapter.normalStages) {
      const PackedRect at = layout.positions[next++];
      normals.push_back(StageJson(key++, stage.name, at.x, bottomOf(at.row, stage.picture.Height()),
                                  stage.picture.Width(), stage.picture.Height()));
    }
    json bigs = json::array();
    for (const BigStageSource& big : chapter.bigStages) {
      const PackedRect at = layout.positions[next++];
      const int pw = big.PanelWidth(), ph = big.PanelHeight();
      json panels = json::array();
      const int count = big.xCount * big.yCount;
      for (int r = 0; r < big.yCount; ++r)
        for (int c = 0; c < big.xCount; ++c) {
          // Take a total height of 112 and a 2x2 big stage with panels of 10x10, placed at x 100,
          // row 40. Its last panel has r = 1 and c = 1, so it gets x 110, row 50, y = 112 - 50 -
          // 10 = 52 and the name ending " 4/4".
          Texts3 panelName = big.name;
          const std::string part = " " + std::to_string(r * big.xCount + c + 1) + "/" + std::to_string(count);
          for (std::string& text : panelName) text += part;
          panels.push_back(StageJson(key++, panelName, at.x + c * pw, bottomOf(at.row + r * ph, ph), pw, ph));
        }
      bigs.push_back({{"name", json::array({big.name[0], big.name[1], big.name[2]})},
                      {"xCount", big.xCount},
                      {"yCount", big.yCount},
                      {"stageInfos", panels}});
    }
    built.chapterFiles.push_back({{"name", json::array({chapter.name[0], chapter.name[1], chapter.name[2]})},
                                  {"info", json::array({chapter.info[0], chapter.info[1], chapter.info[2]})},
                                  {"index", chapter.index},
                                  {"normalStages", normals},
                                  {"bigStages", bigs}});
  }
  // Keys start at 0 and have no gaps, so the next free key is the number of stages.
  built.stageCount = key;
  return built;
}

}  // namespace content
