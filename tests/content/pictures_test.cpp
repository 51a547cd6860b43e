#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/content_builder/chapter_art.h"
#include "tools/content_builder/content_error.h"
#include "tools/content_builder/gridify.h"
#include "tools/content_builder/shelf_packer.h"
#include "tools/content_builder/text_grid.h"
#include "tests/support/temp_folder.h"

namespace content {
namespace {

TEST(TextGrid, ReadsTopRowFirstWithItsPalette) {
  const Image image = ParseTextGrid("# x\nR = #ff0000\nG = #00ff0080\nR..\n.G.\n", "g.txt");
  ASSERT_EQ(image.Width(), 3);
  ASSERT_EQ(image.Height(), 2);
  EXPECT_EQ(image.At(0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(image.At(1, 1), (Rgba{0, 255, 0, 128}));
  EXPECT_FALSE(image.IsCell(2, 0));
}

TEST(TextGrid, FaultsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"R = #ff0000\nR.\nR..\n", "g.txt line 3: row is 3 cells wide"},
      {"R = #ff0000\nRX\n", "g.txt line 2: letter 'X'"},
      {"R = red\nR\n", "not #rrggbb"},
      {"# nothing\n", "no rows"}};
  for (const auto& [text, message] : cases) {
    try {
      ParseTextGrid(text, "g.txt");
      ADD_FAILURE() << text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST(ShelfPacker, KeepsRectanglesApartAndInsideTheWidth) {
  const std::vector<Size> sizes = {{10, 10}, {25, 25}, {40, 40}, {15, 10}, {30, 30}, {20, 15}, {40, 40}};
  const ShelfLayout layout = PackShelves(sizes, 64, 1);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const PackedRect a = layout.positions[i];
    EXPECT_LE(a.x + sizes[i].width, 64);
    EXPECT_LE(a.row + sizes[i].height, layout.height);
    for (std::size_t j = i + 1; j < sizes.size(); ++j) {
      const PackedRect b = layout.positions[j];
      const bool apart = a.x + sizes[i].width < b.x + 1 || b.x + sizes[j].width < a.x + 1 ||
                         a.row + sizes[i].height < b.row + 1 || b.row + sizes[j].height < a.row + 1;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  EXPECT_THROW(PackShelves({{65, 5}}, 64, 1), std::invalid_argument);
}

TEST(Gridify, TouchUpMakesAnAmbiguousPictureLineSolvable) {
  // Two diagonal cells have a mirrored twin: the clues alone cannot tell them apart.
  Image picture = ParseTextGrid("R = #ff0000\nR....\n.R...\n.....\n.....\n.....\n", "p");
  ASSERT_GT(SolveByLines(BoardOf(picture, 0, 0, 5, 5)).UnknownCount(), 0);
  const int flips = TouchUpUntilLineSolvable(picture, 0, 0, 5, 5);
  EXPECT_GE(flips, 1);
  EXPECT_LE(flips, 3);
  EXPECT_EQ(SolveByLines(BoardOf(picture, 0, 0, 5, 5)).UnknownCount(), 0);
}

// A diagonal band (the fountain pen emoji at 12 x 12): the touch-up's first flip is undone
// by its second, so it used to flip the same two cells for ever.
const char* const kLoopingBand =
    "..........RR\n.........RRR\n........RRRR\n.......RRRRR\n......RRRRR.\n.....RRR....\n"
    "....RRR.....\n...RRR......\n..RRR.......\n.RRR........\nRRR.........\nRR..........\n";

TEST(Gridify, ATouchUpThatComesBackToAnEarlierPictureStopsAndNamesTheBox) {
  // The band in the right panel of two; the left panel is empty and not looked at.
  std::string rows = "R = #ff0000\n";
  for (const char* at = kLoopingBand; *at; at += 13) rows += std::string(12, '.') + std::string(at, 13);
  Image picture = ParseTextGrid(rows, "band");
  try {
    TouchUpUntilLineSolvable(picture, 12, 0, 12, 12);
    ADD_FAILURE() << "the touch-up claimed success";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("the 12 x 12 cells at (12, 0) came back to a picture"), std::string::npos)
        << e.what();
  }
}

TEST(Gridify, AStagePictureThatCannotBeTouchedUpIsReportedAndNothingIsWritten) {
  eng::testing::TempFolder folder;
  const std::string source = (folder / "band.png").string(), output = (folder / "out.png").string();
  SavePng(ParseTextGrid(std::string("R = #ff0000\n") + kLoopingBand, "band"), source);
  try {
    RunGridify({source, output, "12", "12"});
    ADD_FAILURE() << "gridify claimed success";
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(source + ": the touch-up", 0), 0u) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(output));
}

// A shift moves every cell by the same step; what passes an edge is gone, what comes in is empty.
TEST(Gridify, AShiftMovesThePictureAndLosesWhatPassesTheEdge) {
  Image picture(3, 2);
  const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  picture.At(0, 0) = red;
  picture.At(2, 1) = blue;
  const Image right = Shifted(picture, 1, 0);
  EXPECT_EQ(right.At(1, 0), red);
  EXPECT_EQ(right.CellCount(), 1);  // the blue cell passed the right edge
  const Image upLeft = Shifted(picture, -2, -1);
  EXPECT_EQ(upLeft.At(0, 0), blue);
  EXPECT_EQ(upLeft.CellCount(), 1);
  EXPECT_EQ(Shifted(picture, 0, 0).CellCount(), 2);
}

TEST(Gridify, DownsampleFitsTheOpaquePartAndKeepsItsColour) {
  Image source(100, 60);  // an opaque 40 x 40 square, off centre
  for (int r = 10; r < 50; ++r)
    for (int x = 50; x < 90; ++x) source.At(x, r) = {0, 200, 0, 255};
  GridifyOptions options;
  options.width = 5;
  options.height = 5;
  const Image grid = Downsample(source, options);
  EXPECT_EQ(grid.CellCount(), 25);
  EXPECT_EQ(grid.At(2, 2), (Rgba{0, 200, 0, 255}));
}

TEST(ChapterArt, FitScaleAndPictureSize) {
  EXPECT_EQ(FitScale(10, 10, 95, 120), 9);
  EXPECT_EQ(FitScale(25, 20, 100, 100), 4);
  EXPECT_EQ(FitScale(30, 30, 20, 20), 0);
  ChapterSource chapter;
  chapter.normalStages.push_back({{"a", "b", "c"}, "p", ParseTextGrid("R = #ff0000\nRR\nR.\n", "p")});
  const Image art = ComposeChapterPicture(chapter, Theme{{255, 255, 255, 255}, {0, 0, 0, 255}, {9, 9, 9, 255}}, 120, 200);
  EXPECT_EQ(art.Width(), 120);
  EXPECT_EQ(art.Height(), 200);
  EXPECT_EQ(art.At(30, 70), (Rgba{255, 0, 0, 255}));  // enlarged 48 times in the middle band
  EXPECT_NE(art.At(80, 120), (Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace content
