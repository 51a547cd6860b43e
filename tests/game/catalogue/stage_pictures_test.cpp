/*
 * Checks how stage pictures come about: the one rectangle covering all panels of a big stage, the
 * cut of a single stage out of the shared sheet held by GridloMgr, and the choice among three
 * fixed colours by index. The cut picture is also turned from a flat pixel list into a grid, so
 * one marked pixel is followed the whole way.
 */
#include "game/catalogue/stage_pictures.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/board/gridlo_renderer.h"

namespace Gridlo {
namespace {

JsonClass::StageInfo Panel(int x, int y, int w, int h) { return JsonClass::StageInfo("1", {}, x, y, w, h); }

TEST(StagePictures, ABigStageIsCutAsOneRectangle) {
  JsonClass::BigStage big;
  big.xCount = 2;
  big.yCount = 2;
  big.stageInfos = {Panel(100, 500, 10, 10), Panel(110, 500, 10, 10), Panel(100, 490, 10, 10), Panel(110, 490, 10, 10)};
  // The lowest corner over all panels is (100, 490), and the far edges are 110 + 10 and 500 + 10,
  // which gives 20 by 20.
  EXPECT_EQ(Utility::BigStageRect(big), (RectInt{100, 490, 20, 20}));
  // Rows of different heights: the top row 10 high, the bottom one 15.
  big.stageInfos = {Panel(0, 15, 10, 10), Panel(10, 15, 10, 10), Panel(0, 0, 10, 15), Panel(10, 0, 10, 15)};
  EXPECT_EQ(Utility::BigStageRect(big), (RectInt{0, 0, 20, 25}));
  EXPECT_EQ(Utility::BigStageRect(JsonClass::BigStage{}), (RectInt{}));
}

TEST(StagePictures, PicturesAreCutOnceAndKeepThePixels) {
  eng::Engine engine;
  GridloMgr* mgr = engine.CreateScene("Main").CreateObject("GridloMgr")->AddComponent<GridloMgr>();
  mgr->totalTexture = std::make_shared<eng::Texture>(8, 8);
  // The stage below starts at (2, 1), so sheet pixel (3, 2) must turn up at (1, 1) of the cut.
  mgr->totalTexture->SetPixel(3, 2, {1, 0, 0, 1});
  const JsonClass::StageInfo stage("4", {}, 2, 1, 3, 3);
  const auto picture = mgr->GetStageTexture(stage);
  // Compares the pointers, so a second call has to return the very same picture, not an equal
  // copy.
  EXPECT_EQ(picture, mgr->GetStageTexture(stage));
  EXPECT_EQ(picture->Filter(), eng::FilterMode::Point);
  EXPECT_EQ(picture->GetPixel(1, 1), (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(picture->GetPixel(0, 0).a, 0.0f);

  ColorGrid grid;
  Utility::OneDimensionalColorToTwoDimensionalColor(picture->GetPixels(0, 0, 3, 3), grid, 3, 3);
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_EQ(grid[1][1], (eng::Color{1, 0, 0, 1}));
}

TEST(StagePictures, FixedColoursByIndex) {
  const eng::Color a{1, 0, 0, 1}, b{0, 1, 0, 1}, c{0, 0, 1, 1};
  EXPECT_EQ(FixedCellColor(1, a, b, c), a);
  EXPECT_EQ(FixedCellColor(2, a, b, c), b);
  EXPECT_EQ(FixedCellColor(3, a, b, c), c);
  // An index of -1 gets the third colour, just as 3 does.
  EXPECT_EQ(FixedCellColor(-1, a, b, c), c);
}

}  // namespace
}  // namespace Gridlo
