/*
 * Decodes 8-bit RGBA PNGs without interlacing, using one pixel buffer from inflating to the
 * finished picture. The signature and header decide first: a file of another kind gives no result,
 * so the caller can try another decoder, while trouble found after that is reported as an error.
 * The data chunks are then gathered into one compressed stream, stb inflates it, the row filters
 * are undone in place, and the picture takes over the buffer. Chunk checksums are stepped over,
 * not compared.
 */
#include "engine/gfx/png_rgba_decoder.h"

#include <stb_image.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kBytesPerPixel = 4;

std::uint32_t ReadBigEndian(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

struct Chunk {
  std::uint32_t type;
  std::span<const std::uint8_t> data;
};

constexpr std::uint32_t ChunkType(const char (&name)[5]) {
  return (std::uint32_t(name[0]) << 24) | (std::uint32_t(name[1]) << 16) | (std::uint32_t(name[2]) << 8) |
         std::uint32_t(name[3]);
}

// Walks the chunks after the signature; false once one does not fit the data.
class ChunkReader {
 public:
  // Needs at least the 8 signature bytes: `at_` starts behind them and Next subtracts it from the
  // size, which must not wrap.
  explicit ChunkReader(std::span<const std::uint8_t> bytes) : bytes_(bytes), at_(sizeof kSignature) {}

  std::optional<Chunk> Next() {
    if (bytes_.size() - at_ < 12) return std::nullopt;
    const std::uint32_t length = ReadBigEndian(bytes_.data() + at_);
    const std::uint32_t type = ReadBigEndian(bytes_.data() + at_ + 4);
    if (length > bytes_.size() - at_ - 12) return std::nullopt;
    Chunk chunk{type, bytes_.subspan(at_ + 8, length)};
    at_ += 12 + std::size_t{length};
    return chunk;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_;
};

// Picks the neighbour nearest to left + up - upLeft, ties going to left, then to up. With 50, 60
// and 40 the guess is 70, the distances are 20, 10 and 30, and the result is up, 60.
std::uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Rows come as a filter byte and `stride` filtered bytes; the pixels land row after row at
// the start of the same buffer. Every byte is read before anything is written over it: a
// row's pixels go to the left of where its data was, and the row above is already done.
bool UnfilterInPlace(std::uint8_t* data, int stride, int height) {
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* in = data + static_cast<std::size_t>(row) * (static_cast<std::size_t>(stride) + 1);
    std::uint8_t* out = data + static_cast<std::size_t>(row) * static_cast<std::size_t>(stride);
    const std::uint8_t* up = row > 0 ? out - stride : nullptr;
    // Read before the loop, because the pixels written there run over this byte: with a stride of
    // 8, row 1 has its filter at byte 9 and its pixels go to bytes 8 to 15.
    const int filter = in[0];
    ++in;
    for (int i = 0; i < stride; ++i) {
      const int raw = in[i];
      // Left means the same channel one pixel back, hence 4 bytes; neighbours beyond the left or
      // top edge count as 0.
      const int left = i >= kBytesPerPixel ? out[i - kBytesPerPixel] : 0;
      const int above = up ? up[i] : 0;
      const int aboveLeft = up && i >= kBytesPerPixel ? up[i - kBytesPerPixel] : 0;
      int value = raw;
      switch (filter) {
        case 0: break;
        case 1: value = raw + left; break;
        case 2: value = raw + above; break;
        case 3: value = raw + (left + above) / 2; break;
        case 4: value = raw + Paeth(left, above, aboveLeft); break;
        default: return false;
      }
      // The sum is kept modulo 256: 200 + 100 is stored as 44.
      out[i] = static_cast<std::uint8_t>(value);
    }
  }
  return true;
}

Error Damaged(const std::string& why) { return Error{"picture data is damaged (" + why + ")"}; }

}  // namespace

std::optional<Result<Image>> DecodeRgbaPng(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
    return std::nullopt;
  ChunkReader chunks(bytes);
  const std::optional<Chunk> header = chunks.Next();
  if (!header || header->type != ChunkType("IHDR") || header->data.size() != 13) return std::nullopt;
  const std::uint8_t* facts = header->data.data();
  const std::uint32_t width = ReadBigEndian(facts), height = ReadBigEndian(facts + 4);
  const int depth = facts[8], colourType = facts[9], compression = facts[10], filtering = facts[11],
            interlace = facts[12];
  if (depth != 8 || colourType != 6 || compression != 0 || filtering != 0 || interlace != 0) return std::nullopt;
  // These limits also keep the sizes below within int: 16384 by 16384 pixels need 65537 * 16384 =
  // 1,073,758,208 bytes.
  if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) return std::nullopt;

  // The compressed rows: one chunk's data as it stands, several joined.
  std::vector<std::uint8_t> joined;
  std::span<const std::uint8_t> compressed;
  int dataChunks = 0;
  bool ended = false;
  while (const std::optional<Chunk> chunk = chunks.Next()) {
    if (chunk->type == ChunkType("IEND")) {
      ended = true;
      break;
    }
    if (chunk->type != ChunkType("IDAT")) continue;
    // A single data chunk is used where it lies; the second one makes `joined` start with a copy
    // of the first.
    if (++dataChunks == 2) joined.assign(compressed.begin(), compressed.end());
    if (dataChunks >= 2) joined.insert(joined.end(), chunk->data.begin(), chunk->data.end());
    else compressed = chunk->data;
  }
  // Taken only after the last insert, since an insert may move the vector's memory.
  if (dataChunks >= 2) compressed = joined;
  if (!ended) return Result<Image>(Damaged("the file ends early"));
  if (dataChunks == 0) return Result<Image>(Damaged("no image data"));
  if (compressed.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return Result<Image>(Damaged("too much image data"));

  const int stride = static_cast<int>(width) * kBytesPerPixel;
  const std::size_t filteredSize = (static_cast<std::size_t>(stride) + 1) * height;
  auto* buffer = static_cast<std::uint8_t*>(std::malloc(filteredSize));
  if (!buffer) return Result<Image>(Error{"not enough memory for a " + std::to_string(width) + " x " +
                                          std::to_string(height) + " picture"});
  const int inflated = stbi_zlib_decode_buffer(reinterpret_cast<char*>(buffer), static_cast<int>(filteredSize),
                                               reinterpret_cast<const char*>(compressed.data()),
                                               static_cast<int>(compressed.size()));
  // stb gives -1 for bad data and also when the output would not fit the buffer, so only an exact
  // fit goes on.
  if (inflated < 0 || static_cast<std::size_t>(inflated) != filteredSize) {
    std::free(buffer);
    return Result<Image>(Damaged(inflated < 0 ? "bad compressed data" : "too few rows"));
  }
  if (!UnfilterInPlace(buffer, stride, static_cast<int>(height))) {
    std::free(buffer);
    return Result<Image>(Damaged("unknown row filter"));
  }
  // The filter bytes' room at the end goes back.
  const std::size_t pixelSize = static_cast<std::size_t>(stride) * height;
  // A failed realloc leaves the old block valid, so it is simply kept; the malloc above is what
  // lets realloc and std::free handle it.
  if (void* shrunk = std::realloc(buffer, pixelSize)) buffer = static_cast<std::uint8_t*>(shrunk);
  return Result<Image>(Image::Adopt(static_cast<int>(width), static_cast<int>(height), buffer, std::free));
}

}  // namespace eng
