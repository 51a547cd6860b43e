// The lean decoder of the content builder's PNG files: the same pixels as the encoder was
// given, whatever row filter it chose; other kinds of PNG left to the general decoder; a
// damaged file an error, never a crash.
#include "engine/gfx/png_rgba_decoder.h"

#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace eng {
namespace {

using Bytes = std::vector<std::uint8_t>;

Image NoiseAndGradient(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto noise = static_cast<std::uint8_t>(random());
      // Left half noise, right half smooth: the filters meet both.
      image.SetPixel(x, y, x < width / 2 ? Rgba8{noise, static_cast<std::uint8_t>(noise * 7), 200, noise}
                                         : Rgba8{static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5),
                                                 static_cast<std::uint8_t>(x + y), 255});
    }
  return image;
}

// The encoder with one row filter forced for every row (-1: its own choice per row).
Bytes EncodeWithFilter(const Image& image, int filter) {
  stbi_write_force_png_filter = filter;
  Bytes png = EncodePng(image);
  stbi_write_force_png_filter = -1;
  return png;
}

void AppendBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk with a zero checksum: neither decoder reads it.
void AppendChunk(Bytes& png, const char* type, const Bytes& data) {
  AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  AppendBigEndian(png, 0);
}

// A zlib stream of one stored block: the rows as they are given.
Bytes Stored(const Bytes& rows) {
  Bytes z{0x78, 0x01, 0x01};
  const auto length = static_cast<std::uint16_t>(rows.size());
  z.push_back(static_cast<std::uint8_t>(length));
  z.push_back(static_cast<std::uint8_t>(length >> 8));
  z.push_back(static_cast<std::uint8_t>(~length));
  z.push_back(static_cast<std::uint8_t>(~length >> 8));
  z.insert(z.end(), rows.begin(), rows.end());
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : rows) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  AppendBigEndian(z, (b << 16) | a);
  return z;
}

struct Handmade {
  int width = 1, height = 1, depth = 8, colourType = 6, interlace = 0;
  Bytes rows;  // each row its filter byte and its bytes
  bool withEnd = true;
};

Bytes Build(const Handmade& made) {
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  AppendBigEndian(header, static_cast<std::uint32_t>(made.width));
  AppendBigEndian(header, static_cast<std::uint32_t>(made.height));
  header.insert(header.end(), {static_cast<std::uint8_t>(made.depth), static_cast<std::uint8_t>(made.colourType),
                               0, 0, static_cast<std::uint8_t>(made.interlace)});
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", Stored(made.rows));
  if (made.withEnd) AppendChunk(png, "IEND", {});
  return png;
}

TEST(PngRgbaDecoder, GivesBackWhatTheEncoderWasGivenUnderEveryRowFilter) {
  struct Size {
    int width, height;
  } const sizes[] = {{1, 1}, {1, 6}, {7, 1}, {2, 3}, {37, 19}, {300, 4}};
  for (int filter = -1; filter <= 4; ++filter)
    for (const Size& size : sizes) {
      const Image picture = NoiseAndGradient(size.width, size.height, static_cast<unsigned>(filter + 7 * size.width));
      const Bytes png = EncodeWithFilter(picture, filter);
      std::optional<Result<Image>> decoded = DecodeRgbaPng(png);
      ASSERT_TRUE(decoded.has_value()) << "filter " << filter;
      ASSERT_TRUE(*decoded) << decoded->error().message;
      EXPECT_TRUE(decoded->value() == picture) << "filter " << filter << ", " << size.width << " x " << size.height;
    }
}

TEST(PngRgbaDecoder, ReadsImageDataSplitOverSeveralChunks) {
  const Image picture = NoiseAndGradient(23, 11, 3);
  const Bytes whole = EncodePng(picture);
  // The encoder writes one data chunk; the same stream cut in three reads the same.
  const std::ptrdiff_t idat = 8 + 25;  // after the signature and the header chunk
  ASSERT_EQ(std::string(whole.begin() + idat + 4, whole.begin() + idat + 8), "IDAT");
  const std::uint32_t length = (std::uint32_t{whole[8 + 25]} << 24) | (std::uint32_t{whole[8 + 26]} << 16) |
                               (std::uint32_t{whole[8 + 27]} << 8) | whole[8 + 28];
  const Bytes stream(whole.begin() + idat + 8, whole.begin() + idat + 8 + static_cast<std::ptrdiff_t>(length));
  Bytes split(whole.begin(), whole.begin() + idat);
  AppendChunk(split, "tEXt", {'a', 0, 'b'});
  const auto third = static_cast<std::ptrdiff_t>(stream.size() / 3);
  AppendChunk(split, "IDAT", Bytes(stream.begin(), stream.begin() + third));
  AppendChunk(split, "IDAT", Bytes(stream.begin() + third, stream.begin() + 2 * third));
  AppendChunk(split, "IDAT", Bytes(stream.begin() + 2 * third, stream.end()));
  AppendChunk(split, "IEND", {});
  std::optional<Result<Image>> decoded = DecodeRgbaPng(split);
  ASSERT_TRUE(decoded.has_value() && *decoded);
  EXPECT_TRUE(decoded->value() == picture);
}

