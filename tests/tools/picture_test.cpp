/*
 * Checks how PNG files become pictures, boards and clues. Each test writes its files to a
 * temporary folder and loads them with LoadPicture, which returns a picture or an error naming the
 * file. Alpha alone decides what is a cell, and y counts from the bottom although the file stores
 * its top row first.
 */
#include "nonogram/picture.h"

#include <gtest/gtest.h>

#include "tests/tools/files.h"

namespace {

using nonogram::testing::TempDir;
using nonogram::testing::WritePicture;

TEST(PictureTest, BottomLeftIsPixelZeroAndAnyAlphaMakesACell) {
  TempDir dir;
  WritePicture(dir / "p.png", {
                                  "#..",  // top row of the file: y = 1
                                  ".1.",  // bottom row: y = 0; alpha 1 of 255 is a cell
                              });
  const auto picture = nonogram::LoadPicture(dir / "p.png");
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  const nonogram::Picture& p = picture.value();
  EXPECT_EQ(p.Width(), 3);
  EXPECT_EQ(p.Height(), 2);
  // With a height of 2, the file's first row is y = 1, so its '#' is found at (0, 1), and (0, 0)
  // is the '.' below it.
  EXPECT_TRUE(p.IsCell(0, 1));
  EXPECT_FALSE(p.IsCell(0, 0));
  EXPECT_TRUE(p.IsCell(1, 0));
  EXPECT_FALSE(p.IsCell(2, 0)) << "a coloured pixel with alpha 0 is empty";
}

TEST(PictureTest, CluesOfARectangleFollowTheGameCoordinates) {
  TempDir dir;
  WritePicture(dir / "p.png", {
                                  "....",
                                  ".##.",
                                  ".#..",
                                  "#...",
                              });
  const auto picture = nonogram::LoadPicture(dir / "p.png");
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  // x = 1, y = 1 (from the bottom), 2 x 2: the rows ".##" and ".#" of the file, cut.
  const nonogram::PixelRect rect{1, 1, 2, 2};
  ASSERT_TRUE(picture.value().Contains(rect));
  const nonogram::Puzzle puzzle = nonogram::PuzzleFromPicture(picture.value(), rect);
  // Clues are listed from the top although y grows upwards: the row at y = 2 comes first with
  // "##", then y = 1 with "#.". Downwards, the left column has both cells filled and the right one
  // only its upper cell.
  EXPECT_EQ(puzzle.rows, (std::vector<nonogram::Clue>{{2}, {1}}));
  EXPECT_EQ(puzzle.columns, (std::vector<nonogram::Clue>{{2}, {1}}));
  // The way through a board has to agree with the direct one from picture to puzzle.
  EXPECT_EQ(nonogram::CluesOf(nonogram::BoardFromPicture(picture.value(), rect)), puzzle);
  // x 3 plus width 2 is 5, one past the picture's 4 columns; the next rectangle starts left of it.
  EXPECT_FALSE(picture.value().Contains({3, 0, 2, 1}));
  EXPECT_FALSE(picture.value().Contains({-1, 0, 1, 1}));
}

TEST(PictureTest, GreyPicturesWithAlphaAreReadByTheirAlpha) {
  TempDir dir;
  // Two bytes per pixel, grey then alpha: black and opaque, light grey and transparent, darker
  // grey with alpha 1. Reading the grey value as alpha would turn the first two results round.
  nonogram::testing::WritePng(dir / "grey.png", 3, 1, 2, {0, 255, 200, 0, 90, 1});
  const auto picture = nonogram::LoadPicture(dir / "grey.png");
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  EXPECT_EQ(picture.value().Width(), 3);
  EXPECT_TRUE(picture.value().IsCell(0, 0));
  EXPECT_FALSE(picture.value().IsCell(1, 0));
  EXPECT_EQ(picture.value().Alpha(2, 0), 1);
}

TEST(PictureTest, FilesThatAreNotUsablePicturesGetOneClearMessage) {
  TempDir dir;
  nonogram::testing::WriteText(dir / "text.png", "rows\n1\n");
  nonogram::testing::WritePng(dir / "rgb.png", 1, 1, 3, {10, 20, 30});
  nonogram::testing::WritePng(dir / "grey.png", 1, 1, 1, {10});
  WritePicture(dir / "good.png", {"#"});
  nonogram::Result<std::vector<std::uint8_t>> good = nonogram::ReadFileBytes(dir / "good.png");
  ASSERT_TRUE(good.ok());
  // Twenty bytes keep the 8-byte PNG signature but end inside the header chunk, after the width.
  // The file is therefore still recognised as PNG and must be reported as damaged, not as
  // something else.
  std::vector<std::uint8_t> cut(good.value().begin(), good.value().begin() + 20);
  // A folder whose name ends in .png exists, so it must get its own message and not the one for a
  // missing file.
  std::filesystem::create_directories(dir / "folder.png");

  struct Case {
    std::string name;
    std::string message;
  } const cases[] = {
      {"missing.png", "no such file"},
      {"text.png", "not a PNG picture"},
      {"rgb.png", "PNG without an alpha channel (3 channels: colour)"},
      {"grey.png", "PNG without an alpha channel (1 channel: grey)"},
      {"folder.png", "is a folder"},
  };
  for (const Case& c : cases) {
    const auto picture = nonogram::LoadPicture(dir / c.name);
    ASSERT_FALSE(picture.ok()) << c.name;
    EXPECT_NE(picture.error().message.find(c.message), std::string::npos) << picture.error().message;
    EXPECT_NE(picture.error().message.find(c.name), std::string::npos) << "names the file";
  }
  // DecodePicture works on bytes in memory, so the name passed along serves only for the message
  // and no cut.png has to exist.
  const auto damaged = nonogram::DecodePicture(cut, "cut.png");
  ASSERT_FALSE(damaged.ok());
  EXPECT_NE(damaged.error().message.find("cut.png: damaged PNG"), std::string::npos) << damaged.error().message;
}

}  // namespace
