#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/content_builder/chapter_art.h"
#include "tools/content_builder/content_error.h"
#include "tools/content_builder/gridify.h"
#include "tools/content_builder/shelf_packer.h"
#include "tools/content_builder/text_file.h"
#include "tools/content_builder/text_grid.h"
#include "tests/support/temp_folder.h"

namespace content {
namespace {

TEST(TextGrid, ReadsTopRowFirstWithItsPalette) {
  // Covers a comment line, a six-digit colour, which is opaque, and an eight-digit one whose last
  // pair is alpha: 80 in hexadecimal is 128. At takes the column first, then the row from the top.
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
      // Only part of the message is compared, so its other wording may change freely.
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
      // Two rectangles are apart when one ends at or before the other's start on either axis. In
      // whole numbers, end < start + 1 also accepts touching edges: 10 < 10 + 1.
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
  // Makes sure the picture really is ambiguous at the start, so the touch-up has something to do.
  ASSERT_GT(SolveByLines(BoardOf(picture, 0, 0, 5, 5)).UnknownCount(), 0);
  // Changes the picture in place and returns the number of flips. The test allows a range, because
  // which cells get flipped is left open, and then solves the result again.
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
  // A band row is 12 cells and a line break, hence the step of 13. With 12 empty cells put before
  // it, each row becomes 24 wide and the band starts at column 12.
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
  // The same looping band, this time as a PNG on disk, so the failure has to pass through the
  // whole tool.
  SavePng(ParseTextGrid(std::string("R = #ff0000\n") + kLoopingBand, "band"), source);
  try {
    RunGridify({source, output, "12", "12"});
    ADD_FAILURE() << "gridify claimed success";
  } catch (const ContentError& e) {
    // rfind with position 0 can only match at the very start, so this demands that the message
    // begins with the source file's path.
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

// The rows of a picture as text: its letters' colours by the first palette letter, '.' empty.
std::string Cells(const Image& picture) {
  std::string rows;
  for (int r = 0; r < picture.Height(); ++r) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgba& cell = picture.At(x, r);
      rows += cell.a == 0 ? '.' : cell.r == 255 ? 'R' : cell.b == 255 ? 'B' : '?';
    }
    rows += '/';
  }
  return rows;
}

TEST(Gridify, ColourGapsKeepTheAreasApartByOneLine) {
  // A red area over a blue one, with a blue cell at its top right: the cells with another
  // colour to their right or below give way, those beside an empty cell stay.
  const Image picture = ParseTextGrid("R = #ff0000\nB = #0000ff\nRRRB\nRRRR\nBBB.\n", "p");
  EXPECT_EQ(Cells(WithColourGaps(picture)), "RR../...R/BBB./");
}

TEST(Gridify, AnOutlineKeepsTheRimOfEachArea) {
  Image square(6, 6);
  for (int r = 0; r < 6; ++r)
    for (int x = 0; x < 6; ++x) square.At(x, r) = {255, 0, 0, 255};
  EXPECT_EQ(Cells(Outlined(square, 1)), "RRRRRR/R....R/R....R/R....R/R....R/RRRRRR/");
  EXPECT_EQ(Cells(Outlined(square, 2)), "RRRRRR/RRRRRR/RR..RR/RR..RR/RRRRRR/RRRRRR/");
  EXPECT_EQ(Cells(Outlined(square, 3)), Cells(square));  // too thin to hollow out
}

TEST(Gridify, AHandDrawnGridIsTouchedUpIntoAGridThatReadsBack) {
  eng::testing::TempFolder folder;
  const std::string source = (folder / "pair.txt").string(), output = (folder / "out.txt").string();
  WriteTextFile(source, "# two cells with a mirrored twin\nR = #ff0000\nR....\n.R...\n.....\n.....\n.....\n");
  RunGridify({source, output, "5", "5", "--keep-lines"});
  EXPECT_EQ(Cells(LoadTextGrid(output)), "R..../.R.../...../...../...../");
  RunGridify({source, output, "5", "5"});
  const Image touched = LoadTextGrid(output);
  EXPECT_GT(touched.CellCount(), 0);
  EXPECT_EQ(SolveByLines(BoardOf(touched, 0, 0, 5, 5)).UnknownCount(), 0);
}

TEST(TextGrid, FormatsColoursAsLettersInTheOrderTheyAppear) {
  Image picture(3, 2);
  picture.At(2, 0) = {0, 0, 255, 255};
  picture.At(0, 1) = {255, 0, 0, 255};
  picture.At(1, 1) = {0, 0, 255, 255};
  EXPECT_EQ(FormatTextGrid(picture), "A = #0000ff\nB = #ff0000\n..A\nBA.\n");
}

TEST(Gridify, DownsampleFitsTheOpaquePartAndKeepsItsColour) {
  Image source(100, 60);  // an opaque 40 x 40 square, off centre
  for (int r = 10; r < 50; ++r)
    for (int x = 50; x < 90; ++x) source.At(x, r) = {0, 200, 0, 255};
  GridifyOptions options;
  options.width = 5;
  options.height = 5;
  const Image grid = Downsample(source, options);
  // All 25 cells are filled only if the transparent margin was cropped away; fitting the whole 100
  // x 60 image would leave some empty.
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
  // Enlarged 24 times in the middle band's 96-unit cell, its card's margin of 24 inside it.
  EXPECT_EQ(art.At(40, 80), (Rgba{255, 0, 0, 255}));
  EXPECT_NE(art.At(80, 120), (Rgba{255, 0, 0, 255}));
}

TEST(ChapterArt, ACardAndItsMarginStayInsideTheirCell) {
  struct Case {
    int pw, ph, cw, ch, scale;
  };
  const Case cases[] = {
      {2, 2, 96, 96, 24},    // a margin as wide as a cell of the picture
      {10, 10, 95, 120, 7},  // 70 + 2 x 7 fits 95; 8 would need 96
      {25, 20, 100, 100, 3}, // 75 + 2 x 3
      {30, 30, 20, 20, 0},   // too big at any scale
  };
  for (const Case& c : cases) {
    const int scale = CardScale(c.pw, c.ph, c.cw, c.ch);
    EXPECT_EQ(scale, c.scale) << c.pw << "x" << c.ph << " in " << c.cw << "x" << c.ch;
    if (scale == 0) continue;
    EXPECT_LE(c.pw * scale + 2 * CardMargin(scale), c.cw);
    EXPECT_LE(c.ph * scale + 2 * CardMargin(scale), c.ch);
  }
}

}  // namespace
}  // namespace content