TEST(PngRgbaDecoder, LeavesOtherKindsOfPngToTheGeneralDecoder) {
  struct Case {
    const char* what;
    Handmade png;
  } const cases[] = {
      {"RGB without alpha", {.colourType = 2, .rows = {0, 10, 20, 30}}},
      {"grey", {.colourType = 0, .rows = {0, 99}}},
      {"16 bits a channel", {.depth = 16, .rows = Bytes(9, 0)}},
      {"interlaced", {.interlace = 1, .rows = {0, 1, 2, 3, 4}}},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodeRgbaPng(Build(c.png)).has_value()) << c.what;
  EXPECT_FALSE(DecodeRgbaPng(Bytes{'n', 'o', 't'}).has_value());
  // The general decoder still reads them, as before.
  const Result<Image> rgb = DecodeImage(Build(cases[0].png));
  ASSERT_TRUE(rgb) << rgb.error().message;
  EXPECT_EQ(rgb.value().GetPixel(0, 0), (Rgba8{10, 20, 30, 255}));
}

TEST(PngRgbaDecoder, DamagedDataIsAnErrorThatSaysSo) {
  Handmade good{.width = 2, .height = 2, .rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 2, 1, 1, 1, 1, 1, 1, 1, 1}};
  ASSERT_TRUE(DecodeRgbaPng(Build(good)).value());
  Handmade badFilter = good;
  badFilter.rows[9] = 5;
  Handmade shortRows = good;
  shortRows.rows.resize(12);
  Handmade longRows = good;
  longRows.rows.push_back(0);
  Handmade noEnd = good;
  noEnd.withEnd = false;
  Bytes badStream = Build(good);
  badStream[8 + 25 + 8] = 0x00;  // the stream's header no longer says deflate
  Bytes cut = Build(good);
  cut.resize(cut.size() - 20);
  struct Case {
    const char* what;
    Bytes png;
  } const cases[] = {
      {"unknown row filter", Build(badFilter)}, {"too few rows", Build(shortRows)},
      {"more data than rows", Build(longRows)},  {"no end chunk", Build(noEnd)},
      {"bad compressed stream", badStream},      {"file cut short", cut},
  };
  for (const Case& c : cases) {
    std::optional<Result<Image>> decoded = DecodeRgbaPng(c.png);
    ASSERT_TRUE(decoded.has_value()) << c.what;
    ASSERT_FALSE(*decoded) << c.what;
    EXPECT_NE(decoded->error().message.find("damaged"), std::string::npos) << c.what << ": " << decoded->error().message;
  }
}

TEST(PngRgbaDecoder, UnfiltersTheRowsAsTheirFilterBytesSay) {
  // Two pixels a row; each row's filter byte and raw bytes, then the pixels they make.
  const Bytes rows = {
      0, 10, 20, 30, 40, 50, 60, 70, 80,  // none
      1, 1, 2, 3, 4, 5, 6, 7, 8,          // left: 1 2 3 4, 6 8 10 12
      2, 1, 1, 1, 1, 250, 0, 0, 0,        // up: 2 3 4 5, 0 8 10 12 (256 wraps to 0)
      3, 0, 0, 0, 0, 0, 0, 0, 0,          // average: 1 1 2 2, 0 4 6 7
  };
  const Result<Image> decoded = DecodeRgbaPng(Build({.width = 2, .height = 4, .rows = rows})).value();
  ASSERT_TRUE(decoded) << decoded.error().message;
  const std::vector<std::uint8_t> pixels(decoded.value().Data(), decoded.value().Data() + decoded.value().ByteSize());
  const std::vector<std::uint8_t> expected = {10, 20, 30, 40, 50, 60, 70, 80, 1, 2, 3, 4, 6, 8, 10, 12,
                                              2,  3,  4,  5,  0,  8,  10, 12, 1, 1, 2, 2, 0, 4, 6,  7};
  EXPECT_EQ(pixels, expected);
}

}  // namespace
}  // namespace eng
