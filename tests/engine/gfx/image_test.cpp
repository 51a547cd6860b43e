/*
 * Checks pictures in memory and their way in and out of PNG and JPEG data, with y counted up from
 * the bottom row. PNG stores the top row first, so decoding and saving both have to turn the rows
 * over, and single pixels at known places reveal a missed turn. Byte fixtures go straight to the
 * decoder, while a picture set by hand travels through a temporary file and back. Failures come as
 * result values, and the tests search their messages for a telling phrase.
 */
#include "engine/gfx/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/engine/gfx/picture_fixtures.h"

namespace eng {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kHalfWhite{255, 255, 255, 128};

// Only builds the path and creates nothing. The seed is the same for the tests of one iteration,
// so each caller must pass its own name.
std::filesystem::path TempPath(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string("gridlo_gfx_") + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
          "_" + name);
}

TEST(Image, DecodedFileHasTheBottomRowAtYZero) {
  auto decoded = DecodeImage(test::kPng2x2);
  ASSERT_TRUE(decoded) << decoded.error().message;
  const Image* image = &decoded.value();
  ASSERT_EQ(image->Width(), 2);
  ASSERT_EQ(image->Height(), 2);
  // The file's first row is its top row.
  EXPECT_EQ(image->GetPixel(0, 1), kRed);
  EXPECT_EQ(image->GetPixel(1, 1), kGreen);
  EXPECT_EQ(image->GetPixel(0, 0), kBlue);
  // Alpha is straight: a decoder that premultiplied would give 128 in all four channels here.
  EXPECT_EQ(image->GetPixel(1, 0), kHalfWhite);
}

TEST(Image, DecodesJpegTheRightWayUp) {
  auto decoded = DecodeImage(test::kJpegRedOverBlue);
  ASSERT_TRUE(decoded) << decoded.error().message;
  const Image* image = &decoded.value();
  ASSERT_EQ(image->Width(), 8);
  ASSERT_EQ(image->Height(), 16);
  // JPEG is lossy, so the samples sit one row in from the top and bottom edges and the bounds are
  // loose.
  const Rgba8 top = image->GetPixel(4, 14);
  const Rgba8 bottom = image->GetPixel(4, 1);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.b, 60);
  EXPECT_GT(bottom.b, 200);
  EXPECT_LT(bottom.r, 60);
  // JPEG carries no alpha, so the decoder has to fill in 255.
  EXPECT_EQ(top.a, 255);
}

TEST(Image, PngRoundTripKeepsEveryPixelAndAlpha) {
  Image image(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // No two pixels are alike, so a swapped row or column shows. Pixel (0, 0) becomes {0, 0, 7,
      // 0}: its blue must survive although its alpha is 0.
      image.SetPixel(x, y, Rgba8{static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100),
                                 7, static_cast<std::uint8_t>(x + y * 5)});
    }
  }
  const auto path = TempPath("round_trip.png");
  const Status saved = SavePng(image, path);
  ASSERT_TRUE(saved) << saved.error().message;
  auto loaded = LoadImageFile(path);
  // Removed before the check, so that a failed load leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded) << loaded.error().message;
  EXPECT_EQ(loaded.value(), image);
}

TEST(Image, OutsideReadsAreClearAndOutsideWritesChangeNothing) {
  Image image(2, 2, kRed);
  const Image before = image;
  // One step past each edge. Without a bounds check, a row-by-row index would turn (2, 0) into
  // pixel (0, 1), which is why the whole picture is compared afterwards.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
    EXPECT_EQ(image.GetPixel(x, y), Rgba8{}) << x << "," << y;
    image.SetPixel(x, y, kBlue);
  }
  EXPECT_EQ(image, before);
  EXPECT_TRUE(Image(0, 5).Empty());
  EXPECT_TRUE(Image(-3, 5).Empty());
}

TEST(Image, BlitCutsWhatFallsOutside) {
  Image target(4, 4);
  Image source(3, 2, kGreen);
  source.SetPixel(0, 0, kRed);
  // Source row 0 falls on target row -1 and is cut, the red pixel with it; source column 2 would
  // be target column 4 and is cut too.
  target.Blit(source, 2, -1);
  // Source row 1 lands on target row 0; column 0 on target column 2.
  EXPECT_EQ(target.GetPixel(2, 0), kGreen);
  EXPECT_EQ(target.GetPixel(3, 0), kGreen);
  EXPECT_EQ(target.GetPixel(1, 0), Rgba8{});
  EXPECT_EQ(target.GetPixel(2, 1), Rgba8{});
  target.Blit(source, 0, 2);
  EXPECT_EQ(target.GetPixel(0, 2), kRed);
  EXPECT_EQ(target.GetPixel(2, 3), kGreen);
}

TEST(Image, BadDataIsRefusedWithAReason) {
  const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The PNG signature and header chunk take 33 bytes, so 40 bytes keep a valid header and break
  // off in the next chunk.
  std::vector<std::uint8_t> truncated(std::begin(test::kPng2x2), std::begin(test::kPng2x2) + 40);
  // The same header claiming a picture 100000 pixels wide.
  std::vector<std::uint8_t> huge(std::begin(test::kPng2x2), std::end(test::kPng2x2));
  // Width is the big-endian number in bytes 16 to 19: 0x000186A0 is 100000. The header's checksum
  // is not updated, so the size must be reported ahead of any checksum mismatch.
  huge[17] = 0x01;
  huge[18] = 0x86;
  huge[19] = 0xA0;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  };
  for (const Case& c : {Case{"empty", {}, "empty"}, Case{"garbage", garbage, "not a readable"},
                        Case{"truncated", truncated, "damaged"}, Case{"huge", huge, "each side"}}) {
    auto decoded = DecodeImage(c.bytes);
    ASSERT_FALSE(decoded) << c.name;
    EXPECT_NE(decoded.error().message.find(c.expected), std::string::npos) << c.name << ": " << decoded.error().message;
  }
}

TEST(Image, FileErrorsNameThePath) {
  auto missing = LoadImageFile("/nonexistent/picture.png");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message.find("/nonexistent/picture.png"), std::string::npos) << missing.error().message;
  const Status noFolder = SavePng(Image(2, 2), "/nonexistent/dir/shot.png");
  ASSERT_FALSE(noFolder);
  EXPECT_NE(noFolder.error().message.find("/nonexistent/dir/shot.png"), std::string::npos)
      << noFolder.error().message;
  const Status empty = SavePng(Image(), TempPath("empty.png"));
  ASSERT_FALSE(empty);
  EXPECT_NE(empty.error().message.find("empty picture"), std::string::npos) << empty.error().message;
}

TEST(Image, ColourConversionRoundsAndKeepsTheFaintestAlpha) {
  // 0.5 * 255 = 127.5 rounds up to 128, and an alpha of 1/255 stays 1 instead of vanishing.
  EXPECT_EQ(ToRgba8(Color{1.0f, 0.5f, 0.0f, 1.0f / 255.0f}), (Rgba8{255, 128, 0, 1}));
  // Values outside 0 to 1 are clamped first; 0.25 * 255 = 63.75 rounds to 64.
  EXPECT_EQ(ToRgba8(Color{2.0f, -1.0f, 0.25f, 0.0f}), (Rgba8{255, 0, 64, 0}));
  EXPECT_GT(ToColor(Rgba8{0, 0, 0, 1}).a, 0.0f);
}

}  // namespace
}  // namespace eng
